#include "media/RandR.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace korvand {

namespace {

// RandR 1.2 brought outputs, CRTCs and their modes.
constexpr int RandRMajeur = 1;
constexpr int RandRMineur = 2;

// The screen's size in millimetres when the server gives none.
constexpr double PointsParPouce = 96.0;
constexpr double MmParPouce = 25.4;

// The code of the last X error seen under a GardeErreurs, 0 when none.
int g_erreurX = 0;

int noteErreur(Display*, XErrorEvent* e) {
    if (g_erreurX == 0) g_erreurX = e->error_code;
    return 0;
}

// The connection whose I/O errors a GardeCoupure takes, the handler it
// replaced, and whether that connection broke under it.
std::atomic<Display*> g_gardee{nullptr};
std::atomic<XIOErrorHandler> g_coupurePrecedente{nullptr};
bool g_coupure = false;

int noteCoupure(Display* x) {
    if (x != g_gardee) {
        const XIOErrorHandler precedente = g_coupurePrecedente;
        return precedente ? precedente(x) : 0;
    }
    g_coupure = true;
    return 0; // then Xlib calls the connection's exit handler
}

// The exit handler of our connection, which Xlib calls after its I/O error
// handler: Xlib's own calls exit(); returning lets the call under way
// return, and Xlib makes every later call on the connection fail at once.
void continueApresCoupure(Display*, void*) {}

// Takes the I/O errors of one connection while it lives: the X server gone,
// the request under way fails and Xlib lets every later one fail at once.
// Xlib's handler, and Qt's, which calls it, would call exit(), even from
// inside another exit() (media/GardeFin.h). The handler is the process's:
// a break of another connection meanwhile still goes to the one before.
class GardeCoupure {
public:
    GardeCoupure(Display* x, bool& coupee)
        : m_coupee(coupee), m_gardee(g_gardee.exchange(x)), m_coupure(std::exchange(g_coupure, false)),
          m_precedente(XSetIOErrorHandler(noteCoupure)) {
        if (m_precedente != noteCoupure) g_coupurePrecedente = m_precedente;
    }
    ~GardeCoupure() {
        if (g_coupure) m_coupee = true;
        XSetIOErrorHandler(m_precedente);
        g_gardee = m_gardee;
        g_coupure = m_coupure;
    }
    GardeCoupure(const GardeCoupure&) = delete;
    GardeCoupure& operator=(const GardeCoupure&) = delete;

private:
    bool& m_coupee;
    Display* m_gardee;
    bool m_coupure;
    XIOErrorHandler m_precedente;
};

// Catches the X errors of the requests made while it lives, instead of
// Xlib's default handler that ends the program, and the connection's
// breaking (GardeCoupure).
class GardeErreurs {
public:
    GardeErreurs(Display* x, bool& coupee) : m_x(x), m_coupure(x, coupee) {
        XSync(m_x, False);
        g_erreurX = 0;
        m_ancien = XSetErrorHandler(noteErreur);
    }
    ~GardeErreurs() {
        XSync(m_x, False);
        XSetErrorHandler(m_ancien);
    }
    GardeErreurs(const GardeErreurs&) = delete;
    GardeErreurs& operator=(const GardeErreurs&) = delete;

