// The rules of the grid game, without a window: the line table, the level
// steps and the advice of the played lines.
#include "classic/Evaluation.h"
#include "grid/Lignes.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <set>

using namespace korvand;
using korvand::test::cartes;

namespace {

TEST(Lignes, RowsColumnsThenTheTwoDiagonalsInTheirOwnOrder) {
    // Each line read from its geometry: rows left to right, columns top to
    // bottom, line 11 down from the upper left corner, line 12 up from the
    // bottom left corner.
    for (int ligne = 1; ligne <= NbLignes; ++ligne)
        for (int k = 0; k < 5; ++k) {
            const int c = caseDeLigne(ligne, k);
            const int rangee = c / 5;
            const int colonne = c % 5;
            SCOPED_TRACE(testing::Message() << "line " << ligne << " position " << k);
            if (ligne <= 5) {
                EXPECT_EQ(rangee, ligne - 1);
                EXPECT_EQ(colonne, k);
            } else if (ligne <= 10) {
                EXPECT_EQ(colonne, ligne - 6);
                EXPECT_EQ(rangee, k);
            } else if (ligne == 11) {
                EXPECT_EQ(rangee, k);
                EXPECT_EQ(colonne, k);
            } else {
                EXPECT_EQ(rangee, 4 - k);
                EXPECT_EQ(colonne, k);
            }
        }
    EXPECT_EQ(caseDeLigne(12, 0), 20);
    EXPECT_EQ(caseDeLigne(12, 4), 4);
}

TEST(Niveau, StepsAndWraps) {
    const struct {
        int niveau, mise, capital;
        bool plus;
        std::optional<int> attendu;
    } cas[] = {
        {1, 40, 479, false, std::nullopt}, // 12 x 40 not covered
        {1, 40, 480, false, 12},
        {12, 40, 0, true, 1}, // up from 12 wraps whatever the credit
        {12, 40, 0, false, 11},
        {4, 10, 45, true, std::nullopt}, // 5 x 10 > 45
        {4, 10, 45, false, 3},           // no credit test going down
        {4, 10, 50, true, 5},
        {9, 1, 10, true, 10},
        {11, 1, 11, true, std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.niveau << " " << c.mise << " " << c.capital << " " << c.plus);
        EXPECT_EQ(pasNiveau(c.niveau, c.mise, c.capital, c.plus), c.attendu);
    }
}

// A grid written row by row.
void pose(EtatJeu& e, const char* grille) {
    const auto c = cartes(grille);
    ASSERT_EQ(c.size(), 25u);
    for (int i = 0; i < 25; ++i)
        e.CartesPosees[i] = static_cast<std::uint8_t>(c[i]);
}

TEST(Lignes, TheAdviceIsTheUnionOfWhatThePlayedLinesKeep) {
    EtatJeu e;
    pose(e,
         "Ts Js Qs Ks As "  // 1: royal flush, all five
         "6h 6d 9d 9s Ah "  // 2: two pairs, not the ace
         "7h Jk 7s 3d Ad "  // 3: three sevens with the joker
         "2h 5s Jd 8c Ac "  // 4: nothing
         "2s Jh 4c Kh 9h"); // 5: nothing
    // Columns: 6 a pair of twos, 7 jacks and the joker, 8 nothing, 9 a pair
    // of kings, 10 four aces; 11 a straight; 12 a flush.
    e.NbCartesTirees = 25;
    std::array<int, 12> multiplicateurs{};
    for (int ligne = 1; ligne <= 12; ++ligne)
        multiplicateurs[ligne - 1] = evalueLigne(e, ligne);
    EXPECT_EQ(multiplicateurs, (std::array<int, 12>{500, 2, 3, 0, 0, 0, 3, 0, 1, 40, 5, 7}));
    std::set<int> conseillees;
    for (int i = 0; i < 25; ++i)
        if (e.Conseil5[i]) conseillees.insert(i);
    // Only 13 (3d), 17 (Jd) and 22 (4c) are kept by no line.
    std::set<int> attendu;
    for (int i = 0; i < 25; ++i)
        if (i != 13 && i != 17 && i != 22) attendu.insert(i);
    EXPECT_EQ(conseillees, attendu);
    EXPECT_EQ(e.CodeMainLigne[11], Couleur);

    // After the second draw the lines are paid again and nothing is advised.
    EtatJeu f;
    pose(f, "Ts Js Qs Ks As 6h 6d 9d 9s Ah 7h Jk 7s 3d Ad 2h 5s Jd 8c Ac 2s Jh 4c Kh 9h");
    f.NbCartesTirees = 50;
    EXPECT_EQ(evalueLigne(f, 10), 40);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(f.Conseil5[i], 0);
}

} // namespace
