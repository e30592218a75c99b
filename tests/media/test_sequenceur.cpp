// The sequencer on the real FluidSynth with the installed General MIDI
// soundfont. The audio output is the sequencer's own silent one, which
// renders in real time into nothing, or a PulseAudio server of the test's
// own: the tests never touch the machine's sound system.
//
// The waits are for exact conditions and end as soon as they hold; their
// limit is far above what a loaded machine under the sanitizers takes. Only
// the waits that show that something does not happen are short and fixed.
// A time the design promises (the quit's tenth of a second) is held with a
// bound of a few seconds: generous on a loaded machine, yet a quit that
// waited for its music thread would pass it.
#include "BanqueSons.h"
#include "media/Midi.h"
#include "media/PreparationSon.h"
#include "media/SequenceurFluid.h"
#include "media/SynthFluid.h"
#include "tests/media/ServeurSon.h"
#include "tests/media/ServeurSonMuet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

using namespace korvand;
using korvand::test::ServeurSon;
using korvand::test::ServeurSonMuet;

namespace {

constexpr int Division = 480;
constexpr int AttenteLongue = 120000; // ms, for an exact condition
constexpr std::chrono::milliseconds FinLongue{AttenteLongue};
constexpr int AttenteCalme = 300; // ms, to show that nothing happens
constexpr int QuitteMax = 3000;   // ms, for libere()'s tenth of a second
const QStringList Silence{QLatin1String(SequenceurFluid::Silence)};
const QStringList ServeurPuisSilence{QStringLiteral("pulseaudio"), QLatin1String(SequenceurFluid::Silence)};

// Polls `condition` every `pas` ms for at most `ms`.
bool attend(int ms, const std::function<bool()>& condition, int pas = 10) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pas));
    }
    return true;
}

// The answer to request `demande`, once it comes (an empty answer if it
// does not).
EtatMusique reponse(const SequenceurFluid& s, std::uint64_t demande, int ms = AttenteLongue) {
    EtatMusique e;
    attend(ms, [&] {
        e = s.etat();
        return e.demande == demande && e.issue != EtatMusique::Issue::Aucune;
    });
    return e.demande == demande ? e : EtatMusique{};
}

// Standard error, captured while it lives: an early return ends the
// capture too.
class Erreurs {
public:
    Erreurs() { testing::internal::CaptureStderr(); }
    ~Erreurs() {
        if (!m_lues) testing::internal::GetCapturedStderr();
    }
    Erreurs(const Erreurs&) = delete;
    Erreurs& operator=(const Erreurs&) = delete;

    // Its lines so far; the capture ends.
    QStringList lignes() {
        m_lues = true;
        return QString::fromStdString(testing::internal::GetCapturedStderr())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    bool m_lues = false;
};

// For attend(): true once no period was rendered since the last call.
std::function<bool()> immobile(const SequenceurFluid& s) {
    return [&s, vues = s.periodes()]() mutable {
        const std::uint64_t n = s.periodes();
        return std::exchange(vues, n) == n;
    };
}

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
        return ecrit(nom, midi::ecris(0, Division, {p}));
    }
    QByteArray ecrit(const QString& nom, const QByteArray& octets) {
        const QString chemin = QDir(m_dossier.path()).filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return QFile::encodeName(chemin);
    }

    QTemporaryDir m_dossier{QDir::tempPath() + QStringLiteral("/korvand séquenceur XXXXXX")};
};

TEST_F(Sequenceur, APiecePlaysToItsLengthAndThenReportsIt) {
    // A name with a blank, a quote, an accent and a byte that is not UTF-8
    // plays like any other.
    const QByteArray ecrite = ecritPiece(QStringLiteral("pièce \"courte\".mid"), 3); // 1.5 s
    const QByteArray piece = ecrite.chopped(4) + "\xff.mid";
    ASSERT_EQ(::rename(ecrite.constData(), piece.constData()), 0);
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    std::atomic<int> avis{0};
    s.setAvis([&avis] { ++avis; });
    EXPECT_EQ(s.etat().issue, EtatMusique::Issue::Aucune); // nothing asked yet
    s.joue(1, 7, piece);
    const EtatMusique o = reponse(s, 1);
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    EXPECT_EQ(o.morceau, 7);
    EXPECT_EQ(o.longueur, 3 * Division);
    EXPECT_EQ(o.tempo, 500000u);
    // Told once, just after the answer is published.
    EXPECT_TRUE(attend(AttenteLongue, [&] { return avis > 0; }));
    EXPECT_EQ(s.pilote(), QLatin1String(SequenceurFluid::Silence));

    QElapsedTimer t;
    t.start();
    std::int64_t enCours = -1;
    bool sonne = false;
    ASSERT_TRUE(attend(AttenteLongue, [&] {
        const std::int64_t p = s.etat().position;
        if (p > 0 && p < o.longueur) enCours = p;
        sonne = sonne || s.crete() > 0;
        return p == o.longueur;
    }));
    EXPECT_GT(enCours, 0); // it went through the piece, not straight to the end
    EXPECT_TRUE(sonne);
    EXPECT_GE(t.elapsed(), 1000);             // in real time, not faster
    EXPECT_EQ(s.etat().position, o.longueur); // and stays there
    EXPECT_EQ(avis, 1);                       // the end is read, not told
    // An idle music thread ends as soon as it is asked to.
    t.restart();
    EXPECT_TRUE(s.libere(FinLongue));
    EXPECT_LT(t.elapsed(), QuitteMax);
    EXPECT_EQ(SequenceurFluid::filsEnCours(), 0);
}

