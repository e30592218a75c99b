// Hand evaluation with wild jokers.
//
// The evaluation is a fixed sequence of tests over the five sorted card
// codes; a later test overwrites what an earlier one found, so the order of
// the tests is the rule. What it amounts to: the code of the best hand the
// jokers can make, a joker standing for any card, in the order five of a
// kind, royal flush, straight flush, four of a kind, full house, flush,
// straight, three of a kind, two pairs, pair of kings or aces, nothing.
//
// `evalue` is the pure core (five codes in, the result out) that the odds
// tests and the benchmark call millions of times; `Résultat` runs it on the
// game-state record and also rebuilds the hold marks that the automatic hold
// choice reads.
#pragma once

#include "window/EtatJeu.h"

#include <array>
#include <cstdint>

namespace korvand {

// Multiplier of each hand code on the fixed scale (game 2's pay scale).
inline constexpr std::array<std::int32_t, 11> TableGains5 = {1, 2, 3, 5, 7, 10, 40, 100, 500, 1000, 0};

struct Evaluation {
    std::array<std::uint8_t, 5> main{};     // the codes, sorted ascending (jokers last)
    std::array<std::uint8_t, 5> hauteurs{}; // ranks sorted ascending, jokers as 52 / 53 (last)
    std::array<std::uint8_t, 5> couleurs{}; // suit base of each entry of hauteurs (jokers: 0)
    std::uint8_t codeMain = Rien;
    std::uint8_t nbRois = 0;
    std::uint8_t nbAs = 0;
    std::uint8_t nbPaires = 0;
    std::uint8_t enPaire = 0; // bit i set: sorted card i belongs to a natural pair
};

// Evaluates five distinct card codes.
Evaluation evalue(std::array<std::uint8_t, 5> cartes);

// Evaluates e.Main in place (it is left sorted) and writes CodeMain,
// Multiplicateur, NbRois, NbAs, NbPaires, Hauteurs and Couleurs. Only when
// the automatic hold choice is on between the draws of game 1
// (NbCartesTirees 5), or between the draws of game 2 (25), it also rebuilds
// PositionsTriees and Gardees: every card of a natural pair is marked held.
// In game 2 positions are line positions, found through CasesLigne.
void Résultat(EtatJeu& e, bool modeParesse);

} // namespace korvand
