/*
 * Puts the sound client's name and the music's role in the environment, unless the user has set
 * them.
 */
#include "media/PreparationSon.h"

#include <QByteArray>
#include <QtGlobal>

namespace korvand {

namespace {

constexpr char NomClient[] = "PULSE_PROP_OVERRIDE_application.name";
constexpr char NomClientUsager[] = "PULSE_PROP_application.name";
constexpr char Role[] = "PULSE_PROP_media.role";

} // namespace

void prepareSon() {
    // A user's override stays as it is; otherwise the user's plain name, or "KORVAND", becomes the
    // override.
    if (!qEnvironmentVariableIsSet(NomClient))
        qputenv(NomClient, qEnvironmentVariableIsSet(NomClientUsager) ? qgetenv(NomClientUsager) : "KORVAND");
    if (!qEnvironmentVariableIsSet(Role)) qputenv(Role, "music");
}

} // namespace korvand