// As on a desktop, through a sound server (a real one, of the test's own,
// with no sound card behind it): the piece is heard, and a stop silences it.
TEST_F(Sequenceur, ThroughASoundServerThePieceIsHeardAndAStopSilencesIt) {
    ServeurSon serveur;
    ASSERT_TRUE(serveur.pret()) << "pulseaudio and parec (pulseaudio-utils) are needed";
    Erreurs erreurs;
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("pulseaudio")});
    s.joue(1, 0, ecritPiece(QStringLiteral("longue.mid"), 40)); // 20 s
    const EtatMusique o = reponse(s, 1);
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    EXPECT_EQ(s.pilote(), QStringLiteral("pulseaudio"));
    EXPECT_EQ(serveur.flux(), 1);
    const double musique = serveur.efficace(1500);
    EXPECT_GT(musique, 0.01); // -40 dB: music, not silence
    s.arrete();
    // The game's stream goes: the server no longer plays anything of it.
    ASSERT_TRUE(attend(
        AttenteLongue, [&] { return serveur.flux() == 0; }, 200));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // what the server still held
    EXPECT_LT(serveur.efficace(500), musique / 100);             // 40 dB below the music

    // The next piece opens a stream again, and is heard.
    s.joue(2, 0, ecritPiece(QStringLiteral("longue.mid"), 40));
    ASSERT_EQ(reponse(s, 2).issue, EtatMusique::Issue::Joue);
    EXPECT_EQ(serveur.flux(), 1);
    EXPECT_GT(serveur.efficace(1500), 0.01);
    // Nothing said: an output that plays is never taken for a lost one.
    const QStringList dites = erreurs.lignes();
    EXPECT_TRUE(dites.isEmpty()) << dites.join(QLatin1Char('\n')).toStdString();
}

// ---- through a sound server of the test's own ----

// Through a PulseAudio server of the test's own, which the test may kill,
// freeze and start again.
class SurServeurSon : public Sequenceur {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_serveur.pret()) << "pulseaudio and parec (pulseaudio-utils) are needed";
    }

    ServeurSon m_serveur;
};

// A desktop's mixer lists the music's stream under the game's name, with
// the role of music, unless the user named them.
TEST_F(SurServeurSon, TheSoundServerListsTheMusicUnderTheGamesNameUnlessTheUserNamedIt) {
    // prepareSon() changes the environment: no other thread may read it.
    ASSERT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    const QByteArray piece = ecritPiece(QStringLiteral("longue.mid"), 40);
    const char* const variables[] = {"PULSE_PROP_OVERRIDE_application.name", "PULSE_PROP_application.name",
                                     "PULSE_PROP_media.role"};
    std::vector<std::pair<const char*, QByteArray>> avant;
    for (const char* v : variables)
        if (qEnvironmentVariableIsSet(v)) avant.emplace_back(v, qgetenv(v));
    const struct {
        const char* variable; // the user's, or none
        const char* valeur;
        const char* nom; // what the server lists
        const char* role;
    } cas[] = {
        {nullptr, nullptr, "KORVAND", "music"},
        {"PULSE_PROP_OVERRIDE_application.name", "Moi", "Moi", "music"},
        {"PULSE_PROP_application.name", "Moi", "Moi", "music"},
        {"PULSE_PROP_media.role", "game", "KORVAND", "game"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.variable ? c.variable : "nothing set");
        for (const char* v : variables)
            qunsetenv(v);
        if (c.variable) qputenv(c.variable, c.valeur);
        prepareSon();
        if (c.variable) {
            EXPECT_EQ(qgetenv(c.variable), c.valeur); // left as it was
        }
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("pulseaudio")});
        s.joue(1, 0, piece);
        ASSERT_EQ(reponse(s, 1).issue, EtatMusique::Issue::Joue);
        const QByteArray flux = m_serveur.fluxDetailles();
        EXPECT_TRUE(flux.contains(QByteArray("application.name = \"") + c.nom + '"')) << flux.toStdString();
        EXPECT_TRUE(flux.contains(QByteArray("media.role = \"") + c.role + '"')) << flux.toStdString();
    }
    for (const char* v : variables)
        qunsetenv(v);
    for (const auto& [v, valeur] : avant)
        qputenv(v, valeur);
}

// ---- the sound server goes, freezes, and comes back ----

// The loss of an output is noticed within 2.5 s (a look every half second
// at periods that stopped for two); the piece then goes on at its pace. A
// generous margin on a loaded machine, far below a piece that stops for
// good.
constexpr int PerteMax = 15000; // ms

