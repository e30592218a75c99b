/*
 * Keeps one widget in step with its control and draws it. synchronise reads the control's change
 * flags, applies geometry, visibility, mouse transparency, cursor and font, then clears the flags
 * and schedules a repaint. paintEvent chooses a drawing by the control's genre, using the relief,
 * picture and text helpers, the last of which may tighten or shrink wrapped captions to fit. Mouse
 * events and the deal control's keys go to the control's handlers only through the window's
 * appelle.
 */
#include "window/VueControle.h"

#include "assets/Images.h"
#include "assets/Peintre.h"
#include "window/FenetrePoker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace korvand {

namespace {

// Mixes each channel linearly, with t = 0 giving a and t = 1 giving b: a red channel of 0.5 mixed
// toward white at t = 0.55 becomes 0.5 + 0.5 × 0.55 = 0.775. The result is always opaque.
QColor melange(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The card pointer uses its image, with the hot spot at (4, 2), only when the control asks for the
// icon; otherwise it falls back to the arrow, as any unlisted pointer does.
QCursor curseur(const Controle& c) {
    switch (c.pointer()) {
    case pointeurs::FlecheHaut:
        return Qt::UpArrowCursor;
    case pointeurs::Interdit:
        return Qt::ForbiddenCursor;
    case pointeurs::Cartes:
        if (c.iconePointeur()) return QCursor(assets::image(images::PointeurCartes), 4, 2);
        return Qt::ArrowCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QString texteAffiche(const QString& caption) {
    // A carriage return is the line break of the game's texts.
    return QString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The closest a wrapped text's lines may stand, as a share of the font's
// own line spacing, before the font itself gets smaller.
constexpr double SerrageMaximum = 0.85;
// Once the font is this small, the loop in dessineTexte draws the text even if it still does not
// fit.
constexpr int PlusPetitePolice = 8; // px

// Draws a caption wrapped within r. A caption whose lines would not fit at
// the font's own line spacing, and so would be cut at the edges, has its
// lines laid out closer, down to SerrageMaximum of that spacing, then in a
// smaller font; so has a word wider than r. Every line shows whole, its ink
// inside r.
void dessineTexte(QPainter& p, const QRect& r, int drapeaux, const QString& texte) {
    // Fast path: if the text wraps within r at the font's natural spacing, Qt draws it as it is.
    const QRect naturel = p.fontMetrics().boundingRect(r, drapeaux, texte);
    if (naturel.height() <= r.height() && naturel.width() <= r.width()) {
        p.drawText(r, drapeaux, texte);
        return;
    }
    QString lignes = texte;
    // The layout breaks lines only at QChar::LineSeparator, so explicit breaks are converted
    // first.
    lignes.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QRect cadre = r.adjusted(0, 1, 0, -1); // a pixel of room above and below the ink
    QFont police = p.font();
    for (;;) {
        // Each pass lays the text out again with the current font and counts its lines in n.
        QTextLayout mise(lignes, police, p.device());
        QTextOption option(Qt::Alignment(drapeaux & Qt::AlignHorizontal_Mask));
        option.setWrapMode(QTextOption::WordWrap);
        mise.setTextOption(option);
        mise.beginLayout();
        int n = 0;
        bool tropLarge = false; // a word longer than the line
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine(), ++n) {
            l.setLineWidth(r.width());
            // A line wider than r can only come from a word that cannot be broken; that forces a
            // smaller font whatever the spacing.
            tropLarge = tropLarge || l.naturalTextWidth() > r.width();
        }
        mise.endLayout();
        // From the first line's highest ink to the last line's lowest.
        const QFontMetricsF fm(police, p.device());
        // The ink is measured on the whole text, not per line. haut is negative because it lies
        // above the baseline, and it is at least the cap height. bas is the ink below the
        // baseline, never less than zero.
        const QRectF encre = fm.tightBoundingRect(texte);
        const double haut = std::min(encre.top(), -fm.capHeight());
        const double bas = std::max(encre.bottom(), 0.0);
        // This is the room left for the steps between the first and last baselines. For example, a
        // cadre 40 high, with haut −10 and bas 3, leaves 27. With n = 3, pas = min(lineSpacing,
        // 13.5). At a spacing of 15 that gives 13.5, which is at least 0.85 × 15 = 12.75, so the
        // text fits.
        const double place = cadre.height() - bas + haut;
        const double pas = n > 1 ? std::min(fm.lineSpacing(), place / (n - 1)) : fm.lineSpacing();
        const bool tient = !tropLarge && pas >= SerrageMaximum * fm.lineSpacing();
        if (tient || police.pixelSize() <= PlusPetitePolice) {
            // hauteur is the total ink height. ligne0 puts the top ink on the top of cadre, or
            // centres the whole block when AlignVCenter is set.
            const double hauteur = pas * (n - 1) + bas - haut;
            double ligne0 = cadre.top() - haut; // the first baseline
            if (drapeaux & Qt::AlignVCenter) ligne0 += (cadre.height() - hauteur) / 2;
            for (int i = 0; i < n; ++i) {
                QTextLine l = mise.lineAt(i);
                // setPosition takes the top of the line, so the ascent is subtracted to put
                // baseline i at ligne0 + i × pas.
                l.setPosition(QPointF(0, ligne0 + i * pas - l.ascent()));
            }
            // Lines were laid out from x = 0 at r's width, so only the horizontal offset is added;
            // the y positions are already absolute.
            mise.draw(&p, QPointF(r.left(), 0));
            return;
        }
        police.setPixelSize(police.pixelSize() - 1);
    }
}

} // namespace

// Mouse tracking lets moves with no button held reach onMouseMove. A line never takes the mouse,
// and the first synchronise applies whatever the control already holds.
VueControle::VueControle(Controle& controle, FenetrePoker& fenetre, QWidget* parent)
    : QWidget(parent), m_c(controle), m_f(fenetre) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (m_c.genre() == Genre::Ligne) setAttribute(Qt::WA_TransparentForMouseEvents);
    synchronise();
}

bool VueControle::estGraphique() const {
    switch (m_c.genre()) {
    case Genre::Etiquette:
    case Genre::Image:
    case Genre::Ligne:
        return true;
    default:
        return false;
    }
}

// For a line from x1 = 100 to x2 = 60 with a pen 3 wide, the margin is 3/2 + 1 = 2 and the widget
// spans x 58 to 102. The min/max order allows negative offsets.
void VueControle::placeGeometrie() {
    if (m_c.genre() == Genre::Ligne) {
        // A line keeps its first point as left/top and the offset to the
        // second as width/height; the widget covers it with its pen.
        const int x1 = enPixels(m_c.left()), y1 = enPixels(m_c.top());
        const int x2 = enPixels(m_c.left() + m_c.width()), y2 = enPixels(m_c.top() + m_c.height());
        const int marge = m_c.epaisseurTrait() / 2 + 1;
        setGeometry(
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                .adjusted(-marge, -marge, marge, marge));
        return;
    }
    // A negative width or height is clamped to an empty widget.
    setGeometry(enPixels(m_c.left()), enPixels(m_c.top()), std::max(0, enPixels(m_c.width())),
                std::max(0, enPixels(m_c.height())));
}

// Nothing is done when no flag is set. Geometry is applied before visibility. Clearing the flags
// last stops the next call from applying them again. update() also covers changes that have no
// branch here, such as caption or colours, which paintEvent reads directly.
void VueControle::synchronise() {
    const std::uint32_t ch = m_c.changements();
    if (ch == 0) return;
    if (ch & Controle::Geometrie) placeGeometrie();
    if (ch & Controle::Visibilite) {
        // A control that goes out of sight gives up the keyboard focus: with
        // the help panel open the hidden deal button no longer hears Space.
        if (!m_c.visible() && (hasFocus() || isAncestorOf(QApplication::focusWidget()))) m_f.setFocus();
        setVisible(m_c.visible());
        // Mouse transparency is recomputed only with the visibility flag. A disabled control, or a
        // line, lets the mouse through to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents, !m_c.enabled() || m_c.genre() == Genre::Ligne);
    }
    if (ch & Controle::Pointeur) setCursor(curseur(m_c));
    if (ch & Controle::Fonte) setFont(policePour(m_c.police()));
    m_c.effaceChangements();
    update();
}

// The light and dark edges are derived from the back colour unless it is nearly black. A sunken
// relief swaps them so the light falls bottom-right. Frame i is inset by i pixels, plus one on the
// right and bottom because a QRect's bottom-right is inclusive: a width of 2 draws two nested
// frames.
void VueControle::peintRelief(QPainter& p, const QRect& r, int largeur, bool enfonce) const {
    const QColor fond = versQColor(m_c.backColor());
    QColor clair = melange(fond, Qt::white, 0.55);
    QColor sombre = melange(fond, Qt::black, 0.6);
    if (fond.lightness() < 40) { // on a black panel the frame stays discreet
        clair = QColor(0x6A, 0x6A, 0x6A);
        sombre = QColor(0x20, 0x20, 0x20);
    }
    if (enfonce) std::swap(clair, sombre);
    for (int i = 0; i < largeur; ++i)
        cadreRelief(p, r.adjusted(i, i, -i - 1, -i - 1), clair, sombre);
}

// The bottom and right edges are drawn second, so the bottom-left and top-right corner pixels take
// basDroite.
void cadreRelief(QPainter& p, const QRect& b, const QColor& hautGauche, const QColor& basDroite) {
    p.setPen(hautGauche);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(basDroite);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
}

// The size is taken in device-independent pixels. A picture is only ever scaled down, and only
// when the control asks for it: a 200×100 picture in a 100×100 rect becomes 100×50, centred at
// offset (0, 25).
void VueControle::peintImage(QPainter& p, const QRect& r, bool centree) const {
    if (m_c.picture() == images::Aucune) return;
    const QPixmap& px = assets::image(m_c.picture());
    if (px.isNull()) return;
    QSize taille = px.size() / px.devicePixelRatio();
    if (m_c.ajustePicture() && (taille.width() > r.width() || taille.height() > r.height()))
        taille.scale(r.size(), Qt::KeepAspectRatio);
    if (taille.isEmpty()) return;
    const QPoint coin =
        centree ? r.topLeft() + QPoint((r.width() - taille.width()) / 2, (r.height() - taille.height()) / 2)
                : r.topLeft();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(coin, taille), px);
}

void VueControle::peintTexte(QPainter& p, const QRect& r) const {
    if (m_c.caption().isEmpty()) return;
    p.setFont(font());
    // A label hangs from the top with its own horizontal alignment; every other genre centres its
    // text both ways.
    int drapeaux = Qt::TextWordWrap;
    if (m_c.genre() == Genre::Etiquette) {
        drapeaux |= Qt::AlignTop;
        switch (m_c.alignement()) {
        case Alignement::Gauche:
            drapeaux |= Qt::AlignLeft;
            break;
        case Alignement::Centre:
            drapeaux |= Qt::AlignHCenter;
            break;
        case Alignement::Droite:
            drapeaux |= Qt::AlignRight;
            break;
        }
    } else {
        drapeaux |= Qt::AlignCenter;
    }
    const QString texte = texteAffiche(m_c.caption());
    const QColor couleur = versQColor(m_c.foreColor());
    if (m_c.picture() != images::Aucune && m_c.genre() == Genre::Bouton3D) {
        // A caption over a picture keeps a halo so it stays readable: a
        // light one round dark text (the music button's number over its
        // notes), a dark one round light text.
        p.setPen(couleur.lightness() < 128 ? QColor(255, 255, 255, 210) : QColor(0, 0, 0, 170));
        for (const QPoint d : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
            dessineTexte(p, r.translated(d), drapeaux, texte);
    }
    p.setPen(couleur);
    dessineTexte(p, r, drapeaux, texte);
}

// A bevel is capped at 7 pixels. A bevel of 0 draws a 2-pixel frame only when sunken. The inside
// shifts one pixel down-right while pressed, so picture and text appear to sink. A fitted picture
// uses the inside; any other uses the whole rect.
void VueControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    switch (m_c.genre()) {
    case Genre::Panneau3D:
    case Genre::Bouton3D: {
        p.fillRect(r, versQColor(m_c.backColor()));
        const bool enfonce = m_enfonce || (m_c.bevel() == 0 && m_c.reliefEnfonce());
        const int largeur = m_c.bevel() > 0 ? std::min(m_c.bevel(), 7) : (enfonce ? 2 : 0);
        peintRelief(p, r, largeur, enfonce);
        const QRect interieur =
            r.adjusted(largeur, largeur, -largeur, -largeur).translated(enfonce ? 1 : 0, enfonce ? 1 : 0);
        peintImage(p, m_c.ajustePicture() ? interieur : r.translated(enfonce ? 1 : 0, enfonce ? 1 : 0), true);
        peintTexte(p, interieur);
        break;
    }
    case Genre::Etiquette: {
        if (!m_c.transparent()) p.fillRect(r, versQColor(m_c.backColor()));
        if (m_c.border()) {
            p.setPen(QColor(0x5A, 0x5A, 0x5A));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        // A bordered label keeps 2 pixels clear at left and right; every label starts 1 pixel
        // down.
        peintTexte(p, r.adjusted(m_c.border() ? 2 : 0, 1, m_c.border() ? -2 : 0, 0));
        break;
    }
    case Genre::Image:
        peintImage(p, r, false);
        break;
    case Genre::Temoin:
        p.fillRect(r, versQColor(m_c.backColor()));
        break;
    case Genre::BoitePhoto:
    case Genre::PanneauWeb:
        p.fillRect(r, versQColor(m_c.backColor()));
        if (m_c.border()) peintRelief(p, r, 2, true);
        break;
    case Genre::BoutonPoussoir: {
        QStyleOptionButton option;
        option.initFrom(this);
        option.text = m_c.caption();
        if (m_enfonce) option.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        break;
    }
    case Genre::Ligne: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(versQColor(m_c.foreColor()), m_c.epaisseurTrait(), Qt::SolidLine, Qt::FlatCap));
        // The end points are in the container's coordinates, as in placeGeometrie, so the widget's
        // position is subtracted.
        const QPoint origine = pos();
        const QPoint a(enPixels(m_c.left()), enPixels(m_c.top()));
        const QPoint b(enPixels(m_c.left() + m_c.width()), enPixels(m_c.top() + m_c.height()));
        p.drawLine(a - origine, b - origine);
        break;
    }
    case Genre::Fenetre:
        break;
    }
}

