// Benchmarks of the probability panel: the evaluation of every hand of the
// 54-card deck, and, for a spread of holds, the closed forms of the panel
// (the whole computation, and the straight and straight-flush routines alone)
// against the enumeration of every draw of the same hold.
#include "classic/Evaluation.h"
#include "odds/Probabilites.h"
#include "tests/odds/Enumeration.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace korvand;
using namespace korvand::test;

namespace {

// A benchmark case: the five table cards as text, the hold pattern that garde() reads, and how
// many jokers join the 52-card deck.
struct Tenue {
    const char* table;
    const char* garde;
    int nbJokers;
};

// From nothing kept to four kept, with and without jokers.
const Tenue tenues[] = {
    {"2c 3d 4h 5s 7c", ".....", 0}, {"2c 7d 9h Js Kc", ".....", 2}, {"Jk 2c 3d 4h 5s", "G....", 1},
    {"Kd 2c 5h 7s 9c", "G....", 2}, {"As Ah 7d 4c 9s", "GG...", 0}, {"Jk Jk 3d 8s 9h", "GG...", 2},
    {"5s 8s Jk Kd 2c", "GGG..", 2}, {"Td Jd Qd Jk 3c", "GGGG.", 2},
};

// Builds the case label from the table, the hold and the deck size, so {"Jk 2c 3d 4h 5s", "G....",
// 1} becomes "Jk 2c 3d 4h 5s G.... 53".
std::string nom(const Tenue& t) {
    return std::string(t.table) + " " + t.garde + " " + std::to_string(52 + t.nbJokers);
}

// Each index starts above the one before, so every five-card set of codes 0 to 53 is visited
// exactly once: 54·53·52·51·50 / 120 = 3162510 hands per pass, the figure used for the item count.
void evaluationPaquet54(benchmark::State& state) {
    EtatJeu e;
    for (auto _ : state) {
        std::int64_t payantes = 0;
        for (int a = 0; a < 54; ++a)
            for (int b = a + 1; b < 54; ++b)
                for (int c = b + 1; c < 54; ++c)
                    for (int d = c + 1; d < 54; ++d)
                        for (int f = d + 1; f < 54; ++f) {
                            e.Main = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                      static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                                      static_cast<std::uint8_t>(f)};
                            Résultat(e, false);
                            // Summing the paying hands and handing the total to DoNotOptimize
                            // keeps the evaluations from being discarded as unused.
                            payantes += e.CodeMain != Rien;
                        }
        benchmark::DoNotOptimize(payantes);
    }
    state.SetItemsProcessed(state.iterations() * 3162510);
}

void panneau(benchmark::State& state, Tenue t) {
    // The state and the hold are built once, outside the timed loop, so only calculeProbabilites
    // is measured.
    EtatJeu e = etatTable(main5(t.table), t.nbJokers);
    const Garde g = garde(t.garde);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculeProbabilites(e, g));
        benchmark::DoNotOptimize(e.NbRealisations);
    }
}

void quintes(benchmark::State& state, Tenue t) {
    EtatJeu e = etatTable(main5(t.table), t.nbJokers);
    // The model and the flush routine run once before the loop, so only the straight and
    // straight-flush routines are timed.
    construitModele(e, garde(t.garde));
    ProbCouleur(e);
    for (auto _ : state) {
        ProbQuinte(e);
        ProbQF(e);
        benchmark::DoNotOptimize(e.NbRealisations);
    }
}

void enumeration(benchmark::State& state, Tenue t) {
    // Built once from the same table, hold and joker count as the panel cases; only compte, which
    // enumerates every draw, is timed.
    Enumeration enumeration(main5(t.table), garde(t.garde), t.nbJokers);
    for (auto _ : state)
        benchmark::DoNotOptimize(enumeration.compte());
}

// The panel for every one of the 32 holds of a dealt hand.
void trenteDeuxGardes(benchmark::State& state, Tenue t) {
    EtatJeu e = etatTable(main5(t.table), t.nbJokers);
    for (auto _ : state)
        for (unsigned masque = 0; masque < 32; ++masque) {
            Garde g{};
            for (int i = 0; i < 5; ++i)
                g[i] = masque & (1u << i);
            benchmark::DoNotOptimize(calculeProbabilites(e, g));
        }
}

} // namespace

int main(int argc, char** argv) {
    // Registration happens at run time because the names are built from the cases.
    benchmark::RegisterBenchmark("Evaluation/every hand of 54 cards", evaluationPaquet54)
        ->Unit(benchmark::kMillisecond);
    for (const Tenue& t : tenues)
        benchmark::RegisterBenchmark(("Panel/" + nom(t)).c_str(), panneau, t);
    for (const Tenue& t : tenues)
        benchmark::RegisterBenchmark(("Straights/" + nom(t)).c_str(), quintes, t);
    for (const Tenue& t : tenues)
        benchmark::RegisterBenchmark(("Enumeration/" + nom(t)).c_str(), enumeration, t)
            ->Unit(benchmark::kMicrosecond);
    // The hold string is empty here: trenteDeuxGardes builds its own holds and reads only the
    // table and the joker count.
    for (const Tenue& t : {Tenue{"Kc Jk 3d 8s 9h", "", 2}, Tenue{"2c 3d 4h 5s 7c", "", 0}})
        benchmark::RegisterBenchmark(
            ("AllHolds/" + std::string(t.table) + " " + std::to_string(52 + t.nbJokers)).c_str(),
            trenteDeuxGardes, t)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    // Any command-line argument the library did not consume ends the program with status 1 before
    // anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
