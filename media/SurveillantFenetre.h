// Ends the game the way its door does when another program destroys its
// main window on X11 (`xdotool windowclose`, or any client that calls
// XDestroyWindow on it). The X server then sends the window's DestroyNotify,
// which Qt's xcb platform takes in without a word: no close, no hide, and
// the game would run on with no window, the display mode still switched.
//
// A native event filter looks for that DestroyNotify among the X events Qt
// reads, and posts the quit to the event loop (a nested one included), out
// of Qt's handling of the event. The window is known by the X window Qt has
// for it at that moment: one that Qt destroys itself, or has not made yet,
// never matches.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace korvand {

class SurveillantFenetre : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches `fenetre`, which must outlive the watcher.
    SurveillantFenetre(const QWidget& fenetre, std::function<void()> quitte);
    ~SurveillantFenetre() override;

    SurveillantFenetre(const SurveillantFenetre&) = delete;
    SurveillantFenetre& operator=(const SurveillantFenetre&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
    const QWidget& m_fenetre;
    std::function<void()> m_quitte;
};

// The watcher on X11 ("xcb"); under any other platform (Wayland, offscreen)
// nothing is watched and the result is null.
std::unique_ptr<SurveillantFenetre> surveilleDestruction(const QWidget& fenetre,
                                                         std::function<void()> quitte);

} // namespace korvand
