// The draw of game 1: a deal is two calls of Tirage1. The first deals five
// cards; between the draws each card is marked HOLD or REJECT; the second
// replaces the rejected cards and pays the final hand. The stake leaves the
// credit when a deal starts; a win stays pending in Gain until the next deal
// or QUITTE collects it.
#include "assets/Images.h"
#include "classic/Evaluation.h"
#include "window/JeuPoker.h"
#include "window/Retournement.h"
#include "window/Textes.h"

#include <algorithm>

namespace korvand {

namespace {
constexpr int PauseApresDos = 250; // ms, in instant display, after cards were turned face down
constexpr Colorref FondLigneAllumee = 0x0000C0C0;
} // namespace

void JeuPoker::InitPremierTirage() {
    encaisse(Gain);
    NbCartesTirees = 0;
    eteintLigneGains();
    Gains.setCaption({});
    AfficheGain();
    libereCartesSorties(10);
}

void JeuPoker::InitTirage() {
    bool tournee = false;
    for (int i = 0; i < 5; ++i) {
        if (Jouez[i].caption() == motJeter() || (NbCartesTirees == 0 && !faceCachee(i))) {
            tournee = true;
            tourneCarte(Deal[i], images::DosCarte, retournement::DureeEtapeCarte);
        }
    }
    m_s.pompe->pompe();
    if (AffichageImmediat && tournee) m_s.pompe->attend(PauseApresDos);
}

void JeuPoker::libereCartesSorties(int nbSorties) {
    std::fill_n(CartesSorties.begin() + 1, nbSorties, std::int16_t(-1));
}

bool JeuPoker::dejaSortie(int carte, int nbSorties) const {
    const auto debut = CartesSorties.begin() + 1;
    return std::find(debut, debut + nbSorties, carte) != debut + nbSorties;
}

void JeuPoker::tireCarte(int i) {
    for (;;) {
        m_s.pompe->pompe();
        if (Jouez[i].caption() != motJeter() && !faceCachee(i)) return; // a held card stays
        const int r = m_s.hasard->entier(NbCartesPaquet);
        if (dejaSortie(r, 10)) continue;
        tourneCarte(Deal[i], images::Carte(r), retournement::DureeEtapeCarte);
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
        if (controleCredit(AlerteCreditEpuise, AlertePlusAssezDeCredit, AlerteNouveauTirage) ==
            Credit::Epuise)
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
