/*
 * Drives an X server and a VNC server on behalf of tests. Each X helper opens its own display
 * connection, and the ones that send requests sync before returning, so the server has acted by
 * the time they return. Window waits first check the viewable children of the root, then watch for
 * new maps until a deadline, with X errors ignored while they run. disposeEcransVnc speaks RFB
 * over a Unix socket, using FluxUnix to read and write and Message to build requests. It asks for
 * a screen layout and reads server messages until the answer to that request arrives. The helpers
 * share no state, so they can be called in any order.
 */
#include "tests/media/OutilsX.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

namespace korvand::test {

namespace {

// Owns one connection to the default display for the length of a call; x is null when opening
// fails, and every caller returns early in that case.
struct Connexion {
    Connexion() : x(XOpenDisplay(nullptr)) {}
    ~Connexion() {
        if (x) XCloseDisplay(x);
    }
    Display* x;
};

} // namespace

// Sends the same WM_DELETE_WINDOW client message a window manager sends when the user closes a
// window; XSync pushes it to the server before the connection closes at the end of the call.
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

// Reads _NET_WM_NAME as raw bytes, asking for up to 1024 units of 32 bits; nullopt when the
// request fails or the property is absent (type None). The bytes are copied into the QByteArray
// before the Xlib buffer is freed.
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

// Opens the display named by affichage and returns the rectangles of the CRTCs that have a mode;
// CRTCs with mode None are skipped. Returns an empty vector when the display cannot be opened.
std::vector<QRect> crtcsAllumes(const QByteArray& affichage) {
    std::vector<QRect> crtcs;
    Display* x = XOpenDisplay(affichage.constData());
    if (!x) return crtcs;
    if (XRRScreenResources* r = XRRGetScreenResourcesCurrent(x, DefaultRootWindow(x))) {
        for (int i = 0; i < r->ncrtc; ++i) {
            XRRCrtcInfo* c = XRRGetCrtcInfo(x, r, r->crtcs[i]);
            if (c && c->mode != None)
                crtcs.emplace_back(c->x, c->y, static_cast<int>(c->width), static_cast<int>(c->height));
            if (c) XRRFreeCrtcInfo(c);
        }
        XRRFreeScreenResources(r);
    }
    XCloseDisplay(x);
    return crtcs;
}

namespace {

// RFB's numbers (RFC 6143, and its extension for desktop sizes).
constexpr std::uint8_t SecuriteAucune = 1;
constexpr std::uint8_t ClientDefinitEncodages = 2;
constexpr std::uint8_t ClientDemandeImage = 3;
constexpr std::uint8_t ClientDefinitTailleBureau = 251;
constexpr std::uint8_t ServeurImage = 0;
constexpr std::uint8_t ServeurSonnerie = 2;
constexpr std::uint8_t ServeurPressePapiers = 3;
constexpr std::int32_t EncodageBrut = 0;
constexpr std::int32_t EncodageTailleBureauEtendue = -308;
constexpr std::uint16_t RaisonCeClient = 1; // the answer to this client's own request

// Whole seconds only: integer division turns, for example, 2500 ms into 2 s.
constexpr int AttenteMaxS = AttenteMaxMs / 1000; // for each read and write on the socket

// A connection to a Unix socket in which every read and write gives up
// after a while; after the first failure, reads give zeros.
class FluxUnix {
public:
    // The path must fit in sun_path with room for a terminating zero; when it does not, or
    // socket() failed, m_ok stays false and every later read and write does nothing. The timeouts
    // are set before connect.
    explicit FluxUnix(const QString& chemin) : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const QByteArray nom = chemin.toLocal8Bit();
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (m_fd < 0 || static_cast<std::size_t>(nom.size()) >= sizeof adresse.sun_path) return;
        std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
        const timeval attente{AttenteMaxS, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
        setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &attente, sizeof attente);
        m_ok = connect(m_fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    }
    ~FluxUnix() {
        if (m_fd >= 0) close(m_fd);
    }
    FluxUnix(const FluxUnix&) = delete;
    FluxUnix& operator=(const FluxUnix&) = delete;

