#include "media/PremierePeinture.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace korvand {

bool PremierePeinture::attends(QWidget* fenetre) {
    if (m_guettees.contains(fenetre)) return true;
    const QWindow* natif = fenetre->windowHandle();
    if (natif && natif->isExposed()) return false;
    m_guettees.insert(fenetre);
    fenetre->installEventFilter(this);
    return true;
}

bool PremierePeinture::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Paint) {
        auto* fenetre = static_cast<QWidget*>(objet);
        fenetre->removeEventFilter(this);
        // Queued: this paint reaches the screen before what follows.
        QMetaObject::invokeMethod(
            this,
            [this, fenetre] {
                m_guettees.remove(fenetre);
                m_apres(fenetre);
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace korvand
