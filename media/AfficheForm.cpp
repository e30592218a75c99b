/*
 * Builds the consent dialog and runs its logo pane and buttons. Every size comes from a twip place
 * turned into pixels: the 4800 x 2085 client area gives 320 x 139 pixels. The logo pane exists
 * twice, as a model control (`LogoWeb` inside `LogoFondPic`) and as a black host widget inside a
 * black frame widget. `vue` links the two, so the web backend that `Form_Load` calls through the
 * navigator can find the host. `montre` then centres and shows the dialog, and the two buttons end
 * it through accept or reject.
 */
#include "media/AfficheForm.h"

#include "assets/Images.h"
#include "assets/Peintre.h"
#include "window/FenetrePoker.h"
#include "window/Services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace korvand {

namespace {

// The layout, in twips (15 to the pixel): x, y, width, height.
struct Place {
    double x, y, largeur, hauteur;
    QRect enPixels() const {
        return {korvand::enPixels(x), korvand::enPixels(y), korvand::enPixels(largeur),
                korvand::enPixels(hauteur)};
    }
};
constexpr double LargeurClient = 4800;
constexpr double HauteurClient = 2085;
constexpr Place PlaceLogoFondPic{915, 180, 3000, 570};
constexpr Place PlaceLogoWeb{0, 0, 3390, 900};
constexpr Place PlaceLabel1{120, 840, 4590, 255};
constexpr Place PlaceLabel2{120, 1080, 4590, 255};
constexpr Place PlaceOkNonCmd{240, 1440, 2100, 495};
constexpr Place PlaceOkOuiCmd{2475, 1440, 2100, 495};

const QColor FaceNon(255, 192, 192);
const QColor FaceOui(192, 255, 192);

const Police PoliceDialogue{QStringLiteral("MS Sans Serif"), 8.25, false};
const Police PoliceEtiquettes{QStringLiteral("MS Sans Serif"), 8.25, true};

QWidget* fondNoir(QWidget* parent, const Place& place) {
    auto* w = new QWidget(parent);
    w->setGeometry(place.enPixels());
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    return w;
}

QLabel* etiquette(QWidget* parent, const Place& place, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place.enPixels());
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(policePour(PoliceEtiquettes));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

// A push button drawn flat in its face colour, with a raised edge (sunken
// while pressed) and a dotted frame around its text when it has the focus.
class BoutonFace : public QPushButton {
public:
    BoutonFace(const QString& texte, const QColor& face, QWidget* parent)
        : QPushButton(texte, parent), m_face(face) {
        setAutoDefault(true); // Enter presses the button that has the focus
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, m_face);
        const bool enfonce = isDown();
        // Pressing swaps the light and dark edges and makes the outer edge black all round, so the
        // button looks sunken.
        const QColor clair = enfonce ? QColor(128, 128, 128) : Qt::white;
        const QColor sombre = enfonce ? Qt::white : QColor(128, 128, 128);
        cadreRelief(p, r, enfonce ? Qt::black : clair, Qt::black);
        cadreRelief(p, r.adjusted(1, 1, -1, -1), clair, sombre);
        // The text moves one pixel right and down while pressed, which follows the sunken edge.
        const QRect texte = r.adjusted(4, 4, -4, -4).translated(enfonce ? 1 : 0, enfonce ? 1 : 0);
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(texte, Qt::AlignCenter, text());
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // The frame is trimmed by one pixel on the right and bottom, because a one-pixel
            // outline of a QRect reaches one pixel past its width and height.
            p.drawRect(texte.adjusted(0, 0, -1, -1));
        }
    }

private:
    QColor m_face;
};

QPushButton* bouton(QWidget* parent, const Place& place, const QString& texte, const QColor& face) {
    auto* b = new BoutonFace(texte, face, parent);
    b->setGeometry(place.enPixels());
    return b;
}

} // namespace