    bool ok() const { return m_ok; }

    // Loops on recv until n bytes have arrived. An error, a timeout or the peer closing (r <= 0)
    // marks the stream failed. The buffer still has n bytes, its unread part zero, so callers can
    // chain reads and check ok() only where it matters.
    QByteArray lis(std::size_t n) {
        QByteArray octets(static_cast<qsizetype>(n), '\0');
        for (std::size_t lu = 0; m_ok && lu < n;) {
            const ssize_t r = recv(m_fd, octets.data() + lu, n - lu, 0);
            if (r <= 0)
                m_ok = false;
            else
                lu += static_cast<std::size_t>(r);
        }
        return octets;
    }
    // Each reader takes its value from a buffer of exactly the right size, so after a failure it
    // yields 0 rather than reading out of bounds; mot16 and mot32 decode big-endian.
    std::uint8_t octet() { return static_cast<std::uint8_t>(lis(1)[0]); }
    std::uint16_t mot16() { return qFromBigEndian<std::uint16_t>(lis(2).constData()); }
    std::uint32_t mot32() { return qFromBigEndian<std::uint32_t>(lis(4).constData()); }

    // MSG_NOSIGNAL makes a closed peer return an error, which marks the stream failed, instead of
    // raising SIGPIPE in the test process.
    void ecris(const QByteArray& octets) {
        for (qsizetype ecrit = 0; m_ok && ecrit < octets.size();) {
            const ssize_t r = send(m_fd, octets.constData() + ecrit,
                                   static_cast<std::size_t>(octets.size() - ecrit), MSG_NOSIGNAL);
            if (r <= 0)
                m_ok = false;
            else
                ecrit += r;
        }
    }

private:
    int m_fd;
    bool m_ok = false;
};

// A client message, written in network order.
class Message {
public:
    // Appenders return *this so a whole request can be written as one chain.
    Message& octet(std::uint8_t v) {
        m_octets.append(static_cast<char>(v));
        return *this;
    }
    Message& mot16(std::uint16_t v) {
        char o[2];
        qToBigEndian(v, o);
        m_octets.append(o, 2);
        return *this;
    }
    Message& mot32(std::uint32_t v) {
        char o[4];
        qToBigEndian(v, o);
        m_octets.append(o, 4);
        return *this;
    }
    const QByteArray& octets() const { return m_octets; }

private:
    QByteArray m_octets;
};

// Keeps the low 16 bits, so a negative coordinate wraps, for example -1 becomes 65535.
std::uint16_t u16(int v) {
    return static_cast<std::uint16_t>(v);
}

} // namespace

// Returns true only when the server reports status 0 for this client's own desktop size request. A
// failed read, an unknown message or the stream ending all return false.
bool disposeEcransVnc(const QString& socket, QSize ecran, const std::vector<QRect>& sorties) {
    FluxUnix f(socket);
    // Version 3.8, no security (the socket is private), a shared session.
    if (!f.lis(12).startsWith("RFB 003.")) return false;
    f.ecris("RFB 003.008\n");
    // The server sends a count byte, then that many security types; type 1 must be among them.
    if (!f.lis(f.octet()).contains(static_cast<char>(SecuriteAucune))) return false;
    f.ecris(QByteArray(1, static_cast<char>(SecuriteAucune)));
    // SecurityResult: 0 means accepted.
    if (f.mot32() != 0) return false;
    // ClientInit with the shared flag set to 1.
    f.ecris(QByteArray(1, '\1'));
    // The server's init: the screen's size, its pixel format, its name.
    f.lis(4);
    const std::size_t octetsParPixel = f.lis(16)[0] / 8;
    f.lis(f.mot32());

    Message m;
    // SetEncodings with one entry, the extended desktop size pseudo-encoding; raw rectangles need
    // no declaring in RFB and are handled below.
    m.octet(ClientDefinitEncodages)
        .octet(0)
        .mot16(1)
        .mot32(static_cast<std::uint32_t>(EncodageTailleBureauEtendue));
    // SetDesktopSize: then the screen count and padding, then per screen an id (its index), x, y,
    // width, height and flags 0. The count is one byte, so it wraps above 255 screens.
    m.octet(ClientDefinitTailleBureau).octet(0).mot16(u16(ecran.width())).mot16(u16(ecran.height()));
    m.octet(static_cast<std::uint8_t>(sorties.size())).octet(0);
    for (std::size_t i = 0; i < sorties.size(); ++i) {
        const QRect& s = sorties[i];
        m.mot32(static_cast<std::uint32_t>(i)).mot16(u16(s.x())).mot16(u16(s.y()));
        m.mot16(u16(s.width())).mot16(u16(s.height())).mot32(0);
    }
    // The answer comes with the next image update: ask for one pixel.
    m.octet(ClientDemandeImage).octet(1).mot16(0).mot16(0).mot16(1).mot16(1);
    f.ecris(m.octets());

    // Every server message must be skipped whole to reach the next one; a type with no case here
    // has an unknown length, so the loop gives up.
    while (f.ok()) {
        switch (f.octet()) {
        case ServeurImage: {
            // One padding byte comes before the count of rectangles.
            f.lis(1);
            for (int n = f.mot16(); n > 0 && f.ok(); --n) {
                const std::uint16_t x = f.mot16(), y = f.mot16(), largeur = f.mot16(), hauteur = f.mot16();
                const auto encodage = static_cast<std::int32_t>(f.mot32());
                if (encodage == EncodageTailleBureauEtendue) {
                    const std::uint8_t ecrans = f.octet();
                    // Three padding bytes, then 16 bytes for each screen.
                    f.lis(3 + 16 * std::size_t{ecrans});
                    // x is the reason of the change, y its status: 0 when applied.
                    if (x == RaisonCeClient) return f.ok() && y == 0;
                } else if (encodage == EncodageBrut) {
                    // Raw pixels are skipped: a 1x1 rectangle at 4 bytes per pixel is 4 bytes.
                    f.lis(std::size_t{largeur} * hauteur * octetsParPixel);
                } else {
                    // Any other encoding has a length this reader cannot work out.
                    return false;
                }
            }
            break;
        }
        case ServeurSonnerie:
            break;
        case ServeurPressePapiers:
            // ServerCutText: three padding bytes, then a 32-bit length and that much text.
            f.lis(3);
            f.lis(f.mot32());
            break;
        default:
            return false;
        }
    }
    return false;
}

namespace {

// X errors are let pass while it lives: a window of another program may go
// at any time, even between its MapNotify and the questions about it, and
// Xlib's own handler would end the test.
struct SansErreursX {
    // The handler ignores every error; the destructor puts the previous handler back. The handler
    // is process-wide, so errors on any connection are ignored while an instance lives.
    SansErreursX() : precedent(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~SansErreursX() { XSetErrorHandler(precedent); }
    SansErreursX(const SansErreursX&) = delete;
    SansErreursX& operator=(const SansErreursX&) = delete;
    XErrorHandler precedent;
};

// Whether a window of the screen is the one a test waits for.
using Critere = std::function<bool(Display*, Window)>;

// Returns the first window the criterion accepts, or 0 once ms milliseconds have passed. Only
// children of the root are examined, both in the first scan and in MapNotify events. Input is
// selected and synced before the scan, so a window mapped during the scan still arrives as an
// event.
std::uint64_t attendFenetre(const Critere& critere, int ms) {
    Connexion c;
    if (!c.x) return 0;
    const SansErreursX sansErreurs;
    QElapsedTimer horloge;
    horloge.start();
    // Told of every window mapped from now on; then the ones already there.
    const Window racine = DefaultRootWindow(c.x);
    XSelectInput(c.x, racine, SubstructureNotifyMask);
    XSync(c.x, False);
    Window r = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned nombre = 0;
    std::uint64_t trouvee = 0;
    if (XQueryTree(c.x, racine, &r, &parent, &enfants, &nombre)) {
        for (unsigned i = 0; i < nombre && !trouvee; ++i) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(c.x, enfants[i], &a) && a.map_state == IsViewable &&
                critere(c.x, enfants[i]))
                trouvee = enfants[i];
        }
        if (enfants) XFree(enfants);
    }
    while (!trouvee) {
        while (!trouvee && XPending(c.x)) {
            XEvent e{};
            XNextEvent(c.x, &e);
            if (e.type == MapNotify && critere(c.x, e.xmap.window)) trouvee = e.xmap.window;
        }
        // Time left before the deadline: with ms 5000 and 1200 elapsed, poll waits up to 3800 ms
        // for more events.
        const qint64 reste = ms - horloge.elapsed();
        if (trouvee || reste <= 0) break;
        pollfd p{ConnectionNumber(c.x), POLLIN, 0};
        poll(&p, 1, static_cast<int>(reste));
    }
    return trouvee;
}

} // namespace

