// The game's own pieces, as the build writes them next to the program.
#include "media/Midi.h"
#include "window/JeuPoker.h"

#include <QFile>

#include <gtest/gtest.h>

#include <bit>

using namespace korvand;

namespace {

TEST(Morceaux, EachPiecePassesTheReaderAtItsTempoAndLength) {
    const struct {
        int numero;
        int bpm;
        int intervalleTitre; // ms
    } attendus[] = {{1, 96, 562}, {2, 120, 450}, {3, 144, 375}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.numero);
        QFile f(QStringLiteral(KORVAND_DOSSIER_MORCEAUX "/korvand-%1.mid").arg(a.numero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const midi::Lecture l = midi::lis(f.readAll());
        ASSERT_TRUE(l.acceptee) << l.raison.toStdString();
        EXPECT_EQ((60000000 + l.tempo / 2) / l.tempo, static_cast<std::uint32_t>(a.bpm));
        EXPECT_EQ(JeuPoker::intervalleTitre(l.tempo, 0), a.intervalleTitre);
        // One tempo throughout: the length in seconds follows from it.
        const double secondes = static_cast<double>(l.longueur) * l.tempo / l.division / 1e6;
        EXPECT_GE(secondes, 40.0);
        EXPECT_LE(secondes, 90.0);
        // A tune, a bass, chords, and drums on channel 10.
        EXPECT_TRUE(l.canaux & (1u << 9));
        EXPECT_GE(std::popcount(static_cast<unsigned>(l.canaux)), 4);
    }
}

} // namespace
