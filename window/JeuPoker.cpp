/*
 * Builds the main window's event wiring and a few helpers shared by the handler files. The
 * constructor connects every control's click, hover, press and timer event to its handler once, at
 * construction. The helpers check whether a card or grid cell shows its back, convert a game-1
 * mark between its English and French words, put a hover message of the current language into the
 * bar, give an option button its chosen look, and hand the keyboard focus back to the deal button.
 */
#include "window/JeuPoker.h"

#include "assets/Images.h"

namespace korvand {

// Wiring happens once, here; each handler captures this, so every event calls into this very
// object.
JeuPoker::JeuPoker(const Services& services) : m_s(services) {
    branche();
}

void JeuPoker::branche() {
    // The callback is assigned, not added, so a second wiring of the same event on one control
    // would replace the first; the lists below give each control each event only once.
    const auto clic = [](Controle& c, auto f) { c.onClick = f; };
    const auto survol = [](Controle& c, auto f) { c.onMouseMove = f; };

    // Start-up and quit.
    clic(Fin, [this] { Fin_Click(); });
    survol(Fin, [this] { Fin_MouseMove(); });

    // Plain panels and labels: a hover clears the message bar (some of them
    // also hide the pay table's example hand); a click gives the keyboard
    // focus back to the hidden deal button.
    for (Controle* c : {&Jeu, &MainsPayantes, &Rapport, &SSGains, &PourCentLabel})
        survol(*c, [this] { EffaceMessage(true); });
    for (Controle* c :
         {&Jeu3DLabel, &JeuSimpleLabel, &JeuTitre, &Doubler, &FréquenceTitre, &Image6, &SSAlertes,
          &SSConseils5, &SSMenu, &SSMenuJeux, &SSMessages, &SSMises, &SSTirage, &Doubler5, &Jouez5, &UnSur})
        survol(*c, [this] { EffaceMessage(false); });
    for (Controle* c :
         {&JeuTitre,   &Doubler,    &Gains,      &Mises,     &Image6,      &ImageCrédit, &ImageGains,
          &ImageMises, &SSAireJeu,  &SSAireJeu5, &SSAlertes, &SSConseils5, &SSGains,     &SSMenu,
          &SSMenuJeux, &SSMessages, &SSMises,    &SSTirage,  &Doubler5,    &Jouez5,      &UnADouze})
        clic(*c, [this] { donneFocus(); });
    // Every line label and winnings label of game 2, total row included, returns the focus on a
    // click; their hovers are wired by index further down.
    for (auto* tableau : {&Mains5, &Gains5})
        for (auto& c : *tableau)
            clic(c, [this] { donneFocus(); });
    for (auto& c : UnADouzeTémoin)
        clic(c, [this] { donneFocus(); });
    clic(Fenetre, [this] { Form_Click(); });
    survol(SSAireJeu, [this] { SSAireJeu_MouseMove(); });
    survol(SSAireJeu5, [this] { SSAireJeu5_MouseMove(); });

    // Language, help, title, display speed.
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so each of the two buttons keeps its own index once the loop has
        // ended.
        clic(SSLangue[i], [this, i] { SSLangue_Click(i); });
        survol(SSLangue[i], [this, i] { SSLangue_MouseMove(i); });
        clic(SSVitesse[i], [this, i] { SSVitesse_Click(i); });
        survol(SSVitesse[i], [this, i] { SSVitesse_MouseMove(i); });
    }
    clic(SSRègles, [this] { SSRègles_Click(); });
    survol(SSRègles, [this] { SSRègles_MouseMove(); });
    clic(AidesOk, [this] { AidesOk_Click(); });
    TitreTimer.onTimer = [this] { TitreTimer_Timer(); };

    // Money and bets, new game.
    survol(ImageCrédit, [this] { ImageCrédit_MouseMove(); });
    survol(ImageGains, [this] { ImageGains_MouseMove(); });
    survol(ImageMises, [this] { ImageMises_MouseMove(); });
    clic(Moins, [this] { Moins_Click(); });
    clic(Plus, [this] { Plus_Click(); });
    survol(Moins, [this] { Moins_MouseMove(); });
    survol(Plus, [this] { Plus_MouseMove(); });
    clic(SSRecommence, [this] { SSRecommence_Click(); });
    survol(SSRecommence, [this] { SSRecommence_MouseMove(); });

