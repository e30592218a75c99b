// Hands made by ranks: five of a kind (row 9), four of a kind (row 6), full
// house (row 5), three of a kind (row 2) and two pairs (row 1).
//
// A final hand with j jokers (the JG kept ones and the t drawn ones) is read
// by the shape of its naturals; with the jokers wild its best hand is:
//   five of a kind   every natural of one rank (j >= 1);
//   four of a kind   4 - j naturals of a rank x, with every joker, and one
//                    natural of another rank, the kicker;
//   full house       3 of x and 2 of y with no joker, or 2 of x and 2 of y
//                    with one joker;
//   three of a kind  3 of x with no joker, or 2 of x with one joker, and two
//                    naturals of two more distinct ranks; or both jokers and
//                    three naturals of three distinct ranks that make neither
//                    a flush nor a straight;
//   two pairs        2 of x, 2 of y and a natural of a third rank, no joker.
// A hand has one such reading, so each routine counts the readings of its
// shape and so counts each hand once. A reading needs the kept cards to fit in
// it; the draw completes it, and the draws multiply:
//   - c more naturals of rank x: C(R(x), c), or C(U(x), c) when unseen jokers
//     may stand for some of them, since the sum over t of C(JR, t) C(R(x), c - t)
//     is C(U(x), c);
//   - single naturals of c distinct ranks none in a rank set S (kickers that
//     pair with nothing): E_c(S); a kicker that may be of any rank but x:
//     Nn - R(x);
//   - t jokers: C(JR, t).
// Every count is over the d drawn cards: the parts of a reading always add up
// to d once the kept cards fit in it.
#include "odds/Comptage.h"
#include "odds/Probabilites.h"

#include <cmath>

