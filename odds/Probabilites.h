// The probability panel of game 1, as plain computation over the game-state
// record.
//
// Between the two draws the panel shows, for the cards the player holds, how
// many of the possible final hands reach each hand. A final hand is the kept
// cards plus 5 - NbGardees cards drawn from the unseen cards (the deck less
// the five cards on the table; the two jokers are distinct cards). The counts
// are exact: every row equals what enumerating every draw and evaluating each
// final hand gives, yet nothing is enumerated; each routine adds closed forms
// over the remaining-deck model.
//
// Rows of NbRealisations: 0..9 the hand codes, 10 nothing, 11 a hand better
// than the one on the table.
#pragma once

#include "window/EtatJeu.h"

#include <QString>

#include <array>
#include <cstdint>

namespace korvand {

using Garde = std::array<bool, 5>; // true: the table position is kept (HOLD)

// Number of possible final hands, C(N - 5, 5 - kept).
std::int32_t nbMainsPossibles(int nbCartesPaquet, int nbGardees);

// Builds the remaining-deck model from e.CartesPosees[0..4], the hold and
// e.NbJokers: NbGardees, NbJetees, JokersRestants, JokersGardes,
// RestantsAvecJokers, RestantsParValeur, RestantsParCarte, EtatCartes,
// GardeesParValeur, ValeursGardees / CouleursGardees (sorted when 1 to 4 cards
// are kept), and resets NbRealisations and RestantsCouleur.
void construitModele(EtatJeu& e, const Garde& garde);

// Runs the counting routines on a model already built, takes the straight and
// royal flushes out of the straights and the flushes, applies the sure-hand
// rule and derives rows 10 and 11 (from e.CodeMain, the code of the hand on
// the table). m is the number of possible final hands.
void compteRealisations(EtatJeu& e, std::int32_t m);

// The whole computation of the panel: the model, then compteRealisations.
// e.NbCartesPaquet must be 52 + e.NbJokers and e.CodeMain the code of the five
// cards on the table. Leaves the counts in e.NbRealisations and returns M.
std::int32_t calculeProbabilites(EtatJeu& e, const Garde& garde);

// The counting routines, in the order the panel calls them. Each writes its
// row(s) of NbRealisations from the model.
void ProbCouleur(EtatJeu& e);      // row 4, straight flushes included; CouleurPossible
void ProbQuinte(EtatJeu& e);       // row 3, straight flushes included; QuintePossible
void ProbQF(EtatJeu& e);           // rows 7 and 8, through QF0à2 and QF3à4
void QF0à2(EtatJeu& e);            // straight flushes, none to two cards kept
void QF3à4(EtatJeu& e);            // straight flushes, three or four cards kept
void ProbPoker(EtatJeu& e);        // row 9
void ProbCarré(EtatJeu& e);        // row 6
void ProbFull(EtatJeu& e);         // row 5
void ProbBrelan(EtatJeu& e);       // row 2
void ProbPaires2(EtatJeu& e);      // row 1
void ProbRoiOuAs(EtatJeu& e);      // row 0, through PairesQuintes0à2 and PairesQuintes3à4
void PairesQuintes0à2(EtatJeu& e); // straight correction of row 0, none to two kept
void PairesQuintes3à4(EtatJeu& e); // straight correction of row 0, three or four kept

// Percentage texts of a row: floor(c / m * 1e8) in double, in that order;
// 0 -> {"0", ""}, 100% -> {"100", ""}, otherwise the integer part and "."
// followed by exactly six digits (truncated, never rounded, no locale).
struct TextePourcentage {
    QString entier;
    QString decimales;
};
TextePourcentage textePourcentage(std::int32_t c, std::int32_t m);

// Fills ProbMains, ProbEntiers and ProbDecimales: the fresh-deal table of the
// three decks (every five-card hand of the deck, by panel row).
void remplitTableInitiale(EtatJeu& e);

} // namespace korvand