    // Game 1.
    for (int i = 0; i < 5; ++i) {
        clic(Deal[i], [this, i] { Deal_Click(i); });
        survol(Deal[i], [this, i] { Deal_MouseMove(i); });
        // A mark above a card or an advice picture only gives the focus back on a click; its hover
        // still passes its index.
        clic(Jouez[i], [this] { donneFocus(); });
        survol(Jouez[i], [this, i] { Jouez_MouseMove(i); });
        clic(ImageConseils[i], [this] { donneFocus(); });
        survol(ImageConseils[i], [this, i] { ImageConseils_MouseMove(i); });
    }
    clic(ParesseOui, [this] { ParesseOui_Click(); });
    clic(ParesseNon, [this] { ParesseNon_Click(); });
    survol(ParesseOui, [this] { ParesseOui_MouseMove(); });
    survol(ParesseNon, [this] { ParesseNon_MouseMove(); });
    clic(Jouer, [this] { Jouer_Click(); });
    // The play button has separate click, press and release handlers, wired in that order.
    Jouer.onMouseDown = [this] { Jouer_MouseDown(); };
    Jouer.onMouseUp = [this] { Jouer_MouseUp(); };
    survol(Jouer, [this] { Jouer_MouseMove(); });
    clic(Double1X5, [this] { Double1X5_Click(); });
    survol(Double1X5, [this] { Double1X5_MouseMove(); });
    clic(Quitte1X5, [this] { Quitte1X5_Click(); });
    survol(Quitte1X5, [this] { Quitte1X5_MouseMove(); });
    for (int i = 0; i < 3; ++i) {
        clic(NJokerSélection[i], [this, i] { NJokerSélection_Click(i); });
        survol(NJokerSélection[i], [this, i] { NJokerSélection_MouseMove(i); });
    }
    // PourcDéc hovers go to Pourcentages_MouseMove with the same index, so both percentage columns
    // of a row give the same message.
    for (int i = 0; i < 12; ++i) {
        survol(Maintitre[i], [this, i] { Maintitre_MouseMove(i); });
        Maintitre[i].onMouseDown = [this, i] { Maintitre_MouseDown(i); };
        survol(Fractions[i], [this, i] { Fractions_MouseMove(i); });
        survol(Pourcentages[i], [this, i] { Pourcentages_MouseMove(i); });
        survol(PourcDéc[i], [this, i] { Pourcentages_MouseMove(i); });
    }
    // Only 10 hand labels and frequencies get hovers, while the pay-table titles above have 12.
    for (int i = 0; i < 10; ++i) {
        survol(MainLabel[i], [this, i] { MainLabel_MouseMove(i); });
        survol(Fréquence[i], [this, i] { Fréquence_MouseMove(i); });
    }
    clic(AutoPlay, [this] { AutoPlay_Click(); });
    clic(AutoPlayStop, [this] { AutoPlayStop_Click(); });
    survol(AutoPlay, [this] { AutoPlay_MouseMove(); });
    survol(AutoPlayStop, [this] { AutoPlayStop_MouseMove(); });
    AutoPlayTimer.onTimer = [this] { AutoPlayTimer_Timer(); };

    // Choice of game.
    clic(JeuSimple, [this] { JeuSimple_Click(); });
    clic(Jeu3D, [this] { Jeu3D_Click(); });
    survol(JeuSimple, [this] { JeuSimple_MouseMove(); });
    survol(Jeu3D, [this] { Jeu3D_MouseMove(); });

