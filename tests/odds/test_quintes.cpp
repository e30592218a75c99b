// The straight routines on their worked figures: the straight count and
// QuintePossible (row 3 before the straight flushes are taken out), the
// straight-flush counters (rows 7 and 8), and the change that the straight
// correction of the pair of kings or aces makes to CompteMains.
#include "tests/odds/Enumeration.h"

#include <gtest/gtest.h>

using namespace korvand;
using namespace korvand::test;

namespace {

// The model and the first two routines, as the driver runs them.
EtatJeu prepare(const char* table, const char* marques, int nbJokers) {
    // Runs the same steps, in the same order, as the driver up to the straight count, so ProbQF
    // and the pair routines find the state they expect.
    EtatJeu e = etatTable(main5(table), nbJokers);
    construitModele(e, garde(marques));
    ProbCouleur(e);
    ProbQuinte(e);
    return e;
}

struct CasQuinte {
    const char* table;
    const char* garde;
    int nbJokers;
    // Expected value of QuintePossible after ProbQuinte.
    bool quintePossible;
    // When -1, the straight count is checked only against the enumeration.
    std::int32_t quintes; // -1: not a worked figure, only the enumeration
};

// QuintePossible is false when no straight can hold the kept cards. A kept pair (7c 7d) rules out
// every straight. A kept six and ace fit neither A-2-3-4-5 nor T-J-Q-K-A. Kept 7, 8 and Q span six
// ranks, too many for one straight.
const CasQuinte casQuintes[] = {
    {"2c 3d 4h 5s 7c", ".....", 0, true, 6588},
    {"2c 3d 4h 5s 7c", ".....", 2, true, 24281},
    {"9c Td Jh Qs Kc", "GGGGG", 0, true, 1},
    {"9c Td Jh Qs 2c", "GGGGG", 0, false, 0},
    // one or two kept
    {"Ac 9d 9h 9s 8c", "G....", 0, true, 512},
    {"3c 4c Kd Kh Ks", "GG...", 1, true, 304},
    {"3c 4c Kd Kh Ks", "GG...", 2, true, 436},
    {"7c Jk Kd Kh Ks", "GG...", 2, true, 1312},
    {"7c Kc Kd Kh Ks", "G....", 2, true, 3616},
    {"Jk Jk Kd Kh Ks", "GG...", 2, true, 3664},
    {"7c 7d Kh 2s 9c", "GG...", 0, false, 0},
    {"Kc 2d 9h 5s 7c", "G....", 0, true, -1},
    {"2c Ad 9h Js 7c", "GG...", 0, true, -1},
    {"6c Ad 9h Js 2c", "GG...", 0, false, 0},
    // three or four kept
    {"7c 8d 9h Ks Kh", "GGG..", 0, true, 48},
    {"7c 8d 9h Ks Kh", "GGG..", 1, true, 64},
    {"7c 8d 9h Ks Kh", "GGG..", 2, true, 81},
    {"7c 9d Jk Ks Kh", "GGG..", 1, true, 112},
    {"7c 9d Jk Ks Kh", "GGG..", 2, true, 132},
    {"7c Jk Jk Ks Kh", "GGG..", 2, true, 288},
    {"Ac Jk Jk Ks Kh", "GGG..", 2, true, 168},
    {"Qc Kd Ah 2s 2h", "GGG..", 2, true, 33},
    {"3c 5d Ah Ks Kh", "GGG..", 2, true, 33},
    {"Tc Ad Jk Ks Kh", "GGG..", 1, true, 32},
    {"7c 8d 9h Th Ks", "GGGG.", 0, true, 8},
    {"7c 8d 9h Th Ks", "GGGG.", 2, true, 10},
    {"7c 8d 9h Jh Ks", "GGGG.", 2, true, 6},
    {"Jc Qd Kh As 5s", "GGGG.", 0, true, 4},
    {"2c 3d 4h Ac Ks", "GGGG.", 1, true, 5},
    {"Ac 2d 3h Jk Ks", "GGGG.", 2, true, 9},
    {"7c 9d Jk Jk Ks", "GGGG.", 2, true, 20},
    {"2c Ad Jk Jk Ks", "GGGG.", 2, true, 12},
    {"7c 7d 8h Ks 2c", "GGG..", 0, false, 0},
    {"7c 8d Qh Ks 2c", "GGG..", 0, false, 0},
};

TEST(ProbQuinte, FiguresTravaillees) {
    for (const CasQuinte& c : casQuintes) {
        SCOPED_TRACE(std::string(c.table) + " " + c.garde + " jokers " + std::to_string(c.nbJokers));
        const EtatJeu e = prepare(c.table, c.garde, c.nbJokers);
        EXPECT_EQ(e.QuintePossible, c.quintePossible);
        if (c.quintes >= 0) {
            EXPECT_EQ(e.NbRealisations[Quinte], c.quintes);
        }
        // Straights of every kind, by enumeration.
        const Lignes l = enumere(main5(c.table), garde(c.garde), c.nbJokers);
        // Before ProbQF, the straight row still includes straight flushes and royal straight
        // flushes, so it is checked against the sum of three enumerated rows.
        EXPECT_EQ(e.NbRealisations[Quinte], l[Quinte] + l[QuinteFlush] + l[QuinteFlushRoyale]);
    }
}

struct CasQF {
    const char* table;
    const char* garde;
    int nbJokers;
    // Expected count of straight flushes that are not royal.
    std::int16_t nbQF;
    // Expected count of royal straight flushes.
    std::int16_t nbQFRoyales;
};

// With no joker, a kept natural can only fit the straight flushes of its own suit that hold its
// rank. A kept As fits A-2-3-4-5 (1) and the royal (1). A kept 2h fits A-5 and 2-6 (2, no royal).
// A kept Th fits 6-T up to 9-K (4) plus the royal (1). A kept 6h fits 2-6 up to 6-T (5, no royal).
const CasQF casQF[] = {
    // nothing kept, one card kept
    {"2c 2d 2h 2s 3c", ".....", 0, 27, 4},
    {"2c 2d 2h 2s 3c", ".....", 1, 138, 24},
    {"2c 2d 2h 2s 3c", ".....", 2, 421, 84},
    {"Jk 2c 2d 2h 2s", "G....", 1, 116, 20},
    {"Jk 2c 2d 2h 2s", "G....", 2, 296, 60},
    {"Jk Jk 2c 2d 2h", "G....", 2, 123, 20},
    {"As 2c 7d 9h Kd", "G....", 0, 1, 1},
    {"As 2c 7d 9h Kd", "G....", 1, 5, 5},
    {"As 2c 7d 9h Kd", "G....", 2, 15, 15},
    {"2h 3c 7d 9s Kd", "G....", 0, 2, 0},
    {"2h 3c 7d 9s Kd", "G....", 2, 25, 0},
    {"Th 3c 7d 9s Kd", "G....", 0, 4, 1},
    {"Th 3c 7d 9s Kd", "G....", 1, 16, 5},
    {"Th 3c 7d 9s Kd", "G....", 2, 40, 15},
    {"Kh 3c 7d 9s 2d", "G....", 2, 10, 15},
    {"6h 3c 7d 9s Kd", "G....", 0, 5, 0},
    {"6h 3c 7d 9s Kd", "G....", 2, 55, 0},
    {"6h 7h 9h 2s 3c", "G....", 2, 20, 0},
    // two kept with a joker
    {"Jk Jk 2c 3c 4c", "GG...", 2, 192, 40},
    {"Jk Jk Th 9d Kd", "GG...", 2, 186, 28},
    {"Ah Jk Th 5s 9d", "GG...", 1, 4, 1},
    {"Ah Jk Th 5s 9d", "GG...", 2, 10, 4},
    {"Ks Jk 2c 7d 9h", "GG...", 2, 6, 10},
    {"Ks Jk 2c 7d 9h", "GG...", 1, 3, 4},
    {"5s Jk 2c 7d 9h", "GG...", 2, 34, 0},
    {"2d Jk Ad 7d 9h", "GG...", 2, 10, 0},
    // two naturals kept
    {"Kh Ah 2c 7d 9s", "GG...", 0, 0, 1},
    {"Kh Ah 2c 7d 9s", "GG...", 1, 0, 4},
    {"Kh Ah 2c 7d 9s", "GG...", 2, 0, 10},
    {"2h 3h 9c Kd 7s", "GG...", 0, 2, 0},
    {"3h 4h 9c Kd 7s", "GG...", 1, 10, 0},
    {"Th Qh 2c 7d 9s", "GG...", 2, 12, 10},
    {"Qh Ah 2c 7d 9s", "GG...", 0, 0, 1},
    {"Qh Ah 2c 7d 9s", "GG...", 1, 0, 4},
    {"Qh Ah 2c 7d 9s", "GG...", 2, 0, 10},
    {"2h Ah 9c Kd 7s", "GG...", 0, 1, 0},
    {"2h Ah 9c Kd 7s", "GG...", 1, 4, 0},
    {"2h Ah 9c Kd 7s", "GG...", 2, 10, 0},
    {"5h Ah 9c Kd 7s", "GG...", 2, 10, 0},
    {"6h Ah 9c Kd 7s", "GG...", 2, 0, 0},
    {"4h 5h 9c Kd 7s", "GG...", 2, 28, 0},
    {"Jh Qh 2c 7d 9s", "GG...", 2, 12, 10},
    // three kept
    {"6h Jk Jk 2c 9d", "GGG..", 2, 18, 0},
    {"Ah Jk Jk 2c 9d", "GGG..", 2, 6, 6},
    {"Th Jk Jk 2c 9d", "GGG..", 2, 12, 6},
    {"Kh Jk Jk 2c 9d", "GGG..", 2, 3, 6},
    {"2h Jk Jk 3c 9d", "GGG..", 2, 9, 0},
    {"Th Jh Jk 2c 9d", "GGG..", 1, 6, 3},
    {"Th Jh Jk 2c 9d", "GGG..", 2, 9, 6},
    {"2h Ah Jk 3c 9d", "GGG..", 2, 6, 0},
    {"3h 4h 5h 2c 9d", "GGG..", 2, 12, 0},
    {"5h 6h 8h 2c 9d", "GGG..", 2, 9, 0},
    {"Jh Qh Ah 2c 9d", "GGG..", 2, 0, 6},
    {"Th Jh Qh 2c 9d", "GGG..", 2, 6, 6},
    {"2h 3h Ah 2c 9d", "GGG..", 1, 3, 0},
    // four kept
    {"Td Jd Qd Jk 3c", "GGGG.", 2, 2, 3},
    {"Td Jd Qd Jk Kd", "GGGG.", 2, 2, 2},
    {"Jd Qd Ad Jk 3c", "GGGG.", 2, 0, 3},
    {"Jd Qd Ad Jk 3c", "GGGG.", 1, 0, 2},
    {"Ac 2c 3c 4c 9h", "GGGG.", 2, 3, 0},
    {"Ac 2c 3c 4c 5c", "GGGG.", 2, 2, 0},
    {"Ts Js Qs Ks 2h", "GGGG.", 0, 1, 1},
    {"Ts Js Qs Ks 2h", "GGGG.", 2, 1, 3},
    {"Js Qs Ks As 2h", "GGGG.", 2, 0, 3},
    {"9c Tc Jc Qc 2h", "GGGG.", 0, 2, 0},
    {"9c Tc Jc Qc 2h", "GGGG.", 1, 3, 0},
    {"9c Tc Qc Jk 2h", "GGGG.", 2, 4, 0},
    {"Ad 3d 5d Jk 2h", "GGGG.", 2, 3, 0},
    {"2h 3h Jk Jk 9c", "GGGG.", 2, 4, 0},
    {"5h Ah Jk Jk 9c", "GGGG.", 2, 3, 0},
    {"6h 7h Jk Jk 4s", "GGGG.", 2, 6, 0},
    {"Kh Ah Jk Jk 9c", "GGGG.", 2, 0, 3},
    {"Qh Ah Jk Jk 9c", "GGGG.", 2, 0, 3},
    {"Qh Ah Jk Jk Jh", "GGGG.", 2, 0, 2},
};

TEST(ProbQF, FiguresTravaillees) {
    for (const CasQF& c : casQF) {
        SCOPED_TRACE(std::string(c.table) + " " + c.garde + " jokers " + std::to_string(c.nbJokers));
        EtatJeu e = prepare(c.table, c.garde, c.nbJokers);
        ProbQF(e);
        // NbQF and NbQFRoyales are the fields of EtatJeu that ProbQF fills.
        EXPECT_EQ(e.NbQF, c.nbQF);
        EXPECT_EQ(e.NbQFRoyales, c.nbQFRoyales);
        // ProbQF copies its counts into rows 7 and 8, which are checked next against the
        // enumeration.
        EXPECT_EQ(e.NbRealisations[QuinteFlush], e.NbQF);
        EXPECT_EQ(e.NbRealisations[QuinteFlushRoyale], e.NbQFRoyales);
        const Lignes l = enumere(main5(c.table), garde(c.garde), c.nbJokers);
        EXPECT_EQ(e.NbRealisations[QuinteFlush], l[QuinteFlush]);
        EXPECT_EQ(e.NbRealisations[QuinteFlushRoyale], l[QuinteFlushRoyale]);
    }
}

TEST(ProbQF, CinqGardees) {
    // With five cards kept, there is a single final hand, so exactly one of the three rows must be
    // 1 and the others 0.
    for (const auto& [table, ligne] :
         {std::pair{"9h Th Jh Qh Kh", QuinteFlush}, std::pair{"Th Jh Qh Kh Ah", QuinteFlushRoyale},
          std::pair{"9h Th Jh Qh 2h", Couleur}}) {
        SCOPED_TRACE(table);
        EtatJeu e = prepare(table, "GGGGG", 0);
        ProbQF(e);
        EXPECT_EQ(e.NbRealisations[QuinteFlush], ligne == QuinteFlush);
        EXPECT_EQ(e.NbRealisations[QuinteFlushRoyale], ligne == QuinteFlushRoyale);
        EXPECT_EQ(e.NbRealisations[Couleur], ligne == Couleur); // a straight flush is no plain flush
    }
}

// What the correction takes out of the pair count: the hands with one joker
// and four naturals of distinct ranks, a king or an ace among them, that make
// a straight, less the suited ones.
struct CasCorrection {
    const char* table;
    const char* garde;
    int nbJokers;
    // Expected decrease of CompteMains made by both pair routines together.
    double baisse;
};

// Kept 9c Tc Jc and a joker, with one joker in the deck: the only natural draw that makes a
// straight with a king or ace is a king, with the joker as the queen. That gives 4 kings less the
// suited Kc, so 3. Kept Tc Jc Qc Kd with two jokers in the deck: drawing either joker completes
// the straight, so 2. With Kc instead of Kd, every such hand is suited, so 0.
const CasCorrection casCorrections[] = {
    {"6c 7c 8c 6d 7d", ".....", 2, 6048}, {"Jk 6c 7c 8c 6d", "G....", 2, 3024},
    {"Jk 6c 7c 8c 6d", "G....", 1, 3024}, {"As 6c 7c 8c 6d", "G....", 1, 504},
    {"Ks Qs 6c 7c 8c", "G....", 2, 732},  {"Kh Td 6c 7c 8c", "GG...", 2, 160},
    {"Ks Ts 6c 7c 8c", "GG...", 2, 150},  {"Jk 3d 6c 7c 8c", "GG...", 2, 189},
    {"6h 2c 7c 8d 9s", "G....", 2, 0},    {"7h Jk 2c 8d 9s", "GG...", 2, 0},
    {"2c 3d Jk 9h 9s", "GGG..", 2, 32},   {"2c 3c Jk 9h 9s", "GGG..", 2, 30},
    {"Tc Jc Jk 2h 2s", "GGG..", 2, 60},   {"Tc Jd Jk 2h 2s", "GGG..", 2, 64},
    {"Tc Jc Qc 2h 2s", "GGG..", 2, 12},   {"Tc Jd Qc 2h 2s", "GGG..", 2, 16},
    {"Jc Qc Kc 2h 2s", "GGG..", 1, 9},    {"Jc Qd Kc 2h 2s", "GGG..", 1, 12},
    {"2c 3c 4c 9h Ah", "GGG..", 1, 2},    {"Tc Jc Qc Kc 2h", "GGGG.", 2, 0},
    {"Tc Jc Qc Kd 2h", "GGGG.", 2, 2},    {"9c Tc Jc Jk 2h", "GGGG.", 1, 3},
    {"Tc Jc Qc Jk Kc", "GGGG.", 2, 6},    {"4c 5c 6c Jk 9h", "GGGG.", 2, 0},
};

TEST(PairesQuintes, BaisseDuCompte) {
    for (const CasCorrection& c : casCorrections) {
        SCOPED_TRACE(std::string(c.table) + " " + c.garde + " jokers " + std::to_string(c.nbJokers));
        EtatJeu e = prepare(c.table, c.garde, c.nbJokers);
        // The correction only applies when a straight is possible, so without this precondition
        // the decrease would not be measured.
        ASSERT_TRUE(e.QuintePossible);
        // CompteMains is zeroed so that, after the routines subtract from it, it holds only their
        // change.
        e.CompteMains = 0;
        PairesQuintes0à2(e);
        PairesQuintes3à4(e);
        // The routines lower CompteMains, so its negation is the decrease.
        EXPECT_EQ(-e.CompteMains, c.baisse);
    }
}

// PairesQuintes0à2 acts only when zero to two cards are kept, and PairesQuintes3à4 only when three
// or four are kept. Each is called here on the other's size and must leave CompteMains at 0.
TEST(PairesQuintes, ChaqueRoutineSaTaille) {
    EtatJeu deux = prepare("Kh Td 6c 7c 8c", "GG...", 2);
    deux.CompteMains = 0;
    PairesQuintes3à4(deux); // two kept: not its size
    EXPECT_EQ(deux.CompteMains, 0);
    EtatJeu trois = prepare("Tc Jd Qc 2h 2s", "GGG..", 2);
    trois.CompteMains = 0;
    // Three cards kept: not the size this routine handles.
    PairesQuintes0à2(trois);
    EXPECT_EQ(trois.CompteMains, 0);
}

} // namespace