// The server killed during a piece: the piece ends as it would have, a few
// seconds late at most, through the silent output; one line tells the loss,
// with FluidSynth's reason, and one that the music cannot be heard.
TEST_F(SurServeurSon, ASoundServerKilledDuringAPieceLeavesThePieceToEndOnTime) {
    const QByteArray piece = ecritPiece(QStringLiteral("huit.mid"), 16); // 8 s
    Erreurs erreurs;
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), ServeurPuisSilence);
    s.joue(1, 0, piece);
    const EtatMusique o = reponse(s, 1);
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    ASSERT_EQ(s.pilote().toStdString(), "pulseaudio");
    ASSERT_TRUE(attend(AttenteLongue, [&] { return s.etat().position > Division; }));
    m_serveur.tue();

    ASSERT_TRUE(attend(AttenteLongue, [&] { return s.etat().position == o.longueur; }))
        << "the piece stopped at " << s.etat().position << " of " << o.longueur;
    EXPECT_GE(t.elapsed(), 7500); // at its pace (an output renders a little ahead)
    EXPECT_LT(t.elapsed(), 8000 + PerteMax);
    EXPECT_EQ(s.pilote().toStdString(), SequenceurFluid::Silence); // in use well before the end
    const QStringList dites = erreurs.lignes();
    ASSERT_EQ(dites.size(), 2) << dites.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dites[0].contains(QStringLiteral("lost its sound output (pulseaudio: ")))
        << dites[0].toStdString();
    EXPECT_TRUE(dites[1].contains(QStringLiteral("cannot be heard"))) << dites[1].toStdString();
}

// With no other output to open (no silent one in the list), the piece
// cannot go on: its answer turns to "unavailable", with the reason, and
// whoever asked is told, as of any answer; so are the next pieces.
TEST_F(SurServeurSon, ASoundServerKilledWithNoOtherOutputMakesTheMusicUnavailable) {
    const QByteArray piece = ecritPiece(QStringLiteral("longue.mid"), 40);
    Erreurs erreurs;
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("pulseaudio")});
    std::atomic<int> avis{0};
    s.setAvis([&avis] { ++avis; });
    s.joue(1, 0, piece);
    ASSERT_EQ(reponse(s, 1).issue, EtatMusique::Issue::Joue);
    ASSERT_TRUE(attend(AttenteLongue, [&] { return avis == 1; }));
    m_serveur.tue();
    QElapsedTimer t;
    t.start();

    ASSERT_TRUE(attend(AttenteLongue, [&] { return s.etat().issue == EtatMusique::Issue::Indisponible; }));
    EXPECT_LT(t.elapsed(), PerteMax);
    const EtatMusique o = s.etat();
    EXPECT_EQ(o.demande, 1u);
    EXPECT_TRUE(o.raison.startsWith(QStringLiteral("no audio output: pulseaudio"))) << o.raison.toStdString();
    EXPECT_TRUE(attend(AttenteLongue, [&] { return avis == 2; }));
    s.joue(2, 0, piece);
    EXPECT_EQ(reponse(s, 2).issue, EtatMusique::Issue::Indisponible);
    const QStringList dites = erreurs.lignes();
    ASSERT_EQ(dites.size(), 1) << dites.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dites[0].contains(QStringLiteral("lost its sound output (pulseaudio: ")))
        << dites[0].toStdString();
}

// The music on the silent output because its server is gone: once the
// server is back, the sound comes back through it with the next piece, at
// once, and sooner, by itself, during the piece that plays. Whether the
// server went during a piece or was not there when the music started, the
// music said once that it cannot be heard, and nothing else but the loss.
TEST_F(SurServeurSon, TheSoundComesBackWithItsServer) {
    const QByteArray longue = ecritPiece(QStringLiteral("longue.mid"), 120); // 60 s
    const QByteArray suivante = ecritPiece(QStringLiteral("suivante.mid"), 40);
    const auto essaie = [&](bool auDepart) {
        SCOPED_TRACE(auDepart ? "down when the music starts, back during the piece"
                              : "killed during a piece, back with the next one");
        if (auDepart) m_serveur.tue();
        Erreurs erreurs;
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), ServeurPuisSilence);
        s.joue(1, 0, longue);
        const EtatMusique o = reponse(s, 1);
        ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
        if (!auDepart) {
            ASSERT_EQ(m_serveur.flux(), 1);
            m_serveur.tue();
        }
        ASSERT_TRUE(
            attend(AttenteLongue, [&] { return s.pilote() == QLatin1String(SequenceurFluid::Silence); }));
        ASSERT_TRUE(m_serveur.relance());

        if (auDepart) {
            // The stream is there as the output opens, just before the music
            // says which output it uses.
            ASSERT_TRUE(attend(
                AttenteLongue,
                [&] { return m_serveur.flux() == 1 && s.pilote() == QStringLiteral("pulseaudio"); }, 200));
            EXPECT_LT(s.etat().position, o.longueur);  // before the next piece
            EXPECT_GT(m_serveur.efficace(1500), 0.01); // -40 dB: music, not silence
        }
        s.joue(2, 0, suivante);
        ASSERT_EQ(reponse(s, 2).issue, EtatMusique::Issue::Joue);
        EXPECT_EQ(s.pilote().toStdString(), "pulseaudio");
        EXPECT_EQ(m_serveur.flux(), 1);
        EXPECT_GT(m_serveur.efficace(1500), 0.01);

        const QStringList dites = erreurs.lignes();
        EXPECT_EQ(dites.filter(QStringLiteral("lost its sound output")).size(), auDepart ? 0 : 1)
            << dites.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dites.filter(QStringLiteral("cannot be heard")).size(), 1)
            << dites.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dites.size(), auDepart ? 1 : 2) << dites.join(QLatin1Char('\n')).toStdString();
    };
    essaie(false);
    essaie(true);
}

