/*
 * Both calls return at once after a quit. Otherwise each counts one nesting level while it runs
 * and asks the window to synchronise, then runs pending events once or runs a nested loop until
 * its timer fires.
 */
#include "window/PompeQt.h"

#include "window/FenetrePoker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace korvand {

void PompeQt::pompe() {
    if (m_arret) return;
    const NiveauPompe niveau(m_profondeur);
    if (m_fenetre) m_fenetre->synchronise();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PompeQt::attend(int ms) {
    if (m_arret) return;
    const NiveauPompe niveau(m_profondeur);
    if (m_fenetre) m_fenetre->synchronise();
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace korvand
