// The hand evaluation on the worked hands, its edge cases, and the hold marks
// it leaves for the automatic hold choice.
#include "classic/Evaluation.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::main5;

namespace {

struct MainTravaillee {
    const char* main;
    std::array<int, 5> codesTries;
    int nbPaires;
    int code;
};

// Each worked hand: its sorted codes, its natural pairs, its hand code.
const MainTravaillee mainsTravaillees[] = {
    {"Kc Kd 5h 8s 2c", {0, 11, 24, 29, 45}, 1, PaireRoisOuAs},
    {"Qc Qd 5h 8s 2c", {0, 10, 23, 29, 45}, 1, Rien},
    {"Ac Kd 5h 8s Jk", {12, 24, 29, 45, 52}, 0, PaireRoisOuAs},
    {"5c 9d Jh 2s Jk", {3, 20, 35, 39, 52}, 0, Rien},
    {"5c 5d Jh 2s Jk", {3, 16, 35, 39, 52}, 1, Brelan},
    {"Kc Kd Ah As 3c", {1, 11, 24, 38, 51}, 2, DeuxPaires},
    {"9c Jd 2h Jk Jk", {7, 22, 26, 52, 53}, 0, Brelan},
    {"Ac 2d 3h 4s 5c", {3, 12, 13, 27, 41}, 0, Quinte},
    {"Ac 2d 3h 5s Jk", {12, 13, 27, 42, 52}, 0, Quinte},
    {"Ac 2d 6h 5s Jk", {12, 13, 30, 42, 52}, 0, PaireRoisOuAs},
    {"9c Td Jh Kh Jk", {7, 21, 35, 37, 52}, 0, Quinte},
    {"Ac 2d 4h Jk Jk", {12, 13, 28, 52, 53}, 0, Quinte},
    {"5c 6d Ah Jk Jk", {3, 17, 38, 52, 53}, 0, Brelan},
    {"2h 5h 9h Jh Jk", {26, 29, 33, 35, 52}, 0, Couleur},
    {"2h 5h 9h Jk Jk", {26, 29, 33, 52, 53}, 0, Couleur},
    {"9h Th Jh Qh Kh", {33, 34, 35, 36, 37}, 0, QuinteFlush},
    {"Th Jh Qh Kh Ah", {34, 35, 36, 37, 38}, 0, QuinteFlushRoyale},
    {"9h Th Jh Qh Jk", {33, 34, 35, 36, 52}, 0, QuinteFlush},
    {"Th Jh Qh Kh Jk", {34, 35, 36, 37, 52}, 0, QuinteFlushRoyale},
    {"Jh Qh Kh Ah Jk", {35, 36, 37, 38, 52}, 0, QuinteFlushRoyale},
    {"9h Jh Qh Jk Jk", {33, 35, 36, 52, 53}, 0, QuinteFlush},
    {"Qh Kh Ah Jk Jk", {36, 37, 38, 52, 53}, 0, QuinteFlushRoyale},
    {"Ah 2h 3h 4h Jk", {26, 27, 28, 38, 52}, 0, QuinteFlush},
    {"8c 8d 8h 3s 3c", {1, 6, 19, 32, 40}, 4, Full},
    {"8c 8d 3h 3s Jk", {6, 19, 27, 40, 52}, 2, Full},
    {"8c 8d 8h 8s 3c", {1, 6, 19, 32, 45}, 6, Carre},
    {"8c 8d 8h 3s Jk", {6, 19, 32, 40, 52}, 3, Carre},
    {"8c 8d 3h Jk Jk", {6, 19, 27, 52, 53}, 1, Carre},
    {"Kc Kd 9h Jk Jk", {11, 24, 33, 52, 53}, 1, Carre},
    {"8c 8d 8h 8s Jk", {6, 19, 32, 45, 52}, 6, Poker},
    {"8c 8d 8h Jk Jk", {6, 19, 32, 52, 53}, 3, Poker},
};

TEST(Evaluation, WorkedHandsGiveTheirCodePairsAndSortedOrder) {
    for (const auto& t : mainsTravaillees) {
        SCOPED_TRACE(t.main);
        EtatJeu e;
        e.Main = main5(t.main);
        Résultat(e, false);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(e.Main[i], t.codesTries[i]) << "sorted card " << i;
        EXPECT_EQ(e.NbPaires, t.nbPaires);
        EXPECT_EQ(e.CodeMain, t.code);
        EXPECT_EQ(e.Multiplicateur, TableGains5[t.code]);
    }
}

TEST(Evaluation, EdgeCases) {
    const struct {
        const char* main;
        int code;
    } cas[] = {
        {"Kc 2d 5h 8s 9c", Rien},   // a single king does not pay
        {"Ac 2d 5h 8s 9c", Rien},   // nor a single ace
        {"Qc Qd 5h 8s 2c", Rien},   // a pair of queens pays nothing
        {"Kc Kd Kh 8s 2c", Brelan}, // three kings are three of a kind
        {"As Kd 5h 8c Jk", PaireRoisOuAs},
        {"2s 5d 9h Jc Jk", Rien},          // the joker never pairs the two of spades
        {"Ac 2d 5h 6s Jk", PaireRoisOuAs}, // A 2 5 6 + joker is no straight
        {"Ac 5d 6h Jk Jk", Brelan},        // A 5 6 + two jokers is no straight
        {"Ac 2d 4h Jk Jk", Quinte},
        {"Tc Jc Qc Ac Jk", QuinteFlushRoyale},
        {"Qd Kd Ad Jk Jk", QuinteFlushRoyale},
        {"Ad 2d 3d 4d Jk", QuinteFlush}, // the wheel is never royal
        {"8c 8d 3h 3s 8h", Full},
    };
    for (const auto& t : cas) {
        SCOPED_TRACE(t.main);
        EXPECT_EQ(evalue(main5(t.main)).codeMain, t.code);
    }
}

TEST(Evaluation, OneJokerIsNeverTwoPairsAndTwoJokersNeverPayLow) {
    // Scans every hand with jokers over a 54-card deck.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 53; ++d) {
                    const int code =
                        evalue({std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d), 53})
                            .codeMain;
                    if (d < 52) {
                        ASSERT_NE(code, DeuxPaires);
                    } else {
                        ASSERT_TRUE(code != PaireRoisOuAs && code != DeuxPaires && code != Full &&
                                    code != Rien)
                            << a << " " << b << " " << c;
                    }
                }
}

