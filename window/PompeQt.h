// The event pump of the running program: paints what changed, then lets the
// pending window events run; a wait runs a nested event loop for its length.
#pragma once

#include "window/Services.h"

namespace korvand {

class FenetrePoker;

class PompeQt : public Pompe {
public:
    void setFenetre(FenetrePoker* f) { m_fenetre = f; }
    void pompe() override;
    void attend(int ms) override;
    void arrete() override { m_arret = true; }
    bool arret() const override { return m_arret; }
    int profondeur() const override { return m_profondeur; }

private:
    FenetrePoker* m_fenetre = nullptr;
    bool m_arret = false;
    int m_profondeur = 0;
};

} // namespace korvand
