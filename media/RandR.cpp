#include "media/RandR.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

// Catches the X errors of the requests made while it lives, instead of
// Xlib's default handler that ends the program.
class GardeErreurs {
public:
    explicit GardeErreurs(Display* x) : m_x(x) {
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

} // namespace

RandR::RandR(const QByteArray& nomAffichage) {
    if (!nomAffichage.isEmpty()) m_x = XOpenDisplay(nomAffichage.constData());
    if (!m_x) return;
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
    if (m_x) XCloseDisplay(m_x);
}

std::optional<EtatSortie> RandR::lit(QString& erreur) {
    if (!m_x) {
        erreur = QStringLiteral("no connection to the X server");
        return std::nullopt;
    }
    int evenement = 0, erreurBase = 0, majeur = 0, mineur = 0;
    if (!XRRQueryExtension(m_x, &evenement, &erreurBase) || !XRRQueryVersion(m_x, &majeur, &mineur) ||
        majeur < RandRMajeur || (majeur == RandRMajeur && mineur < RandRMineur)) {
        erreur = QStringLiteral("the X server has no RandR 1.2");
        return std::nullopt;
    }

    GardeErreurs garde(m_x);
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

bool RandR::reglePlage(std::int64_t largeur, std::int64_t hauteur, std::int64_t largeurMm,
                       std::int64_t hauteurMm, QString& erreur) {
    GardeErreurs garde(m_x);
    metsAJour();
    const int ecran = DefaultScreen(m_x);
    if (DisplayWidth(m_x, ecran) == largeur && DisplayHeight(m_x, ecran) == hauteur) return true;
    int minL = 0, minH = 0, maxL = 0, maxH = 0;
    if (XRRGetScreenSizeRange(m_x, RootWindow(m_x, ecran), &minL, &minH, &maxL, &maxH) &&
        (largeur < minL || hauteur < minH || largeur > maxL || hauteur > maxH)) {
        erreur = QStringLiteral("the X screen cannot be %1 x %2").arg(largeur).arg(hauteur);
        return false;
    }
    XRRSetScreenSize(m_x, RootWindow(m_x, ecran), static_cast<int>(largeur), static_cast<int>(hauteur),
                     static_cast<int>(largeurMm), static_cast<int>(hauteurMm));
    if (const int e = garde.erreur()) {
        erreur = texteErreur("the X screen cannot be resized", e);
        return false;
    }
    return true;
}

bool RandR::regleCrtc(const EtatSortie& etat, std::uint64_t mode, QString& erreur) {
    GardeErreurs garde(m_x);
    Ressources ressources(XRRGetScreenResourcesCurrent(m_x, RootWindow(m_x, DefaultScreen(m_x))));
    InfoCrtc crtc(ressources ? XRRGetCrtcInfo(m_x, ressources.get(), etat.crtc) : nullptr);
    if (!crtc || garde.erreur()) {
        erreur = QStringLiteral("the output's CRTC cannot be read");
        return false;
    }
    // The CRTC keeps the outputs it drives; with none, it drives ours.
    RROutput sortie = etat.sortie;
    RROutput* sorties = crtc->noutput > 0 ? crtc->outputs : &sortie;
    const int nbSorties = crtc->noutput > 0 ? crtc->noutput : 1;
    const Status s = XRRSetCrtcConfig(m_x, ressources.get(), etat.crtc, CurrentTime, static_cast<int>(etat.x),
                                      static_cast<int>(etat.y), mode, static_cast<Rotation>(etat.rotation),
                                      sorties, nbSorties);
    if (const int e = garde.erreur()) {
        erreur = texteErreur("the mode was refused", e);
        return false;
    }
    if (s != RRSetConfigSuccess) {
        erreur = QStringLiteral("the mode was refused (RandR status %1)").arg(s);
        return false;
    }
    return true;
}

bool RandR::appliqueMode(const EtatSortie& etat, const ModeVideo& mode, QString& erreur) {
    if (!m_x) {
        erreur = QStringLiteral("no connection to the X server");
        return false;
    }
    metsAJour();
    const int ecran = DefaultScreen(m_x);
    const std::int64_t largeurAvant = DisplayWidth(m_x, ecran), hauteurAvant = DisplayHeight(m_x, ecran);
    const std::int64_t mmLargeurAvant = DisplayWidthMM(m_x, ecran),
                       mmHauteurAvant = DisplayHeightMM(m_x, ecran);

    // Grow the screen first when the CRTC would reach past it.
    const bool tourne = estTourne(etat.rotation);
    const std::int64_t largeur = std::max(largeurAvant, etat.x + (tourne ? mode.hauteur : mode.largeur));
    const std::int64_t hauteur = std::max(hauteurAvant, etat.y + (tourne ? mode.largeur : mode.hauteur));
    const auto mm = [](std::int64_t pixels, std::int64_t pixelsAvant, std::int64_t mmAvant) {
        if (mmAvant > 0 && pixelsAvant > 0)
            return std::llround(static_cast<double>(pixels) * mmAvant / pixelsAvant);
        return std::llround(static_cast<double>(pixels) * MmParPouce / PointsParPouce);
    };
    if (!reglePlage(largeur, hauteur, mm(largeur, largeurAvant, mmLargeurAvant),
                    mm(hauteur, hauteurAvant, mmHauteurAvant), erreur))
        return false;
    if (!regleCrtc(etat, mode.id, erreur)) {
        QString ignoree;
        reglePlage(largeurAvant, hauteurAvant, mmLargeurAvant, mmHauteurAvant, ignoree);
        return false;
    }
    return true;
}

bool RandR::restitue(const EtatSortie& origine, QString& erreur) {
    if (!m_x) {
        erreur = QStringLiteral("no connection to the X server");
        return false;
    }
    if (!regleCrtc(origine, origine.mode.id, erreur)) return false;
    return reglePlage(origine.largeurEcran, origine.hauteurEcran, origine.largeurEcranMm,
                      origine.hauteurEcranMm, erreur);
}

} // namespace korvand
