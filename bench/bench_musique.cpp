// Benchmarks of the music on the real FluidSynth, the installed soundfont
// and the silent output (no sound device is touched):
//   - how long a piece takes to sound from the first request (the start-up's
//     case: the synthesizer is prepared first);
//   - what a change of piece costs the caller (the window: caller_ms) and
//     how long until the new piece sounds, its instruments loaded;
//   - how long a piece takes to sound when the music is switched on again:
//     the output, closed while the music was off, opens first; also through
//     a PulseAudio server (the one PULSE_SERVER names, or one of the
//     benchmark's own), where heard_ms is the time until the server's sink
//     plays it;
//   - a folder of 200 pieces that are all refused (4 MiB each): the time the
//     window spends in the music's operations (window_ms) for a click that
//     turns the music on, against the time until the music falls silent.
#include "BanqueSons.h"
#include "media/SequenceurFluid.h"
#include "tests/media/ServeurSon.h"
#include "tests/support/Banc.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace korvand;

namespace {

using Horloge = std::chrono::steady_clock;

const QStringList Silence{QLatin1String(SequenceurFluid::Silence)};

QByteArray piece(int n) {
    return QByteArray(KORVAND_DOSSIER_MORCEAUX "/korvand-") + QByteArray::number(n) + ".mid";
}

double secondes(Horloge::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Waits, polling every millisecond, for the answer to `demande` and then
// for the first sound.
Horloge::time_point premierSon(const SequenceurFluid& s, std::uint64_t demande) {
    while (s.etat().demande != demande)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (s.crete() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Horloge::now();
}

void demarrage(benchmark::State& state) {
    for (auto _ : state) {
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
        const auto debut = Horloge::now();
        s.joue(1, 0, piece(1));
        state.SetIterationTime(secondes(premierSon(s, 1) - debut));
        if (s.etat().issue != EtatMusique::Issue::Joue) state.SkipWithError("korvand-1.mid does not play");
    }
}
BENCHMARK(demarrage)
    ->Name("Music/first request to first sound")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void changement(benchmark::State& state) {
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    std::uint64_t n = 0;
    s.joue(++n, 0, piece(1));
    premierSon(s, n);
    double appelant = 0;
    for (auto _ : state) {
        ++n;
        const QByteArray suivante = piece(static_cast<int>(1 + n % 3));
        const auto debut = Horloge::now();
        s.joue(n, 0, suivante);
        appelant += secondes(Horloge::now() - debut);
        state.SetIterationTime(secondes(premierSon(s, n) - debut));
        if (s.etat().issue != EtatMusique::Issue::Joue) state.SkipWithError("a piece does not play");
    }
    state.counters["caller_ms"] =
        benchmark::Counter(appelant * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(changement)
    ->Name("Music/change of piece to first sound")
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The music switched off (its output closed), then on with the next piece.
void rallumage(benchmark::State& state, const QStringList& pilotes) {
    // Through PulseAudio: the server PULSE_SERVER names, or one of our own.
    std::unique_ptr<test::ServeurSon> serveur;
    if (pilotes.contains(QStringLiteral("pulseaudio")) && qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        serveur = std::make_unique<test::ServeurSon>();
        if (!serveur->pret()) {
            state.SkipWithError("no sound server: pulseaudio and parec (pulseaudio-utils) are needed");
            return;
        }
    }
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), pilotes);
    std::uint64_t n = 0;
    s.joue(++n, 0, piece(1));
    premierSon(s, n);
    if (s.pilote() != pilotes.first()) {
        state.SkipWithError("the output does not open");
        return;
    }
    double entendu = 0;
    for (auto _ : state) {
        s.arrete();
        while (s.etat().issue != EtatMusique::Issue::Aucune)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // What the server still held of the last piece, recorded and left.
        if (serveur) serveur->efficace(300);
        ++n;
        const auto debut = Horloge::now();
        s.joue(n, 0, piece(static_cast<int>(1 + n % 3)));
        state.SetIterationTime(secondes(premierSon(s, n) - debut));
        if (serveur) {
            // -60 dB: the first notes, not the noise of the silence.
            const auto sonne = serveur->sonne(5000, 0.001);
            if (!sonne) {
                state.SkipWithError("the server's sink plays nothing");
                return;
            }
            entendu += secondes(*sonne - debut);
        }
    }
    if (serveur)
        state.counters["heard_ms"] =
            benchmark::Counter(entendu * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(rallumage, silence, Silence)
    ->Name("Music/switch on after a stop to first sound")
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rallumage, pulseaudio, QStringList{QStringLiteral("pulseaudio")})
    ->Name("Music/switch on after a stop to first sound, PulseAudio")
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// Standard error to /dev/null while it lives: the game says one line for
// each piece it skips.
class SansErreurs {
public:
    SansErreurs() : m_avant(::dup(2)) {
        const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nul, 2);
        ::close(nul);
    }
    ~SansErreurs() {
        ::dup2(m_avant, 2);
        ::close(m_avant);
    }

private:
    int m_avant;
};

void refusees(benchmark::State& state) {
    constexpr int Pieces = 200;
    QTemporaryDir dossier;
    for (int i = 0; i < Pieces; ++i) {
        // A header the reader refuses once it has read the whole 4 MiB.
        const QByteArray nom =
            QFile::encodeName(dossier.path()) + "/refusee-" + QByteArray::number(i) + ".mid";
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool ecrit = fd >= 0 && ::write(fd, "MThd\0\0\0\7", 8) == 8 && ::ftruncate(fd, 4 << 20) == 0;
        if (fd >= 0) ::close(fd);
        if (!ecrit) state.SkipWithError("cannot write the pieces");
    }

    const SansErreurs silence;
    SequenceurFluid musique(QStringLiteral(KORVAND_SOUNDFONT), Silence);
    std::mutex mutex;
    std::condition_variable reveil;
    int avis = 0;
    musique.setAvis([&] {
        std::lock_guard verrou(mutex);
        ++avis;
        reveil.notify_one();
    });
    test::PompeInstantanee pompe;
    HasardMelangeur hasard(20261215);
    AffichageFixe affichage;
    NavigateurMuet navigateur;
    test::ConnexionReglable connexion;
    Services services;
    services.pompe = &pompe;
    services.hasard = &hasard;
    services.affichage = &affichage;
    services.navigateur = &navigateur;
    services.musique = &musique;
    services.connexion = &connexion;
    services.dossierProgramme = dossier.path();
    JeuPoker jeu(services);

    // The window's loop: each answer followed on this thread, as the view
    // does, until the music falls silent; the time inside the game's
    // operations counted.
    int suivis = 0;
    double fenetre = 0;
    const auto suisJusquAuSilence = [&] {
        while (jeu.musiqueActive()) {
            {
                std::unique_lock verrou(mutex);
                if (!reveil.wait_for(verrou, std::chrono::seconds(30), [&] { return avis > suivis; })) {
                    state.SkipWithError("the music does not answer");
                    return;
                }
                suivis = avis;
            }
            const auto debut = Horloge::now();
            jeu.suitMusique();
            fenetre += secondes(Horloge::now() - debut);
        }
    };
    jeu.Form_Load();
    suisJusquAuSilence();

    fenetre = 0;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        jeu.SSMusic_Click(); // on: every piece is tried again
        fenetre += secondes(Horloge::now() - debut);
        suisJusquAuSilence();
        state.SetIterationTime(secondes(Horloge::now() - debut));
    }
    state.counters["window_ms"] =
        benchmark::Counter(fenetre * 1000 / static_cast<double>(state.iterations()));
    state.counters["pieces"] = Pieces;
}
BENCHMARK(refusees)
    ->Name("Music/click on with 200 refused pieces to silence")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
