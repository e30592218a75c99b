// The driver of the probability panel: the remaining-deck model, its edge
// cases (all kept, both jokers kept, no joker in the deck, the sure-hand
// rule), and the percentage texts of a row.
#include "tests/odds/Enumeration.h"

#include <gtest/gtest.h>

using namespace korvand;
using namespace korvand::test;

namespace {

// Two jokers in the deck: one lies on the table and is kept, so one joker stays unseen. The three
// of diamonds is rejected; the other four cards are kept.
TEST(Modele, CartesGardeesEtPaquetRestant) {
    EtatJeu e = etatTable(main5("Kc Jk 3d Kh 2s"), 2);
    // In the mask, G marks a kept card and a dot a rejected one, by table position.
    construitModele(e, garde("GG.GG"));
    EXPECT_EQ(e.NbGardees, 4);
    EXPECT_EQ(e.NbJetees, 1);
    EXPECT_EQ(e.JokersGardes, 1);
    EXPECT_EQ(e.JokersRestants, 1);
    // Kept ranks sorted, equal ranks in table order, the joker last.
    const std::array<int, 4> valeurs = {0, 11, 11, 52};
    const std::array<int, 4> couleurs = {3, 0, 2, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e.ValeursGardees[i], valeurs[i]) << i;
        EXPECT_EQ(e.CouleursGardees[i], couleurs[i]) << i;
    }
    EXPECT_EQ(e.GardeesParValeur[11], 2);
    EXPECT_EQ(e.GardeesParValeur[0], 1);
    EXPECT_EQ(e.GardeesParValeur[1], 0); // the three was rejected
    // Two kings are on the table, so two remain. Rejected cards leave the deck as well: three
    // threes remain, while all four sevens remain.
    EXPECT_EQ(e.RestantsParValeur[11], 2);
    EXPECT_EQ(e.RestantsParValeur[1], 3);
    EXPECT_EQ(e.RestantsParValeur[5], 4);
    // The two unseen kings plus the one unseen joker, which can stand for any king.
    EXPECT_EQ(e.RestantsAvecJokers[11], 3);
    EXPECT_EQ(e.RestantsParCarte[11][0], 1); // on the table: only the unseen joker
    // The king of diamonds is unseen, and the unseen joker can stand for it too.
    EXPECT_EQ(e.RestantsParCarte[11][1], 2);
    // The expected card states are 2 for a kept card, 0 for a rejected card on the table and 1 for
    // a card still in the deck.
    EXPECT_EQ(e.EtatCartes[11][0], 2);
    EXPECT_EQ(e.EtatCartes[1][1], 0);
    EXPECT_EQ(e.EtatCartes[1][0], 1);
}

// With all five kept, the kept values hold whole card codes in table order, not sorted ranks. Each
// code is suit times 13 plus rank: 3d is 1*13+1=14, Kh is 2*13+11=37, 2s is 3*13+0=39.
TEST(Modele, CinqGardeesRestentCodesDansLOrdre) {
    EtatJeu e = etatTable(main5("Kc Jk 3d Kh 2s"), 1);
    construitModele(e, garde("GGGGG"));
    const std::array<int, 5> codes = {11, 52, 14, 37, 39};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.ValeursGardees[i], codes[i]) << i;
    EXPECT_EQ(e.CouleursGardees[1], 4);
}

// The expected counts fit C(paquet-5, 5-gardees), because the five table cards are out of the
// deck. For example, (54, 2) gives C(49, 3) = 18424 and (52, 4) gives C(47, 1) = 47.
TEST(Modele, NombreDeMainsPossibles) {
    const struct {
        int paquet, gardees;
        std::int32_t m;
    } cas[] = {{52, 5, 1},      {52, 4, 47},      {53, 3, 1128},    {54, 2, 18424},
               {52, 1, 178365}, {53, 0, 1712304}, {52, 0, 1533939}, {54, 0, 1906884}};
    for (const auto& c : cas)
        EXPECT_EQ(nbMainsPossibles(c.paquet, c.gardees), c.m) << c.paquet << " " << c.gardees;
}

// Driver edge cases: M and the rows given (-1: not checked by value); every
// row is also checked against the enumeration.
struct CasPilote {
    // Label shown by SCOPED_TRACE.
    const char* nom;
    const char* table;
    // Keep mask, one character per table position.
    const char* garde;
    int nbJokers;
    // Expected return of calculeProbabilites, the number of possible final hands.
    std::int32_t m;
    // Expected count for each of the 12 rows, or X to check that row only against the enumeration.
    std::array<std::int32_t, 12> lignes;
};

