// One line on standard error for what the game cannot do and goes on
// without: no music, no display check, empty web panes.
#pragma once

#include <QString>

#include <cstdio>

namespace korvand {

inline void signale(const QString& ligne) {
    std::fprintf(stderr, "korvand: %s\n", qPrintable(ligne));
    std::fflush(stderr);
}

} // namespace korvand
