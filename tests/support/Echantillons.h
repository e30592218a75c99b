// The tests that draw random samples take smaller ones in either sanitizer
// build, where every step costs about ten times more: the same paths run,
// over fewer draws.
#pragma once

namespace korvand::test {

#ifdef KORVAND_SANITIZED
inline constexpr int ReductionEchantillons = 10;
#else
inline constexpr int ReductionEchantillons = 1;
#endif

inline constexpr int echantillon(int n) {
    return n / ReductionEchantillons > 0 ? n / ReductionEchantillons : 1;
}

} // namespace korvand::test
