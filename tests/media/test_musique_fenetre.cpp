// The music and the window together, as the program wires them
// (app/Cablage.h): the real music thread on FluidSynth (its silent output)
// tells its answers, the window follows each on its own thread, and the
// music button shows what plays; a termination signal ends the game through
// its quit. Then the window alone, destroyed before the music.
#include "BanqueSons.h"
#include "app/Cablage.h"
#include "media/SequenceurFluid.h"
#include "tests/support/Banc.h"
#include "window/FenetrePoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

using namespace korvand;
using korvand::test::Banc;

namespace {

constexpr int AttenteLongue = 120000; // ms, for an exact condition
const QStringList Silence{QLatin1String(SequenceurFluid::Silence)};
const QString Morceau = QStringLiteral("korvand-2.mid");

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

// A program folder holding one of the game's pieces.
struct Dossier {
    Dossier() {
        EXPECT_TRUE(dossier.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(KORVAND_DOSSIER_MORCEAUX "/") + Morceau, chemin(Morceau)));
    }
    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }
    QTemporaryDir dossier;
};

// The game as the program makes it, in that folder, its music on the
// silent output.
struct Programme : Dossier {
    Programme()
        : cablage({.soundfont = QStringLiteral(KORVAND_SOUNDFONT),
                   .pilotesAudio = Silence,
                   .dossier = dossier.path(),
                   .hotePub = {}}) {}
    Cablage cablage;
};

TEST(MusiqueFenetre, TheMusicsAnswerReachesTheButtonOnTheWindowsThread) {
    Programme p;
    JeuPoker& jeu = p.cablage.jeu();
    SequenceurFluid& musique = p.cablage.musique();
    ASSERT_TRUE(p.cablage.demarre());
    EXPECT_EQ(jeu.SSMusic.caption(), QString()); // asked for, not answered

    // The music answers on its thread; nothing of the window moves there.
    ASSERT_TRUE(sansEvenements([&] { return musique.etat().issue != EtatMusique::Issue::Aucune; }));
    ASSERT_EQ(musique.etat().issue, EtatMusique::Issue::Joue) << musique.etat().raison.toStdString();
    EXPECT_EQ(jeu.SSMusic.caption(), QString());
    EXPECT_TRUE(jeu.LongueurMusique.isEmpty());

    // The window's loop follows it: the piece's number, its pace (120 beats
    // a minute) and the end-of-piece check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return jeu.SSMusic.caption() == QLatin1String("1"); }, AttenteLongue))
        << "the music's answer never reached the window";
    EXPECT_EQ(jeu.LongueurMusique, QString::number(musique.etat().longueur));
    EXPECT_TRUE(jeu.MusicTimer.enabled());
    EXPECT_EQ(jeu.TitreTimer.interval(), 450);

    // Switched off and on: the new answer comes the same way.
    p.cablage.fenetre().appelle([&] { jeu.SSMusic_Click(); });
    p.cablage.fenetre().appelle([&] { jeu.SSMusic_Click(); });
    EXPECT_EQ(jeu.SSMusic.caption(), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return jeu.SSMusic.caption() == QLatin1String("1"); }, AttenteLongue));
}

// The game shows itself in its window, and a termination signal ends it as
// its door does: the event loop returns 0, the window is hidden, and the
// music lets go.
TEST(MusiqueFenetre, ATerminationSignalEndsTheGameThroughItsQuit) {
    Programme p;
    ASSERT_TRUE(p.cablage.demarre());
    EXPECT_TRUE(p.cablage.fenetre().isVisible());

    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] {
        ADD_FAILURE() << "the game still runs " << AttenteLongue / 1000 << " s after SIGTERM";
        QCoreApplication::exit(1);
    });
    limite.start(AttenteLongue);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(p.cablage.jeu().termine());
    EXPECT_FALSE(p.cablage.fenetre().isVisible());
    EXPECT_TRUE(p.cablage.musique().libere(std::chrono::milliseconds(AttenteLongue)));
}

// The window destroyed, the music answers on: nobody is told any more (the
// sanitizer build would see a call into the window that is gone).
TEST(MusiqueFenetre, AnAnswerAfterTheWindowIsGoneTellsNobody) {
    Dossier d;
    Banc banc(false, d.dossier.path());
    SequenceurFluid musique(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    banc->services().musique = &musique;
    auto fenetre = std::make_unique<FenetrePoker>(*banc);
    banc->services().ecran = fenetre.get();
    fenetre->ecouteMusique(musique);
    banc->Form_Load();
    fenetre.reset();
    const QByteArray piece = QFile::encodeName(d.chemin(Morceau));
    for (std::uint64_t demande = 100; demande < 103; ++demande) {
        musique.joue(demande, 0, piece);
        ASSERT_TRUE(sansEvenements([&] { return musique.etat().demande == demande; }));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(banc->SSMusic.caption(), QString());
    EXPECT_TRUE(musique.libere(std::chrono::milliseconds(AttenteLongue)));
}

} // namespace