// Accepting keeps the event from reaching the parent; the handler runs through the window's
// appelle.
void VueControle::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    m_f.appelle(m_c.onMouseMove);
}

// Only a left press on a button draws it sunken, but onMouseDown runs for any button.
void VueControle::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton &&
        (m_c.genre() == Genre::Bouton3D || m_c.genre() == Genre::BoutonPoussoir)) {
        m_enfonce = true;
        update();
    }
    m_f.appelle(m_c.onMouseDown);
}

void VueControle::mouseDoubleClickEvent(QMouseEvent* e) {
    // A quick second click is a click like the first.
    mousePressEvent(e);
}

void VueControle::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const bool etaitEnfonce = m_enfonce;
    m_enfonce = false;
    if (etaitEnfonce) update();
    m_f.appelle(m_c.onMouseUp);
    // onMouseUp always runs. onClick runs only for a left release inside the widget, so dragging
    // off before releasing cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_f.appelle(m_c.onClick);
}

void VueControle::keyPressEvent(QKeyEvent* e) {
    // Only the deal control handles keys; any other passes them to QWidget. The key code includes
    // the modifiers, and auto-repeat is passed along.
    if (&m_c != &m_f.jeu().Tirage) return QWidget::keyPressEvent(e);
    e->accept();
    const int code = codeTouche(e->key(), e->modifiers());
    m_f.appelle([this, code, repetition = e->isAutoRepeat()] { m_f.jeu().Tirage_KeyDown(code, repetition); });
}

void VueControle::keyReleaseEvent(QKeyEvent* e) {
    if (&m_c != &m_f.jeu().Tirage) return QWidget::keyReleaseEvent(e);
    e->accept();
    const int code = codeTouche(e->key(), e->modifiers());
    m_f.appelle([this, code, repetition = e->isAutoRepeat()] { m_f.jeu().Tirage_KeyUp(code, repetition); });
}

} // namespace korvand