    // Game 2.
    for (int i = 0; i < 25; ++i) {
        // Each of the 25 cells of game 2's grid passes its own index to its click and hover.
        clic(Deal2[i], [this, i] { Deal2_Click(i); });
        survol(Deal2[i], [this, i] { Deal2_MouseMove(i); });
    }
    clic(Moins5, [this] { Moins5_Click(); });
    clic(Plus5, [this] { Plus5_Click(); });
    survol(Moins5, [this] { Moins5_MouseMove(); });
    survol(Plus5, [this] { Plus5_MouseMove(); });
    survol(UnADouze, [this] { UnADouze_MouseMove(); });
    for (int i = 0; i < 12; ++i)
        survol(UnADouzeTémoin[i], [this, i] { UnADouzeTémoin_MouseMove(i); });
    // Thirteen line labels: Mains5[12] holds the total caption that ModifieLangue sets.
    for (int i = 0; i < 13; ++i) {
        survol(Mains5[i], [this, i] { Mains5_MouseMove(i); });
        survol(Gains5[i], [this, i] { Gains5_MouseMove(i); });
    }
    clic(Double5X5, [this] { Double5X5_Click(); });
    survol(Double5X5, [this] { Double5X5_MouseMove(); });
    clic(Quitte5X5, [this] { Quitte5X5_Click(); });
    survol(Quitte5X5, [this] { Quitte5X5_MouseMove(); });
    clic(Conseils5, [this] { Conseils5_Click(); });
    clic(AnnuleConseils5, [this] { AnnuleConseils5_Click(); });
    survol(Conseils5, [this] { Conseils5_MouseMove(); });
    survol(AnnuleConseils5, [this] { AnnuleConseils5_MouseMove(); });

    // Music.
    clic(SSMusic, [this] { SSMusic_Click(); });
    survol(SSMusic, [this] { SSMusic_MouseMove(); });
    MusicTimer.onTimer = [this] { MusicTimer_Timer(); };

    // Connection watch.
    NonConnectéTimer.onTimer = [this] { NonConnectéTimer_Timer(); };
    clic(NonConnectéCmd, [this] { NonConnectéCmd_Click(); });
}

// A card counts as face down only when its picture is exactly the card back; position must be a
// Deal index, 0 to 4 as wired above.
bool JeuPoker::faceCachee(int position) const {
    return Deal[position].picture() == images::DosCarte;
}

// The same test on a grid cell; cellule must be 0 to 24.
bool JeuPoker::caseCachee(int cellule) const {
    return Deal2[cellule].picture() == images::DosCarte;
}

namespace {
// French and English words of each mark, in the order of JeuPoker::Marque.
constexpr const char* MotsMarques[3][2] = {{"PLAY", "JOUEZ"}, {"HOLD", "GARDER"}, {"REJECT", "JETER"}};
} // namespace

// The rows are searched in order, English word first, with an exact match: "JETER" is found in row
// 2 and gives Jeter, while "garder" or an empty caption gives Autre. The enum's order must stay
// the order of MotsMarques' rows.
JeuPoker::Marque JeuPoker::marqueDe(const QString& caption) {
    for (int m = 0; m < 3; ++m)
        for (const char* mot : MotsMarques[m])
            if (caption == QLatin1String(mot)) return static_cast<Marque>(m);
    return Marque::Autre;
}

// Column 1 is French and column 0 English, so motDe(Garder, true) gives "GARDER"; Autre has no
// word and gives an empty string.
QString JeuPoker::motDe(Marque marque, bool francais) {
    if (marque == Marque::Autre) return {};
    return QLatin1String(MotsMarques[static_cast<int>(marque)][francais ? 1 : 0]);
}

// n is stored in one byte and must stay below 256. The text is read at DecalageLangue + n, which
// is 0 for French and 100 for English, so message 31 comes from slot 31 or 131. AfficheMessage
// then copies slot 0 into the bar.
void JeuPoker::afficheTexte(int n, bool videEnAuto) {
    NumMessage = static_cast<std::uint8_t>(n);
    Messages[0] = Messages[DecalageLangue + n];
    if (videEnAuto && autoPlayEnCours()) Messages[0].clear();
    AfficheMessage();
}

// Bevel 0 is the pressed look that autoPlayEnCours and modeParesse test. The chosen button gets
// the forbidden pointer because a second click would change nothing.
void JeuPoker::choisitOption(Controle& choisi, Controle& autre, Controle& lumiereChoisie,
                             Controle& lumiereAutre, bool avecPointeurs) {
    if (avecPointeurs) {
        choisi.setPointer(pointeurs::Interdit);
        autre.setPointer(pointeurs::FlecheHaut);
    }
    choisi.setBevel(0);
    autre.setBevel(3);
    lumiereChoisie.setVisible(true);
    lumiereAutre.setVisible(false);
}

// Does nothing when no screen is set in the services.
void JeuPoker::donneFocus() {
    // Only while the game area is shown: the help panel keeps it meanwhile.
    if (Jeu.visible() && m_s.ecran) m_s.ecran->focusTirage();
}

} // namespace korvand