// A frozen server (SIGSTOP) holds FluidSynth's output inside its write, and
// the music thread with it once it closes that output: neither a request
// nor the quit waits for it. Running again, the server plays the music.
TEST_F(SurServeurSon, AFrozenSoundServerHoldsNeitherTheRequestsNorTheQuit) {
    ASSERT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    const QByteArray longue = ecritPiece(QStringLiteral("longue.mid"), 120); // 60 s
    auto s = std::make_unique<SequenceurFluid>(QStringLiteral(KORVAND_SOUNDFONT), ServeurPuisSilence);
    s->joue(1, 0, longue);
    ASSERT_EQ(reponse(*s, 1).issue, EtatMusique::Issue::Joue);
    ASSERT_EQ(s->pilote().toStdString(), "pulseaudio");
    // Frozen: the output renders no more.
    const auto gele = [&] {
        m_serveur.gele();
        return attend(AttenteLongue, immobile(*s), AttenteCalme);
    };
    // Runs `f` on a thread of its own, and then lets the server run again
    // (so that a call that waited for it returns): true when `f` had
    // returned within the bound.
    const auto aTemps = [&](const std::function<void()>& f) {
        auto appel = std::async(std::launch::async, f);
        const bool rendu = appel.wait_for(std::chrono::milliseconds(QuitteMax)) == std::future_status::ready;
        m_serveur.degele();
        appel.get();
        return rendu;
    };
    ASSERT_TRUE(gele());
    // Long enough for the loss to be noticed: the music thread is held.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(aTemps([&] {
        s->joue(2, 0, longue);
        s->etat();
        s->arrete();
        s->joue(3, 0, longue);
    })) << "a request waited for the frozen server";

    // Running again, it plays the last piece asked for.
    EXPECT_EQ(reponse(*s, 3).issue, EtatMusique::Issue::Joue);
    EXPECT_TRUE(attend(
        AttenteLongue, [&] { return m_serveur.flux() == 1; }, 200));
    EXPECT_GT(m_serveur.efficace(1500), 0.01);

    ASSERT_TRUE(gele());
    bool fini = true;
    EXPECT_TRUE(aTemps([&] {
        fini = s->libere();
        s.reset();
    })) << "the quit waited for the frozen server";
    EXPECT_FALSE(fini); // left to its thread
    EXPECT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
}

// A stop or another piece asked for while a sound server takes its time to
// answer the output's connection: the piece whose output was opening never
// starts, and nobody is told that it plays.
TEST_F(Sequenceur, ARequestMadeWhileTheOutputConnectsSupersedesThePieceItWasFor) {
    const QByteArray piece = ecritPiece(QStringLiteral("courte.mid"), 3);
    const auto essaie = [&](bool arret) {
        SCOPED_TRACE(arret ? "a stop" : "another piece");
        const QTemporaryDir prise; // PulseAudio splits its server's address at blanks
        ServeurSonMuet serveur(QFile::encodeName(prise.path()));
        ASSERT_TRUE(serveur.pret());
        std::mutex mutex;
        std::vector<EtatMusique> reponses;
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), ServeurPuisSilence);
        s.setAvis([&] {
            std::lock_guard verrou(mutex);
            reponses.push_back(s.etat());
        });
        s.joue(1, 0, piece);
        ASSERT_TRUE(serveur.attendClient(AttenteLongue)) << "this FluidSynth has no PulseAudio output";
        // The music thread waits inside the connection.
        if (arret) {
            s.arrete();
            serveur.ferme(); // the connection fails: the silent output opens
            // The stop taken up: the output opened, and closed again.
            ASSERT_TRUE(
                attend(AttenteLongue, [&] { return s.pilote() == QLatin1String(SequenceurFluid::Silence); }));
            ASSERT_TRUE(attend(AttenteLongue, immobile(s), 100));
            EXPECT_EQ(s.etat().issue, EtatMusique::Issue::Aucune);
            s.joue(3, 3, piece);
        } else {
            s.joue(3, 3, piece);
            serveur.ferme();
        }
        ASSERT_EQ(reponse(s, 3).issue, EtatMusique::Issue::Joue);
        // Told just after it is published.
        const auto dites = [&] {
            std::lock_guard verrou(mutex);
            return reponses;
        };
        ASSERT_TRUE(attend(AttenteLongue, [&] { return !dites().empty() && dites().back().demande == 3; }));
        const std::vector<EtatMusique> toutes = dites();
        EXPECT_EQ(toutes.size(), 1u) << "request " << toutes.front().demande << " was answered first";
    };
    essaie(false);
    essaie(true);
}

