// The draws of game 2. A deal is two calls of Tirage5: the first fills the 25
// cells face up; between the draws the player turns face down the cells to
// replace; the second replaces them. After each draw every played line is
// evaluated and its value shown; after the second the total is the deal's
// win, pending until the next deal or QUITTE collects it, or DOUBLE risks it.
// The stake, the level times the unit bet, leaves the credit when a deal
// starts.
#include "assets/Images.h"
#include "grid/Lignes.h"
#include "window/JeuPoker.h"
#include "window/Retournement.h"
#include "window/Textes.h"

namespace korvand {

void JeuPoker::tourneCase(int cellule, int picture, bool pompeApresImage) {
    tourneCarte(Deal2[cellule], picture, retournement::DureeEtapeCase, pompeApresImage);
}

void JeuPoker::InitPremierTirage5() {
    encaisse(GainTotal5);
    // The credit with the win collected no longer covers the stake.
    if (NbCartesTirees == 50 && NiveauMise * Mise > Capital) miseAUn();

    NbCartesTirees = 0;
    Gains.setCaption({});
    AfficheGain();
    GainTotal5 = 0;
    videLignes5();
    libereCartesSorties(50);

    for (int i = 0; i < NbCases; ++i)
        if (!caseCachee(i)) tourneCase(i, images::DosCarte, true);
}

void JeuPoker::Tirage5() {
    Occupation occupation(*this);

    if (NbCartesTirees != 25) {
        InitPremierTirage5();
        for (auto& d : Deal2)
            d.setPointer(pointeurs::Cartes);
    }
    if (Doubler5.visible()) Doubler5.setVisible(false);
    if (NbCartesTirees == 0 || NbCartesTirees == 25) Jouez5.setVisible(false);
    const int mise = NiveauMise * Mise;
    if (NbCartesTirees == 0) {
        Capital -= mise;
        AfficheCapital();
    }

    // A face-up cell keeps its card; a face-down one gets a card not yet
    // drawn in this deal.
    for (int i = 0; i < NbCases; ++i) {
        ++NbCartesTirees;
        if (!caseCachee(i)) continue;
        int r = 0;
        do
            r = m_s.hasard->entier(NbCartesPaquet);
        while (dejaSortie(r, 50));
        tourneCase(i, images::PetiteCarte(r));
        CartesPosees[i] = static_cast<std::uint8_t>(r);
        CartesSorties[NbCartesTirees] = static_cast<std::int16_t>(r);
    }

    const bool entreTirages = NbCartesTirees == 25;
    if (entreTirages) {
        Pointeur12();
        SSConseils5.setVisible(true);
        Conseil5.fill(0);
    }

    GainTotal5 = 0;
    for (int ligne = 1; ligne <= NiveauMise; ++ligne) {
        const int gainLigne = Mise * evalueLigne(*this, ligne);
        if (!entreTirages) AfficheFréquence();
        GardeCartes();
        Mains5[ligne - 1].setCaption(NomMain[CodeMain]);
        Gains5[ligne - 1].setCaption(QString::number(gainLigne));
        GainTotal5 += gainLigne;
    }
    // After the first draw this only shows what the grid would pay.
    Gains5[12].setCaption(QString::number(GainTotal5));
    if (GainTotal5 > 0) {
        Gains.setCaption(QString::number(GainTotal5));
        AfficheGain5();
    }

    if (entreTirages) {
        ecritAlerte(AlerteSecondTirage);
        return;
    }

    for (auto& d : Deal2)
        d.setPointer(pointeurs::Interdit);
    SSConseils5.setVisible(false);
    if (GainTotal5 > 0) {
        Doubler5.setVisible(true);
        ecritAlerte(mise <= std::int64_t(Capital) + GainTotal5 ? AlerteGagne : AlerteGagneMisesAUn);
        return;
    }
    Gains.setCaption({});
    AfficheGain();
    if (controleCredit(AlerteCreditEpuise5, AlertePlusAssezDeCredit, AlerteNouveauTirage) ==
        Credit::Suffisant)
        Jouez5.setVisible(true);
}

void JeuPoker::Affichecarte5() {
    donneFocus();
    Occupation occupation(*this);
    const int cellule = CaseCliquee;
    tourneCase(cellule, caseCachee(cellule) ? images::PetiteCarte(CartesPosees[cellule]) : images::DosCarte);
}

void JeuPoker::Deal2_Click(int index) {
    donneFocus();
    Messages[0] = Messages[NumMessage + DecalageLangue];
    AfficheMessage();
    if (occupe()) return;
    if (NbCartesTirees == 25) {
        CaseCliquee = static_cast<std::uint8_t>(index);
        Affichecarte5();
        return;
    }
    // During a double any cell but the dealer's is a pick.
    if (DoubleEnCours && index >= 1) {
        CarteChoisie = static_cast<std::uint8_t>(index);
        ChoixCarteQouD5();
        return;
    }
    ClignoteAlertes();
}

void JeuPoker::Deal2_MouseMove(int index) {
    constexpr int MessageCarteDuDonneur = 99; // never filled: the bar is emptied
    if (NbCartesTirees != 25) {
        if (Jouez5.visible() && marqueDe(Jouez5.caption()) == Marque::Jouez)
            NumMessage = 1;
        else if (Doubler5.visible())
            NumMessage = 5;
        else if (!DoubleEnCours)
            NumMessage = 24;
    } else {
        NumMessage = caseCachee(index) ? 2 : 3;
    }
    if (NbCartesTirees == 50 && DoubleEnCours) {
        if (index == 0) {
            NumMessage = MessageCarteDuDonneur;
            Messages[0] = Messages[MessageCarteDuDonneur + DecalageLangue];
            AfficheMessage();
            return;
        }
        NumMessage = 4;
    }
    Messages[0] = Messages[NumMessage + DecalageLangue];
    if (autoPlayEnCours()) Messages[0].clear();
    AfficheMessage();
}

} // namespace korvand
