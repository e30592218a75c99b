// What happens when another program destroys a window of the game on X11
// (`xdotool windowclose`, or any client that calls XDestroyWindow on it):
// the main window's destruction ends the game the way its door does, the
// consent dialog's is a refusal. The X server sends the window's
// DestroyNotify, which Qt's xcb platform takes in without a word: no close,
// no hide, and the game would run on with no window, the display mode
// still switched, or wait for ever for an answer.
//
// A native event filter looks for that DestroyNotify among the X events Qt
// reads, and posts the action to the event loop (a nested one included),
// out of Qt's handling of the event. The window is known by the X window Qt
// has for it at that moment: one that Qt destroys itself, or has not made
// yet, never matches.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace korvand {

class SurveillantFenetre : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches `fenetre`, which must outlive the watcher; `action` runs once
    // per destruction.
    SurveillantFenetre(const QWidget& fenetre, std::function<void()> action);
    ~SurveillantFenetre() override;

    SurveillantFenetre(const SurveillantFenetre&) = delete;
    SurveillantFenetre& operator=(const SurveillantFenetre&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
    const QWidget& m_fenetre;
    std::function<void()> m_action;
};

// A watcher on X11 ("xcb") only: under any other platform (Wayland,
// offscreen) nothing is watched and the result is null.
std::unique_ptr<SurveillantFenetre> surveilleDestruction(const QWidget& fenetre,
                                                         std::function<void()> quitte);

} // namespace korvand
