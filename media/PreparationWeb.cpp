#include "media/PreparationWeb.h"

#include "window/Signale.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>

#include <unistd.h>

namespace korvand {

namespace {
QtMessageHandler g_suivant = nullptr;

// What Qt and the engine say of the OpenGL the program turned off.
bool plainteOpenGL(const QString& message) {
    return message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL context")) ||
           message.trimmed() == QLatin1String("No suitable graphics backend found");
}

void filtre(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (type == QtWarningMsg && plainteOpenGL(message)) return;
    if (g_suivant) g_suivant(type, contexte, message);
}
} // namespace

void prepareMoteurWeb() {
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!g_suivant) g_suivant = qInstallMessageHandler(filtre);
    // Nor the page on the graphics in use that the engine prints as it
    // starts; QT_LOGGING_RULES still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

bool moteurWebPermis(unsigned uidEffectif, bool bacASableCoupe) {
    return uidEffectif != 0 || bacASableCoupe;
}

bool moteurWebPermisIci() {
    const bool permis = moteurWebPermis(geteuid(), qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    if (!permis)
        signale(QStringLiteral("the web panes stay empty: the web engine does not run as root with "
                               "its sandbox on (QTWEBENGINE_DISABLE_SANDBOX=1 turns it off)"));
    return permis;
}

} // namespace korvand
