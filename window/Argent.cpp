// Money displays, their hover hints, the unit bet and the bet-level digits.
#include "window/Argent.h"

#include "assets/Images.h"
#include "window/JeuPoker.h"

#include <algorithm>

namespace korvand {

namespace {
constexpr int SerieGains = 0;  // red digits
constexpr int SerieCredit = 1; // light blue
constexpr int SerieMise = 2;   // beige: bet and level

// Each shown slot's picture index is 10 × serie + digit, so digit 7 in the credit series (1) is
// picture 17. All eight slots get their Left; the slots past the digit count are hidden, so a
// shorter number leaves no old digits behind.
void dessineRangee(std::array<Controle, 8>& cases, std::int64_t valeur, int serie) {
    const RangeeChiffres r = rangeeChiffres(valeur);
    for (int i = 0; i < 8; ++i) {
        cases[i].setLeft(r.gauche[i]);
        cases[i].setVisible(i < r.nbChiffres);
        if (i < r.nbChiffres) cases[i].setPicture(images::Chiffre(10 * serie + r.chiffre[i]));
    }
}
} // namespace

QString formeEspacee(std::int64_t n) {
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

RangeeChiffres rangeeChiffres(std::int64_t valeur) {
    const QString texte = QString::number(std::clamp<std::int64_t>(valeur, 0, ArgentMaximum));
    RangeeChiffres r;
    r.nbChiffres = static_cast<int>(texte.size());
    // For three digits, gauche0 = 960 - 120 × 2 = 720, which puts the slots at 720, 960 and 1200,
    // so the middle digit sits where a lone digit would.
    const double gauche0 = 960 - 120 * (r.nbChiffres - 1);
    for (int i = 0; i < 8; ++i)
        r.gauche[i] = gauche0 + 240 * i;
    for (int i = 0; i < r.nbChiffres; ++i)
        r.chiffre[i] = texte[i].digitValue();
    return r;
}

void JeuPoker::AfficheCapital() {
    dessineRangee(CapImage, Capital, SerieCredit);
}

// The sum is taken in 64 bits and capped at ArgentMaximum, so it cannot overflow the 32-bit
// Capital. The gain is then zeroed through the reference, so a second call with the same variable
// does nothing.
void JeuPoker::encaisse(std::int32_t& gain) {
    if (gain == 0) return;
    Capital = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t(Capital) + gain, ArgentMaximum));
    AfficheCapital();
    gain = 0;
}

void JeuPoker::AfficheGain() {
    afficheGains(Gain);
}

void JeuPoker::AfficheGain5() {
    afficheGains(GainTotal5);
}

// Only the label's emptiness is checked here; the digits drawn come from valeur, not from the
// caption's text.
void JeuPoker::afficheGains(std::int64_t valeur) {
    // An empty caption of the hidden label means no winnings to show.
    if (Gains.caption().isEmpty()) {
        for (auto& c : GainImage)
            c.setVisible(false);
        return;
    }
    dessineRangee(GainImage, valeur, SerieGains);
}

void JeuPoker::AfficheMise() {
    // The caption holds the total stake (level × unit bet) and is clamped for three slots. For
    // example, a caption of 1200 shows as 999, and text that is not a number converts to 0.
    const QString texte = QString::number(std::clamp(Mises.caption().toInt(), 0, 999));
    const int v = texte.toInt();
    const auto chiffre = [&](int i) { return images::Chiffre(10 * SerieMise + texte[i].digitValue()); };
    // The two-digit places, 840 and 1080, follow the rangeeChiffres formula. The three-digit row
    // starts at 760 rather than 720.
    if (v < 10) {
        MiseImage[0].setLeft(960);
        MiseImage[1].setVisible(false);
        MiseImage[2].setVisible(false);
    } else if (v < 100) {
        MiseImage[0].setLeft(840);
        MiseImage[1].setLeft(1080);
        MiseImage[1].setVisible(true);
        MiseImage[2].setVisible(false);
    } else {
        // The first two digits stand 200 twips apart, the last two 240.
        MiseImage[0].setLeft(760);
        MiseImage[1].setLeft(960);
        MiseImage[2].setLeft(1200);
        MiseImage[1].setVisible(true);
        MiseImage[2].setVisible(true);
    }
    MiseImage[0].setVisible(true);
    // Pictures are set only for the slots in use. A hidden slot keeps its old picture until it is
    // shown again.
    for (int i = 0; i < texte.size(); ++i)
        MiseImage[i].setPicture(chiffre(i));
}