// A sentinel, never a count: rows set to X skip the check by value.
constexpr std::int32_t X = -1;

// In the worked example, M = C(47,3) = 16215. Rows 0 to 10 sum to it: 11559+2592+1854+165+45 =
// 16215. Row 11 is 4656, the sum of rows 1 to 9. In the last case, the two jokers on the table are
// rejected, so the remaining 49 cards hold none and M = C(49,2) = 1176.
const CasPilote casPilote[] = {
    {"worked example: two aces kept",
     "As Ah 7d 4c 9s",
     "GG...",
     0,
     16215,
     {11559, 2592, 1854, 0, 0, 165, 45, 0, 0, 0, 0, 4656}},
    {"all rejected, 52 cards", "As Ah 7d 4c 9s", ".....", 0, 1533939, {X, X, X, X, X, X, X, X, X, 0, X, X}},
    {"all rejected, 54 cards", "As Ah 7d 4c 9s", ".....", 2, 1906884, {X, X, X, X, X, X, X, X, X, X, X, X}},
    {"all kept, a pair of aces", "As Ah 7d 4c 9s", "GGGGG", 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"all kept, nothing", "2c 5d 9h Js Kc", "GGGGG", 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"all kept, a straight", "9c Td Jh Qs Jk", "GGGGG", 1, 1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"all kept, a flush", "2h 5h 9h Jh Kh", "GGGGG", 0, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"all kept, both jokers", "8c 8d 3h Jk Jk", "GGGGG", 2, 1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"all kept, five of a kind", "8c 8d 8h 8s Jk", "GGGGG", 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"both jokers kept alone", "Jk Jk 3d 8s 9h", "GG...", 2, 18424, {0, 0, X, X, X, X, X, X, X, X, 0, X}},
    {"both jokers and a natural kept",
     "Jk 7c Jk 8s 9h",
     "GGG..",
     2,
     1176,
     {0, 0, X, X, X, X, X, X, X, X, 0, X}},
    {"three of a kind kept", "7c 7d 7h Ks 2c", "GGG..", 0, 1081, {0, 0, X, 0, 0, X, X, 0, 0, 0, 0, X}},
    {"a king and a joker kept",
     "Kc Jk 3d 8s 9h",
     "GG...",
     2,
     18424,
     {10946, X, 6111, X, X, X, X, X, X, X, 0, X}},
    {"a pair of kings and a joker kept",
     "Kc Kd Jk 8s 9h",
     "GGG..",
     1,
     1128,
     {0, 0, X, 0, 0, X, X, 0, 0, X, 0, X}},
    {"no joker in the deck", "Kc 3d 5h 8s 9c", "G....", 0, 178365, {X, X, X, X, X, X, X, X, X, 0, X, X}},
    {"five of a kind on the table", "8c 8d 8h Jk Jk", "GGG..", 2, 1176, {0, 0, X, X, X, X, X, X, X, X, 0, 0}},
};

TEST(Pilote, CasLimites) {
    for (const CasPilote& c : casPilote) {
        SCOPED_TRACE(c.nom);
        const auto table = main5(c.table);
        const Garde g = garde(c.garde);
        EtatJeu e = etatTable(table, c.nbJokers);
        // Besides returning M, this call fills NbRealisations, which the loop below reads.
        EXPECT_EQ(calculeProbabilites(e, g), c.m);
        // An independent count by enumeration, compared on every row, including those marked X.
        const Lignes attendu = enumere(table, g, c.nbJokers);
        std::int64_t total = 0;
        for (int ligne = 0; ligne < 12; ++ligne) {
            if (c.lignes[ligne] != X) {
                EXPECT_EQ(e.NbRealisations[ligne], c.lignes[ligne]) << "row " << ligne;
            }
            EXPECT_EQ(e.NbRealisations[ligne], attendu[ligne]) << "row " << ligne << " by enumeration";
            // Only rows 0 to LigneRien are summed. They split the final hands, while row 11 counts
            // some of the same hands again.
            if (ligne <= LigneRien) total += e.NbRealisations[ligne];
        }
        EXPECT_EQ(total, c.m) << "rows 0..10 share every final hand";
    }
}