namespace korvand {

using namespace comptage;

// Row 9. Every natural of rank x: the kept naturals are all of rank x (or
// there are none), and the d drawn cards come from the U(x) naturals of x and
// jokers. A draw without a joker would need five naturals of x, so C(U(x), d)
// holds only hands with a joker.
void ProbPoker(EtatJeu& e) {
    if (mainGardee(e, Poker)) return;
    const VueModele v = vueModele(e);
    Compte pokers = 0;
    for (int x = 0; x < NbRangs; ++x)
        if (!(v.rangsGardes & ~bitRang(x))) pokers += binomial(v.R[x] + v.jr, v.d);
    e.NbRealisations[Poker] = static_cast<std::int32_t>(pokers);
}

// Row 6. For each rank x, the group of four is the naturals of x and every
// joker of the hand: 4 - G(x) - JG more cards from U(x). The kicker is the one
// kept natural of another rank when there is one, otherwise a drawn natural
// of another rank (Nn - R(x)); with kept naturals of two other ranks x gives
// nothing.
void ProbCarré(EtatJeu& e) {
    if (mainGardee(e, Carre)) return;
    const VueModele v = vueModele(e);
    Compte carres = 0;
    for (int x = 0; x < NbRangs; ++x) {
        const int autres = v.k - v.G[x];
        if (autres > 1) continue;
        const Compte groupe = binomial(v.R[x] + v.jr, TailleCarre - v.G[x] - v.jg);
        carres += autres == 1 ? groupe : groupe * (v.Nn - v.R[x]);
    }
    e.NbRealisations[Carre] = static_cast<std::int32_t>(carres);
}

// Row 5. Over the ranks x != y that hold every kept natural: three of x and
// two of y without a joker (ordered: x is the three), and, once per unordered
// pair, two of x and two of y with exactly one joker, kept or one of the JR
// drawn. A hand with both jokers is four of a kind or better.
void ProbFull(EtatJeu& e) {
    if (mainGardee(e, Full)) return;
    const VueModele v = vueModele(e);
    Compte fulls = 0;
    if (v.jg <= 1) {
        const Compte unJoker = v.facteurJokers(1 - v.jg);
        for (int x = 0; x < NbRangs; ++x)
            for (int y = 0; y < NbRangs; ++y) {
                if (x == y || (v.rangsGardes & ~(bitRang(x) | bitRang(y)))) continue;
                const Compte paireY = binomial(v.R[y], TaillePaire - v.G[y]);
                if (v.jg == 0) fulls += binomial(v.R[x], TailleBrelan - v.G[x]) * paireY;
                if (x < y) fulls += unJoker * binomial(v.R[x], TaillePaire - v.G[x]) * paireY;
            }
    }
    e.NbRealisations[Full] = static_cast<std::int32_t>(fulls);
}

// Row 2, in the stages of the panel: the base count of both readings, then,
// for the reading with both jokers, the flush exclusion and the straight
// exclusion with its suited add-back.
//
// Three of x with at most one joker: the group is the G(x) kept naturals of x,
// the kept joker if any, and 3 - G(x) - JG cards drawn from the naturals of x
// and at most one unseen joker (sum over t of C(JR, t) C(R(x), 3 - G(x) - JG - t),
// t + JG <= 1). The other kept naturals are the kickers, of distinct ranks
// (at most two); the missing ones are drawn: E_{2 - kept kickers}(their ranks + x).
//
// Both jokers in the hand (kept or drawn: the unseen ones are drawn in one way
// only) and three naturals of distinct ranks: the kept naturals and
// E_{3-k}(kept ranks) drawn ones. Of these hands, the flushes (three naturals
// of one suit: C(Ns(s), 3 - k) for each suit holding the kept naturals) and
// the straights (three distinct ranks in a window, each rank set once) pay
// more; the straight flushes are among both and are given back once.
void ProbBrelan(EtatJeu& e) {
    constexpr int Kickers = TailleMain - TailleBrelan;
    if (mainGardee(e, Brelan)) return;
    const VueModele v = vueModele(e);
    Compte brelans = 0;
    if (v.jg <= 1) {
        for (int x = 0; x < NbRangs; ++x) {
            const MasqueRangs kickers = v.rangsGardes & ~bitRang(x);
            const int nbKickers = std::popcount(kickers);
            if (nbKickers > Kickers || v.k - v.G[x] != nbKickers) continue; // kickers kept once each
            Compte groupe = 0;
            for (int t = 0; t + v.jg <= 1; ++t)
                groupe += v.facteurJokers(t) * binomial(v.R[x], TailleBrelan - v.G[x] - v.jg - t);
            brelans += groupe * v.horsRangs(kickers | bitRang(x), Kickers - nbKickers);
        }
    }
    const bool deuxJokers = v.jg + v.jr >= 2 && v.gardesDistincts && v.k <= NaturelsAvecDeuxJokers;
    if (deuxJokers) brelans += v.horsRangs(v.rangsGardes, NaturelsAvecDeuxJokers - v.k);
    e.CompteMains = static_cast<double>(brelans);
    e.NbRealisations[Brelan] = static_cast<std::int32_t>(brelans);
    if (brelans == 0 || !deuxJokers) return;

    if (e.CouleurPossible) {
        for (int s = 0; s < NbCouleurs; ++s)
            if (v.couleurTient(s))
                e.CompteMains -= static_cast<double>(binomial(v.Ns[s], NaturelsAvecDeuxJokers - v.k));
    }
    if (e.QuintePossible) {
        e.CompteMains -=
            static_cast<double>(sommeQuintes(poidsParRang(v), v.rangsGardes, NaturelsAvecDeuxJokers).total());
        for (int s = 0; s < NbCouleurs; ++s)
            if (v.couleurTient(s))
                e.CompteMains += static_cast<double>(
                    sommeQuintes(poidsCouleur(e, s), v.rangsGardes, NaturelsAvecDeuxJokers).total());
    }
    e.NbRealisations[Brelan] = static_cast<std::int32_t>(std::llround(e.CompteMains));
}

// Row 1. No joker in the hand (a joker would make three of a kind or a full
// house). Over the pairs of ranks x < y: C(R(x), 2 - G(x)) C(R(y), 2 - G(y))
// times the fifth card: the one kept natural of a third rank, or else a drawn
// natural of neither rank (Nn - R(x) - R(y)).
void ProbPaires2(EtatJeu& e) {
    if (mainGardee(e, DeuxPaires)) return;
    const VueModele v = vueModele(e);
    Compte paires = 0;
    if (v.jg == 0) {
        for (int x = 0; x < NbRangs; ++x)
            for (int y = x + 1; y < NbRangs; ++y) {
                const MasqueRangs autres = v.rangsGardes & ~(bitRang(x) | bitRang(y));
                Compte cinquieme = v.Nn - v.R[x] - v.R[y];
                if (autres) {
                    if (std::popcount(autres) > 1 || v.G[std::countr_zero(autres)] > 1) continue;
                    cinquieme = 1;
                }
                paires += binomial(v.R[x], TaillePaire - v.G[x]) * binomial(v.R[y], TaillePaire - v.G[y]) *
                          cinquieme;
            }
    }
    e.NbRealisations[DeuxPaires] = static_cast<std::int32_t>(paires);
}

} // namespace korvand
