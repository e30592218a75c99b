// One widget per control of the model: it paints what the control holds
// (colours, caption, picture, bevel, pointer) and hands the mouse and the
// keys to the control's handlers.
#pragma once

#include "window/Controle.h"

#include <QWidget>

namespace korvand {

class FenetrePoker;

class VueControle : public QWidget {
public:
    VueControle(Controle& controle, FenetrePoker& fenetre, QWidget* parent);

    Controle& controle() { return m_c; }
    // Applies what changed in the control since the last call.
    void synchronise();
    // Graphical controls (labels, images, lines) lie beneath the windowed
    // ones of their container.
    bool estGraphique() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    void placeGeometrie();
    void peintRelief(class QPainter& p, const QRect& r, int largeur, bool enfonce) const;
    void peintTexte(class QPainter& p, const QRect& r) const;
    void peintImage(class QPainter& p, const QRect& r, bool centree) const;

    Controle& m_c;
    FenetrePoker& m_f;
    bool m_enfonce = false; // the mouse button is held down on this control
};

} // namespace korvand
