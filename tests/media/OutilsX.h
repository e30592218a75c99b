// What a window manager does and sees, done on a connection of the test's
// own to the display that Qt uses.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace korvand::test {

// Asks the window to close, as the close box of a window manager does
// (WM_DELETE_WINDOW).
void fermeCommeLeGestionnaire(std::uint64_t fenetre);

// The window's _NET_WM_NAME, as a window manager reads its caption; none
// when the window has no such property.
std::optional<QByteArray> titreFenetre(std::uint64_t fenetre);

// The top-level window named `nom` (WM_NAME) once it is mapped; 0 while
// there is none.
std::uint64_t fenetreMontree(const QByteArray& nom);

} // namespace korvand::test
