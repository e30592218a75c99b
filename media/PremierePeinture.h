// Holds what must wait for a window's first paint. The web engine starts
// with the first view and holds the event loop for a moment: what waits here
// comes after the window has shown itself painted.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace korvand {

class PremierePeinture : public QObject {
public:
    // Runs `suite` at once when `fenetre` is on screen already. Otherwise
    // `fenetre` is watched and `suite` runs from the event loop once it has
    // painted, after what was held for it before.
    void apres(QWidget* fenetre, std::function<void()> suite);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QHash<QWidget*, std::vector<std::function<void()>>> m_suites;
};

} // namespace korvand
