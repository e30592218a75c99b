// What still runs when the process ends through exit() in the middle of the
// game, instead of by the end of main().
//
// Qt's X11 platform calls exit(1) when its connection to the X server
// breaks: a window manager's force-quit (XKillClient closes the connection
// of the program that owns the window) or an X server that dies. Qt 6.4's
// xcb platform finds the broken connection in its event dispatcher, on the
// main thread ("The X11 connection broke"), or its Xlib I/O error handler
// does inside a call on Qt's display, on the thread that makes it: the main
// one, in every force-quit and server death we have seen. The display mode
// has a connection of its own (media/RandR.h), still alive after a
// force-quit, so the mode can still be put back then.
//
// While a guard is armed, an exit() on the main thread first puts the
// display mode back (nothing when this run switched nothing or has put it
// back already), then gives the music its tenth of a second to end. A music
// thread still held then (a sound server that does not answer) ends the
// process at once with status 1, after flushing the standard streams: no
// destructor runs under it. Otherwise exit() goes on as it would have.
//
// The guard's work is the destructor of a thread-local object of the main
// thread: exit() destroys the objects of the calling thread before any
// static one and before the functions registered with atexit, whenever
// they were made. It is not told the status, hence the 1 of Qt's exits.
// An exit() from another thread finds it doing nothing: what it would touch
// belongs to the main thread, which is still running then.
//
// main() arms it once the display and the music exist, on the main thread,
// and disarms it on its own road (the guard's destructor), which keeps a
// normal quit's status and order. One guard at a time.
#pragma once

#include <functional>

namespace korvand {

class ModeAffichage;

class GardeFin {
public:
    // `finMusique` ends the music within its tenth of a second and tells
    // whether its thread has ended (SequenceurFluid::libere()).
    GardeFin(ModeAffichage& affichage, std::function<bool()> finMusique);
    ~GardeFin(); // disarms

    GardeFin(const GardeFin&) = delete;
    GardeFin& operator=(const GardeFin&) = delete;

    // The status of a process that the guard ends at once.
    static constexpr int StatutFin = 1;

private:
    struct Sentinelle;
    static thread_local Sentinelle t_sentinelle;
    void finit();

    ModeAffichage& m_affichage;
    std::function<bool()> m_finMusique;
};

} // namespace korvand
