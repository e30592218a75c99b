/*
 * Loads the FluidSynth library at run time and fills a `Fluid` table with one pointer for each
 * function in the list macro. `chargeFluid` loads it once, through a function-local static that
 * C++ starts only once even across threads. Every later call gets the same table or the same
 * reason it failed.
 */
#include "media/BibliothequeFluid.h"

#include <QStringList>

#include <dlfcn.h>

namespace korvand {

namespace {

struct Chargement {
    Fluid fluid;
    QString erreur;
};

Chargement charge() {
    Chargement c;
    // Never unloaded: a preparation abandoned at quit may still be using it.
    void* bibliotheque = ::dlopen(KORVAND_BIBLIOTHEQUE_FLUIDSYNTH, RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheque) {
        c.erreur =
            QStringLiteral("FluidSynth cannot be loaded (%1)").arg(QString::fromLocal8Bit(::dlerror()));
        return c;
    }
    QStringList manquantes;
// For each listed function, this looks up its own name, casts the result to the table's pointer
// type, and records the name if it is missing.
#define KORVAND_RESOUT(f)                                                                                    \
    c.fluid.f = reinterpret_cast<decltype(c.fluid.f)>(::dlsym(bibliotheque, #f));                            \
    if (!c.fluid.f) manquantes << QStringLiteral(#f);
    KORVAND_FONCTIONS_FLUID(KORVAND_RESOUT)
#undef KORVAND_RESOUT
    c.fluid.snd_lib_error_set_handler = reinterpret_cast<decltype(c.fluid.snd_lib_error_set_handler)>(
        ::dlsym(bibliotheque, "snd_lib_error_set_handler"));
    if (!manquantes.isEmpty())
        c.erreur = QStringLiteral("FluidSynth lacks %1").arg(manquantes.join(QStringLiteral(", ")));
    return c;
}

} // namespace

const Fluid* chargeFluid(QString& erreur) {
    static const Chargement chargement = charge();
    erreur = chargement.erreur;
    // One missing function is enough for every call to return null.
    return erreur.isEmpty() ? &chargement.fluid : nullptr;
}

} // namespace korvand
