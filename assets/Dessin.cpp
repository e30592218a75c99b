// Shared tools of the painters: canvases, suit shapes, fitted text, lattice.
#include "assets/Dessin.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace korvand::assets::dessin {

QImage toile(QSize taille, QColor fond) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    return image;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

// Each suit is drawn in a box one unit high, centred on the origin.
QPainterPath coeur() {
    QPainterPath c;
    c.moveTo(0, 0.5);
    c.cubicTo(-0.1, 0.34, -0.52, 0.12, -0.52, -0.17);
    c.cubicTo(-0.52, -0.39, -0.38, -0.5, -0.26, -0.5);
    c.cubicTo(-0.12, -0.5, -0.03, -0.42, 0, -0.3);
    c.cubicTo(0.03, -0.42, 0.12, -0.5, 0.26, -0.5);
    c.cubicTo(0.38, -0.5, 0.52, -0.39, 0.52, -0.17);
    c.cubicTo(0.52, 0.12, 0.1, 0.34, 0, 0.5);
    c.closeSubpath();
    return c;
}

QPainterPath carreau() {
    QPainterPath c;
    c.moveTo(0, -0.5);
    c.quadTo(0.16, -0.23, 0.38, 0);
    c.quadTo(0.16, 0.23, 0, 0.5);
    c.quadTo(-0.16, 0.23, -0.38, 0);
    c.quadTo(-0.16, -0.23, 0, -0.5);
    c.closeSubpath();
    return c;
}

// The flared foot shared by spades and clubs.
void ajoutePied(QPainterPath& c, qreal haut) {
    c.moveTo(0.035, haut);
    c.cubicTo(0.05, 0.36, 0.12, 0.46, 0.22, 0.5);
    c.lineTo(-0.22, 0.5);
    c.cubicTo(-0.12, 0.46, -0.05, 0.36, -0.035, haut);
    c.closeSubpath();
}

QPainterPath pique() {
    QPainterPath c;
    c.moveTo(0, -0.5);
    c.cubicTo(0.08, -0.36, 0.46, -0.18, 0.46, 0.1);
    c.cubicTo(0.46, 0.27, 0.34, 0.36, 0.23, 0.36);
    c.cubicTo(0.12, 0.36, 0.05, 0.3, 0.02, 0.24);
    c.lineTo(-0.02, 0.24);
    c.cubicTo(-0.05, 0.3, -0.12, 0.36, -0.23, 0.36);
    c.cubicTo(-0.34, 0.36, -0.46, 0.27, -0.46, 0.1);
    c.cubicTo(-0.46, -0.18, -0.08, -0.36, 0, -0.5);
    c.closeSubpath();
    ajoutePied(c, 0.2);
    return c;
}

QPainterPath trefle() {
    QPainterPath c;
    const qreal r = 0.235;
    c.addEllipse(QPointF(0, -0.5 + r), r, r);
    c.addEllipse(QPointF(-0.5 + r, 0.1), r, r);
    c.addEllipse(QPointF(0.5 - r, 0.1), r, r);
    QPainterPath coeurDuTrefle;
    coeurDuTrefle.addPolygon(QPolygonF{{0, -0.2}, {0.2, 0.05}, {0, 0.22}, {-0.2, 0.05}});
    coeurDuTrefle.closeSubpath();
    c.addPath(coeurDuTrefle);
    ajoutePied(c, 0.1);
    return c;
}

// Spades and clubs are unions of shapes; the union turns curves into
// straight segments, so it is done a hundred times larger than drawn.
QPainterPath fondu(QPainterPath (*forme)()) {
    const QPainterPath grand = QTransform::fromScale(100, 100).map(forme());
    QPainterPath c = grand;
    c.setFillRule(Qt::WindingFill);
    return QTransform::fromScale(0.01, 0.01).map(c.simplified());
}

} // namespace

QPainterPath cheminEnseigne(int enseigne) {
    static const QPainterPath chemins[4] = {fondu(trefle), carreau(), coeur(), fondu(pique)};
    return chemins[std::clamp(enseigne, 0, 3)];
}

void peintEnseigne(QPainter& p, int enseigne, QPointF centre, qreal hauteur, bool renverse) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (renverse) t.rotate(180);
    t.scale(hauteur, hauteur);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(encreEnseigne(enseigne));
    p.drawPath(t.map(cheminEnseigne(enseigne)));
    p.restore();
}

QFont policeSans(qreal pixels, bool gras) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont policeSerif(qreal pixels, bool gras) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Height of the capital letters of a font, measured on its outline.
qreal hauteurCapitales(const QFont& police) {
    QPainterPath h;
    h.addText(0, 0, police, QStringLiteral("H"));
    return h.boundingRect().height();
}