TEST_F(Sequenceur, StoppingInTheMiddleSilencesEverySoundAtOnce) {
    const QByteArray piece = ecritPiece(QStringLiteral("longue.mid"), 40); // 20 s
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    s.joue(1, 0, piece);
    ASSERT_EQ(reponse(s, 1).issue, EtatMusique::Issue::Joue);
    ASSERT_TRUE(attend(AttenteLongue, [&] { return s.etat().position > Division && s.crete() > 0; }));
    s.arrete();
    // The piece had 19 s left to play.
    EXPECT_TRUE(attend(AttenteLongue,
                       [&] { return s.etat().issue == EtatMusique::Issue::Aucune && s.crete() == 0; }));
    EXPECT_EQ(s.etat().position, 0);
    s.arrete(); // harmless a second time
    EXPECT_TRUE(attend(AttenteLongue, [&] { return s.crete() == 0; }));
}

// While the music is off the game does no music work: the output is closed
// until the next piece.
TEST_F(Sequenceur, WhileStoppedNoOutputRendersAndTheNextPieceOpensOneAgain) {
    const QByteArray piece = ecritPiece(QStringLiteral("longue.mid"), 40); // 20 s
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    std::uint64_t demande = 0;
    for (int tour = 0; tour < 3; ++tour) {
        SCOPED_TRACE(tour);
        s.joue(++demande, 0, piece);
        ASSERT_EQ(reponse(s, demande).issue, EtatMusique::Issue::Joue);
        const std::uint64_t avant = s.periodes();
        ASSERT_TRUE(attend(AttenteLongue, [&] { return s.periodes() > avant && s.crete() > 0; }));
        s.arrete();
        ASSERT_TRUE(attend(AttenteLongue, [&] { return s.etat().issue == EtatMusique::Issue::Aucune; }));
        const std::uint64_t arretees = s.periodes();
        std::this_thread::sleep_for(std::chrono::milliseconds(AttenteCalme)); // 30 periods of 10 ms
        EXPECT_EQ(s.periodes(), arretees);
        EXPECT_EQ(s.crete(), 0.f);
    }
}

TEST_F(Sequenceur, AnUnknownDriverIsSkippedForTheNextOne) {
    const QByteArray piece = ecritPiece(QStringLiteral("courte.mid"), 3);
    testing::internal::CaptureStderr();
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT),
                      {QStringLiteral("bogus"), QLatin1String(SequenceurFluid::Silence)});
    s.joue(1, 0, piece);
    const EtatMusique o = reponse(s, 1);
    const QString erreurs = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    EXPECT_EQ(s.pilote(), QLatin1String(SequenceurFluid::Silence));
    EXPECT_EQ(erreurs.count(QLatin1Char('\n')), 1) << erreurs.toStdString(); // the music cannot be heard
    EXPECT_TRUE(erreurs.contains(QStringLiteral("cannot be heard")));
    EXPECT_TRUE(attend(AttenteLongue, [&] { return s.etat().position == 3 * Division; }));
}

TEST_F(Sequenceur, AMissingSoundfontMakesEveryPieceUnavailableWithItsReason) {
    const QByteArray piece = ecritPiece(QStringLiteral("courte.mid"), 3);
    const QString absente = QDir(m_dossier.path()).filePath(QStringLiteral("absente.sf2"));
    SequenceurFluid s(absente, Silence);
    for (std::uint64_t demande : {1, 2}) {
        SCOPED_TRACE(demande);
        s.joue(demande, 0, piece);
        const EtatMusique o = reponse(s, demande);
        EXPECT_EQ(o.issue, EtatMusique::Issue::Indisponible);
        EXPECT_TRUE(o.raison.contains(absente)) << o.raison.toStdString();
        EXPECT_EQ(o.position, 0);
    }
}

TEST_F(Sequenceur, ARefusedSoundfontIsNamedFromItsBytes) {
    // The reason reaches standard error through the text escaping, which
    // keeps a backslash as it is: the path's own backslashes are doubled, as
    // in a piece's name, so that a folder named "a\x1b" cannot pass for an
    // escaped control character.
    QString echec;
    const Fluid* fl = chargeFluid(echec);
    ASSERT_TRUE(fl) << echec.toStdString();
    fluid_settings_t* reglages = reglagesSynthe(*fl);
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
    const QByteArray garbage = ecrit(QStringLiteral("x.mid"), "MThd");
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    std::uint64_t demande = 0;
    for (const QByteArray& refuse : {garbage, garbage + ".absent"}) {
        s.joue(++demande, 3, refuse);
        const EtatMusique o = reponse(s, demande);
        EXPECT_EQ(o.issue, EtatMusique::Issue::Refusee);
        EXPECT_FALSE(o.raison.isEmpty());
        EXPECT_EQ(o.morceau, 3);
    }
    // A folder whose pieces are all refused: no synthesizer, no output.
    EXPECT_FALSE(s.preparationLancee());
    EXPECT_TRUE(s.pilote().isEmpty());

    s.joue(++demande, 0, ecritPiece(QStringLiteral("courte.mid"), 3));
    EXPECT_EQ(reponse(s, demande).issue, EtatMusique::Issue::Joue);
    EXPECT_TRUE(s.preparationLancee());
}

