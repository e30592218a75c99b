#include "media/AffichageX11.h"

#include "media/AfficheForm.h"
#include "media/SurveillantFenetre.h"
#include "media/SurveillantSignaux.h"
#include "window/Signale.h"

#include <QEventLoop>
#include <QGuiApplication>

#include <utility>

// Xlib last: its macros would clash with Qt's headers.
#include <X11/Xlib.h>

namespace korvand {

namespace {

// Qt's own Xlib connection, when Qt runs on X11.
Display* affichageQt() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Qt names a window without a title after the application; the consent
// dialog's caption stays empty.
void videTitre(QWidget& fenetre) {
    Display* d = affichageQt();
    if (!d) return;
    const Window w = static_cast<Window>(fenetre.winId());
    const Atom nom = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, w, nom, utf8, 8, PropModeReplace, nullptr, 0);
    XFlush(d);
}

// The display that Qt's own connection uses.
QByteArray nomAffichageQt() {
    if (Display* d = affichageQt()) return QByteArray(XDisplayString(d));
    return qgetenv("DISPLAY");
}

QString taille(std::int64_t largeur, std::int64_t hauteur) {
    return QStringLiteral("%1 x %2").arg(largeur).arg(hauteur);
}

// Where the mode cannot be known: the check says so once and lets the game
// go on; nothing is switched, so nothing is restored.
class AffichageInconnu : public AffichageFixe {
public:
    explicit AffichageInconnu(QString plateforme) : m_plateforme(std::move(plateforme)) {}
    bool verifieResolution() override {
        signale(QStringLiteral("the display mode is not checked: the Qt platform is \"%1\", not X11")
                    .arg(m_plateforme));
        return true;
    }

private:
    QString m_plateforme;
};

} // namespace

AffichageX11::AffichageX11(const QByteArray& nomAffichage, Navigateur& navigateur, QUrl pageLogo,
                           SurveillantSignaux* signaux)
    : m_randr(nomAffichage), m_navigateur(navigateur), m_pageLogo(std::move(pageLogo)), m_signaux(signaux) {}

AffichageX11::~AffichageX11() = default;

bool AffichageX11::verifieResolution() {
    QString erreur;
    const std::optional<EtatSortie> etat = m_randr.lit(erreur);
    if (!etat) {
        signale(QStringLiteral("the display mode cannot be known (%1): nothing is switched").arg(erreur));
        return true;
    }
    m_origine = etat;
    const ChoixMode choix = choisitMode(etat->mode, etat->modes);
    switch (choix.decision) {
    case Decision::RienADemander:
        return true;
    case Decision::Impossible:
        signale(QStringLiteral("the screen is %1 and its output has no %2 mode: nothing is switched")
                    .arg(taille(etat->mode.largeur, etat->mode.hauteur), taille(LargeurJeu, HauteurJeu)));
        return true;
    case Decision::Demander:
        break;
    }
    if (!attendAccord()) return false;
    ChangeRes(LargeurJeu, HauteurJeu, etat->couleurs, etat->mode.frequence);
    return true;
}

bool AffichageX11::attendAccord() {
    if (!m_dialogue) {
        m_dialogue = std::make_unique<AfficheForm>(m_navigateur, m_pageLogo);
        m_dialogue->Form_Load();
    }
    AfficheForm& dialogue = *m_dialogue;

    // An event loop that sleeps until something happens: the main window's
    // timers and the dialog's own handlers run meanwhile. It ends when the
    // dialog is answered; a signal meanwhile is a refusal, and so is another
    // program destroying the dialog.
    QEventLoop attente;
    QObject::connect(&dialogue, &QDialog::finished, &attente, &QEventLoop::exit);
    std::optional<SurveillantSignaux::Detour> detour;
    if (m_signaux) detour.emplace(*m_signaux, [&dialogue] { dialogue.reject(); });
    const SurveillantFenetre destruction(dialogue, [&dialogue] { dialogue.reject(); });
    videTitre(dialogue);
    dialogue.montre();
    const int reponse = attente.exec();
    dialogue.hide(); // already hidden, unless the whole program is quitting
    return reponse == QDialog::Accepted;
}

bool AffichageX11::ChangeRes(std::int64_t largeur, std::int64_t hauteur, std::int64_t couleurs,
                             std::int64_t frequence) {
    if (largeur == 0 && hauteur == 0 && couleurs == 0 && frequence == 0) return true;
    QString erreur;
    const std::optional<EtatSortie> etat = m_randr.lit(erreur);
    if (!etat) {
        signale(QStringLiteral("the display mode cannot be switched: %1").arg(erreur));
        return false;
    }
    if (!m_origine) m_origine = etat;
    if (couleurs != 0 && couleurs != etat->couleurs) {
        signale(QStringLiteral("a colour depth of %1 bits cannot be set on X11: the display stays at %2")
                    .arg(couleurs)
                    .arg(etat->couleurs));
        return false;
    }
    // A value not given keeps the one in force.
    if (largeur == 0) largeur = etat->mode.largeur;
    if (hauteur == 0) hauteur = etat->mode.hauteur;
    if (frequence == 0) frequence = etat->mode.frequence;
    const std::optional<ModeVideo> mode = modeLePlusProche(etat->modes, largeur, hauteur, frequence);
    if (!mode) {
        signale(QStringLiteral("the screen's output has no %1 mode: the display stays at %2")
                    .arg(taille(largeur, hauteur), taille(etat->mode.largeur, etat->mode.hauteur)));
        return false;
    }
    if (mode->id == etat->mode.id) return true;
    if (!m_randr.appliqueMode(*etat, *mode, erreur)) {
        // Not tried again: the game goes on, and there is nothing to restore.
        signale(QStringLiteral("the switch to %1 failed (%2): the game goes on at %3")
                    .arg(taille(mode->largeur, mode->hauteur), erreur,
                         taille(etat->mode.largeur, etat->mode.hauteur)));
        return false;
    }
    MemoriseRes(*mode);
    return true;
}

void AffichageX11::MemoriseRes(const ModeVideo& mode) {
    m_actuel = mode;
}

void AffichageX11::restitueResolution() {
    if (!m_actuel || !m_origine) return; // this run switched nothing, or it was put back
    m_actuel.reset();
    QString erreur;
    if (!m_randr.restitue(*m_origine, erreur))
        signale(QStringLiteral("the display mode found at start-up could not be put back: %1").arg(erreur));
}

std::unique_ptr<ModeAffichage> modeAffichagePour(Navigateur& navigateur, const QUrl& pageLogo,
                                                 SurveillantSignaux* signaux) {
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme != QLatin1String("xcb")) return std::make_unique<AffichageInconnu>(plateforme);
    return std::make_unique<AffichageX11>(nomAffichageQt(), navigateur, pageLogo, signaux);
}

} // namespace korvand
