// The panel against the enumeration of every draw: every row 0..11, on the
// worked tables and their known counts, then on seeded random tables and
// holds biased toward the hard cases.
#include "tests/odds/Enumeration.h"
#include "tests/support/Echantillons.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace korvand;
using namespace korvand::test;

namespace {

std::string decrit(const std::array<std::uint8_t, 5>& table, const Garde& g, int nbJokers) {
    static const char* rangs = "23456789TJQKA";
    static const char* couleurs = "cdhs";
    std::ostringstream o;
    o << 52 + nbJokers << " cards:";
    for (int i = 0; i < 5; ++i) {
        o << ' ';
        if (table[i] >= Joker1)
            o << "Jk" << int(table[i]);
        else
            o << rangs[table[i] % 13] << couleurs[table[i] / 13];
        if (g[i]) o << '*';
    }
    return o.str();
}

void compareAEnumeration(const std::array<std::uint8_t, 5>& table, const Garde& g, int nbJokers) {
    const Lignes attendu = enumere(table, g, nbJokers);
    const Lignes obtenu = calcule(table, g, nbJokers);
    for (int ligne = 0; ligne < 12; ++ligne)
        EXPECT_EQ(obtenu[ligne], attendu[ligne]) << "row " << ligne << ", " << decrit(table, g, nbJokers);
}

// A table, a hold, a deck, and the known count of one row (-1: only the
// comparison with the enumeration).
struct CasConnu {
    const char* table;
    const char* garde;
    int nbJokers;
    int ligne;
    std::int32_t compte;
};

const CasConnu casConnus[] = {
    // The driver's worked example: two aces kept.
    {"As Ah 7d 4c 9s", "GG...", 0, PaireRoisOuAs, 11559},
    {"As Ah 7d 4c 9s", "GG...", 0, DeuxPaires, 2592},
    {"As Ah 7d 4c 9s", "GG...", 0, Brelan, 1854},
    {"As Ah 7d 4c 9s", "GG...", 0, Full, 165},
    {"As Ah 7d 4c 9s", "GG...", 0, Carre, 45},
    {"As Ah 7d 4c 9s", "GG...", 0, LigneRien, 0},
    {"As Ah 7d 4c 9s", "GG...", 0, LigneMieux, 4656},
    // Three of a kind, the worked examples.
    {"7c 7h 2d 9s Qd", "GG...", 0, Brelan, 1854},
    {"4c 9d Jh 2s Kd", "GGG..", 1, Brelan, 18},
    {"5h 6h 8h Kc 2d", "GGG..", 2, Brelan, 27},
    {"5s 8s Jk Kd 2c", "GGG..", 2, Brelan, 331},
    {"2s 9s Kd 4c 7h", "GG...", 2, Brelan, 917},
    {"Kd 2c 5h 7s 9c", "G....", 2, Brelan, 14939},
    {"2c 7d 9h Js Kc", ".....", 2, Brelan, 149044},
    {"Jk 2c 5h 7s 9c", ".....", 2, Brelan, 94572},
    {"Kc Jk 3d 8s 9h", "GG...", 2, Brelan, 6111},
    {"Kc Jk 3d 8s 9h", "GG...", 2, PaireRoisOuAs, 10946},
    // Pair of kings or aces.
    {"2c 3d 4h 5s 7c", ".....", 0, PaireRoisOuAs, 120840},
    {"As 3d 4h 5s 7c", "G....", 0, PaireRoisOuAs, 36744},
    {"Ac Ad Ah As 5c", "....G", 1, PaireRoisOuAs, 7155},
    {"2c 7d 9h Js 4c", "GG...", 1, PaireRoisOuAs, 724},
    {"7h Kh Ah 2c 9d", "GGG..", 1, PaireRoisOuAs, 256},
    {"Jk 2c 3d 4h 5s", "G....", 1, PaireRoisOuAs, 71168},
    // Full house and four of a kind.
    {"Jk 2c 3d 4h 5s", "G....", 1, Full, 1998},
    {"5s Jk 3h 2s 7s", "GG...", 1, Carre, 174},
    // The straight count on the table two, three, four, five, seven: 6588
    // straights with no joker, 24281 with two, straight flushes included.
    {"2c 3d 4h 5s 7c", ".....", 0, -1, 0},
    {"2c 3d 4h 5s 7c", ".....", 2, -1, 0},
};

TEST(PanneauContreEnumeration, TablesConnues) {
    for (const CasConnu& c : casConnus) {
        const auto table = main5(c.table);
        const Garde g = garde(c.garde);
        SCOPED_TRACE(decrit(table, g, c.nbJokers));
        if (c.ligne >= 0) {
            EXPECT_EQ(calcule(table, g, c.nbJokers)[c.ligne], c.compte) << "row " << c.ligne;
            EXPECT_EQ(enumere(table, g, c.nbJokers)[c.ligne], c.compte)
                << "row " << c.ligne << " by enumeration";
        }
        compareAEnumeration(table, g, c.nbJokers);
    }
}

// ---- seeded random tables ----

// SplitMix64: the same sequence on every platform.
class Aleas {
public:
    explicit Aleas(std::uint64_t graine) : m_etat(graine) {}
    int sous(int n) {
        m_etat += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_etat;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t m_etat;
};

// Five distinct cards, drawn toward the hard cases: jokers, kings and aces,
// suited runs, pairs, low cards with the ace.
std::array<std::uint8_t, 5> tireTable(Aleas& a, int nbJokers) {
    std::array<std::uint8_t, 5> t{};
    int nb = 0;
    while (nb < 5) {
        const int autre = nb > 0 ? t[a.sous(nb)] : -1;
        const bool autreNaturel = autre >= 0 && autre < Joker1;
        int c = -1;
        switch (a.sous(12)) {
        case 0:
        case 1:
            if (nbJokers > 0) c = Joker1 + a.sous(nbJokers);
            break;
        case 2:
        case 3:
            c = 13 * a.sous(4) + 11 + a.sous(2); // a king or an ace
            break;
        case 4:
        case 5:
        case 6: // a suited neighbour, up to four ranks away, the ace both ends
            if (autreNaturel) c = 13 * (autre / 13) + (autre % 13 + 1 + a.sous(4) + a.sous(2) * 8) % 13;
            break;
        case 7: // the same rank
            if (autreNaturel) c = autre % 13 + 13 * a.sous(4);
            break;
        case 8: // ace to five
            c = 13 * a.sous(4) + (a.sous(5) + 12) % 13;
            break;
        default:
            break;
        }
        if (c < 0) c = a.sous(52 + nbJokers);
        bool deja = false;
        for (int i = 0; i < nb; ++i)
            deja = deja || t[i] == c;
        if (!deja) t[nb++] = static_cast<std::uint8_t>(c);
    }
    return t;
}

Garde tireGarde(Aleas& a, int nbGardees) {
    Garde g{};
    for (int nb = 0; nb < nbGardees;) {
        const int i = a.sous(5);
        if (!g[i]) {
            g[i] = true;
            ++nb;
        }
    }
    return g;
}

struct Lot {
    int nbJokers;
    int nbGardeesMin;
    int nbGardeesMax;
    int nbTables;
};

// Compares every table of a lot; stops at the first table that differs.
void verifieLot(const Lot& lot) {
    Aleas a(0x4B4F52ull * 97 + static_cast<std::uint64_t>(lot.nbJokers * 10 + lot.nbGardeesMin));
    for (int i = 0; i < echantillon(lot.nbTables); ++i) {
        const auto table = tireTable(a, lot.nbJokers);
        const int n = lot.nbGardeesMin + a.sous(lot.nbGardeesMax - lot.nbGardeesMin + 1);
        compareAEnumeration(table, tireGarde(a, n), lot.nbJokers);
        if (::testing::Test::HasFailure()) return;
    }
}

// Holds of two cards or more are cheap to enumerate and come by thousands;
// one kept card by hundreds; nothing kept by a few.
TEST(PanneauAleatoire, Paquet52DeuxACinqGardees) {
    verifieLot({0, 2, 5, 4000});
}
TEST(PanneauAleatoire, Paquet52UneGardee) {
    verifieLot({0, 1, 1, 250});
}
TEST(PanneauAleatoire, Paquet52RienGarde) {
    verifieLot({0, 0, 0, 16});
}
TEST(PanneauAleatoire, Paquet53DeuxACinqGardees) {
    verifieLot({1, 2, 5, 4000});
}
TEST(PanneauAleatoire, Paquet53UneGardee) {
    verifieLot({1, 1, 1, 250});
}
TEST(PanneauAleatoire, Paquet53RienGarde) {
    verifieLot({1, 0, 0, 16});
}
TEST(PanneauAleatoire, Paquet54DeuxACinqGardees) {
    verifieLot({2, 2, 5, 4000});
}
TEST(PanneauAleatoire, Paquet54UneGardee) {
    verifieLot({2, 1, 1, 250});
}
TEST(PanneauAleatoire, Paquet54RienGarde) {
    verifieLot({2, 0, 0, 16});
}

} // namespace
