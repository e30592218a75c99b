#include "tests/media/OutilsX.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvand::test {

namespace {

struct Connexion {
    Connexion() : x(XOpenDisplay(nullptr)) {}
    ~Connexion() {
        if (x) XCloseDisplay(x);
    }
    Display* x;
};

} // namespace

void fermeCommeLeGestionnaire(std::uint64_t fenetre) {
    Connexion c;
    if (!c.x) return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenetre;
    e.xclient.message_type = XInternAtom(c.x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(c.x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(c.x, fenetre, False, NoEventMask, &e);
    XSync(c.x, False);
}

std::optional<QByteArray> titreFenetre(std::uint64_t fenetre) {
    Connexion c;
    if (!c.x) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long nombre = 0, reste = 0;
    unsigned char* donnees = nullptr;
    const int r = XGetWindowProperty(c.x, fenetre, XInternAtom(c.x, "_NET_WM_NAME", False), 0, 1024, False,
                                     AnyPropertyType, &type, &format, &nombre, &reste, &donnees);
    if (r != Success || type == None) {
        if (donnees) XFree(donnees);
        return std::nullopt;
    }
    QByteArray valeur(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(nombre));
    XFree(donnees);
    return valeur;
}

std::uint64_t fenetreMontree(const QByteArray& nom) {
    Connexion c;
    if (!c.x) return 0;
    Window racine = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned nombre = 0;
    std::uint64_t trouvee = 0;
    if (!XQueryTree(c.x, DefaultRootWindow(c.x), &racine, &parent, &enfants, &nombre)) return 0;
    for (unsigned i = 0; i < nombre && !trouvee; ++i) {
        XWindowAttributes a{};
        char* n = nullptr;
        if (XGetWindowAttributes(c.x, enfants[i], &a) && a.map_state == IsViewable &&
            XFetchName(c.x, enfants[i], &n) && n && nom == n)
            trouvee = enfants[i];
        if (n) XFree(n);
    }
    if (enfants) XFree(enfants);
    return trouvee;
}

} // namespace korvand::test