    // The first error since the last call, once every request sent so far
    // has been answered.
    int erreur() {
        XSync(m_x, False);
        const int e = g_erreurX;
        g_erreurX = 0;
        return e;
    }

private:
    Display* m_x;
    GardeCoupure m_coupure;
    XErrorHandler m_ancien = nullptr;
};

struct LibereRessources {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct LibereSortie {
    void operator()(XRROutputInfo* s) const { XRRFreeOutputInfo(s); }
};
struct LibereCrtc {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using Ressources = std::unique_ptr<XRRScreenResources, LibereRessources>;
using InfoSortie = std::unique_ptr<XRROutputInfo, LibereSortie>;
using InfoCrtc = std::unique_ptr<XRRCrtcInfo, LibereCrtc>;

// The refresh rate of a mode in millihertz, from its dot clock and totals;
// 0 when the server gives no clock.
std::int64_t frequenceDe(const XRRModeInfo& m) {
    if (m.dotClock == 0 || m.hTotal == 0 || m.vTotal == 0) return 0;
    double lignes = static_cast<double>(m.vTotal);
    if (m.modeFlags & RR_DoubleScan) lignes *= 2;
    if (m.modeFlags & RR_Interlace) lignes /= 2;
    return std::llround(static_cast<double>(m.dotClock) * 1000.0 / (static_cast<double>(m.hTotal) * lignes));
}

const XRRModeInfo* infoMode(const XRRScreenResources& r, RRMode id) {
    for (int i = 0; i < r.nmode; ++i)
        if (r.modes[i].id == id) return &r.modes[i];
    return nullptr;
}

bool estTourne(int rotation) {
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

QString texteErreur(const char* quoi, int code) {
    return QStringLiteral("%1 (X error %2)").arg(QLatin1String(quoi)).arg(code);
}

// The screen's size in millimetres for `pixels`, at the density of a screen
// of `pixelsRef` pixels and `mmRef` millimetres (96 dots per inch when that
// one has no size).
std::int64_t millimetres(std::int64_t pixels, std::int64_t pixelsRef, std::int64_t mmRef) {
    if (mmRef > 0 && pixelsRef > 0)
        return std::llround(static_cast<double>(pixels) * static_cast<double>(mmRef) /
                            static_cast<double>(pixelsRef));
    return std::llround(static_cast<double>(pixels) * MmParPouce / PointsParPouce);
}

// The server grabbed for one change of the screen: other clients see it as
// it was before or after, never half-way.
class PriseServeur {
public:
    explicit PriseServeur(Display* x) : m_x(x) { XGrabServer(m_x); }
    ~PriseServeur() {
        XUngrabServer(m_x);
        XFlush(m_x);
    }
    PriseServeur(const PriseServeur&) = delete;
    PriseServeur& operator=(const PriseServeur&) = delete;

private:
    Display* m_x;
};

// What a CRTC shows; a mode of 0 (and no output) turns it off.
struct ConfigCrtc {
    std::int64_t x = 0, y = 0;
    RRMode mode = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> sorties;
};

bool regleCrtc(Display* x, GardeErreurs& garde, XRRScreenResources* ressources, RRCrtc crtc,
               ConfigCrtc config, QString& erreur) {
    const Status s = XRRSetCrtcConfig(x, ressources, crtc, CurrentTime, static_cast<int>(config.x),
                                      static_cast<int>(config.y), config.mode, config.rotation,
                                      config.sorties.empty() ? nullptr : config.sorties.data(),
                                      static_cast<int>(config.sorties.size()));
    const char* quoi = config.mode != 0 ? "the mode was refused" : "the output could not be turned off";
    if (const int e = garde.erreur()) {
        erreur = texteErreur(quoi, e);
        return false;
    }
    if (s != RRSetConfigSuccess) {
        erreur = QStringLiteral("%1 (RandR status %2)").arg(QLatin1String(quoi)).arg(s);
        return false;
    }
    return true;
}

} // namespace

// What `place` sets: the CRTC at a mode, position and rotation, and the
// least size of the X screen around it.
struct RandR::Cible {
    std::int64_t x = 0, y = 0;
    std::uint64_t mode = 0;
    std::int64_t largeur = 0, hauteur = 0; // the mode as the CRTC shows it, rotation included
    int rotation = RR_Rotate_0;
    std::int64_t largeurEcran = 0, hauteurEcran = 0;
};

RandR::RandR(const QByteArray& nomAffichage) {
    if (!nomAffichage.isEmpty()) m_x = XOpenDisplay(nomAffichage.constData());
    if (!m_x) return;
    XSetIOErrorExitHandler(m_x, continueApresCoupure, nullptr);
    // Xlib keeps the screen's size; the change events keep it true.
    int evenement = 0, erreurBase = 0;
    if (XRRQueryExtension(m_x, &evenement, &erreurBase))
        XRRSelectInput(m_x, RootWindow(m_x, DefaultScreen(m_x)), RRScreenChangeNotifyMask);
}

void RandR::metsAJour() {
    XSync(m_x, False);
    while (XPending(m_x) > 0) {
        XEvent e;
        XNextEvent(m_x, &e);
        XRRUpdateConfiguration(&e);
    }
}

RandR::~RandR() {
    if (!m_x) return;
    // Closing waits for the server's answer to what was sent.
    const GardeCoupure garde(m_x, m_coupee);
    XCloseDisplay(m_x);
}

bool RandR::coupee(QString& erreur) const {
    if (!m_coupee) return false;
    erreur = QStringLiteral("the connection to the X server is lost");
    return true;
}

std::optional<EtatSortie> RandR::lit(QString& erreur) {
    std::optional<EtatSortie> etat = litSortie(erreur);
    if (coupee(erreur)) return std::nullopt;
    return etat;
}

std::optional<EtatSortie> RandR::litSortie(QString& erreur) {
    if (!m_x) {
        erreur = QStringLiteral("no connection to the X server");
        return std::nullopt;
    }
    if (coupee(erreur)) return std::nullopt;
    GardeErreurs garde(m_x, m_coupee);
    int evenement = 0, erreurBase = 0, majeur = 0, mineur = 0;
    if (!XRRQueryExtension(m_x, &evenement, &erreurBase) || !XRRQueryVersion(m_x, &majeur, &mineur) ||
        majeur < RandRMajeur || (majeur == RandRMajeur && mineur < RandRMineur)) {
        erreur = QStringLiteral("the X server has no RandR 1.2");
        return std::nullopt;
    }

    metsAJour();
    const int ecran = DefaultScreen(m_x);
    const Window racine = RootWindow(m_x, ecran);
    Ressources ressources(XRRGetScreenResourcesCurrent(m_x, racine));
    if (!ressources || garde.erreur()) {
        erreur = QStringLiteral("the screen's resources cannot be read");
        return std::nullopt;
    }

    // The primary output, else the first connected one that has a CRTC.
    const auto utilisable = [&](RROutput o) -> InfoSortie {
        InfoSortie info(XRRGetOutputInfo(m_x, ressources.get(), o));
        if (info && info->connection == RR_Connected && info->crtc != 0) return info;
        return nullptr;
    };
    RROutput sortie = 0;
    InfoSortie info;
    if (majeur > 1 || mineur >= 3) {
        const RROutput primaire = XRRGetOutputPrimary(m_x, racine);
        if (primaire != 0 && (info = utilisable(primaire))) sortie = primaire;
    }
    for (int i = 0; i < ressources->noutput && !info; ++i)
        if ((info = utilisable(ressources->outputs[i]))) sortie = ressources->outputs[i];
    if (!info || garde.erreur()) {
        erreur = QStringLiteral("no connected output with a CRTC");
        return std::nullopt;
    }

    InfoCrtc crtc(XRRGetCrtcInfo(m_x, ressources.get(), info->crtc));
    const XRRModeInfo* mode = crtc ? infoMode(*ressources, crtc->mode) : nullptr;
    if (!crtc || !mode || garde.erreur()) {
        erreur = QStringLiteral("the mode in force cannot be read");
        return std::nullopt;
    }

    EtatSortie e;
    e.mode = {mode->id, crtc->width, crtc->height, frequenceDe(*mode)};
    e.couleurs = DefaultDepth(m_x, ecran);
    e.sortie = sortie;
    e.crtc = info->crtc;
    e.x = crtc->x;
    e.y = crtc->y;
    e.rotation = crtc->rotation;
    e.largeurEcran = DisplayWidth(m_x, ecran);
    e.hauteurEcran = DisplayHeight(m_x, ecran);
    e.largeurEcranMm = DisplayWidthMM(m_x, ecran);
    e.hauteurEcranMm = DisplayHeightMM(m_x, ecran);
    for (int i = 0; i < info->nmode; ++i)
        if (const XRRModeInfo* m = infoMode(*ressources, info->modes[i]))
            e.modes.push_back({m->id, m->width, m->height, frequenceDe(*m)});
    if (e.mode.largeur <= 0 || e.mode.hauteur <= 0) {
        erreur = QStringLiteral("the mode in force cannot be read");
        return std::nullopt;
    }
    return e;
}

// The order is xrandr's: a CRTC that the new screen would not hold goes off
// first, then the screen takes its new size, then the CRTC its new mode, all
// under one grab of the server. The screen is the smallest that holds every
// lit CRTC (and at least the size the target asks for): a narrower mode
// leaves no columns off the picture, and no other output is cut. A step the
// server refuses undoes the ones before it.
bool RandR::place(const EtatSortie& etat, const Cible& cible, QString& erreur) {
    const bool reussi = placeCrtc(etat, cible, erreur);
    return !coupee(erreur) && reussi;
}

bool RandR::placeCrtc(const EtatSortie& etat, const Cible& cible, QString& erreur) {
    if (!m_x) {
        erreur = QStringLiteral("no connection to the X server");
        return false;
    }
    if (coupee(erreur)) return false;
    GardeErreurs garde(m_x, m_coupee);
    PriseServeur prise(m_x);
    metsAJour();
    const int ecran = DefaultScreen(m_x);
    const Window racine = RootWindow(m_x, ecran);
    Ressources ressources(XRRGetScreenResourcesCurrent(m_x, racine));
    if (!ressources || garde.erreur()) {
        erreur = QStringLiteral("the screen's resources cannot be read");
        return false;
    }

    std::int64_t largeur = std::max(cible.largeurEcran, cible.x + cible.largeur);
    std::int64_t hauteur = std::max(cible.hauteurEcran, cible.y + cible.hauteur);
    InfoCrtc notre;
    for (int i = 0; i < ressources->ncrtc; ++i) {
        InfoCrtc crtc(XRRGetCrtcInfo(m_x, ressources.get(), ressources->crtcs[i]));
        if (!crtc) {
            erreur = QStringLiteral("the screen's CRTCs cannot be read");
            return false;
        }
        if (ressources->crtcs[i] == etat.crtc) {
            notre = std::move(crtc);
        } else if (crtc->mode != 0) {
            largeur = std::max<std::int64_t>(largeur, crtc->x + static_cast<std::int64_t>(crtc->width));
            hauteur = std::max<std::int64_t>(hauteur, crtc->y + static_cast<std::int64_t>(crtc->height));
        }
    }
    if (!notre || garde.erreur()) {
        erreur = QStringLiteral("the output's CRTC cannot be read");
        return false;
    }
    int minL = 0, minH = 0, maxL = 0, maxH = 0;
    if (XRRGetScreenSizeRange(m_x, racine, &minL, &minH, &maxL, &maxH)) {
        largeur = std::max<std::int64_t>(largeur, minL);
        hauteur = std::max<std::int64_t>(hauteur, minH);
        if (largeur > maxL || hauteur > maxH) {
            erreur = QStringLiteral("the X screen cannot be %1 x %2").arg(largeur).arg(hauteur);
            return false;
        }
    }
    const std::int64_t largeurMm = millimetres(largeur, etat.largeurEcran, etat.largeurEcranMm);
    const std::int64_t hauteurMm = millimetres(hauteur, etat.hauteurEcran, etat.hauteurEcranMm);
    const int largeurAvant = DisplayWidth(m_x, ecran), hauteurAvant = DisplayHeight(m_x, ecran);
    const int largeurMmAvant = DisplayWidthMM(m_x, ecran), hauteurMmAvant = DisplayHeightMM(m_x, ecran);

    // The CRTC keeps the outputs it drives; with none, it drives ours.
    ConfigCrtc avant{notre->x, notre->y, notre->mode, notre->rotation,
                     std::vector<RROutput>(notre->outputs, notre->outputs + notre->noutput)};
    ConfigCrtc voulue{cible.x, cible.y, cible.mode, static_cast<Rotation>(cible.rotation), avant.sorties};
    if (voulue.sorties.empty()) voulue.sorties.push_back(etat.sortie);

    bool eteint = false, redimensionne = false;
    const auto defais = [&] {
        if (redimensionne)
            XRRSetScreenSize(m_x, racine, largeurAvant, hauteurAvant, largeurMmAvant, hauteurMmAvant);
        QString ignoree;
        if (eteint) regleCrtc(m_x, garde, ressources.get(), etat.crtc, avant, ignoree);
        garde.erreur();
    };

    if (notre->mode != 0 && (notre->x + static_cast<std::int64_t>(notre->width) > largeur ||
                             notre->y + static_cast<std::int64_t>(notre->height) > hauteur)) {
        if (!regleCrtc(m_x, garde, ressources.get(), etat.crtc, {notre->x, notre->y, 0, notre->rotation, {}},
                       erreur))
            return false;
        eteint = true;
    }
    if (largeur != largeurAvant || hauteur != hauteurAvant || largeurMm != largeurMmAvant ||
        hauteurMm != hauteurMmAvant) {
        XRRSetScreenSize(m_x, racine, static_cast<int>(largeur), static_cast<int>(hauteur),
                         static_cast<int>(largeurMm), static_cast<int>(hauteurMm));
        if (const int e = garde.erreur()) {
            erreur = texteErreur("the X screen cannot be resized", e);
            defais();
            return false;
        }
        redimensionne = true;
    }
    if (!regleCrtc(m_x, garde, ressources.get(), etat.crtc, std::move(voulue), erreur)) {
        defais();
        return false;
    }
    return true;
}

bool RandR::appliqueMode(const EtatSortie& etat, const ModeVideo& mode, QString& erreur) {
    const bool tourne = estTourne(etat.rotation);
    Cible cible;
    cible.x = etat.x;
    cible.y = etat.y;
    cible.mode = mode.id;
    cible.largeur = tourne ? mode.hauteur : mode.largeur;
    cible.hauteur = tourne ? mode.largeur : mode.hauteur;
    cible.rotation = etat.rotation;
    return place(etat, cible, erreur);
}

bool RandR::restitue(const EtatSortie& origine, QString& erreur) {
    Cible cible;
    cible.x = origine.x;
    cible.y = origine.y;
    cible.mode = origine.mode.id;
    cible.largeur = origine.mode.largeur;
    cible.hauteur = origine.mode.hauteur;
    cible.rotation = origine.rotation;
    cible.largeurEcran = origine.largeurEcran;
    cible.hauteurEcran = origine.hauteurEcran;
    return place(origine, cible, erreur);
}

} // namespace korvand
