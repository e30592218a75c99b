// Benchmarks of the music on the real FluidSynth, the installed soundfont
// and the "file" output (no sound device is touched): how long a piece takes
// to sound from the first open (the start-up's case: the synthesizer is
// prepared first), and what a change of piece costs the caller (the window)
// and the player until the new piece sounds, its presets loaded as needed.
#include "BanqueSons.h"
#include "media/SequenceurFluid.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace korvand;

namespace {

using Horloge = std::chrono::steady_clock;

QByteArray piece(int n) {
    return QByteArray(KORVAND_DOSSIER_MORCEAUX "/korvand-") + QByteArray::number(n) + ".mid";
}

double secondes(Horloge::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Waits, polling every millisecond, for the first voice of the piece.
Horloge::time_point premiereVoix(const SequenceurFluid& s) {
    while (s.voixActives() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Horloge::now();
}

void demarrage(benchmark::State& state) {
    for (auto _ : state) {
        SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("file")});
        const auto debut = Horloge::now();
        if (!s.ouvre(piece(1)).acceptee) state.SkipWithError("korvand-1.mid refused");
        s.joue();
        state.SetIterationTime(secondes(premiereVoix(s) - debut));
    }
}
BENCHMARK(demarrage)
    ->Name("Music/first open to first voice")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void changement(benchmark::State& state) {
    SequenceurFluid s(QStringLiteral(KORVAND_SOUNDFONT), {QStringLiteral("file")});
    if (!s.attendPreparation(20000)) state.SkipWithError("the synthesizer is not ready");
    int n = 0;
    double appelant = 0;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        s.ferme();
        if (!s.ouvre(piece(1 + n++ % 3)).acceptee) state.SkipWithError("a piece was refused");
        s.joue();
        appelant += secondes(Horloge::now() - debut);
        state.SetIterationTime(secondes(premiereVoix(s) - debut));
    }
    state.counters["caller_ms"] = benchmark::Counter(appelant * 1000 / static_cast<double>(n));
}
BENCHMARK(changement)
    ->Name("Music/change of piece to first voice")
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

} // namespace