void JeuPoker::AfficheUnàDouze() {
    // Clamped to 1..12, so there are at most two digits. Slot 0 always gets the first digit's
    // picture, and slot 1 is used only from 10 upward.
    const QString texte = QString::number(std::clamp(UnADouze.caption().toInt(), 1, 12));
    const int v = texte.toInt();
    if (v < 10) {
        UnàDouzeImage[0].setLeft(960);
        UnàDouzeImage[1].setVisible(false);
    }
    UnàDouzeImage[0].setPicture(images::Chiffre(10 * SerieMise + texte[0].digitValue()));
    if (v > 9) {
        UnàDouzeImage[0].setLeft(840);
        UnàDouzeImage[1].setLeft(1080);
        UnàDouzeImage[1].setVisible(true);
        UnàDouzeImage[1].setPicture(images::Chiffre(10 * SerieMise + texte[1].digitValue()));
    }
}

void JeuPoker::ImageCrédit_MouseMove() {
    NumMessage = 13;
    // Messages[0] is built from the current language's text at DecalageLangue + 13, followed by
    // the spaced credit.
    Messages[0] = Messages[DecalageLangue + 13] + formeEspacee(Capital);
    AfficheMessage();
}

void JeuPoker::ImageGains_MouseMove() {
    NumMessage = 14;
    Messages[0] = Messages[DecalageLangue + 14] + Gains.caption();
    AfficheMessage();
}

void JeuPoker::ImageMises_MouseMove() {
    NumMessage = 15;
    const QString debut = Messages[DecalageLangue + 15];
    if (jeu1Affiche()) {
        Messages[0] = debut + formeEspacee(Mise) + QLatin1Char('\r') + Messages[DecalageLangue + 16];
    } else {
        // For level 3 and unit bet 5 this reads " 15 ( 5 X  3)": every number is in its spaced
        // form, so a blank follows the X twice.
        Messages[0] = debut + formeEspacee(NiveauMise * Mise) + QStringLiteral(" (") + formeEspacee(Mise) +
                      QStringLiteral(" X ") + formeEspacee(NiveauMise) + QStringLiteral(")") +
                      QLatin1Char('\r') + Messages[DecalageLangue + 18];
    }
    AfficheMessage();
}

bool JeuPoker::refuseReglage() const {
    // Bet changes are refused while a double is under way or offered, when NbCartesTirees is 5 or
    // 25, and when there is no credit left.
    return DoubleEnCours || NbCartesTirees == 5 || NbCartesTirees == 25 || Doubler5.visible() ||
           Doubler.visible() || Capital == 0;
}

void JeuPoker::changeMise(int nouvelleMise) {
    Mise = static_cast<std::int16_t>(nouvelleMise);
    Mises.setCaption(QString::number(NiveauMise * Mise));
    AfficheMise();
    ecritMultiplicateurs(false);
}

void JeuPoker::ecritMultiplicateurs(bool espace) {
    // With espace set, the raw multipliers are shown in spaced form. Otherwise each one is
    // multiplied by the unit bet, so with Mise 4 a multiplier of 250 reads 1000.
    for (int i = 0; i < 10; ++i)
        MainLabel[i].setCaption(espace ? formeEspacee(TableGains[i]) : QString::number(TableGains[i] * Mise));
}

void JeuPoker::cliqueMise(bool plus) {
    donneFocus();
    if (occupe()) return;
    if (refuseReglage()) {
        ClignoteAlertes();
        return;
    }
    // An unaffordable step yields nothing, and the click then changes nothing, with no alert.
    if (const auto m = pasMise(Mise, NiveauMise, Capital, plus)) changeMise(*m);
}

void JeuPoker::Moins_Click() {
    cliqueMise(false);
}
void JeuPoker::Plus_Click() {
    cliqueMise(true);
}

void JeuPoker::Moins_MouseMove() {
    survolReglage(Moins, 19, Mise, MiseMaximum, NiveauMise, false);
}

void JeuPoker::Plus_MouseMove() {
    survolReglage(Plus, 20, Mise, MiseMaximum, NiveauMise, true);
}

JeuPoker::Credit JeuPoker::controleCredit(int alerteEpuise, int alerteMisesAUn, int alerteSuite) {
    // An empty credit is tested first, so the bet is never reduced to one when nothing can be
    // played. The caller chooses which of its three alerts is shown.
    if (Capital == 0) {
        Pointeur12();
        ecritAlerte(alerteEpuise);
        return Credit::Epuise;
    }
    Pointeur10();
    // For example, at level 3 with a unit bet of 10 the stake is 30; with a credit of 25 the bet
    // falls back to 1.
    if (NiveauMise * Mise > Capital) {
        ecritAlerte(alerteMisesAUn);
        miseAUn();
        return Credit::MisesAUn;
    }
    ecritAlerte(alerteSuite);
    return Credit::Suffisant;
}

void JeuPoker::miseAUn() {
    // Mise is set before the level change, and the multipliers are rewritten afterwards, so the
    // pay table ends up showing the multipliers times 1.
    Mise = 1;
    changeNiveau(1); // game 2's lines 2 to 12 put away, the bet shown as 1
    ecritMultiplicateurs(false);
}

} // namespace korvand
