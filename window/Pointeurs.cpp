// The pointers of the setting buttons tell whether they can be used now; the
// buttons' own handlers make the refusals.
#include "window/Argent.h"
#include "window/JeuPoker.h"

namespace korvand {

void JeuPoker::Pointeur12() {
    // Game over: the deal is over with neither credit nor winnings left.
    // Raising AUTO also ends automatic play at its next check.
    if ((NbCartesTirees == 10 || NbCartesTirees == 50) && Gains.caption().isEmpty() && Capital == 0) {
        AutoPlay.setPointer(pointeurs::Interdit);
        AutoPlay.setBevel(3);
        AutoPlay.setForeColor(couleurs::Noir);
        AutoPlay.setBackColor(0x00656565);
        AutoPlayStop.setPointer(pointeurs::Interdit);
        AutoPlayStop.setBevel(0);
        AutoPlayStop.setForeColor(0x000000C0);
        AutoPlayTimer.setEnabled(false);
        SSRecommence.setPointer(pointeurs::FlecheHaut);
    }
    if (autoPlayEnCours()) return;
    for (Controle* c : {&NJokerSélection[0], &NJokerSélection[1], &NJokerSélection[2], &Jeu3D, &JeuSimple,
                        &Moins, &Moins5, &ParesseNon, &ParesseOui, &Plus, &Plus5})
        c->setPointer(pointeurs::Interdit);
}

void JeuPoker::survolReglage(Controle& bouton, int texte, int valeur, int maximum, int facteur, bool plus) {
    afficheTexte(texte);
    // Only the steps a credit can refuse, down from 1 and up below the
    // maximum, flip the pointer, and only between its two pointers.
    if (refuseReglage() || (plus ? valeur >= maximum : valeur != 1)) return;
    const bool possible = pasReglage(valeur, maximum, facteur, Capital, plus).has_value();
    if (bouton.pointer() == pointeurs::FlecheHaut && !possible)
        bouton.setPointer(pointeurs::Interdit);
    else if (bouton.pointer() == pointeurs::Interdit && possible)
        bouton.setPointer(pointeurs::FlecheHaut);
}

void JeuPoker::Pointeur10() {
    if (AutoPlay.bevel() == 3) Jouer.setPointer(pointeurs::FlecheHaut);
    for (auto& b : NJokerSélection)
        b.setPointer(b.bevel() == 3 ? pointeurs::FlecheHaut : pointeurs::Interdit);
    for (Controle* c : {&Double1X5, &Double5X5, &Quitte1X5, &Quitte5X5, &Moins, &Moins5, &Plus, &Plus5})
        c->setPointer(pointeurs::FlecheHaut);

    const auto jeuChoisi = [](Controle& choisi, Controle& autre) {
        choisi.setPointer(pointeurs::Interdit);
        autre.setPointer(pointeurs::FlecheHaut);
    };
    if (autoPlayEnCours()) {
        if (JeuSimple.bevel() == 1)
            jeuChoisi(JeuSimple, Jeu3D);
        else
            jeuChoisi(Jeu3D, JeuSimple);
        return;
    }
    if (JeuSimple.bevel() == 1) {
        if (ParesseNon.bevel() == 0) jeuChoisi(ParesseNon, ParesseOui);
        if (ParesseOui.bevel() == 0) jeuChoisi(ParesseOui, ParesseNon);
        jeuChoisi(JeuSimple, Jeu3D);
    }
    if (Jeu3D.bevel() == 1) {
        jeuChoisi(Jeu3D, JeuSimple);
        ParesseNon.setPointer(pointeurs::Interdit);
        ParesseOui.setPointer(pointeurs::Interdit);
    }
}

} // namespace korvand
