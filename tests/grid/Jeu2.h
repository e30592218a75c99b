// Game 2 on the test bench: scripted grids and the moves of a player.
#pragma once

#include "tests/support/Banc.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <set>

namespace korvand::test {

// The waits of one blink of the status line.
inline constexpr long Clignotement = 7 * 190;

// Grids written row by row.
// Twelve lines of many hands: 1 a royal flush, 2 two pairs, 3 three sevens
// with a joker, 4 and 5 nothing, 6 a pair of twos (below kings: nothing),
// 7 three jacks with the joker, 8 nothing, 9 a pair of kings, 10 four aces,
// 11 a straight, 12 a flush.
inline const char* const GrilleLignes =
    "Ts Js Qs Ks As  6h 6d 9d 9s Ah  7h Jk 7s 3d Ad  2h 5s Jd 8c Ac  2s Jh 4c Kh 9h";
// No line holds a pair, a joker or a paying hand.
inline const char* const GrilleRien =
    "2d 4h 3d Jh Kc  6h 3h Ks 5d 9s  Th 9c 8d 3c 4d  7h Ts Ad 4c 6s  9h Jd 2c Kd 7s";
// The same but row 1, a pair of kings.
inline const char* const GrilleRoi =
    "2d Kh 3d Jh Kc  6h 3h Ks 5d 9s  Th 9c 8d 3c 4d  7h Ts Ad 4c 6s  9h Jd 2c Kd 7s";
// The same but row 1, two pairs (column 2 holds a pair of threes, which pays nothing).
inline const char* const GrilleDeuxPaires =
    "Js 3s 3d Jh Kc  6h 3h Ks 5d 9s  Th 9c 8d 3c 4d  7h Ts Ad 4c 6s  9h Jd 2c Kd 7s";
// Only diagonal 12 holds a pair: the twos of cells 16 and 8.
inline const char* const GrillePaireDiagonale =
    "2d 6h 9d Qh Td  Jh Th 8d 2s 7s  Kc Qd 6c 4d 3h  4h 2h Ah 8c 6d  8h 9h 2c 5s Js";

// The cells of a line, read from the grid's geometry: rows left to right,
// columns top to bottom, line 11 from the upper left corner down, line 12
// from the bottom left corner up.
inline int caseLigne(int ligne, int k) {
    int rangee = 0;
    int colonne = 0;
    if (ligne <= 5) {
        rangee = ligne - 1;
        colonne = k;
    } else if (ligne <= 10) {
        rangee = k;
        colonne = ligne - 6;
    } else {
        rangee = ligne == 11 ? k : 4 - k;
        colonne = k;
    }
    return 5 * rangee + colonne;
}

struct Jeu2 : Banc {
    Jeu2() { montreJeu2(); }

    void grille(const char* texte) {
        const auto c = cartes(texte);
        ASSERT_EQ(c.size(), 25u);
        hasard.script(c);
    }
    void mise(int m) {
        while (jeu->Mise != m)
            jeu->Plus_Click();
    }
    void niveau(int n) {
        while (jeu->NiveauMise != n)
            jeu->Plus5_Click();
    }
    void joue() { jeu->Jouer_Click(); }
    std::set<int> cachees() {
        std::set<int> r;
        for (int i = 0; i < 25; ++i)
            if (jeu->caseCachee(i)) r.insert(i);
        return r;
    }
    void retourne(std::initializer_list<int> cellules) {
        for (int c : cellules)
            jeu->Deal2_Click(c);
    }
    // The cards a line holds on the table.
    std::array<int, 5> ligne(int l) {
        std::array<int, 5> m{};
        for (int k = 0; k < 5; ++k)
            m[k] = jeu->CartesPosees[caseLigne(l, k)];
        return m;
    }
    std::vector<int> chiffresGains() {
        std::vector<int> r;
        for (const auto& g : jeu->GainImage)
            if (g.visible()) r.push_back(g.picture() - images::Chiffre(0));
        return r;
    }
};

// Lines 1 .. niveau shown with their labels and yellow markers, the others put away.
inline bool lignesJusquA(JeuPoker& j, int niveau) {
    for (int k = 0; k < 12; ++k) {
        const bool jouee = k < niveau;
        if (j.Mains5[k].visible() != jouee || j.Gains5[k].visible() != jouee ||
            j.UnADouzeLine[k].visible() != jouee ||
            j.UnADouzeTémoin[k].backColor() != (jouee ? couleurs::Jaune : couleurs::Gris))
            return false;
    }
    return true;
}

} // namespace korvand::test
