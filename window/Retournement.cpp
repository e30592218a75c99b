// The card turn shared by both games.
#include "window/Retournement.h"

#include "window/JeuPoker.h"

namespace korvand {

void JeuPoker::animeCarte(Controle& carte, bool retrecit, int dureeEtape) {
    for (int i = 0; i < retournement::Etapes; ++i) {
        m_s.pompe->attend(dureeEtape);
        const double f = retrecit ? retournement::Facteur : 1 / retournement::Facteur;
        carte.setHeight(carte.height() * f);
        carte.setWidth(carte.width() * f);
    }
}

void JeuPoker::tourneCarte(Controle& carte, int picture, int dureeEtape, bool pompeApresImage) {
    if (AffichageImmediat) {
        carte.setPicture(picture);
        if (pompeApresImage) m_s.pompe->pompe();
        return;
    }
    const double largeur = carte.width();
    const double hauteur = carte.height();
    animeCarte(carte, true, dureeEtape);
    carte.setPicture(picture);
    if (pompeApresImage) m_s.pompe->pompe();
    animeCarte(carte, false, dureeEtape);
    // Rounding must leave the card neither larger nor smaller than it was.
    carte.setWidth(largeur);
    carte.setHeight(hauteur);
}

} // namespace korvand
