// Watches what the X server shows of some panes of a window, as the player
// sees them, and keeps what each pane showed in turn, in words.
//
// The watch runs in a thread of its own, on a connection of its own to the
// window's X server, and does nothing while nothing changes: the server
// tells it each change of the screen (DAMAGE), and it then reads the screen
// through shared memory (MIT-SHM). The game's thread, which is also the web
// engine's browser thread, is left to the game and the engine.
//
// What it keeps was on screen, and no change is left unread: the look a
// pane settles on is always seen. A look that is gone before the read that
// follows its report is missed. On an idle machine, one that stays for a
// frame of the engine is seen; on a loaded one, the watch may wait for a
// processor longer than that. So a look kept proves that the player saw it,
// but a brief look not kept does not prove that the player did not.
#pragma once

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace korvand::test {

class Guet {
public:
    // What a look at a pane shows, in words. Called in the watch's thread:
    // it reads the image and nothing else.
    using Lecture = std::function<std::string(const QImage&)>;

    // Watches the part of each pane that its frames leave in sight, in its
    // shown window; the first look is taken before this returns.
    Guet(std::vector<QWidget*> panneaux, Lecture lecture);
    ~Guet();
    Guet(const Guet&) = delete;
    Guet& operator=(const Guet&) = delete;

    // False when the watch could not start; `erreur` says why.
    bool pret() const;
    std::string erreur() const;

    // What pane `i` showed, each look once in a row.
    std::vector<std::string> vus(std::size_t i) const;
    // Runs the event loop until every pane shows `attendu`, `limiteMs` at
    // most; true when they do.
    bool attend(const std::string& attendu, int limiteMs);
    // Runs the event loop for `ms` milliseconds.
    static void observe(int ms);
    // Forgets what was seen, but the last look.
    void oublie();

private:
    struct Fil;
    std::unique_ptr<Fil> m_fil;
};

} // namespace korvand::test
