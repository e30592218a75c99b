// The sequencer on the real FluidSynth with the installed General MIDI
// soundfont. The audio output is the "file" driver writing to /dev/null:
// the tests never touch the machine's sound system, and play in real time.
#include "BanqueSons.h"
#include "media/Midi.h"
#include "media/SequenceurFluid.h"
#include "media/SynthFluid.h"
#include "tests/media/ServeurSonMuet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace korvand;
using korvand::test::ServeurSonMuet;

namespace {

constexpr int Division = 480;
constexpr int PreparationMax = 20000; // ms, a loaded machine included

class Sequenceur : public ::testing::Test {
protected:
    // A piece of `temps` quarter notes at 120 beats per minute: a chord
    // held from the start, a note on every beat.
    QByteArray ecritPiece(const QString& nom, int temps) {
        midi::Piste p;
        p.tempo(0, 500000);
        p.programme(0, 0, 0);
        for (int h : {48, 55, 64})
            p.note(0, 1, h, 70, static_cast<std::uint32_t>(temps * Division));
        for (int t = 0; t < temps; ++t)
            p.note(static_cast<std::uint32_t>(t * Division), 0, 72 + t % 5, 90, Division - 40);
        const QString chemin = QDir(m_dossier.path()).filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(midi::ecris(0, Division, {p}));
        return QFile::encodeName(chemin);
    }

    // Polls `condition` every 20 ms for at most `ms`.
    static bool attend(int ms, const std::function<bool()>& condition) {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > ms) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    QTemporaryDir m_dossier{QDir::tempPath() + QStringLiteral("/korvand séquenceur XXXXXX")};
    const QStringList m_fichier{QStringLiteral("file")};
};

TEST_F(Sequenceur, APiecePlaysToItsLengthAndThenReportsIt) {
    // A name with a blank, a quote, an accent and a byte that is not UTF-8
    // plays like any other.
    const QByteArray ecrite = ecritPiece(QStringLiteral("pièce \"courte\".mid"), 3); // 1.5 s
    const QByteArray piece = ecrite.chopped(4) + "\xff.mid";
    ASSERT_EQ(::rename(ecrite.constData(), piece.constData()), 0);
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
    // Asked before the synthesizer is ready: it starts as soon as it is.
    const OuvertureMusique o = s.ouvre(piece);
    ASSERT_TRUE(o.acceptee) << o.raison.toStdString();
    EXPECT_EQ(o.longueur, 3 * Division);
    EXPECT_EQ(o.tempo, 500000u);
    EXPECT_EQ(s.position(), 0);
    s.joue();
    ASSERT_TRUE(s.attendPreparation(PreparationMax));
    EXPECT_EQ(s.pilote(), QStringLiteral("file"));

    QElapsedTimer t;
    t.start();
    std::int64_t enCours = -1;
    bool sonne = false;
    ASSERT_TRUE(attend(1500 + 2000, [&] {
        const std::int64_t p = s.position();
        if (p > 0 && p < o.longueur) enCours = p;
        sonne = sonne || s.voixActives() > 0;
        return p == o.longueur;
    }));
    EXPECT_GT(enCours, 0); // it went through the piece, not straight to the end
    EXPECT_TRUE(sonne);
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_EQ(s.position(), o.longueur); // and stays there
}

TEST_F(Sequenceur, ClosingInTheMiddleStopsEverySoundAtOnce) {
    const QByteArray piece = ecritPiece(QStringLiteral("longue.mid"), 40); // 20 s
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
    ASSERT_TRUE(s.attendPreparation(PreparationMax));
    ASSERT_TRUE(s.ouvre(piece).acceptee);
    s.joue();
    ASSERT_TRUE(attend(3000, [&] { return s.position() > Division && s.voixActives() > 0; }));
    QElapsedTimer t;
    t.start();
    s.ferme();
    EXPECT_LT(t.elapsed(), 500); // the piece had 17 s left to play
    EXPECT_EQ(s.position(), 0);
    EXPECT_TRUE(attend(500, [&] { return s.voixActives() == 0; }));
    s.ferme(); // harmless a second time
}

TEST_F(Sequenceur, AnUnknownDriverIsSkippedForTheNextOne) {
    const QByteArray piece = ecritPiece(QStringLiteral("courte.mid"), 3);
    testing::internal::CaptureStderr();
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("bogus"), QStringLiteral("file")});
    const bool prete = s.attendPreparation(PreparationMax);
    const QString erreurs = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_TRUE(prete);
    EXPECT_EQ(s.pilote(), QStringLiteral("file"));
    EXPECT_EQ(erreurs.count(QLatin1Char('\n')), 1) << erreurs.toStdString(); // the music cannot be heard
    EXPECT_TRUE(erreurs.contains(QStringLiteral("cannot be heard")));
    ASSERT_TRUE(s.ouvre(piece).acceptee);
    s.joue();
    EXPECT_TRUE(attend(1500 + 2000, [&] { return s.position() == 3 * Division; }));
}

