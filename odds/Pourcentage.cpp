// The percentage texts of a panel row.
#include "odds/Probabilites.h"

#include <cmath>
#include <cstdint>

namespace korvand {

namespace {

inline constexpr double MillioniemesDePourcent = 100000000.0; // 100 % in millionths of a percent
inline constexpr std::int64_t UnPourcent = 1000000;
inline constexpr std::int64_t CentPourcent = 100 * UnPourcent;
inline constexpr int ChiffresDecimaux = 6;

} // namespace

TextePourcentage textePourcentage(std::int32_t c, std::int32_t m) {
    if (m <= 0) return {QStringLiteral("0"), QString()};
    // In this order: the share, then the scale, then the floor (truncated, never rounded).
    const auto tronque =
        static_cast<std::int64_t>(std::floor(static_cast<double>(c) / m * MillioniemesDePourcent));
    if (tronque == 0) return {QStringLiteral("0"), QString()};
    if (tronque == CentPourcent) return {QStringLiteral("100"), QString()};
    return {QString::number(tronque / UnPourcent),
            QLatin1Char('.') +
                QString::number(tronque % UnPourcent).rightJustified(ChiffresDecimaux, QLatin1Char('0'))};
}

} // namespace korvand