TEST_F(Sequenceur, AGarbageFileIsRefusedAndTheNextPiecePlays) {
    static const char octets[] = "MThd\0\0\0\6\0\1\0\1\1\340MTrk\0\0\0\10\0\377\377\377";
    const QByteArray garbage = ecrit(QStringLiteral("x.mid"), QByteArray(octets, sizeof octets - 1));
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    s.joue(1, 0, ecritPiece(QStringLiteral("courte.mid"), 3));
    ASSERT_EQ(reponse(s, 1).issue, EtatMusique::Issue::Joue); // prepared
    s.joue(2, 1, garbage);
    const EtatMusique o = reponse(s, 2);
    EXPECT_EQ(o.issue, EtatMusique::Issue::Refusee);
    EXPECT_FALSE(o.raison.isEmpty());
    EXPECT_EQ(o.position, 0); // what played stopped
    EXPECT_TRUE(attend(AttenteLongue, [&] { return s.crete() == 0; }));

    s.joue(3, 0, ecritPiece(QStringLiteral("courte.mid"), 3));
    ASSERT_EQ(reponse(s, 3).issue, EtatMusique::Issue::Joue);
    EXPECT_TRUE(attend(AttenteLongue, [&] { return s.etat().position == 3 * Division; }));
}

// Requests that come while the music is busy: the last one is answered and
// plays; those before it, superseded before the music took them up, cost
// nothing, and nobody waits. The music is held inside its answer to a first
// request (the callback runs on its thread) while the burst is posted.
TEST_F(Sequenceur, ABurstOfRequestsCostsOneAnswerForTheLastOne) {
    const QByteArray courte = ecritPiece(QStringLiteral("courte.mid"), 3);
    const QByteArray longue = ecritPiece(QStringLiteral("longue.mid"), 40);
    const QByteArray refusee = ecrit(QStringLiteral("x.mid"), "MThd");
    // Before the sequencer: its callback, which holds the music thread,
    // uses them until the sequencer's destructor has waited for it.
    std::mutex mutex;
    std::condition_variable change;
    int avis = 0;
    bool lache = false;
    const auto lacheAvis = [&] {
        {
            std::lock_guard verrou(mutex);
            lache = true;
        }
        change.notify_all();
    };
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    // An early return lets the callback go before that wait.
    const auto lacheAuRetour = qScopeGuard(lacheAvis);
    s.setAvis([&] {
        std::unique_lock verrou(mutex);
        ++avis;
        change.notify_all();
        change.wait(verrou, [&] { return lache; });
    });
    std::uint64_t demande = 0;
    s.joue(++demande, -1, refusee); // answered at once, without a preparation
    {
        std::unique_lock verrou(mutex);
        ASSERT_TRUE(change.wait_for(verrou, FinLongue, [&] { return avis == 1; }));
    }
    // A refused piece taken up would be answered at once.
    for (int i = 0; i < 200; ++i) {
        s.joue(++demande, i, i % 3 == 0 ? refusee : i % 2 ? longue : courte);
        if (i % 5 == 0) s.arrete();
    }
    s.joue(++demande, 1000, longue);
    lacheAvis();

    const EtatMusique o = reponse(s, demande);
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    EXPECT_EQ(o.morceau, 1000);
    EXPECT_EQ(o.longueur, 40 * Division);
    std::unique_lock verrou(mutex);
    EXPECT_TRUE(change.wait_for(verrou, FinLongue, [&] { return avis >= 2; }));
    verrou.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(AttenteCalme));
    verrou.lock();
    EXPECT_EQ(avis, 2); // nothing more comes
}