AfficheForm::AfficheForm(Navigateur& navigateur, QUrl pageLogo)
    : m_navigateur(navigateur), m_pageLogo(std::move(pageLogo)) {
    setObjectName(QStringLiteral("AfficheForm"));
    setWindowTitle(QString());
    setFixedSize(enPixels(LargeurClient), enPixels(HauteurClient));
    setFont(policePour(PoliceDialogue));

    // The model controls are defined first, and the host widgets take their object names from
    // them. `LogoWeb` gets `LogoFondPic` as parent, which mirrors the widget nesting below.
    LogoFondPic.definit(Genre::BoitePhoto, QStringLiteral("LogoFondPic"), -1, nullptr);
    LogoFondPic.setGeometrie(PlaceLogoFondPic.x, PlaceLogoFondPic.y, PlaceLogoFondPic.largeur,
                             PlaceLogoFondPic.hauteur);
    LogoWeb.definit(Genre::PanneauWeb, QStringLiteral("LogoWeb"), -1, &LogoFondPic);
    LogoWeb.setGeometrie(PlaceLogoWeb.x, PlaceLogoWeb.y, PlaceLogoWeb.largeur, PlaceLogoWeb.hauteur);
    m_logoFond = fondNoir(this, PlaceLogoFondPic);
    m_logoFond->setObjectName(LogoFondPic.nom());
    m_logoWeb = fondNoir(m_logoFond, PlaceLogoWeb); // larger than its frame, which clips it
    m_logoWeb->setObjectName(LogoWeb.nom());

    Label1 = etiquette(this, PlaceLabel1, QStringLiteral("La résolution doit être changée en 1024 X 768"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = etiquette(this, PlaceLabel2, QStringLiteral("Elle sera restituée en sortant du programme"));
    Label2->setObjectName(QStringLiteral("Label2"));

    OkNonCmd = bouton(this, PlaceOkNonCmd, QStringLiteral("Je ne suis pas d'accord"), FaceNon);
    OkNonCmd->setObjectName(QStringLiteral("OkNonCmd"));
    OkOuiCmd = bouton(this, PlaceOkOuiCmd, QStringLiteral("Je suis d'accord"), FaceOui);
    OkOuiCmd->setObjectName(QStringLiteral("OkOuiCmd"));
    // Only the two buttons take part in the Tab order, refusal first.
    setTabOrder(OkNonCmd, OkOuiCmd);

    // Agreement only hides the dialog; refusal is a rejection, like Escape
    // and the close box.
    connect(OkOuiCmd, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkNonCmd, &QPushButton::clicked, this, &QDialog::reject);
}

void AfficheForm::Form_Load() {
    m_navigateur.navigue(LogoWeb, m_pageLogo);
}

void AfficheForm::montre() {
    // The client area centred: a window manager's frame goes around it.
    if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        // For example, a 1024 x 600 screen at the origin places the 320 x 139 client area at x =
        // (1024 - 320) / 2 = 352 and y = (600 - 139) / 2 = 230.
        setGeometry(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2, width(),
                    height());
    }
    show();
    raise();
    activateWindow();
    // Since the buttons are auto-default, an Enter pressed right after showing presses the refusal
    // button.
    OkNonCmd->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* AfficheForm::vue(const Controle& c) const {
    // This answers only for this dialog's own two controls. Any other control gives null.
    if (&c == &LogoWeb) return m_logoWeb;
    if (&c == &LogoFondPic) return m_logoFond;
    return nullptr;
}

void AfficheForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The background image is drawn at the top-left corner over black, so black shows wherever the
    // image does not cover the area.
    p.drawPixmap(0, 0, assets::image(images::FondAccord));
}

bool AfficheForm::focusNextPrevChild(bool) {
    // The dialog's own focus child: the window need not be active yet.
    QPushButton* suivant = focusWidget() == OkNonCmd ? OkOuiCmd : OkNonCmd;
    // The base class is never called and the direction is ignored. With two buttons, the next and
    // previous buttons are the same, and focus never leaves them.
    suivant->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace korvand
