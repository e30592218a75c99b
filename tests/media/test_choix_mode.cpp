// The mode asked for at start-up, as plain values: the start mode and the
// modes of its output give no dialog, a target to ask for, or no switch.
#include "media/ChoixMode.h"

#include <gtest/gtest.h>

using namespace korvand;

namespace {

// So 60 * Hz is 60000, and a rate of 0 is how every case below writes an unknown refresh rate.
constexpr std::int64_t Hz = 1000; // the modes' refresh rates are in millihertz

// Builds a ModeVideo in its field order: id, width, height, rate, all in the units the tests read
// back.
ModeVideo mode(std::uint64_t id, std::int64_t largeur, std::int64_t hauteur, std::int64_t frequence) {
    return {id, largeur, hauteur, frequence};
}

// One row of the table: the mode in use at start-up, the modes the output lists, and what
// choisitMode must return for them.
struct Cas {
    const char* nom;
    ModeVideo depart;
    std::vector<ModeVideo> modes;
    Decision decision;
    std::uint64_t cible; // the id asked for when the decision is to ask
};

// Three 1024 x 768 modes, at 75, 60 and 70 Hz, in that order; the order decides ties and the
// unknown-rate case. Start at 72 Hz: the gaps are 3, 12 and 2 Hz, so id 5 wins. Start at 100000
// Hz: the gaps are 99925, 99940 and 99930 Hz, so id 3 wins.
const std::vector<ModeVideo> ModesCourants = {
    mode(1, 800, 600, 60 * Hz),  mode(2, 1280, 1024, 60 * Hz), mode(3, 1024, 768, 75 * Hz),
    mode(4, 1024, 768, 60 * Hz), mode(5, 1024, 768, 70 * Hz),  mode(6, 1360, 768, 60 * Hz),
    mode(7, 1024, 600, 60 * Hz),
};

// By these rows, a start height of 768 or more gives nothing to ask, whatever the width. A shorter
// start asks for a 1024 x 768 mode, or gives Impossible when the list has none.
const Cas Table[] = {
    {"tall screen: nothing to ask", mode(2, 1280, 1024, 60 * Hz), ModesCourants, Decision::RienADemander, 0},
    {"exactly 768 high: nothing to ask", mode(6, 1360, 768, 60 * Hz), ModesCourants, Decision::RienADemander,
     0},
    {"800 x 600 at 60 Hz takes the 60 Hz mode, not the first", mode(1, 800, 600, 60 * Hz), ModesCourants,
     Decision::Demander, 4},
    {"1366 x 700: only the height decides", mode(9, 1366, 700, 60 * Hz), ModesCourants, Decision::Demander,
     4},
    {"no 1024 x 768 mode at the start rate: the nearest", mode(1, 800, 600, 72 * Hz), ModesCourants,
     Decision::Demander, 5},
    {"a tie between two rates: the first listed",
     mode(1, 800, 600, 65 * Hz),
     {mode(3, 1024, 768, 70 * Hz), mode(4, 1024, 768, 60 * Hz)},
     Decision::Demander,
     3},
    {"refresh rate unknown: the first 1024 x 768 listed", mode(1, 800, 600, 0), ModesCourants,
     Decision::Demander, 3},
    {"a 1024 x 768 mode with no known rate is still a mode",
     mode(1, 800, 600, 60 * Hz),
     {mode(1, 800, 600, 60 * Hz), mode(8, 1024, 768, 0)},
     Decision::Demander,
     8},
    {"no 1024 x 768 mode: cannot switch",
     mode(1, 800, 600, 60 * Hz),
     {mode(1, 800, 600, 60 * Hz), mode(6, 1360, 768, 60 * Hz), mode(7, 1024, 600, 60 * Hz)},
     Decision::Impossible,
     0},
    {"one mode at refresh 0, as on Xvfb: cannot switch",
     mode(1, 800, 600, 0),
     {mode(1, 800, 600, 0)},
     Decision::Impossible,
     0},
    // Readings past 16 bits are held as they are.
    {"40000 pixels wide and 700 high asks", mode(1, 40000, 700, 60 * Hz), ModesCourants, Decision::Demander,
     4},
    {"40000 pixels high: nothing to ask", mode(1, 1024, 40000, 60 * Hz), ModesCourants,
     Decision::RienADemander, 0},
    {"a rate above 32767 mHz and a large gap", mode(1, 800, 600, 100000 * Hz), ModesCourants,
     Decision::Demander, 3},
};

TEST(ChoixMode, StartModeAndOutputModesGiveTheDecision) {
    for (const Cas& c : Table) {
        SCOPED_TRACE(c.nom);
        const ChoixMode choix = choisitMode(c.depart, c.modes);
        EXPECT_EQ(choix.decision, c.decision);
        // The target is looked at only when the decision is to ask; for the other two decisions
        // cible is left unchecked.
        if (c.decision == Decision::Demander) {
            EXPECT_EQ(choix.cible.id, c.cible);
            EXPECT_EQ(choix.cible.largeur, 1024);
            EXPECT_EQ(choix.cible.hauteur, 768);
        }
    }
}

// The mode nearest in rate among the modes of exactly the given size. A rate of 0 takes the first
// one listed.
TEST(ChoixMode, NearestModeOfAnySize) {
    // What a switch with some values not given looks for.
    EXPECT_EQ(modeLePlusProche(ModesCourants, 1280, 1024, 0)->id, 2u);
    // 74 Hz is 1 Hz from the 75 Hz mode, 4 from 70 and 14 from 60, so id 3.
    EXPECT_EQ(modeLePlusProche(ModesCourants, 1024, 768, 74 * Hz)->id, 3u);
    // 1 mHz is nearest the 60 Hz mode, so id 4, not the first listed.
    EXPECT_EQ(modeLePlusProche(ModesCourants, 1024, 768, 1)->id, 4u);
    // An empty optional comes back when no mode has that size, and also for an empty list, so
    // callers must check before dereferencing.
    EXPECT_FALSE(modeLePlusProche(ModesCourants, 1000, 700, 60 * Hz).has_value());
    EXPECT_FALSE(modeLePlusProche({}, 1024, 768, 60 * Hz).has_value());
}

} // namespace
