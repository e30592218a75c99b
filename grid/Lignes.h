// The rules of the grid game (game 2), over the game-state record.
//
// Twenty-five cells hold the cards, numbered row by row: cell i lies in row
// i / 5 and column i % 5. The player bets on lines of five cells, and the bet
// level n plays lines 1 to n in a fixed order: the rows from the top (lines 1
// to 5), the columns from the left (6 to 10), the diagonal from the upper
// left corner (11), then the one from the bottom left corner (12). A line
// hands its five cards to the hand evaluation in its own order (a row from
// left to right, a column from top to bottom, line 12 from the bottom up), and
// the positions the evaluation marks come back to cells through the same
// order, which CasesLigne keeps.
//
// Every played line pays the unit bet times the multiplier of its hand on the
// fixed scale TableGains5, whatever the deck.
//
// The advice: after the first draw every played line keeps the cards of its
// natural pairs, its jokers, the aces or else the kings of a pair of kings or
// aces, and all five cards of a straight, a flush, a straight or royal flush
// or five of a kind; game 1's extra rules for a hand that pays nothing (four
// to a flush or a straight, the high cards) do not apply. A cell is advised,
// Conseil5 -1, when at least one played line keeps it; a cell on no played
// line is never advised.
#pragma once

#include "window/EtatJeu.h"

#include <cstdint>
#include <optional>

namespace korvand {

inline constexpr int NbCases = 25;
inline constexpr int NbLignes = 12;
inline constexpr int NiveauMaximum = 12;

// A cell at rest, in twips.
inline constexpr double LargeurCase = 975;
inline constexpr double HauteurCase = 1305;

// The cell at position k (0..4) of line `ligne` (1..12).
int caseDeLigne(int ligne, int k);

// The steps of the level, from 1 to 12 at the unit bet `mise` (pasReglage).
std::optional<int> pasNiveau(int niveau, int mise, std::int32_t capital, bool plus);

// Evaluates line `ligne` of the grid from CartesPosees: CasesLigne and Main,
// then Résultat, which leaves CodeMain and the multiplier; CodeMainLigne of
// the line follows. Between the draws (counter 25) the line's holds are
// completed and its kept cells added to Conseil5. Returns the multiplier.
int evalueLigne(EtatJeu& e, int ligne);

} // namespace korvand
