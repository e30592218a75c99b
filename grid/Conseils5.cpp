// Advice and its cancellation between the two draws of game 2: the advice
// turns face down every face-up cell that no played line keeps; the
// cancellation turns every face-down cell up again, whoever turned it.
#include "assets/Images.h"
#include "grid/Lignes.h"
#include "window/JeuPoker.h"

namespace korvand {

void JeuPoker::Conseils5_Click() {
    donneFocus();
    if (autoPlayEnCours() || occupe()) return;
    Occupation occupation(*this);
    cacheCases(0, true);
}

void JeuPoker::cacheCases(int premiere, bool saufConseillees) {
    for (int i = premiere; i < NbCases; ++i)
        if (!caseCachee(i) && !(saufConseillees && Conseil5[i] != 0)) {
            Deal2[i].setPicture(images::DosCarte);
            m_s.pompe->pompe();
        }
}

void JeuPoker::AnnuleConseils5_Click() {
    donneFocus();
    if (autoPlayEnCours() || occupe()) return;
    Occupation occupation(*this);
    for (int i = 0; i < NbCases; ++i)
        if (caseCachee(i)) {
            Deal2[i].setPicture(images::PetiteCarte(CartesPosees[i]));
            m_s.pompe->pompe();
        }
}

void JeuPoker::Conseils5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 25);
}

void JeuPoker::AnnuleConseils5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 26);
}

} // namespace korvand
