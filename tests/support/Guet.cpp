#include "tests/support/Guet.h"

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

// Last: Xlib's macros (None, Bool, Status...) would clash with the names
// above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

namespace korvand::test {

struct Guet::Fil {
    // Set before the thread starts.
    QByteArray ecran;        // the X display's name
    unsigned long fenetre;   // the panes' window
    std::vector<QRect> vues; // what shows of each pane, in the window
    Lecture lecture;

    // Shared with the thread.
    mutable std::mutex verrou;
    std::condition_variable demarre;
    bool pret = false;
    bool fini = false; // the thread has started, or failed to
    std::string erreur;
    std::vector<std::vector<std::string>> vus;

    std::atomic<bool> arret{false};
    int reveil = -1; // wakes the thread to stop
    // Lives on the test's thread: the watch tells it of each new look.
    QObject contexte;
    std::function<void()> apres; // on the test's thread, after each new look
    std::thread fil;

    ~Fil() {
        if (reveil >= 0) close(reveil);
    }

    void guette();
    void echoue(std::string raison) {
        const std::lock_guard<std::mutex> l(verrou);
        erreur = std::move(raison);
        fini = true;
        demarre.notify_all();
    }
};

namespace {

std::string systeme(const char* appel) {
    return std::string(appel) + ": " + std::strerror(errno);
}

// The connection to the X server, closed after everything made on it.
struct FermeConnexion {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using Connexion = std::unique_ptr<Display, FermeConnexion>;

// The first error of one connection's requests, while it lives. Xlib
// reports an error to one handler for the whole process, long after its
// request: the toolkit's, which drops it, or Xlib's own, which ends the
// process. This one keeps the first error of the watched connection, and
// hands those of any other to the handler it replaced.
class ErreursX {
public:
    explicit ErreursX(Display* d) : m_verrou(s_verrou) {
        s_code = 0;
        s_surveillee = d;
        s_precedent = XSetErrorHandler(note);
    }
    ~ErreursX() {
        XSetErrorHandler(s_precedent);
        s_surveillee = nullptr;
    }
    ErreursX(const ErreursX&) = delete;
    ErreursX& operator=(const ErreursX&) = delete;

    // The error of the requests sent so far, in words; empty when there is
    // none.
    std::string erreur(Display* d) const {
        XSync(d, False);
        if (s_code == 0) return {};
        char texte[256] = {};
        XGetErrorText(d, s_code, texte, sizeof texte);
        return texte;
    }

private:
    static int note(Display* d, XErrorEvent* e) {
        if (d != s_surveillee) return s_precedent ? s_precedent(d, e) : 0;
        if (s_code == 0) s_code = e->error_code;
        return 0;
    }