// The sure-hand rule: a kept pair of kings or aces (or a king or an ace with
// a joker) gives row 0 as the rest; three of a kind with the kept jokers gives
// row 2 as the rest; both jokers alone give row 2 as the rest. Row 10 stays 0.
TEST(Pilote, RegleDeLaMainAssuree) {
    // Each case names the row that must receive every final hand not counted in a higher row.
    const struct {
        const char* table;
        const char* garde;
        int nbJokers;
        int ligne;
    } cas[] = {
        {"As Ah 7d 4c 9s", "GG...", 0, PaireRoisOuAs}, {"Kc Jk 3d 8s 9h", "GG...", 1, PaireRoisOuAs},
        {"Ac Kd Kh 8s 9h", "GGG..", 2, PaireRoisOuAs}, {"7c 7d Jk 8s 9h", "GGG..", 1, Brelan},
        {"7c Jk Jk 8s 9h", "GGG..", 2, Brelan},        {"Jk Jk 3d 8s 9h", "GG...", 2, Brelan},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.table);
        EtatJeu e = etatTable(main5(c.table), c.nbJokers);
        const std::int32_t m = calculeProbabilites(e, garde(c.garde));
        std::int32_t mieux = 0;
        // The rows above the assured row, up to Poker, are the better hands. The assured row must
        // take all of M less these.
        for (int ligne = c.ligne + 1; ligne <= Poker; ++ligne)
            mieux += e.NbRealisations[ligne];
        EXPECT_EQ(e.NbRealisations[c.ligne], m - mieux);
        // Row 10 must be 0 in every case.
        EXPECT_EQ(e.NbRealisations[LigneRien], 0);
    }
}

// The routines on the whole deck (no card on the table, nothing kept) count
// every five-card hand of the deck: they give the fresh-deal table.
TEST(Pilote, PaquetEntierDonneLaTableInitiale) {
    // Holds the stored fresh-deal table, filled by remplitTableInitiale.
    EtatJeu table;
    remplitTableInitiale(table);
    for (int j = 0; j <= 2; ++j) {
        SCOPED_TRACE(j);
        // The state is built by hand, without construitModele: nothing is on the table and nothing
        // is kept.
        EtatJeu e;
        e.NbJokers = static_cast<std::uint8_t>(j);
        e.JokersRestants = static_cast<std::uint8_t>(j);
        e.CodeMain = Rien;
        for (int r = 0; r < 13; ++r) {
            e.RestantsParValeur[r] = 4;
            e.RestantsAvecJokers[r] = static_cast<std::uint8_t>(4 + j);
            for (int s = 0; s < 4; ++s) {
                // Each card can come as itself or as any of the j jokers.
                e.RestantsParCarte[r][s] = static_cast<std::int16_t>(1 + j);
                e.EtatCartes[r][s] = 1;
            }
        }
        // The five is added because nbMainsPossibles takes the five table cards out of the deck.
        const std::int32_t mainsDuPaquet = nbMainsPossibles(52 + j + 5, 0); // C(52 + j, 5)
        compteRealisations(e, mainsDuPaquet);
        for (int ligne = 0; ligne < 12; ++ligne)
            EXPECT_EQ(QString::number(e.NbRealisations[ligne]), table.ProbMains[ligne][j]) << "row " << ligne;
    }
}

// Text is the percentage c/m*100, split into whole part and six decimals, truncated rather than
// rounded. For example, 2/3 gives 66.666666, not 66.666667, and 1906883/1906884 stays at 99 rather
// than reaching 100. Exact 0 and 100 have empty decimals.
TEST(Pourcentage, Textes) {
    const struct {
        std::int32_t c, m;
        const char* entier;
        const char* decimales;
    } cas[] = {
        {45, 16215, "0", ".277520"},
        {1, 1906884, "0", ".000052"},
        {16215, 16215, "100", ""},
        {1, 1, "100", ""},
        {0, 16215, "0", ""},
        {0, 1, "0", ""},
        {11559, 16215, "71", ".285846"},
        {2592, 16215, "15", ".985198"},
        {1854, 16215, "11", ".433857"},
        {165, 16215, "1", ".017576"},
        {4656, 16215, "28", ".714153"},
        {1, 2, "50", ".000000"},
        {1, 8, "12", ".500000"},
        {2, 3, "66", ".666666"},
        {1906883, 1906884, "99", ".999947"},
    };
    for (const auto& c : cas) {
        const TextePourcentage t = textePourcentage(c.c, c.m);
        EXPECT_EQ(t.entier, QString::fromLatin1(c.entier)) << c.c << " / " << c.m;
        EXPECT_EQ(t.decimales, QString::fromLatin1(c.decimales)) << c.c << " / " << c.m;
    }
}

} // namespace
