#include "media/GardeFin.h"

#include "window/Services.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvand {

// Destroyed by exit() on the thread that made it, before any static object:
// the guard's work then, if a guard is armed.
struct GardeFin::Sentinelle {
    GardeFin* armee = nullptr;
    ~Sentinelle() {
        if (GardeFin* garde = std::exchange(armee, nullptr)) garde->finit();
    }
};

thread_local GardeFin::Sentinelle GardeFin::t_sentinelle;

GardeFin::GardeFin(ModeAffichage& affichage, std::function<bool()> finMusique)
    : m_affichage(affichage), m_finMusique(std::move(finMusique)) {
    t_sentinelle.armee = this;
}

GardeFin::~GardeFin() {
    if (t_sentinelle.armee == this) t_sentinelle.armee = nullptr;
}

void GardeFin::finit() {
    m_affichage.restitueResolution();
    if (m_finMusique && !m_finMusique()) {
        std::fflush(nullptr);
        std::_Exit(StatutFin);
    }
}

} // namespace korvand