    // Another watch, in another thread, waits for this one's handler to go.
    static inline std::mutex s_verrou;
    static inline std::atomic<Display*> s_surveillee{nullptr};
    static inline std::atomic<XErrorHandler> s_precedent{nullptr};
    static inline int s_code = 0; // written and read in the watched connection's thread
    std::lock_guard<std::mutex> m_verrou;
};

// The screen read through shared memory, over the rectangle that holds
// every pane.
class Capture {
public:
    Capture(Display* d, Window racine, const QRect& zone) : m_d(d), m_racine(racine), m_zone(zone) {
        XWindowAttributes a;
        XGetWindowAttributes(d, racine, &a);
        m_image =
            XShmCreateImage(d, a.visual, a.depth, ZPixmap, nullptr, &m_shm, zone.width(), zone.height());
        if (!m_image) {
            m_echec = "no shared memory image of the screen's depth";
            return;
        }
        m_shm.shmid = shmget(IPC_PRIVATE, m_image->bytes_per_line * m_image->height, IPC_CREAT | 0600);
        if (m_shm.shmid < 0) {
            m_echec = systeme("shmget");
            return;
        }
        m_shm.shmaddr = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
        const bool refuse = m_shm.shmaddr == reinterpret_cast<char*>(-1);
        if (refuse) m_echec = systeme("shmat");
        // The segment goes with its last user, this process or the server.
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
        if (refuse) return;
        m_image->data = m_shm.shmaddr;
        m_shm.readOnly = False;
        {
            const ErreursX erreurs(d);
            XShmAttach(d, &m_shm);
            const std::string refus = erreurs.erreur(d);
            if (!refus.empty()) {
                m_echec = "the X server refused the shared memory (" + refus + ")";
                return;
            }
        }
        m_attache = true;
        if (m_image->bits_per_pixel != 32)
            m_echec = "the screen has " + std::to_string(m_image->bits_per_pixel) +
                      " bits a pixel; the watch reads 32";
    }
    ~Capture() {
        if (m_attache) {
            XShmDetach(m_d, &m_shm);
            XSync(m_d, False);
        }
        if (m_image && m_image->data) shmdt(m_shm.shmaddr);
        if (m_image) {
            m_image->data = nullptr;
            XDestroyImage(m_image);
        }
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Why the screen cannot be read; empty when it can.
    const std::string& echec() const { return m_echec; }
    // Reads the screen now.
    void lit() { XShmGetImage(m_d, m_racine, m_image, m_zone.x(), m_zone.y(), AllPlanes); }
    // A copy of part `r` of the screen, in the root window's coordinates.
    QImage partie(const QRect& r) const {
        const auto* debut = reinterpret_cast<const uchar*>(m_image->data) +
                            (r.y() - m_zone.y()) * m_image->bytes_per_line + (r.x() - m_zone.x()) * 4;
        return QImage(debut, r.width(), r.height(), m_image->bytes_per_line, QImage::Format_RGB32).copy();
    }

private:
    Display* m_d;
    Window m_racine;
    QRect m_zone;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_shm{};
    bool m_attache = false;
    std::string m_echec;
};

} // namespace

void Guet::Fil::guette() {
    // The watch sleeps but for its reads: where it may (as root), it takes
    // the processor first when the screen changes, so that a frame shown
    // for a moment is read before the next on a busy machine.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -10);
    const Connexion connexion(XOpenDisplay(ecran.constData()));
    Display* const d = connexion.get();
    if (!d) return echoue("no connection to the X server " + ecran.toStdString());
    int evenementDommage = 0;
    int erreurDommage = 0;
    if (!XDamageQueryExtension(d, &evenementDommage, &erreurDommage) || !XShmQueryExtension(d))
        return echoue("the X server has no DAMAGE or no MIT-SHM");
    // The panes on the screen: the whole screen is watched and read, so
    // whatever the window does with its own, nothing can make a read fail.
    const Window racine = DefaultRootWindow(d);
    int x = 0;
    int y = 0;
    Window enfant = 0;
    XTranslateCoordinates(d, fenetre, racine, 0, 0, &x, &y, &enfant);
    std::vector<QRect> zones;
    QRect tout;
    for (const QRect& v : vues) {
        zones.push_back(v.translated(x, y));
        tout |= zones.back();
    }
    tout &= QRect(0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
    for (QRect& z : zones)
        z &= tout;
    {
        Capture capture(d, racine, tout);
        if (!capture.echec().empty())
            return echoue("the screen cannot be read through shared memory: " + capture.echec());
        // A change after it was subtracted reports again: nothing drawn is
        // missed between a report and the read that follows it.
        const Damage dommage = XDamageCreate(d, racine, XDamageReportNonEmpty);
        std::vector<QImage> dernieres(zones.size());
        const auto regarde = [&] {
            capture.lit();
            bool nouveau = false;
            for (std::size_t i = 0; i < zones.size(); ++i) {
                QImage image = capture.partie(zones[i]);
                if (image == dernieres[i]) continue;
                const std::string v = lecture(image);
                dernieres[i] = std::move(image);
                const std::lock_guard<std::mutex> l(verrou);
                if (vus[i].empty() || vus[i].back() != v) {
                    vus[i].push_back(v);
                    nouveau = true;
                }
            }
            if (nouveau)
                QMetaObject::invokeMethod(&contexte, [this] {
                    if (apres) apres();
                });
        };
        XSync(d, False);
        regarde();
        {
            const std::lock_guard<std::mutex> l(verrou);
            pret = true;
            fini = true;
        }
        demarre.notify_all();

        while (!arret) {
            bool change = false;
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                change |= e.type == evenementDommage + XDamageNotify;
            }
            if (change) {
                XDamageSubtract(d, dommage, 0, 0);
                regarde();
                continue;
            }
            pollfd attente[2] = {{ConnectionNumber(d), POLLIN, 0}, {reveil, POLLIN, 0}};
            poll(attente, 2, -1);
        }
        XDamageDestroy(d, dommage);
    }
}

Guet::Guet(std::vector<QWidget*> panneaux, Lecture lecture) : m_fil(std::make_unique<Fil>()) {
    Fil& f = *m_fil;
    // Without a way to stop its thread, the watch does not start.
    f.reveil = eventfd(0, EFD_CLOEXEC);
    if (f.reveil < 0) {
        f.erreur = "no way to stop the watch: " + systeme("eventfd");
        return;
    }
    f.ecran = qgetenv("DISPLAY");
    f.lecture = std::move(lecture);
    f.vus.resize(panneaux.size());
    QWidget* fenetre = panneaux.empty() ? nullptr : panneaux.front()->window();
    f.fenetre = fenetre ? fenetre->winId() : 0;
    for (QWidget* p : panneaux) {
        // What its frames leave in sight of the pane, in the window.
        QRect zone(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        for (QWidget* cadre = p->parentWidget(); cadre; cadre = cadre->parentWidget())
            zone &= QRect(cadre->mapTo(cadre->window(), QPoint(0, 0)), cadre->size());
        f.vues.push_back(zone);
    }
    f.fil = std::thread([&f] { f.guette(); });
    std::unique_lock<std::mutex> l(f.verrou);
    f.demarre.wait(l, [&f] { return f.fini; });
}

Guet::~Guet() {
    if (!m_fil->fil.joinable()) return;
    m_fil->arret = true;
    const std::uint64_t un = 1;
    [[maybe_unused]] const auto ecrit = write(m_fil->reveil, &un, sizeof un);
    m_fil->fil.join();
}

bool Guet::pret() const {
    const std::lock_guard<std::mutex> l(m_fil->verrou);
    return m_fil->pret;
}

std::string Guet::erreur() const {
    const std::lock_guard<std::mutex> l(m_fil->verrou);
    return m_fil->erreur;
}

std::vector<std::string> Guet::vus(std::size_t i) const {
    const std::lock_guard<std::mutex> l(m_fil->verrou);
    return m_fil->vus.at(i);
}

bool Guet::attend(const std::string& attendu, int limiteMs) {
    const auto tous = [&] {
        const std::lock_guard<std::mutex> l(m_fil->verrou);
        return std::all_of(m_fil->vus.begin(), m_fil->vus.end(),
                           [&](const auto& v) { return !v.empty() && v.back() == attendu; });
    };
    if (tous()) return true;
    QEventLoop boucle;
    QTimer::singleShot(limiteMs, &boucle, &QEventLoop::quit);
    m_fil->apres = [&] {
        if (tous()) boucle.quit();
    };
    boucle.exec();
    m_fil->apres = nullptr;
    return tous();
}

void Guet::observe(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void Guet::oublie() {
    const std::lock_guard<std::mutex> l(m_fil->verrou);
    for (std::vector<std::string>& v : m_fil->vus)
        if (!v.empty()) v.erase(v.begin(), v.end() - 1);
}

} // namespace korvand::test