TEST_F(Sequenceur, APieceSwappedForAFifoAfterItsCheckPlaysTheBytesThatWereChecked) {
    const QByteArray piece = ecritPiece(QStringLiteral("échangée.mid"), 3);
    auto s = std::make_unique<SequenceurFluid>(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    s->joue(1, 0, piece);
    const EtatMusique o = reponse(*s, 1);
    ASSERT_EQ(o.issue, EtatMusique::Issue::Joue) << o.raison.toStdString();
    // Swapped once checked: a FIFO with no writer would block whoever
    // opened it by name.
    ASSERT_EQ(::unlink(piece.constData()), 0);
    ASSERT_EQ(::mkfifo(piece.constData(), 0600), 0);
    EXPECT_TRUE(attend(AttenteLongue, [&] { return s->etat().position == o.longueur; }));

    // Nothing opens the name again, at the end of the piece or at the quit:
    // the thread ends as soon as it is asked to.
    if (!s->libere(FinLongue)) {
        ADD_FAILURE() << "the music thread is blocked on the FIFO";
        ::close(::open(piece.constData(), O_WRONLY | O_NONBLOCK)); // a writer releases it
    }
    EXPECT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
}

TEST_F(Sequenceur, AQuitWhileASoundServerHoldsThePreparationReturnsWithoutItAndLeavesNothingBehind) {
    const QTemporaryDir prise; // PulseAudio splits its server's address at blanks
    ServeurSonMuet serveur(QFile::encodeName(prise.path()));
    ASSERT_TRUE(serveur.pret());
    ASSERT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    auto s = std::make_unique<SequenceurFluid>(
        QStringLiteral(KORVAND_SOUNDFONT),
        QStringList{QStringLiteral("pulseaudio"), QLatin1String(SequenceurFluid::Silence)});
    std::atomic<int> avis{0};
    s->setAvis([&avis] { ++avis; });
    s->joue(1, 0, ecritPiece(QStringLiteral("courte.mid"), 3));
    if (!serveur.attendClient(AttenteLongue)) GTEST_SKIP() << "this FluidSynth has no PulseAudio output";
    // The music thread now waits inside FluidSynth for an answer that never
    // comes, until the server goes: the quit returns without it.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(s->libere()); // left to its thread
    s.reset();
    RecordProperty("quit_ms", static_cast<int>(t.elapsed()));
    EXPECT_LT(t.elapsed(), QuitteMax);
    EXPECT_EQ(SequenceurFluid::filsEnCours(), 1);

    // The server goes: the thread stops at its next step, frees what it
    // made, and ends, without trying the next output, saying nothing and
    // telling nobody.
    testing::internal::CaptureStderr();
    serveur.ferme();
    EXPECT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(avis, 0);
}

// The sequencer destroyed as its first piece is being prepared: the thread,
// waited for or left to end on its own, ends and leaves nothing behind.
TEST_F(Sequenceur, QuittingDuringThePreparationLeavesNothingBehind) {
    ASSERT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    auto s = std::make_unique<SequenceurFluid>(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    s->joue(1, 0, ecritPiece(QStringLiteral("courte.mid"), 3));
    ASSERT_TRUE(attend(
        AttenteLongue, [&] { return s->preparationLancee(); }, 1));
    QElapsedTimer t;
    t.start();
    s.reset();
    RecordProperty("quit_ms", static_cast<int>(t.elapsed()));
    EXPECT_LT(t.elapsed(), QuitteMax);
    EXPECT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
}

// ---- a storm of requests and quits ----

// A piece whose start is slow: 4,000 notes at its first tick, over the 16
// channels, each channel with an instrument of its own to load.
QByteArray pieceLente() {
    midi::Piste p;
    p.tempo(0, 500000);
    for (int canal = 0; canal < midi::Canaux; ++canal)
        p.programme(0, canal, (canal * 7 + 3) % 128);
    for (int i = 0; i < 4000; ++i)
        p.note(0, i % midi::Canaux, 24 + (i * 7) % 80, 40, 4 * Division);
    return midi::ecris(0, Division, {p});
}

#ifdef KORVAND_SANITIZED
constexpr int Sequenceurs = 4; // the sanitizers make every step slower
#else
constexpr int Sequenceurs = 10;
#endif
constexpr int Rafale = 60;  // requests in a burst, at most
constexpr int Departs = 16; // pieces stopped as they start, for each sequencer

// Hundreds of starts and stops of a piece whose start is slow and of a short
// one: bursts of requests a few milliseconds apart, and pieces stopped in
// their first periods, when the player sends the 4,000 notes of the slow
// one; each sequencer quit at a random point, during its first preparation,
// as a piece starts or while it plays. Nothing may crash (the test runs with
// freed memory overwritten, so that reading it shows), every answer is to a
// request that was made, and every music thread ends.
TEST_F(Sequenceur, AStormOfStartsStopsAndQuitsLeavesEveryThreadEnded) {
    const QByteArray lente = ecrit(QStringLiteral("lente.mid"), pieceLente());
    const QByteArray courte = ecritPiece(QStringLiteral("courte.mid"), 3);
    ASSERT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
    std::mt19937 hasard(20261215);
    const auto entre = [&hasard](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    const auto dort = [&entre](int maxMs) {
        std::this_thread::sleep_for(std::chrono::microseconds(entre(0, maxMs * 1000)));
    };
    int requetes = 0, departs = 0;
    for (int q = 0; q < Sequenceurs; ++q) {
        SCOPED_TRACE(q);
        auto s = std::make_unique<SequenceurFluid>(QStringLiteral(KORVAND_SOUNDFONT), Silence);
        std::atomic<std::uint64_t> derniere{0}, fausse{0};
        s->setAvis([&] {
            if (const EtatMusique e = s->etat(); e.demande > derniere) fausse = e.demande;
        });
        const auto demande = [&](const QByteArray& piece) {
            s->joue(++derniere, static_cast<int>(derniere), piece);
            ++requetes;
        };
        // A burst; a short one, on every other sequencer, ends in the
        // first preparation.
        for (int i = entre(0, q % 2 ? Rafale : 3); i > 0; --i) {
            if (entre(0, 3) == 0) {
                s->arrete();
                ++requetes;
            } else {
                demande(entre(0, 2) ? lente : courte);
            }
            dort(20);
        }
        if (q % 2 == 0) {
            s->libere();
            continue;
        }
        // Pieces stopped, or replaced, as they start.
        for (int i = 0; i < Departs; ++i) {
            demande(lente);
            const EtatMusique e = reponse(*s, derniere);
            ASSERT_EQ(e.issue, EtatMusique::Issue::Joue) << e.raison.toStdString();
            ++departs;
            dort(30);
            if (i == Departs - 1) break; // the quit comes as this one starts
            if (entre(0, 1)) {
                s->arrete();
                ++requetes;
            }
        }
        s->libere(); // false when its thread is still inside FluidSynth: it ends on its own
        EXPECT_EQ(fausse, 0u);
    }
    RecordProperty("requests", requetes);
    RecordProperty("starts", departs);
    EXPECT_TRUE(attend(AttenteLongue, [] { return SequenceurFluid::filsEnCours() == 0; }));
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

// One piece rendered through the game's path, on a synthesizer where other
// pieces may have played before, and through FluidSynth's own player, on a
// fresh synthesizer with the whole soundfont loaded and the file opened by
// name.
struct Comparaison {
    std::int64_t tramesJeu = 0;
    std::int64_t tramesPropre = 0;
    double energie = 0; // of FluidSynth's own rendering
    double ecart = 0;   // of the difference
};

void compare(const Fluid& fl, fluid_synth_t* synth, int n, bool effets, Comparaison& c) {
    QByteArray octets;
    const midi::Lecture l = midi::lisFichier(morceau(n), octets);
    ASSERT_TRUE(l.acceptee) << l.raison.toStdString();
    choisitInstruments(fl, synth, l);
    fluid_player_t* jeu = nouveauLecteur(fl, synth, octets);
    ASSERT_TRUE(jeu);

    fluid_settings_t* r = new_fluid_settings();
    fluid_settings_setstr(r, "player.timing-source", "sample");
    double gain = 0;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.gain", &gain);
    fluid_settings_setnum(r, "synth.gain", gain);
    if (!effets) sansEffets(r);
    fluid_synth_t* s = new_fluid_synth(r);
    ASSERT_NE(fluid_synth_sfload(s, KORVAND_SOUNDFONT, 1), FLUID_FAILED);
    fluid_player_t* propre = new_fluid_player(s);
    fluid_player_add(propre, morceau(n).constData());
    fluid_player_play(propre);

    constexpr int Bloc = 64; // frames
    float a[2 * Bloc], b[2 * Bloc];
    while (enCours(jeu) || enCours(propre)) {
        std::fill(std::begin(a), std::end(a), 0.f);
        std::fill(std::begin(b), std::end(b), 0.f);
        if (enCours(jeu)) {
            rendsPeriode(fl, synth, Bloc, a, a + Bloc); // one buffer a side
            c.tramesJeu += Bloc;
        }
        if (enCours(propre)) {
            fluid_synth_write_float(s, Bloc, b, 0, 2, b, 1, 2); // interleaved
            c.tramesPropre += Bloc;
        }
        for (int i = 0; i < Bloc; ++i)
            for (int voie = 0; voie < 2; ++voie) {
                const double x = a[voie * Bloc + i], y = b[2 * i + voie];
                c.energie += y * y;
                c.ecart += (x - y) * (x - y);
            }
    }
    delete_fluid_player(propre);
    delete_fluid_synth(s);
    delete_fluid_settings(r);
    delete_fluid_player(jeu);
}

// The same length, the same sound, not silence.
void verifie(const Comparaison& c) {
    // The player ends when its last voice has died away, which rounding
    // may move by a block.
    EXPECT_LE(std::abs(c.tramesJeu - c.tramesPropre), 441)
        << c.tramesJeu << " and " << c.tramesPropre << " frames";
    EXPECT_GT(c.tramesJeu, 44100 * 30); // the pieces last over a minute
    const double efficace = std::sqrt(c.energie / static_cast<double>(2 * c.tramesPropre));
    EXPECT_GT(efficace, 0.01); // -40 dB: music, not silence
    // Samples loaded one by one differ at their very start from the same
    // samples read inside the whole soundfont, where the interpolation
    // sees their neighbours: some 50 dB below the music, at the attacks.
    // Without its drums, a piece differs by 32 dB or less.
    EXPECT_LT(c.ecart, c.energie * 1e-4)
        << "the difference is " << 10 * std::log10(c.ecart / c.energie) << " dB";
}

// A synthesizer as the sequencer sets it up.
struct SyntheJeu {
    explicit SyntheJeu(bool effets) {
        fl = chargeFluid(echec);
        if (!fl) return;
        reglages = reglagesSynthe(*fl);
        if (!effets) sansEffets(reglages);
        synth = new_fluid_synth(reglages);
        banque = chargeBanqueSons(*fl, synth, QStringLiteral(KORVAND_SOUNDFONT), echec);
    }
    ~SyntheJeu() {
        if (synth) delete_fluid_synth(synth);
        if (reglages) delete_fluid_settings(reglages);
        if (banque >= 0) ::close(banque);
    }
    QString echec;
    const Fluid* fl = nullptr;
    fluid_settings_t* reglages = nullptr;
    fluid_synth_t* synth = nullptr;
    int banque = -1;
};

// The pieces follow each other on one synthesizer, as at a change of piece,
// and the first comes back after the others.
TEST(RenduMorceaux, EachPieceSoundsAsFluidSynthsOwnRenderingAtEveryChange) {
    SyntheJeu jeu(false);
    ASSERT_GE(jeu.banque, 0) << jeu.echec.toStdString();
    for (int n : {1, 2, 3, 1}) {
        SCOPED_TRACE(n);
        Comparaison c;
        compare(*jeu.fl, jeu.synth, n, false, c);
        verifie(c);
    }
}

// The effects go into the same two buffers as the dry sound.
TEST(RenduMorceaux, TheReverbAndTheChorusAreMixedIn) {
    SyntheJeu jeu(true);
    ASSERT_GE(jeu.banque, 0) << jeu.echec.toStdString();
    Comparaison c;
    compare(*jeu.fl, jeu.synth, 1, true, c);
    verifie(c);
}

} // namespace
