// Which display mode the game asks for, as plain values. The main window is
// laid out for 1024 x 768 pixels: a screen less than 768 pixels high is
// offered a switch to a 1024 x 768 mode of its output, at the refresh rate
// it runs at (or the nearest one the output has).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace korvand {

// One display mode of an output. Every value is held in full width: a
// reading from the X server is never cut down.
struct ModeVideo {
    std::uint64_t id = 0; // the X server's mode id, 0 when not known
    std::int64_t largeur = 0;
    std::int64_t hauteur = 0;
    std::int64_t frequence = 0; // refresh rate in millihertz, 0 when unknown

    bool operator==(const ModeVideo&) const = default;
};

inline constexpr std::int64_t LargeurJeu = 1024;
inline constexpr std::int64_t HauteurJeu = 768;

// The mode of `largeur` x `hauteur` among `modes` whose refresh rate is the
// nearest to `frequence`: the first one listed on a tie, or whenever
// `frequence` is 0 (not known). None when the size is not listed.
std::optional<ModeVideo> modeLePlusProche(const std::vector<ModeVideo>& modes, std::int64_t largeur,
                                          std::int64_t hauteur, std::int64_t frequence);

enum class Decision {
    RienADemander, // the screen is high enough
    Demander,      // ask the user for the switch to `cible`
    Impossible,    // too low, but the output has no 1024 x 768 mode
};

struct ChoixMode {
    Decision decision = Decision::RienADemander;
    ModeVideo cible;
};

// What to do at start-up with the mode in force `depart` and the modes that
// its output can show. Only the height is tested: a 1366 x 700 screen asks.
ChoixMode choisitMode(const ModeVideo& depart, const std::vector<ModeVideo>& modes);

} // namespace korvand
