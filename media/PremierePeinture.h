// Waits for a window's first paint. The web engine starts with the first
// view and holds the event loop for a moment: what waits here comes after
// the window has shown itself painted.
#pragma once

#include <QObject>
#include <QSet>

#include <functional>

class QWidget;

namespace korvand {

class PremierePeinture : public QObject {
public:
    // `apres(fenetre)` runs from the event loop once `fenetre` has painted.
    explicit PremierePeinture(std::function<void(QWidget*)> apres) : m_apres(std::move(apres)) {}

    // True when the window is not on screen yet: it is watched (once) and
    // `apres` will follow its first paint. False when it is on screen already.
    bool attends(QWidget* fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    std::function<void(QWidget*)> m_apres;
    QSet<QWidget*> m_guettees;
};

} // namespace korvand
