// The window's own click and key handlers. The hidden deal button keeps the
// keyboard focus so that Space deals; the keypad keys 1 to 5 act on the five
// cards of game 1.
#include "window/JeuPoker.h"

namespace korvand {

namespace {
constexpr int ToucheClavierNum1 = 97; // keypad 1 .. 5: 97 .. 101
constexpr int ToucheClavierNum5 = 101;
} // namespace

void JeuPoker::Form_Click() {
    if (!aideOuverte()) donneFocus();
}

void JeuPoker::Form_KeyDown(int keycode) {
    if (aideOuverte()) return;
    donneFocus();
    if (keycode < ToucheClavierNum1 || keycode > ToucheClavierNum5) return;
    if (occupe()) return;
    CaseCliquee = static_cast<std::uint8_t>(keycode - ToucheClavierNum1);

    if (!DoubleEnCours) {
        if (NbCartesTirees == 5) basculeMarque(CaseCliquee); // between the two draws of game 1
        return;
    }
    // During a double of game 1, keys 2 to 5 pick a face-down card; key 1 is
    // the dealer's card.
    if (jeu1Affiche() && CaseCliquee >= 1) {
        CarteChoisie = CaseCliquee;
        ChoixCarteQouD();
    }
}

} // namespace korvand
