/*
 * Watches the X events Qt reads for the destruction of one widget's native window and, when it
 * comes, posts a given action to the event loop. The constructor and destructor install and remove
 * the filter, so it acts only while the watcher lives.
 */
#include "media/SurveillantFenetre.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

#include <xcb/xcb.h>

namespace korvand {

SurveillantFenetre::SurveillantFenetre(const QWidget& fenetre, std::function<void()> action)
    : m_fenetre(fenetre), m_action(std::move(action)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SurveillantFenetre::~SurveillantFenetre() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SurveillantFenetre::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event that a client sent: a real destruction
    // comes from the server.
    if (evenement->response_type != XCB_DESTROY_NOTIFY) return false;
    const auto* destruction = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Read at each event, so the match uses the X window Qt has now; a widget with none yet gives
    // 0 and never matches.
    const WId fenetre = m_fenetre.internalWinId();
    if (fenetre == 0 || destruction->window != fenetre) return false;
    // Queued, so the action runs after this filter returns, outside Qt's handling of the event.
    QMetaObject::invokeMethod(this, m_action, Qt::QueuedConnection);
    return false; // Qt's own bookkeeping goes on
}

std::unique_ptr<SurveillantFenetre> surveilleDestruction(const QWidget& fenetre,
                                                         std::function<void()> quitte) {
    // Other platforms deliver no xcb events, so no watcher is made.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return std::make_unique<SurveillantFenetre>(fenetre, std::move(quitte));
}

} // namespace korvand
