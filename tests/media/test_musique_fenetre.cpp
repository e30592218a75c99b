// The music and the window together, as the program wires them: the real
// music thread on FluidSynth (its silent output) tells its answers, the
// window follows each on its own thread, and the music button shows what
// plays. The window goes before the music, as in the program.
#include "BanqueSons.h"
#include "media/SequenceurFluid.h"
#include "tests/support/Banc.h"
#include "window/FenetrePoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace korvand;
using korvand::test::Banc;

namespace {

constexpr int AttenteLongue = 120000; // ms, for an exact condition
const QStringList Silence{QLatin1String(SequenceurFluid::Silence)};

// Waits for `condition` without letting the window's events run.
bool sansEvenements(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > AttenteLongue) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The game with the real music and its real window, in a program folder
// holding one of the game's pieces.
struct Table {
    Table() : banc(false), musique(QStringLiteral(KORVAND_SOUNDFONT), Silence) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(KORVAND_DOSSIER_MORCEAUX "/korvand-2.mid"),
                                QDir(banc.dossier.path()).filePath(QStringLiteral("korvand-2.mid"))));
        banc->services().musique = &musique;
        fenetre = std::make_unique<FenetrePoker>(*banc);
        banc->services().ecran = fenetre.get();
        fenetre->ecouteMusique(musique);
    }
    Banc banc;
    SequenceurFluid musique;
    std::unique_ptr<FenetrePoker> fenetre;
};

TEST(MusiqueFenetre, TheMusicsAnswerReachesTheButtonOnTheWindowsThread) {
    Table t;
    t.banc->Form_Load();
    t.fenetre->synchronise();
    EXPECT_EQ(t.banc->SSMusic.caption(), QString()); // asked for, not answered

    // The music answers on its thread; nothing of the window moves there.
    ASSERT_TRUE(sansEvenements([&] { return t.musique.etat().issue != EtatMusique::Issue::Aucune; }));
    ASSERT_EQ(t.musique.etat().issue, EtatMusique::Issue::Joue) << t.musique.etat().raison.toStdString();
    EXPECT_EQ(t.banc->SSMusic.caption(), QString());
    EXPECT_TRUE(t.banc->LongueurMusique.isEmpty());

    // The window's loop follows it: the piece's number, its pace (120 beats
    // a minute) and the end-of-piece check.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return t.banc->SSMusic.caption() == QLatin1String("1"); }, AttenteLongue));
    EXPECT_EQ(t.banc->LongueurMusique, QString::number(t.musique.etat().longueur));
    EXPECT_TRUE(t.banc->MusicTimer.enabled());
    EXPECT_EQ(t.banc->TitreTimer.interval(), 450);

    // Switched off and on: the new answer comes the same way.
    t.fenetre->appelle([&] { t.banc->SSMusic_Click(); });
    t.fenetre->appelle([&] { t.banc->SSMusic_Click(); });
    EXPECT_EQ(t.banc->SSMusic.caption(), QString());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return t.banc->SSMusic.caption() == QLatin1String("1"); }, AttenteLongue));
}

// The window destroyed, the music answers on: nobody is told any more (the
// sanitizer build would see a call into the window that is gone).
TEST(MusiqueFenetre, AnAnswerAfterTheWindowIsGoneTellsNobody) {
    Table t;
    t.banc->Form_Load();
    t.fenetre.reset();
    const QByteArray piece = QFile::encodeName(QDir(t.banc.dossier.path()).filePath("korvand-2.mid"));
    for (std::uint64_t demande = 100; demande < 103; ++demande) {
        t.musique.joue(demande, 0, piece);
        ASSERT_TRUE(sansEvenements([&] { return t.musique.etat().demande == demande; }));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(t.banc->SSMusic.caption(), QString());
    EXPECT_TRUE(t.musique.libere(std::chrono::milliseconds(AttenteLongue)));
}

} // namespace
