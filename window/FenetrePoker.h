// The main window on screen: builds one widget per control of the game,
// keeps them painted from the control model, routes the mouse, the keys and
// the timers to the game's handlers, and gives the game its window services.
#pragma once

#include "window/JeuPoker.h"
#include "window/Pixels.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;
class QTimer;

namespace korvand {

class VueControle;

// Font faces of the layout, mapped to the faces installed with the game.
void installeSubstitutionsPolices();

// A font of the layout at a fixed pixel size (points x 4 / 3), so the layout
// does not depend on the screen's resolution.
QFont policePour(const Police& police);

// The colour of a COLORREF value (0x00BBGGRR); the system colours stand for
// the desktop's button text.
QColor versQColor(Colorref c);

// A one-pixel raised or sunken frame just inside b: its top and left edges in
// one colour, its bottom and right edges in the other.
void cadreRelief(QPainter& p, const QRect& b, const QColor& hautGauche, const QColor& basDroite);

class FenetrePoker : public QWidget, public Ecran {
public:
    explicit FenetrePoker(JeuPoker& jeu);
    ~FenetrePoker() override;

    JeuPoker& jeu() { return m_jeu; }

    // Paints every control that changed.
    void synchronise();
    // Runs a handler of the game, then paints what it changed.
    void appelle(const std::function<void()>& handler);

    VueControle* vue(const Controle& c) const { return m_vues.value(&c); }

    // Follows the music's answers: the music tells them on its own thread,
    // and the window follows each on its own (JeuPoker::suitMusique). Until
    // the window is destroyed: from then on the music tells nobody. The
    // window's destructor says so to the music, which must therefore outlive
    // the window; the program's wiring (app/Cablage.h) makes the music first.
    void ecouteMusique(Sequenceur& musique);

    // Ecran
    void montre() override;
    void focusTirage() override;
    void quitte() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void construit();
    void empile();

    JeuPoker& m_jeu;
    QHash<const Controle*, VueControle*> m_vues;
    std::vector<VueControle*> m_ordre;
    std::vector<std::pair<Minuterie*, QTimer*>> m_minuteries;
    bool m_enSynchro = false;
    Sequenceur* m_musique = nullptr; // whose answers this window follows; it outlives the window
};

// The key code the game knows for a Qt key event: 32 for Space, 97..101 for
// the keypad digits 1..5 (Num Lock on), 0 for anything else.
int codeTouche(int cle, Qt::KeyboardModifiers modificateurs);

} // namespace korvand
