// Counting helpers shared by the routines of the probability panel (internal
// to odds/).
//
// Notation used throughout odds/ (the prose at the head of each counting file
// relies on it):
//   n      cards kept (NbGardees), k of them naturals, JG jokers (JokersGardes)
//   d      cards to draw, 5 - n
//   JR     jokers among the unseen cards (JokersRestants)
//   R(r)   unseen naturals of rank r (RestantsParValeur)
//   G(r)   kept naturals of rank r (GardeesParValeur)
//   U(r)   R(r) + JR (RestantsAvecJokers)
//   Nn     unseen naturals, the sum of R
//   Ns(s)  unseen naturals of suit s
//   E_c(S) ways to draw c naturals of c distinct ranks, none of a rank in the
//          set S: the elementary symmetric sum e_c of {R(r) : r not in S}
//   C(m,c) the binomial coefficient, 0 when c < 0 or c > m
// A drawn joker is any of the JR unseen jokers: drawing t of them can be done
// in C(JR, t) ways (JR for one, 1 for both).
#pragma once

#include "window/EtatJeu.h"

#include <array>
#include <bit>
#include <cstdint>

namespace korvand::comptage {

inline constexpr int NbRangs = 13;
inline constexpr int NbCouleurs = 4;
inline constexpr int Roi = 11;
inline constexpr int As = 12;
inline constexpr int TailleMain = 5;
inline constexpr int TaillePaire = 2;  // cards of one rank in a pair
inline constexpr int TailleBrelan = 3; // in three of a kind
inline constexpr int TailleCarre = 4;  // in four of a kind
inline constexpr int JokersMax = 2;    // jokers in the largest deck
inline constexpr int NaturelsAvecUnJoker = TailleMain - 1;
inline constexpr int NaturelsAvecDeuxJokers = TailleMain - 2;

using Compte = std::int64_t;
using MasqueRangs = std::uint16_t; // bit r: rank r

inline constexpr MasqueRangs bitRang(int r) {
    return static_cast<MasqueRangs>(1u << r);
}
inline constexpr MasqueRangs RoiEtAs = bitRang(Roi) | bitRang(As);

inline constexpr Compte binomial(int m, int c) {
    if (c < 0 || m < 0 || c > m) return 0;
    Compte r = 1;
    for (int i = 1; i <= c; ++i)
        r = r * (m - c + i) / i; // stays whole at each step
    return r;
}

// Elementary symmetric sums e_0..e_5 of the values added so far: the
// coefficients of the product of (1 + v t). e_c counts the ways to take one
// item from each of c distinct groups, group i offering v_i items.
class SommesElementaires {
public:
    static constexpr int Degre = 5;

    void ajoute(Compte v) {
        for (int c = Degre; c > 0; --c)
            m_e[c] += m_e[c - 1] * v;
    }
    Compte operator[](int c) const { return c < 0 || c > Degre ? 0 : m_e[c]; }

private:
    std::array<Compte, Degre + 1> m_e{1};
};

// The model as the counting routines read it, with the sums they share.
struct VueModele {
    int n = 0;  // cards kept
    int k = 0;  // naturals kept
    int jg = 0; // jokers kept
    int jr = 0; // jokers unseen
    int d = 0;  // cards to draw
    std::array<int, NbRangs> R{};
    std::array<int, NbRangs> G{};
    std::array<int, NbCouleurs> Ns{};
    int Nn = 0;
    MasqueRangs rangsGardes = 0;  // ranks of the kept naturals
    bool gardesDistincts = true;  // no rank kept twice
    unsigned couleursGardees = 0; // bit s: a natural of suit s is kept

    // Suit s holds every kept natural (every suit does when none is kept).
    bool couleurTient(int s) const { return (couleursGardees & ~(1u << s)) == 0; }
    // Ways to draw t of the unseen jokers.
    Compte facteurJokers(int t) const { return binomial(jr, t); }

    // E_c(S): c naturals of c distinct ranks outside the rank set S.
    Compte horsRangs(MasqueRangs exclus, int c) const {
        if (c < 0) return 0;
        SommesElementaires e;
        for (int r = 0; r < NbRangs; ++r)
            if (!(exclus & bitRang(r))) e.ajoute(R[r]);
        return e[c];
    }
};

// Five kept cards: the final hand is the hand on the table, and the row is 1
// when it is that hand. Returns true when it settled the row.
inline bool mainGardee(EtatJeu& e, int ligne) {
    if (e.NbGardees != TailleMain) return false;
    e.NbRealisations[ligne] = e.CodeMain == ligne;
    return true;
}

inline VueModele vueModele(const EtatJeu& e) {
    VueModele v;
    v.n = e.NbGardees;
    v.jg = e.JokersGardes;
    v.k = v.n - v.jg;
    v.jr = e.JokersRestants;
    v.d = TailleMain - v.n;
    for (int r = 0; r < NbRangs; ++r) {
        v.R[r] = e.RestantsParValeur[r];
        v.G[r] = e.GardeesParValeur[r];
        v.Nn += v.R[r];
        if (v.G[r] > 0) v.rangsGardes |= bitRang(r);
        if (v.G[r] > 1) v.gardesDistincts = false;
        for (int s = 0; s < NbCouleurs; ++s) {
            if (e.EtatCartes[r][s] == 1) ++v.Ns[s];
            if (e.EtatCartes[r][s] == 2) v.couleursGardees |= 1u << s;
        }
    }
    return v;
}

// ---- straights: windows and positions ----
//
// Positions 1..14: position p holds rank p - 2, and position 1 the ace again
// (the low card of the ace-to-five window). Window w (1..10) is the five
// positions w..w+4: window 1 ace to five, window 10 ten to ace.
inline constexpr int NbPositions = 15; // index 0 unused
inline constexpr int FenetreDixAs = 10;
inline constexpr int rangEnPosition(int p) {
    return p == 1 ? As : p - 2;
}

using PoidsPositions = std::array<Compte, NbPositions>;

// What a drawn natural at each position weighs: its unseen count by rank.
inline PoidsPositions poidsParRang(const VueModele& v) {
    PoidsPositions p{};
    for (int q = 1; q < NbPositions; ++q)
        p[q] = v.R[rangEnPosition(q)];
    return p;
}

// The same, for the cards of suit s only: 1 when that card is unseen.
inline PoidsPositions poidsCouleur(const EtatJeu& e, int s) {
    PoidsPositions p{};
    for (int q = 1; q < NbPositions; ++q)
        p[q] = e.EtatCartes[rangEnPosition(q)][s] == 1;
    return p;
}

// The same weights with the kings and the aces taken away.
inline PoidsPositions sansRoiNiAs(PoidsPositions p) {
    for (int q = 1; q < NbPositions; ++q)
        if (RoiEtAs & bitRang(rangEnPosition(q))) p[q] = 0;
    return p;
}

struct SommeQuintes {
    Compte basses = 0;  // counted in windows 1..9
    Compte royales = 0; // counted in the ten-to-ace window
    Compte total() const { return basses + royales; }
};

// Sum, over every set of m naturals of distinct ranks that holds the kept
// ranks and lies inside one window, of the product of the weights of its drawn
// (not kept) ranks. Each set is counted once, in its counting window
// (Quintes.cpp); m is at least 2, so that an ace is either low or high. The
// kept ranks must be distinct.
SommeQuintes sommeQuintes(const PoidsPositions& poids, MasqueRangs rangsGardes, int m);

// The kept ranks have no repeat and lie inside one window (no rank kept: true).
bool dansUneFenetre(MasqueRangs rangsGardes);

} // namespace korvand::comptage
