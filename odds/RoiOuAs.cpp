// Pair of kings or aces (row 0), the lowest paying hand, and its straight
// correction.
//
// A final hand is a pair of kings or aces when its best hand is a natural
// pair of kings or of aces, or a natural king or ace with one joker. Two
// readings, which no hand shares:
//
// (i) No joker: two of X (the king or the ace) and three naturals of three
//     more distinct ranks, neither X nor each other's. The kept naturals other
//     than X must be singles of distinct ranks; the draw completes the pair,
//     C(R(X), 2 - G(X)), and the singles, E_{3 - kept singles}(their ranks + X).
//     A pair makes no straight and no flush, so nothing better is counted.
//
// (ii) Exactly one joker, kept or drawn (one of the JR unseen ones), and four
//     naturals of four distinct ranks with a king or an ace among them. The
//     kept naturals are distinct; the draw adds 4 - k naturals of new distinct
//     ranks, E_{4-k}(kept ranks), less, when no king and no ace is kept, the
//     draws with neither, E_{4-k}(kept ranks + king + ace). A hand with a king,
//     an ace and a joker is one hand here. The joker pairs the king or the
//     ace, but the hand pays more when its four naturals share a suit (a
//     flush) or lie in a window (a straight); both are taken out:
//       - the flush exclusion: for each suit s that holds the kept naturals,
//         the sets of 4 - k drawn naturals of s, C(Ns(s), 4 - k), less, when no
//         king and no ace is kept, the sets with neither the king nor the ace
//         of s; each suited hand once;
//       - the straight correction (PairesQuintes0à2 and PairesQuintes3à4): the
//         window count of Quintes.cpp for four naturals with a king or an ace
//         among them (all sets less the sets without either), less the suited
//         ones, which the flush exclusion already took out.
//     Each of these is multiplied by the ways to have the joker: 1 when it is
//     kept, JR when it is drawn.
//
// A hand with both jokers is three of a kind or better. Some holds make the
// pair sure: with jokers in the game, a kept pair of kings or aces, or a kept
// king or ace with a kept joker. The routine leaves those at 0 and the driver
// sets row 0 to M less the better rows. The routine also leaves 0 when the
// hold rules the pair out: three kings or aces counting the kept jokers, both
// jokers kept, or a rank from two to queen kept twice.
#include "odds/Comptage.h"
#include "odds/Probabilites.h"

#include <cmath>

namespace korvand {

using namespace comptage;

namespace {

// Sets of four naturals in a window that hold the kept ranks and a king or an
// ace, weighted by poids.
Compte quintesRoiOuAs(const PoidsPositions& poids, const VueModele& v) {
    Compte quintes = sommeQuintes(poids, v.rangsGardes, NaturelsAvecUnJoker).total();
    if (!(v.rangsGardes & RoiEtAs))
        quintes -= sommeQuintes(sansRoiNiAs(poids), v.rangsGardes, NaturelsAvecUnJoker).total();
    return quintes;
}

// Takes out of CompteMains the hands of reading (ii) that are straights, less
// the suited ones.
void corrigeQuintes(EtatJeu& e) {
    const VueModele v = vueModele(e);
    if (v.jg == JokersMax || !v.gardesDistincts) return;
    const Compte joker = v.facteurJokers(1 - v.jg);
    e.CompteMains -= static_cast<double>(joker * quintesRoiOuAs(poidsParRang(v), v));
    for (int s = 0; s < NbCouleurs; ++s)
        if (v.couleurTient(s))
            e.CompteMains += static_cast<double>(joker * quintesRoiOuAs(poidsCouleur(e, s), v));
}

bool paireExclue(const EtatJeu& e, const VueModele& v) {
    const int rois = v.G[Roi] + v.jg;
    const int as = v.G[As] + v.jg;
    if (e.NbJokers > 0 && (rois == TaillePaire || as == TaillePaire))
        return true; // the driver's sure-hand rule
    if (rois > TaillePaire || as > TaillePaire || v.jg == JokersMax) return true;
    for (int r = 0; r < Roi; ++r)
        if (v.G[r] > 1) return true;
    return false;
}

} // namespace

void ProbRoiOuAs(EtatJeu& e) {
    if (mainGardee(e, PaireRoisOuAs)) return;
    const VueModele v = vueModele(e);
    if (paireExclue(e, v)) return;

    Compte paires = 0;
    // (i): a natural pair of kings or of aces, no joker.
    if (v.jg == 0) {
        constexpr int Simples = TailleMain - TaillePaire;
        for (const int X : {Roi, As}) {
            const MasqueRangs simples = v.rangsGardes & ~bitRang(X);
            const int nbSimples = std::popcount(simples);
            if (nbSimples > Simples || v.k - v.G[X] != nbSimples) continue;
            paires += binomial(v.R[X], TaillePaire - v.G[X]) *
                      v.horsRangs(simples | bitRang(X), Simples - nbSimples);
        }
    }
    // (ii): one joker and four naturals of distinct ranks, a king or an ace among them.
    const bool sansRoiNiAs = !(v.rangsGardes & RoiEtAs);
    const Compte joker = v.facteurJokers(1 - v.jg);
    const int aTirer = NaturelsAvecUnJoker - v.k;
    if (v.gardesDistincts) {
        Compte quatre = v.horsRangs(v.rangsGardes, aTirer);
        if (sansRoiNiAs) quatre -= v.horsRangs(v.rangsGardes | RoiEtAs, aTirer);
        paires += joker * quatre;
    }
    e.NbRealisations[PaireRoisOuAs] = static_cast<std::int32_t>(paires);
    if (paires == 0 || v.jg + v.jr == 0) return;

    e.CompteMains = static_cast<double>(paires);
    if (e.CouleurPossible) {
        for (int s = 0; s < NbCouleurs; ++s) {
            if (!v.couleurTient(s)) continue;
            Compte suites = binomial(v.Ns[s], aTirer);
            if (sansRoiNiAs) {
                const int niRoiNiAs = v.Ns[s] - (e.EtatCartes[Roi][s] == 1) - (e.EtatCartes[As][s] == 1);
                suites -= binomial(niRoiNiAs, aTirer);
            }
            e.CompteMains -= static_cast<double>(joker * suites);
        }
        e.NbRealisations[PaireRoisOuAs] = static_cast<std::int32_t>(std::llround(e.CompteMains));
    }
    if (e.QuintePossible) {
        PairesQuintes0à2(e);
        PairesQuintes3à4(e);
        e.NbRealisations[PaireRoisOuAs] = static_cast<std::int32_t>(std::llround(e.CompteMains));
    }
}

void PairesQuintes0à2(EtatJeu& e) {
    if (e.NbGardees <= 2) corrigeQuintes(e);
}

void PairesQuintes3à4(EtatJeu& e) {
    if (e.NbGardees == 3 || e.NbGardees == 4) corrigeQuintes(e);
}

} // namespace korvand
