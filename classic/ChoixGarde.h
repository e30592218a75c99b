// The automatic hold choice: which cards to keep after the first draw.
#pragma once

#include "window/EtatJeu.h"

namespace korvand {

// Completes the hold flags Gardees that Résultat has just rebuilt (every card
// of a natural pair already marked), by these rules in order:
//   - every joker is held;
//   - a pair of kings or aces (two, or one with a joker) holds the aces, or
//     else the kings;
//   - a straight, a flush, a straight or royal flush, five of a kind: all five;
//   - with `paresse` (game 1's automatic choice) and a hand paying nothing:
//     four to a flush (or three and a joker), else four to a straight (the
//     last test that holds deciding), else every ace and king.
// Game 2 calls it without `paresse` for each played line: only the pairs, the
// jokers and the paying hands are kept there.
void completeGardees(EtatJeu& e, bool paresse);

} // namespace korvand
