// The fresh-deal table against every hand of each deck: each hand of the
// 54-card deck is evaluated once, by the game's evaluation and by an
// independent one (the best natural hand over every card each joker can
// stand for); the histograms of the three decks must be the stored counts,
// and the stored percentage texts those of the panel's rule.
#include "classic/Evaluation.h"
#include "odds/Probabilites.h"
#include "tests/support/MeilleureMain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace korvand;
using korvand::test::meilleureMain;

namespace {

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