QPainterPath texteAjuste(const QString& texte, const QFont& police, qreal hauteurCap, QPointF base,
                         qreal largeurMax, bool centre) {
    QPainterPath brut;
    brut.addText(0, 0, police, texte);
    const QRectF encre = brut.boundingRect();
    const qreal echelle = hauteurCap / hauteurCapitales(police);
    const qreal largeur = encre.width() * echelle;
    const qreal serre = largeur > largeurMax ? largeurMax / largeur : 1.0;
    QTransform t;
    const qreal x0 = centre ? base.x() - largeur * serre / 2 : base.x();
    t.translate(x0, base.y());
    t.scale(echelle * serre, echelle);
    t.translate(-encre.left(), 0);
    return t.map(brut);
}

} // namespace

QPainterPath texteCap(const QString& texte, const QFont& police, qreal hauteurCap, QPointF base,
                      qreal largeurMax) {
    return texteAjuste(texte, police, hauteurCap, base, largeurMax, true);
}

QPainterPath texteCapGauche(const QString& texte, const QFont& police, qreal hauteurCap, QPointF base,
                            qreal largeurMax) {
    return texteAjuste(texte, police, hauteurCap, base, largeurMax, false);
}

namespace {

// The blue and teal lattice of the card backs, filling a shape; the pattern
// is anchored on `centre` so that every back shows the same weave.
void peintTreillis(QPainter& p, const QPainterPath& forme, QPointF centre, qreal pas) {
    const QColor fond(18, 46, 122);
    const QColor sarcelle(40, 178, 176);
    const QColor bleuClair(86, 140, 226);
    p.save();
    p.setClipPath(forme, Qt::IntersectClip);
    p.fillPath(forme, fond);
    const QRectF b = forme.boundingRect().adjusted(-pas, -pas, pas, pas);
    const qreal etendue = b.width() + b.height();
    // Both diagonals, the strong teal ones on the pattern's grid, the thin
    // light blue ones half a step away.
    auto diagonales = [&](qreal decalage, const QPen& stylo) {
        p.setPen(stylo);
        const int n = static_cast<int>(std::ceil(etendue / pas)) + 2;
        for (int i = -n; i <= n; ++i) {
            const qreal c = i * pas + decalage;
            // x - y = c through the centre, and x + y = c.
            p.drawLine(QPointF(centre.x() + c - etendue, centre.y() - etendue),
                       QPointF(centre.x() + c + etendue, centre.y() + etendue));
            p.drawLine(QPointF(centre.x() + c - etendue, centre.y() + etendue),
                       QPointF(centre.x() + c + etendue, centre.y() - etendue));
        }
    };
    diagonales(pas / 2, QPen(bleuClair, std::max(0.5, pas * 0.06)));
    diagonales(0, QPen(sarcelle, std::max(0.8, pas * 0.12)));
    // A small light knot where the teal threads cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 236, 228));
    const int n = static_cast<int>(std::ceil(etendue / pas)) + 1;
    const qreal r = std::max(0.5, pas * 0.1);
    for (int i = -n; i <= n; ++i) {
        for (int j = -n; j <= n; ++j) {
            // Crossings of the teal lines: x - y and x + y both multiples of pas.
            const qreal u = i * pas, v = j * pas;
            const QPointF q(centre.x() + (u + v) / 2, centre.y() + (v - u) / 2);
            if (!b.contains(q)) continue;
            p.drawEllipse(q, r, r);
        }
    }
    p.restore();
}

} // namespace

void peintDos(QPainter& p, const QRectF& carte, qreal rayon, qreal marge, qreal pas) {
    p.save();
    QPainterPath contour;
    contour.addRoundedRect(carte, rayon, rayon);
    p.fillPath(contour, Qt::white);
    const QRectF dedans = carte.adjusted(marge, marge, -marge, -marge);
    QPainterPath champ;
    const qreal r = std::max(1.0, rayon - marge * 0.6);
    champ.addRoundedRect(dedans, r, r);
    peintTreillis(p, champ, carte.center(), pas);
    p.setBrush(Qt::NoBrush);
    if (marge >= 4) {
        // A fine teal frame inside the field, as printed on real backs.
        p.setPen(QPen(QColor(120, 220, 214), 1.0));
        const qreal e = marge * 0.55;
        p.drawRoundedRect(dedans.adjusted(e, e, -e, -e), std::max(1.0, r - e * 0.5),
                          std::max(1.0, r - e * 0.5));
    }
    p.setPen(QPen(QColor(12, 30, 84), std::max(0.6, marge * 0.22)));
    p.drawPath(champ);
    p.setPen(QPen(QColor(120, 120, 128), 1.0));
    p.drawPath(contour);
    p.restore();
}

} // namespace korvand::assets::dessin
