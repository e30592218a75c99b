#include "media/PremierePeinture.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace korvand {

void PremierePeinture::apres(QWidget* fenetre, std::function<void()> suite) {
    auto attente = m_suites.find(fenetre);
    if (attente == m_suites.end()) {
        const QWindow* natif = fenetre->windowHandle();
        if (natif && natif->isExposed()) {
            suite();
            return;
        }
        attente = m_suites.insert(fenetre, {});
        fenetre->installEventFilter(this);
        // A window that goes before its first paint takes what waited for it
        // along: another made at its address is watched for its own paint.
        connect(fenetre, &QObject::destroyed, this, [this, fenetre] { m_suites.remove(fenetre); });
    }
    attente->push_back(std::move(suite));
}

bool PremierePeinture::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Paint) {
        auto* fenetre = static_cast<QWidget*>(objet);
        fenetre->removeEventFilter(this);
        // Queued: this paint reaches the screen before what follows.
        QMetaObject::invokeMethod(
            this,
            [this, fenetre = QPointer<QWidget>(fenetre)] {
                if (!fenetre) return;
                disconnect(fenetre, &QObject::destroyed, this, nullptr);
                for (const std::function<void()>& suite : m_suites.take(fenetre))
                    suite();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace korvand
