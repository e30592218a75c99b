// The guard that runs at exit() (media/GardeFin.h), each case in a child
// process of its own (GoogleTest's death tests) that calls exit(3) as Qt
// calls exit(1): what the guard puts back, whether the exit goes on after
// it, and the status the process ends with.
#include "media/GardeFin.h"
#include "window/Services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace korvand;

namespace {

constexpr int Statut = 3;

// A display mode that says when it is put back.
class AffichageBavard : public AffichageFixe {
public:
    void restitueResolution() override { std::fputs("mode put back\n", stderr); }
};

// Registered after the guard is armed, as is the destructor of a static
// object first made then (the game makes many): exit() runs it after the
// guard, and only if the exit goes on.
void suiteDeLaFin() {
    std::fputs("the exit went on\n", stderr);
}

struct Cas {
    const char* nom;
    bool musiqueFinie; // the music's thread ends within its time
    bool desarmee;     // main() has disarmed the guard
    bool autreFil;     // exit() comes from another thread than the main one
    int statut;        // the process's exit status
    const char* dit;   // all that the process writes on standard error
};

void termine(const Cas& c) {
    AffichageBavard affichage;
    std::optional<GardeFin> garde;
    garde.emplace(affichage, [&c] {
        std::fputs("music ended\n", stderr);
        return c.musiqueFinie;
    });
    std::atexit(suiteDeLaFin);
    if (c.desarmee) garde.reset();
    if (c.autreFil)
        std::thread([] { std::exit(Statut); }).join();
    else
        std::exit(Statut);
}

TEST(GardeFin, AnExitPutsTheModeBackAndEndsAtOnceUnderAHeldMusic) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Cas table[] = {
        {"the music ends: the exit goes on", true, false, false, Statut,
         "^mode put back\nmusic ended\nthe exit went on\n$"},
        {"the music is held: nothing runs after the guard", false, false, false, GardeFin::StatutFin,
         "^mode put back\nmusic ended\n$"},
        {"disarmed: nothing is done", false, true, false, Statut, "^the exit went on\n$"},
        {"from another thread: nothing is done", false, false, true, Statut, "^the exit went on\n$"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        EXPECT_EXIT(termine(c), ::testing::ExitedWithCode(c.statut), c.dit);
    }
}

} // namespace
