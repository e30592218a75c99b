// Game 1 pays a final hand by a multiplier of the unit bet that depends on
// how many jokers the deck holds.
#pragma once

#include <array>
#include <cstdint>

namespace korvand {

// By number of jokers 0..2, then by hand code 0..9 (pair of kings or aces ..
// five of a kind). The table without jokers keeps 1000 for five of a kind, a
// hand it cannot meet.
inline constexpr std::array<std::array<std::int32_t, 10>, 3> TablesGains = {{
    {1, 2, 5, 7, 10, 30, 100, 250, 750, 1000},
    {1, 2, 4, 5, 7, 12, 40, 100, 500, 1000},
    {1, 2, 3, 4, 5, 7, 25, 70, 300, 750},
}};

} // namespace korvand