TEST_F(Sequenceur, AMissingSoundfontRefusesEveryPieceWithItsReason) {
    const QByteArray piece = ecritPiece(QStringLiteral("courte.mid"), 3);
    const QString absente = QDir(m_dossier.path()).filePath(QStringLiteral("absente.sf2"));
    SequenceurFluid s(absente, m_fichier);
    // Opened before the preparation has failed, a piece counts as played,
    // so the game moves on to the next open, which says why.
    const OuvertureMusique avant = s.ouvre(piece);
    s.joue();
    EXPECT_FALSE(s.attendPreparation(PreparationMax));
    if (avant.acceptee) {
        EXPECT_EQ(s.position(), avant.longueur);
    }
    const OuvertureMusique o = s.ouvre(piece);
    EXPECT_FALSE(o.acceptee);
    EXPECT_TRUE(o.lecteurIndisponible);
    EXPECT_TRUE(o.raison.contains(absente)) << o.raison.toStdString();
    s.joue();
    EXPECT_EQ(s.position(), 0); // nothing is open after a refusal
}

TEST_F(Sequenceur, ARefusedSoundfontIsNamedFromItsBytes) {
    // The reason reaches standard error through the text escaping, which
    // keeps a backslash as it is: the path's own backslashes are doubled, as
    // in a piece's name, so that a folder named "a\x1b" cannot pass for an
    // escaped control character.
    QString echec;
    const Fluid* fl = chargeFluid(echec);
    ASSERT_TRUE(fl) << echec.toStdString();
    fluid_settings_t* reglages = reglagesSynthe(*fl, "sample");
    fluid_synth_t* synth = new_fluid_synth(reglages);
    const QString racine = m_dossier.path();
    ASSERT_TRUE(QDir(racine).mkdir(QStringLiteral("a\\x1b")));
    QFile pasUneBanque(racine + QStringLiteral("/a\\x1b/vide.sf2"));
    ASSERT_TRUE(pasUneBanque.open(QIODevice::WriteOnly));
    pasUneBanque.close();
    const struct {
        QString chemin, raison;
    } cas[] = {
        {racine + QStringLiteral("/a\\x1b/absente.sf2"),
         QStringLiteral("soundfont ") + racine + QStringLiteral("/a\\\\x1b/absente.sf2 not found")},
        {racine + QStringLiteral("/a\\x1b"),
         QStringLiteral("soundfont ") + racine + QStringLiteral("/a\\\\x1b is not a regular file")},
        {racine + QStringLiteral("/a\\x1b/vide.sf2"),
         QStringLiteral("soundfont ") + racine + QStringLiteral("/a\\\\x1b/vide.sf2 cannot be loaded")},
        {QStringLiteral("a\\x1b.sf2"), QStringLiteral("soundfont a\\\\x1b.sf2 not found")}, // not absolute
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        echec.clear();
        EXPECT_EQ(chargeBanqueSons(*fl, synth, c.chemin, echec), -1);
        EXPECT_EQ(echec, c.raison);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(reglages);
}

TEST_F(Sequenceur, NothingIsPreparedUntilAPieceIsAccepted) {
    const QByteArray garbage = QFile::encodeName(QDir(m_dossier.path()).filePath(QStringLiteral("x.mid")));
    QFile f(QFile::decodeName(garbage));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MThd");
    f.close();
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
    for (const QByteArray& refuse : {garbage, garbage + ".absent"}) {
        EXPECT_FALSE(s.ouvre(refuse).acceptee);
        s.joue();
        EXPECT_EQ(s.position(), 0);
    }
    // A folder whose pieces are all refused: no synthesizer, no output.
    EXPECT_FALSE(s.preparationLancee());

    ASSERT_TRUE(s.ouvre(ecritPiece(QStringLiteral("courte.mid"), 3)).acceptee);
    EXPECT_TRUE(s.preparationLancee());
}

TEST_F(Sequenceur, AGarbageFileIsRefusedAndTheNextPiecePlays) {
    const QString garbage = QDir(m_dossier.path()).filePath(QStringLiteral("x.mid"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    static const char octets[] = "MThd\0\0\0\6\0\1\0\1\1\340MTrk\0\0\0\10\0\377\377\377";
    f.write(octets, sizeof octets - 1);
    f.close();
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
    ASSERT_TRUE(s.attendPreparation(PreparationMax));
    const OuvertureMusique o = s.ouvre(QFile::encodeName(garbage));
    EXPECT_FALSE(o.acceptee);
    EXPECT_FALSE(o.lecteurIndisponible);
    EXPECT_FALSE(o.raison.isEmpty());
    s.joue(); // nothing is open: nothing plays
    EXPECT_EQ(s.position(), 0);

    ASSERT_TRUE(s.ouvre(ecritPiece(QStringLiteral("courte.mid"), 3)).acceptee);
    s.joue();
    EXPECT_TRUE(attend(1500 + 2000, [&] { return s.position() == 3 * Division; }));
}

TEST_F(Sequenceur, APieceSwappedForAFifoAfterItsCheckPlaysTheBytesThatWereChecked) {
    const QByteArray piece = ecritPiece(QStringLiteral("échangée.mid"), 3);
    auto s = std::make_unique<SequenceurFluid>(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
    const OuvertureMusique o = s->ouvre(piece);
    ASSERT_TRUE(o.acceptee) << o.raison.toStdString();
    // Swapped before the player starts: a FIFO with no writer would block
    // whoever opened it by name.
    ASSERT_EQ(::unlink(piece.constData()), 0);
    ASSERT_EQ(::mkfifo(piece.constData(), 0600), 0);
    s->joue();
    ASSERT_TRUE(s->attendPreparation(PreparationMax));
    EXPECT_TRUE(attend(1500 + 2000, [&] { return s->position() == o.longueur; }));

    QElapsedTimer t;
    t.start();
    auto quitte = std::async(std::launch::async, [&s] { s.reset(); });
    if (quitte.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the quit is blocked on the FIFO";
        ::close(::open(piece.constData(), O_WRONLY | O_NONBLOCK)); // a writer releases it
    }
    quitte.get();
    EXPECT_LT(t.elapsed(), 500);
}

TEST_F(Sequenceur, AQuitWhileASoundServerHoldsThePreparationIsQuickAndLeavesNothingBehind) {
    const QTemporaryDir prise; // PulseAudio splits its server's address at blanks
    ServeurSonMuet serveur(QFile::encodeName(prise.path()));
    ASSERT_TRUE(serveur.pret());
    auto s = std::make_unique<SequenceurFluid>(
        QStringLiteral(KORVAND_SOUNDFONT), QStringList{QStringLiteral("pulseaudio"), QStringLiteral("file")});
    ASSERT_TRUE(s->ouvre(ecritPiece(QStringLiteral("courte.mid"), 3)).acceptee);
    s->joue();
    if (!serveur.attendClient(PreparationMax)) GTEST_SKIP() << "this FluidSynth has no PulseAudio output";
    // The preparation now waits inside FluidSynth for an answer that never
    // comes.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(s->libere()); // left to its thread
    s.reset();
    EXPECT_LT(t.elapsed(), 500);
    EXPECT_EQ(SequenceurFluid::preparationsEnCours(), 1);

    // The server goes: the thread stops at its next step, frees what it
    // made, and ends, without trying the next output.
    testing::internal::CaptureStderr();
    serveur.ferme();
    EXPECT_TRUE(attend(10000, [] { return SequenceurFluid::preparationsEnCours() == 0; }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Sequenceur, QuittingDuringThePreparationIsQuick) {
    QElapsedTimer t;
    t.start();
    {
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), m_fichier);
        s.ouvre(ecritPiece(QStringLiteral("courte.mid"), 3));
        s.joue();
    }
    EXPECT_LT(t.elapsed(), 1500);
}

// ---- the game's pieces, rendered as the sequencer plays them ----

bool enCours(fluid_player_t* lecteur) {
    return fluid_player_get_status(lecteur) == FLUID_PLAYER_PLAYING;
}

// Reverb and chorus off, on both sides: their modulation runs on from one
// piece to the next, so with them a later piece differs from a fresh
// rendering in phase, though not in what sounds.
void sansEffets(fluid_settings_t* reglages) {
    fluid_settings_setint(reglages, "synth.reverb.active", 0);
    fluid_settings_setint(reglages, "synth.chorus.active", 0);
}

QByteArray morceau(int n) {
    return QByteArray(KORVAND_DOSSIER_MORCEAUX "/korvand-") + QByteArray::number(n) + ".mid";
}

// The sequencer's path, its samples loaded preset by preset, renders each
// piece as FluidSynth's own player does with the whole soundfont loaded and
// the file opened by name: the same length, the same sound, not silence.
// The pieces follow each other on one synthesizer, as at a change of piece,
// and the first comes back after the others.
TEST(RenduMorceaux, EachPieceSoundsAsFluidSynthsOwnRenderingAtEveryChange) {
    QString echec;
    const Fluid* fl = chargeFluid(echec);
    ASSERT_TRUE(fl) << echec.toStdString();
    fluid_settings_t* reglages = reglagesSynthe(*fl, "sample");
    sansEffets(reglages);
    fluid_synth_t* synth = new_fluid_synth(reglages);
    const int banque = chargeBanqueSons(*fl, synth, QStringLiteral(KORVAND_SOUNDFONT), echec);
    ASSERT_GE(banque, 0) << echec.toStdString();
    double gain = 0;
    fluid_settings_getnum(reglages, "synth.gain", &gain);

    constexpr int Bloc = 64; // frames
    for (int n : {1, 2, 3, 1}) {
        SCOPED_TRACE(n);
        QByteArray octets;
        const midi::Lecture l = midi::lisFichier(morceau(n), octets);
        ASSERT_TRUE(l.acceptee) << l.raison.toStdString();
        fluid_player_t* jeu = lancePiece(*fl, synth, octets, l.canaux);
        ASSERT_TRUE(jeu);

        fluid_settings_t* r = new_fluid_settings();
        fluid_settings_setstr(r, "player.timing-source", "sample");
        fluid_settings_setnum(r, "synth.gain", gain);
        sansEffets(r);
        fluid_synth_t* s = new_fluid_synth(r);
        ASSERT_NE(fluid_synth_sfload(s, KORVAND_SOUNDFONT, 1), FLUID_FAILED);
        fluid_player_t* propre = new_fluid_player(s);
        fluid_player_add(propre, morceau(n).constData());
        fluid_player_play(propre);

        std::int64_t tramesJeu = 0, tramesPropre = 0;
        double energie = 0, ecart = 0;
        float a[2 * Bloc], b[2 * Bloc];
        while (enCours(jeu) || enCours(propre)) {
            std::fill(std::begin(a), std::end(a), 0.f);
            std::fill(std::begin(b), std::end(b), 0.f);
            if (enCours(jeu)) {
                fluid_synth_write_float(synth, Bloc, a, 0, 2, a, 1, 2);
                tramesJeu += Bloc;
            }
            if (enCours(propre)) {
                fluid_synth_write_float(s, Bloc, b, 0, 2, b, 1, 2);
                tramesPropre += Bloc;
            }
            for (int i = 0; i < 2 * Bloc; ++i) {
                energie += double{b[i]} * b[i];
                ecart += (double{a[i]} - b[i]) * (double{a[i]} - b[i]);
            }
        }
        // The player ends when its last voice has died away, which rounding
        // may move by a block.
        EXPECT_LE(std::abs(tramesJeu - tramesPropre), 441)
            << tramesJeu << " and " << tramesPropre << " frames";
        EXPECT_GT(tramesJeu, 44100 * 30); // the pieces last over a minute
        const double efficace = std::sqrt(energie / static_cast<double>(2 * tramesPropre));
        EXPECT_GT(efficace, 0.01); // -40 dB: music, not silence
        // Samples loaded one by one differ at their very start from the same
        // samples read inside the whole soundfont, where the interpolation
        // sees their neighbours: some 50 dB below the music, at the attacks.
        // Without its drums, a piece differs by 32 dB or less.
        EXPECT_LT(ecart, energie * 1e-4) << "the difference is " << 10 * std::log10(ecart / energie) << " dB";

        delete_fluid_player(propre);
        delete_fluid_synth(s);
        delete_fluid_settings(r);
        delete_fluid_player(jeu);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(reglages);
    ::close(banque);
}

} // namespace
