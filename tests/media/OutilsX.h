// What a window manager does and sees, done on a connection of the test's
// own to the display that Qt uses; what a user's mouse and another program
// do to a window; what the other outputs of a screen show; and the layout of
// monitors a VNC client asks a VNC server for.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace korvand::test {

// How long a test waits for a condition before it gives up: far above what
// any machine takes, loaded, on two cores and under the sanitizers. A wait
// ends as soon as its condition holds.
inline constexpr int AttenteMaxMs = 3 * 60 * 1000;

// Asks the window to close, as the close box of a window manager does
// (WM_DELETE_WINDOW).
void fermeCommeLeGestionnaire(std::uint64_t fenetre);

// The window's _NET_WM_NAME, as a window manager reads its caption; none
// when the window has no such property.
std::optional<QByteArray> titreFenetre(std::uint64_t fenetre);

// What each lit CRTC of the screen of `affichage` shows, in the server's
// order of CRTCs; empty when it cannot be read.
std::vector<QRect> crtcsAllumes(const QByteArray& affichage);

// Asks the VNC server listening on the Unix socket `socket` for an X screen of
// `ecran` with one monitor per rectangle of `sorties`, as a VNC client with
// several monitors does (RFB's SetDesktopSize), and waits for its answer.
// True when the server has applied the layout.
bool disposeEcransVnc(const QString& socket, QSize ecran, const std::vector<QRect>& sorties);

// Waits for a top-level window named `nom` (WM_NAME), or of the class
// `classe` (WM_CLASS), to be mapped, and gives it; 0 when none was within
// `ms`. The wait sleeps until the X server reports a window mapped, so that
// it takes nothing from the program it waits for.
std::uint64_t attendFenetreNommee(const QByteArray& nom, int ms);
std::uint64_t attendFenetreDeClasse(const QByteArray& classe, int ms);

// A click of the first mouse button at `point` in the window, through the X
// server's XTEST extension, as a user's mouse makes it.
void clique(std::uint64_t fenetre, QPoint point);

// Destroys the window from this connection, as another program may do
// (`xdotool windowclose`): no question asked of the program that owns it.
void detruit(std::uint64_t fenetre);

// Closes the X connection of the program that made the window, as a window
// manager's force-quit does (`xkill -id`, XKillClient).
void tueClient(std::uint64_t fenetre);

} // namespace korvand::test
