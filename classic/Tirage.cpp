// The draw of game 1: a deal is two calls of Tirage1. The first deals five
// cards; between the draws each card is marked HOLD or REJECT; the second
// replaces the rejected cards and pays the final hand. The stake leaves the
// credit when a deal starts; a win stays pending in Gain until the next deal
// or QUITTE collects it.
#include "assets/Images.h"
#include "classic/Evaluation.h"
#include "window/Argent.h"
#include "window/JeuPoker.h"
#include "window/Textes.h"

#include <algorithm>

namespace korvand {

namespace {
constexpr int EtapesAnimation = 30;
constexpr double FacteurAnimation = 0.94;
// Pumping alone takes no visible time on today's machines: each step of a
// card turn waits a little, so slow display shows the card turning.
constexpr int DureeEtape = 5;      // ms; 60 steps, about 0.3 s a card
constexpr int PauseApresDos = 250; // ms, in instant display, after cards were turned face down
constexpr Colorref FondLigneAllumee = 0x0000C0C0;
} // namespace

void JeuPoker::animeCarte(Controle& carte, bool retrecit) {
    for (int i = 0; i < EtapesAnimation; ++i) {
        m_s.pompe->attend(DureeEtape);
        if (retrecit) {
            carte.setHeight(carte.height() * FacteurAnimation);
            carte.setWidth(carte.width() * FacteurAnimation);
        } else {
            carte.setHeight(carte.height() / FacteurAnimation);
            carte.setWidth(carte.width() / FacteurAnimation);
        }
    }
}

void JeuPoker::tourneCarte(Controle& carte, int picture) {
    if (AffichageImmediat) {
        carte.setPicture(picture);
        return;
    }
    const double largeur = carte.width();
    const double hauteur = carte.height();
    animeCarte(carte, true);
    carte.setPicture(picture);
    animeCarte(carte, false);
    // Rounding must leave the card neither larger nor smaller than it was.
    carte.setWidth(largeur);
    carte.setHeight(hauteur);
}

void JeuPoker::InitPremierTirage() {
    if (Gain != 0) {
        Capital =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t(Capital) + Gain, ArgentMaximum));
        AfficheCapital();
        Gain = 0;
    }
    NbCartesTirees = 0;
    eteintLigneGains();
    Gains.setCaption({});
    AfficheGain();
    for (int k = 1; k <= 10; ++k)
        CartesSorties[k] = -1;
}

void JeuPoker::InitTirage() {
    bool tournee = false;
    for (int i = 0; i < 5; ++i) {
        if (Jouez[i].caption() == motJeter() || (NbCartesTirees == 0 && !faceCachee(i))) {
            tournee = true;
            tourneCarte(Deal[i], images::DosCarte);
        }
    }
    m_s.pompe->pompe();
    if (AffichageImmediat && tournee) m_s.pompe->attend(PauseApresDos);
}

void JeuPoker::tireCarte(int i) {
    for (;;) {
        m_s.pompe->pompe();
        if (Jouez[i].caption() != motJeter() && !faceCachee(i)) return; // a held card stays
        const int r = m_s.hasard->entier(NbCartesPaquet);
        const auto debut = CartesSorties.begin() + 1;
        if (std::find(debut, debut + 10, r) != debut + 10) continue; // already drawn in this deal
        tourneCarte(Deal[i], images::Carte(r));
        CartesPosees[i] = static_cast<std::uint8_t>(r);
        CartesSorties[NbCartesTirees] = static_cast<std::int16_t>(r);
        return;
    }
}

void JeuPoker::Tirage1() {
    Occupation occupation(*this);

    if (NbCartesTirees != 5) {
        InitPremierTirage();
        for (auto& d : Deal)
            d.setPointer(pointeurs::Cartes);
    }
    if (Doubler.visible()) Doubler.setVisible(false);
    if (NbCartesTirees == 0) {
        Capital -= NiveauMise * Mise;
        AfficheCapital();
    }
    InitTirage();
    for (int i = 0; i < 5; ++i) {
        ++NbCartesTirees;
        tireCarte(i);
    }

    std::copy_n(CartesPosees.begin(), 5, Main.begin());
    Résultat(*this, modeParesse());
    const bool finDuTirage = NbCartesTirees == 10;
    if (finDuTirage) AfficheFréquence();
    GardeCartes();
    Probabilités();
    if (NbCartesTirees == 5) Pointeur12();

    if (finDuTirage && CodeMain == Rien) {
        eteintLigneGains();
        // A first hand that paid was only a preview: the deal is lost, and
        // the next deal must not bank that amount.
        Gain = 0;
        Gains.setCaption({});
        AfficheGain();
        // Out of credit, the marks go away with the game.
        if (controleCredit(AlerteCreditEpuise, AlertePlusAssezDeCredit, AlerteNouveauTirage))
            for (auto& j : Jouez)
                j.setVisible(false);
    }
    if (finDuTirage && CodeMain != Rien) ecritAlerte(AlerteGagne);

    // Whenever the hand pays, after the first draw as well: its amount and
    // its lit row.
    if (CodeMain != Rien) {
        eteintLigneGains();
        Gain = TableGains[CodeMain] * Mise;
        Gains.setCaption(QString::number(Gain));
        AfficheGain();
        if (SSGains.top() == 630) {
            Maintitre[CodeMain].setForeColor(couleurs::Rouge);
            MainLabel[CodeMain].setForeColor(couleurs::Rouge);
            Maintitre[CodeMain].setBackColor(FondLigneAllumee);
            MainLabel[CodeMain].setBackColor(FondLigneAllumee);
        }
    }

    if (finDuTirage) {
        for (auto& d : Deal)
            d.setPointer(pointeurs::Interdit);
        if (CodeMain != Rien) {
            for (auto& j : Jouez)
                j.setVisible(false);
            Doubler.setVisible(true);
        }
    }
}

} // namespace korvand
