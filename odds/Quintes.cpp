// Straights: the window count shared by the panel, and row 3.
//
// A final hand is a straight when its naturals have distinct ranks and all lie
// inside one window of five consecutive ranks; the jokers, kept or drawn, take
// the free slots. With jokers a hand may fit several windows (five, six,
// seven, eight and a joker fit four-to-eight and five-to-nine), so each hand
// is counted in one window only, its counting window: the highest window that
// holds all its naturals. Its lowest slot then holds the hand's lowest natural,
// except in the ten-to-ace window, the highest of all, which also takes the
// hands whose naturals all lie in jack to ace. The ace is never ambiguous: a
// hand has at least three naturals, and an ace with naturals from two to five
// sits at position 1 (window 1), with naturals from ten to king at position 14
// (window 10).
//
// sommeQuintes adds, for each window w that holds every kept rank, the sets of
// drawn ranks that complete the kept ones to m naturals with w as counting
// window. The kept ranks fill some slots; the c = m - k drawn ranks take free
// slots, one natural per rank, a drawn natural of the rank at slot q in
// poids[q] ways. Summed over the c-subsets of a set of slots, the products of
// the weights are the elementary symmetric sum e_c of those weights. So:
//   - w below 10, lowest slot kept: e_c(free slots);
//   - w below 10, lowest slot free: it must hold a drawn natural,
//     poids[w] x e_{c-1}(the other free slots);
//   - w = 10: e_c(free slots), every subset.
// The caller multiplies by the ways to draw the jokers that fill the rest of
// the hand: t drawn jokers in C(JR, t) ways.
//
// Row 3 (ProbQuinte) is then the sum, over t = 0..min(JR, d) drawn jokers, of
// C(JR, t) x the sets of m = 5 - JG - t naturals weighted by the unseen count
// of each rank. It includes the straight and royal flushes, which the driver
// takes out afterwards (rows 7 and 8).
#include "odds/Comptage.h"
#include "odds/Probabilites.h"

#include <algorithm>

namespace korvand {

using namespace comptage;

namespace comptage {

namespace {

// Slots (bit i: position w + i) of window w held by the kept ranks, or -1
// when a kept rank lies outside the window.
int slotsGardes(int w, MasqueRangs rangsGardes) {
    int occupes = 0;
    MasqueRangs couverts = 0;
    for (int i = 0; i < TailleMain; ++i) {
        const MasqueRangs b = bitRang(rangEnPosition(w + i));
        if (rangsGardes & b) {
            occupes |= 1 << i;
            couverts |= b;
        }
    }
    return couverts == rangsGardes ? occupes : -1;
}

} // namespace

SommeQuintes sommeQuintes(const PoidsPositions& poids, MasqueRangs rangsGardes, int m) {
    SommeQuintes somme;
    const int c = m - std::popcount(rangsGardes); // naturals to draw
    if (c < 0) return somme;
    for (int w = 1; w <= FenetreDixAs; ++w) {
        const int gardes = slotsGardes(w, rangsGardes);
        if (gardes < 0) continue;
        const bool basLibre = !(gardes & 1) && w < FenetreDixAs;
        SommesElementaires libres; // the free slots, the lowest aside when it must be drawn
        for (int i = basLibre ? 1 : 0; i < TailleMain; ++i)
            if (!(gardes & (1 << i))) libres.ajoute(poids[w + i]);
        const Compte n = basLibre ? poids[w] * libres[c - 1] : libres[c];
        (w == FenetreDixAs ? somme.royales : somme.basses) += n;
    }
    return somme;
}

bool dansUneFenetre(MasqueRangs rangsGardes) {
    for (int w = 1; w <= FenetreDixAs; ++w)
        if (slotsGardes(w, rangsGardes) >= 0) return true;
    return false;
}

} // namespace comptage

void ProbQuinte(EtatJeu& e) {
    const VueModele v = vueModele(e);
    if (v.n == TailleMain) {
        e.QuintePossible = e.CodeMain == Quinte;
        e.NbRealisations[Quinte] = e.QuintePossible ? 1 : 0;
        return;
    }
    e.QuintePossible = v.gardesDistincts && dansUneFenetre(v.rangsGardes);
    if (!e.QuintePossible) return;

    const PoidsPositions poids = poidsParRang(v);
    Compte quintes = 0;
    for (int t = 0; t <= std::min(v.jr, v.d); ++t)
        quintes += v.facteurJokers(t) * sommeQuintes(poids, v.rangsGardes, TailleMain - v.jg - t).total();
    e.CompteMains = static_cast<double>(quintes);
    e.NbRealisations[Quinte] = static_cast<std::int32_t>(quintes);
}

} // namespace korvand
