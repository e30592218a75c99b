// Positions and sizes are kept in twips, 15 to the pixel, and rounded once,
// when a widget is placed.
#pragma once

#include <cmath>

namespace korvand {

inline constexpr double TwipsParPixel = 15.0;

// Twips to pixels, rounded once (halves away from zero).
inline int enPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}

} // namespace korvand
