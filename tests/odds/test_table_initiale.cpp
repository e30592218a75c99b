// The fresh-deal table against every hand of each deck: each hand of the
// 54-card deck is evaluated once, by the game's evaluation and by an
// independent one (the best natural hand over every card each joker can
// stand for); the histograms of the three decks must be the stored counts,
// and the stored percentage texts those of the panel's rule.
#include "classic/Evaluation.h"
#include "odds/Probabilites.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

using namespace korvand;

namespace {

// Hand codes from worst to best.
constexpr std::array<int, 11> OrdreDesMains = {Rien,        PaireRoisOuAs,     DeuxPaires, Brelan,
                                               Quinte,      Couleur,           Full,       Carre,
                                               QuinteFlush, QuinteFlushRoyale, Poker};

constexpr std::array<int, 11> forceDesCodes() {
    std::array<int, 11> f{};
    for (int i = 0; i < 11; ++i)
        f[OrdreDesMains[i]] = i;
    return f;
}
constexpr std::array<int, 11> ForceDuCode = forceDesCodes();

// Five natural cards, repeats allowed (a joker may stand for a card already
// in the hand).
int evalueNaturelle(const std::array<int, 5>& cartes) {
    std::array<int, 13> parRang{};
    unsigned rangs = 0;
    bool couleur = true;
    for (int c : cartes) {
        ++parRang[c % 13];
        rangs |= 1u << (c % 13);
        couleur = couleur && c / 13 == cartes[0] / 13;
    }
    int plus = 0, paires = 0;
    for (int n : parRang) {
        plus = n > plus ? n : plus;
        paires += n == 2;
    }
    const bool suite =
        std::popcount(rangs) == 5 && ((rangs >> std::countr_zero(rangs)) == 0x1F || rangs == 0x100F);
    if (plus == 5) return Poker;
    if (suite && couleur) return std::countr_zero(rangs) == 8 ? QuinteFlushRoyale : QuinteFlush;
    if (plus == 4) return Carre;
    if (plus == 3 && paires == 1) return Full;
    if (couleur) return Couleur;
    if (suite) return Quinte;
    if (plus == 3) return Brelan;
    if (paires == 2) return DeuxPaires;
    if (paires == 1 && (parRang[11] == 2 || parRang[12] == 2)) return PaireRoisOuAs;
    return Rien;
}

// The best hand over every substitution of the jokers.
int meilleureMain(const std::array<int, 5>& main) {
    std::array<int, 5> m = main;
    int jokers = 0;
    for (int& c : m)
        if (c >= Joker1) ++jokers;
    if (jokers == 0) return evalueNaturelle(m);
    // Jokers last: the hand is sorted ascending.
    int meilleure = Rien;
    auto garde = [&](int code) {
        if (ForceDuCode[code] > ForceDuCode[meilleure]) meilleure = code;
    };
    for (int a = 0; a < 52; ++a) {
        m[5 - jokers] = a;
        if (jokers == 1) {
            garde(evalueNaturelle(m));
        } else {
            for (int b = a; b < 52; ++b) {
                m[4] = b;
                garde(evalueNaturelle(m));
            }
        }
    }
    return meilleure;
}

TEST(TableInitiale, EgaleChaqueMainDeChaquePaquet) {
    std::array<std::array<std::int32_t, 12>, 3> parPaquet{}; // [jokers][row]
    std::int64_t desaccords = 0;
    std::array<int, 5> main{};
    for (main[0] = 0; main[0] < 54; ++main[0])
        for (main[1] = main[0] + 1; main[1] < 54; ++main[1])
            for (main[2] = main[1] + 1; main[2] < 54; ++main[2])
                for (main[3] = main[2] + 1; main[3] < 54; ++main[3])
                    for (main[4] = main[3] + 1; main[4] < 54; ++main[4]) {
                        std::array<std::uint8_t, 5> codes{};
                        for (int i = 0; i < 5; ++i)
                            codes[i] = static_cast<std::uint8_t>(main[i]);
                        const int code = evalue(codes).codeMain;
                        if (code != meilleureMain(main) && desaccords++ < 10)
                            ADD_FAILURE()
                                << "hand " << main[0] << ' ' << main[1] << ' ' << main[2] << ' ' << main[3]
                                << ' ' << main[4] << ": " << code << " against " << meilleureMain(main);
                        // The hand belongs to the decks that hold its highest card.
                        for (int j = std::max(0, main[4] - 51); j <= 2; ++j) {
                            ++parPaquet[j][code];
                            if (code != Rien) ++parPaquet[j][LigneMieux];
                        }
                    }
    EXPECT_EQ(desaccords, 0);

    EtatJeu e;
    remplitTableInitiale(e);
    const std::array<std::int32_t, 3> totaux = {2598960, 2869685, 3162510};
    for (int j = 0; j <= 2; ++j) {
        std::int32_t total = 0;
        for (int ligne = 0; ligne <= LigneRien; ++ligne)
            total += parPaquet[j][ligne];
        EXPECT_EQ(total, totaux[j]);
        for (int ligne = 0; ligne < 12; ++ligne) {
            SCOPED_TRACE(testing::Message() << j << " jokers, row " << ligne);
            EXPECT_EQ(e.ProbMains[ligne][j], QString::number(parPaquet[j][ligne]));
            const TextePourcentage t = textePourcentage(parPaquet[j][ligne], totaux[j]);
            EXPECT_EQ(QString::number(e.ProbEntiers[ligne][j]), t.entier);
            EXPECT_EQ(e.ProbDecimales[ligne][j], t.decimales);
        }
    }
}

} // namespace
