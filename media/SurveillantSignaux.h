// Ends the game the way the door button does when the process receives
// SIGINT, SIGTERM or SIGHUP (Ctrl+C, a kill, the terminal that started the
// game closing).
//
// The handler only writes one byte to a pipe; a socket notifier on the pipe
// runs the quit in the event loop (nested loops included), where it is safe
// to close the music and restore the display. A signal puts the default
// action of all three back, so a second one ends the program at once even if
// the quit hangs.
//
// One watcher at a time: the handler reaches it through the pipe only.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace korvand {

class SurveillantSignaux : public QObject {
public:
    SurveillantSignaux();
    ~SurveillantSignaux() override; // puts the previous handlers back

    SurveillantSignaux(const SurveillantSignaux&) = delete;
    SurveillantSignaux& operator=(const SurveillantSignaux&) = delete;

    // What a signal runs: the game's quit.
    void setQuitte(std::function<void()> quitte) { m_quitte = std::move(quitte); }

    // While the returned object lives, a signal runs `action` instead (the
    // consent dialog's wait: a signal there is a refusal).
    class Detour {
    public:
        Detour(SurveillantSignaux& s, std::function<void()> action);
        ~Detour();
        Detour(const Detour&) = delete;
        Detour& operator=(const Detour&) = delete;

    private:
        SurveillantSignaux& m_s;
        std::function<void()> m_precedent;
    };

    // The signal received, 0 while none was.
    int signalRecu() const { return m_signal; }

private:
    void recoit();

    int m_lecture = -1;
    QSocketNotifier* m_notificateur = nullptr;
    std::function<void()> m_quitte;
    std::function<void()> m_detour;
    int m_signal = 0;
};

} // namespace korvand