// Exact match on the name returned by XFetchName; that string is freed whether or not it matched.
std::uint64_t attendFenetreNommee(const QByteArray& nom, int ms) {
    return attendFenetre(
        [&nom](Display* x, Window w) {
            char* n = nullptr;
            const bool oui = XFetchName(x, w, &n) && n && nom == n;
            if (n) XFree(n);
            return oui;
        },
        ms);
}

// Matches the class part of WM_CLASS and ignores the instance name; windows without the hint never
// match.
std::uint64_t attendFenetreDeClasse(const QByteArray& classe, int ms) {
    return attendFenetre(
        [&classe](Display* x, Window w) {
            XClassHint indice{};
            if (!XGetClassHint(x, w, &indice)) return false;
            const bool oui = indice.res_class && classe == indice.res_class;
            XFree(indice.res_name);
            XFree(indice.res_class);
            return oui;
        },
        ms);
}

// Maps a point relative to the window into root coordinates, moves the pointer there and presses
// then releases button 1 through XTest. The sync makes sure the server has processed the click
// before the call returns.
void clique(std::uint64_t fenetre, QPoint point) {
    Connexion c;
    if (!c.x) return;
    const SansErreursX sansErreurs;
    int x = 0, y = 0;
    Window enfant = 0;
    XTranslateCoordinates(c.x, fenetre, DefaultRootWindow(c.x), point.x(), point.y(), &x, &y, &enfant);
    XTestFakeMotionEvent(c.x, DefaultScreen(c.x), x, y, CurrentTime);
    XTestFakeButtonEvent(c.x, 1, True, CurrentTime);
    XTestFakeButtonEvent(c.x, 1, False, CurrentTime);
    XSync(c.x, False);
}

namespace {

// Makes one request about another program's window from a connection of
// its own, and waits until the server has carried it out.
void demande(const std::function<void(Display*)>& requete) {
    // Errors are ignored because the window may already be gone; XSync waits until the request has
    // been carried out or has failed.
    Connexion c;
    if (!c.x) return;
    const SansErreursX sansErreurs;
    requete(c.x);
    XSync(c.x, False);
}

} // namespace

void detruit(std::uint64_t fenetre) {
    demande([fenetre](Display* x) { XDestroyWindow(x, fenetre); });
}

// XKillClient closes the connection of the client that created the window, so all of that client's
// resources go, not just this window.
void tueClient(std::uint64_t fenetre) {
    demande([fenetre](Display* x) { XKillClient(x, fenetre); });
}

} // namespace korvand::test