TEST(Evaluation, HoldMarksAreRebuiltOnlyBetweenDrawsWithTheAutomaticChoice) {
    EtatJeu e;
    const auto table = main5("Kc 7d Kh 2s 9c");
    for (int i = 0; i < 5; ++i)
        e.CartesPosees[i] = table[i];
    e.Gardees = {7, 7, 7, 7, 7};

    e.NbCartesTirees = 5;
    e.Main = table;
    Résultat(e, false); // manual choice: marks untouched
    EXPECT_EQ(e.Gardees, (std::array<std::int16_t, 5>{7, 7, 7, 7, 7}));

    e.Main = table;
    Résultat(e, true); // the pair of kings is marked at its table positions 0 and 2
    EXPECT_EQ(e.Gardees, (std::array<std::int16_t, 5>{-1, 0, -1, 0, 0}));
    // PositionsTriees maps the sorted hand back to the table.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.CartesPosees[e.PositionsTriees[i]], e.Main[i]);

    e.Gardees = {7, 7, 7, 7, 7};
    e.NbCartesTirees = 10;
    e.Main = table;
    Résultat(e, true); // after the second draw: untouched
    EXPECT_EQ(e.Gardees, (std::array<std::int16_t, 5>{7, 7, 7, 7, 7}));
}

TEST(Evaluation, GameTwoMarksLinePositionsThroughItsCells) {
    EtatJeu e;
    e.NbCartesTirees = 25;
    const auto ligne = main5("5d 9c 5c Jh 2s"); // a line of the grid: cells 3, 8, 13, 18, 23
    e.CasesLigne = {3, 8, 13, 18, 23};
    for (int k = 0; k < 5; ++k)
        e.CartesPosees[e.CasesLigne[k]] = ligne[k];
    e.Main = ligne;
    Résultat(e, false);
    EXPECT_EQ(e.Gardees, (std::array<std::int16_t, 5>{-1, 0, -1, 0, 0}));
}

} // namespace
