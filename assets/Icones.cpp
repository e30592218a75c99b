// Icons of the menu bar and of the small buttons, the card pointer and the
// window icon. They sit on grey buttons: transparent background, strong dark
// outlines, saturated colours.
#include "assets/Dessin.h"

#include "assets/Images.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace korvand::assets::dessin {

namespace {

// Outline ink of every icon in this file.
const QColor Encre(22, 20, 30);

// The default stroke is 1.2, heavier than on the cards, so outlines stay legible at 32 pixels.
void trace(QPainter& p, const QPainterPath& forme, const QBrush& fond, qreal trait = 1.2) {
    p.setPen(QPen(Encre, trait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fond);
    p.drawPath(forme);
}

// The ellipse is built at the origin. The transform applies rotate first, then translate, so the
// tilt (in degrees) turns the ellipse about its own centre before it is moved to c.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry, qreal angle = 0) {
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angle);
    return t.map(e);
}

QPainterPath polygone(std::initializer_list<QPointF> points) {
    QPainterPath c;
    c.addPolygon(QPolygonF(points));
    c.closeSubpath();
    return c;
}

QPainterPath rectArrondi(const QRectF& r, qreal rayon) {
    QPainterPath c;
    c.addRoundedRect(r, rayon, rayon);
    return c;
}

// The gradient is set in the painter's current coordinates, between the two given y values.
QLinearGradient vertical(qreal haut, qreal bas, const QColor& a, const QColor& b) {
    QLinearGradient g(0, haut, 0, bas);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// ----- books -----

// One book lying flat, seen from the side showing either its spine or the
// edge of its pages.
void peintLivre(QPainter& p, const QRectF& r, const QColor& couverture, bool dos) {
    // With dos true, the book shows its spine: a cover shaded from light to dark, two gold bands
    // near the ends and a pale label in the middle. Otherwise it shows the page edge, inset 1.6
    // units on the left and 0.6 on the right, under the cover.
    const QPainterPath contour = rectArrondi(r, 1.4);
    if (dos) {
        trace(p, contour, vertical(r.top(), r.bottom(), couverture.lighter(135), couverture.darker(125)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 206, 60));
        for (qreal x : {r.left() + 2.6, r.right() - 4.2})
            p.drawRect(QRectF(x, r.top() + 0.8, 1.6, r.height() - 1.6));
        p.setBrush(QColor(250, 236, 190));
        p.drawRect(QRectF(r.center().x() - 3.5, r.center().y() - 1.1, 7, 2.2));
    } else {
        trace(p, contour, couverture);
        const QRectF pages = r.adjusted(1.6, 1.5, -0.6, -1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 246, 226));
        p.drawRect(pages);
        p.setPen(QPen(QColor(170, 160, 140), 0.5));
        // Page lines are spaced every 1.1 units and stop 0.4 before the bottom. For the red book,
        // the pages run from y 17.5 to 21, which gives lines at 18.6 and 19.7 only.
        for (qreal y = pages.top() + 1.1; y < pages.bottom() - 0.4; y += 1.1)
            p.drawLine(QPointF(pages.left() + 0.4, y), QPointF(pages.right(), y));
        // The outline is drawn again last because the pages were filled over the cover's inner
        // edge.
        p.setPen(QPen(Encre, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(contour);
    }
}

QImage livres() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    // The books are painted from the bottom up, so each one overlaps the one below. The top book
    // is tilted −7° about its own centre at (16, 12.5).
    peintLivre(p, QRectF(2.5, 22.5, 27, 7), QColor(30, 80, 210), true);
    peintLivre(p, QRectF(4.5, 16, 23, 6.5), QColor(210, 30, 40), false);
    p.save();
    p.translate(16, 12.5);
    p.rotate(-7);
    peintLivre(p, QRectF(-11, -3.3, 21, 6.6), QColor(30, 160, 60), true);
    p.restore();
    // A bookmark hanging out of the red book.
    trace(p, polygone({{21, 22.2}, {23, 22.2}, {23, 26.5}, {22, 25.6}, {21, 26.5}}), QColor(250, 206, 60),
          0.8);
    return image;
}

// ----- maps -----

using Contour = std::vector<std::pair<double, double>>; // longitude, latitude

// A coastline projected into a box, keeping its proportions.
QPainterPath carte(const Contour& points, double cosLatitude, const QRectF& boite,
                   QTransform* projection = nullptr) {
    // Longitude is multiplied by the cosine of a chosen latitude to keep east-west distances in
    // proportion, and latitude is negated because screen y grows downward. With a 0.69 factor, 10°
    // of longitude spans the width of 6.9° of latitude.
    QPolygonF brut;
    for (const auto& [lon, lat] : points)
        brut << QPointF(lon * cosLatitude, -lat);
    const QRectF b = brut.boundingRect();
    // Taking the smaller of the two ratios fits the outline inside the box without distortion,
    // with the spare space on the other axis split evenly by the centring.
    const qreal echelle = std::min(boite.width() / b.width(), boite.height() / b.height());
    QTransform t;
    t.translate(boite.center().x(), boite.center().y());
    t.scale(echelle, echelle);
    t.translate(-b.center().x(), -b.center().y());
    // The composed transform applies the scale first, then t. Callers can use it to place other
    // longitude and latitude points in the same picture.
    if (projection) *projection = QTransform::fromScale(cosLatitude, -1) * t;
    QPainterPath c;
    c.addPolygon(t.map(brut));
    c.closeSubpath();
    return c;
}

const Contour EtatsUnis = {
    {-124.7, 48.4}, {-123.0, 49.0}, {-95.2, 49.0},  {-94.6, 48.7},  {-91.0, 48.2},  {-89.6, 48.0},
    {-84.5, 46.5},  {-82.4, 45.3},  {-82.4, 43.0},  {-83.1, 42.0},  {-82.5, 41.7},  {-79.0, 42.8},
    {-79.2, 43.4},  {-76.5, 43.6},  {-76.0, 44.2},  {-74.7, 45.0},  {-71.5, 45.0},  {-70.7, 45.4},
    {-69.2, 47.4},  {-68.0, 47.3},  {-67.8, 45.7},  {-67.0, 44.8},  {-68.8, 44.2},  {-70.2, 43.6},
    {-70.8, 42.7},  {-70.0, 42.0},  {-70.0, 41.7},  {-71.3, 41.5},  {-72.9, 41.2},  {-74.0, 40.6},
    {-74.0, 39.7},  {-74.9, 38.9},  {-75.3, 38.0},  {-76.0, 37.0},  {-75.5, 35.3},  {-76.5, 34.7},
    {-77.9, 33.9},  {-79.2, 33.2},  {-80.9, 32.0},  {-81.4, 30.7},  {-80.6, 28.6},  {-80.0, 26.7},
    {-80.4, 25.2},  {-81.1, 25.1},  {-81.8, 26.1},  {-82.7, 27.6},  {-82.7, 28.8},  {-83.7, 29.9},
    {-84.9, 29.7},  {-86.5, 30.4},  {-88.0, 30.7},  {-89.4, 30.2},  {-89.2, 29.1},  {-90.2, 29.1},
    {-91.3, 29.3},  {-93.8, 29.7},  {-94.8, 29.3},  {-96.5, 28.3},  {-97.4, 27.3},  {-97.2, 25.9},
    {-99.1, 26.4},  {-99.5, 27.5},  {-100.9, 29.3}, {-102.4, 29.8}, {-103.1, 29.0}, {-104.5, 29.7},
    {-106.5, 31.8}, {-108.2, 31.8}, {-108.2, 31.3}, {-111.1, 31.3}, {-114.8, 32.5}, {-114.7, 32.7},
    {-117.1, 32.5}, {-118.4, 33.8}, {-120.6, 34.6}, {-121.9, 36.6}, {-122.5, 37.8}, {-123.8, 39.8},
    {-124.4, 40.4}, {-124.2, 42.0}, {-124.5, 42.8}, {-124.0, 46.3},
};

const Contour France = {
    {2.55, 51.09}, {3.2, 50.7},    {4.1, 50.3},    {4.8, 50.15},  {5.8, 49.55},   {6.4, 49.47}, {7.0, 49.15},
    {8.2, 48.97},  {7.8, 48.5},    {7.55, 47.6},   {7.0, 47.45},  {6.15, 46.6},   {6.1, 46.15}, {6.9, 45.8},
    {7.1, 45.2},   {6.6, 45.0},    {7.0, 44.2},    {7.5, 43.78},  {7.0, 43.55},   {6.2, 43.1},  {5.3, 43.3},
    {4.6, 43.4},   {3.9, 43.5},    {3.1, 43.1},    {3.05, 42.5},  {2.5, 42.35},   {1.7, 42.5},  {0.7, 42.8},
    {-0.3, 42.8},  {-1.4, 43.05},  {-1.78, 43.36}, {-1.45, 43.8}, {-1.25, 44.6},  {-1.1, 45.6}, {-1.4, 46.2},
    {-2.2, 46.9},  {-2.2, 47.2},   {-2.6, 47.4},   {-3.5, 47.7},  {-4.4, 47.8},   {-4.6, 48.0}, {-4.8, 48.35},
    {-4.4, 48.65}, {-3.6, 48.8},   {-2.7, 48.55},  {-1.9, 48.7},  {-1.55, 48.65}, {-1.6, 49.2}, {-1.85, 49.7},
    {-1.25, 49.7}, {-1.15, 49.35}, {-0.2, 49.3},   {0.2, 49.45},  {0.6, 49.85},   {1.45, 50.1}, {1.6, 50.4},
    {1.65, 50.95},
};

QImage drapeauUS() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    // The map outline doubles as the flag's shape: everything below is clipped to it.
    const QPainterPath pays = carte(EtatsUnis, 0.78, QRectF(1.2, 6, 29.6, 20));
    const QRectF b = pays.boundingRect();
    p.save();
    p.setClipPath(pays);
    // Seven red and six white stripes over the map's height.
    const qreal bande = b.height() / 13;
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(b.left(), b.top() + i * bande, b.width(), bande + 0.05),
                   i % 2 ? QColor(255, 255, 255) : QColor(214, 24, 44));
    // The canton with its stars.
    const QRectF canton(b.left(), b.top(), b.width() * 0.46, bande * 7);
    p.fillRect(canton, QColor(22, 44, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int ligne = 0; ligne < 4; ++ligne)
        for (int col = 0; col < 5; ++col) {
            // Dots step width/5.5 apart. Even rows sit at 0.5 to 4.5 steps and odd rows at 1 to 5,
            // shifted by half a step. Rows fall at (row + 0.6)/4.3 of the height, so the last row
            // is at about 84%.
            const qreal x = canton.left() + (col + (ligne % 2 ? 1.0 : 0.5)) * canton.width() / 5.5;
            const qreal y = canton.top() + (ligne + 0.6) * canton.height() / 4.3;
            p.drawEllipse(QPointF(x, y), 0.55, 0.55);
        }
    p.restore();
    // The outline is drawn after restore so the clip does not cut half of its stroke.
    trace(p, pays, Qt::NoBrush, 1.2);
    return image;
}

QImage drapeauFR() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    QTransform projection;
    const QPainterPath pays = carte(France, 0.69, QRectF(1.5, 1.5, 27.5, 28.5), &projection);
    // The island is an ellipse of 1.3 by 2.4 tilted 12°, placed through the same projection as the
    // mainland. It is joined to the clip and outlined separately.
    QPainterPath corse = ellipse(projection.map(QPointF(9.15, -42.15)), 1.3, 2.4, 12);
    const QRectF b = pays.boundingRect();
    const QColor bleu(20, 50, 170), blanc(255, 255, 255), rouge(226, 28, 44);
    p.save();
    p.setClipPath(pays.united(corse));
    // The thirds are measured on the mainland's bounding width. Each band spans the full canvas
    // height, and the red one runs on to x + 32, so only the clip shapes the flag.
    p.fillRect(QRectF(b.left(), 0, b.width() / 3, 32), bleu);
    p.fillRect(QRectF(b.left() + b.width() / 3, 0, b.width() / 3, 32), blanc);
    p.fillRect(QRectF(b.left() + 2 * b.width() / 3, 0, 32, 32), rouge);
    p.restore();
    trace(p, pays, Qt::NoBrush, 1.2);
    trace(p, corse, Qt::NoBrush, 1.0);
    return image;
}

// ----- bulbs -----

QPainterPath verreAmpoule() {
    // The globe (radius 8.2) and the tapering neck are merged into one outline. The neck ends at y
    // 22, where the metal base (from 21.6) covers it.
    QPainterPath verre;
    verre.addEllipse(QPointF(16, 12), 8.2, 8.2);
    QPainterPath col;
    col.moveTo(10.4, 17);
    col.cubicTo(11.9, 18.8, 12.4, 19.8, 12.4, 22);
    col.lineTo(19.6, 22);
    col.cubicTo(19.6, 19.8, 20.1, 18.8, 21.6, 17);
    col.closeSubpath();
    return verre.united(col);
}

void peintCulot(QPainter& p) {
    // The horizontal gradient peaks in brightness at 40% of the base's width, giving a lit
    // cylinder.
    QLinearGradient metal(12, 0, 20, 0);
    metal.setColorAt(0, QColor(120, 124, 134));
    metal.setColorAt(0.4, QColor(236, 238, 244));
    metal.setColorAt(1, QColor(110, 114, 124));
    trace(p, rectArrondi(QRectF(12, 21.6, 8, 6.6), 1.2), metal, 1.1);
    p.setPen(QPen(QColor(70, 72, 80), 0.9));
    for (qreal y : {23.8, 26.0})
        p.drawLine(QPointF(12.4, y), QPointF(19.6, y + 0.6));
    trace(p, polygone({{13.6, 28.2}, {18.4, 28.2}, {17.2, 30.4}, {14.8, 30.4}}), QColor(50, 50, 58), 0.9);
}

QImage ampoule(bool allumee) {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    // The whole bulb, rays included, is shifted down one pixel. Every coordinate below is in this
    // shifted space.
    p.translate(0, 1);
    const QPainterPath verre = verreAmpoule();
    if (allumee) {
        // Rays all around the glass, as long as the picture allows.
        const QPointF c(16, 12);
        // Angles are in degrees, with −90 pointing straight up because y grows downward. No ray
        // lies between 20° and 160°, where the neck and base are. Each length keeps its tip inside
        // the canvas; the horizontal rays end at x 1.4 and 30.6.
        const std::pair<qreal, qreal> rayons[] = {{-180, 14.6}, {-150, 14.2}, {-120, 12.4},
                                                  {-90, 11.6},  {-60, 12.4},  {-30, 14.2},
                                                  {0, 14.6},    {160, 13.6},  {20, 13.6}};
        for (const auto& [angle, longueur] : rayons) {
            const qreal a = angle * std::numbers::pi / 180;
            const QPointF u(std::cos(a), std::sin(a));
            p.setPen(QPen(Encre, 3.2, Qt::SolidLine, Qt::RoundCap));
            // Each ray is drawn twice, first wide in ink and then narrower in yellow, which gives
            // it a dark outline. Rays start at 10.4, leaving a gap of 2.2 beyond the glass's
            // radius of 8.2.
            p.drawLine(c + u * 10.4, c + u * longueur);
            p.setPen(QPen(QColor(255, 214, 0), 1.7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + u * 10.4, c + u * longueur);
        }
        QRadialGradient g(QPointF(16, 11), 10.5);
        g.setColorAt(0, QColor(255, 255, 235));
        g.setColorAt(0.45, QColor(255, 240, 90));
        g.setColorAt(1, QColor(255, 186, 0));
        // The glass is filled after the rays so it covers their inner ends.
        trace(p, verre, g, 1.2);
    } else {
        QRadialGradient g(QPointF(13.5, 9), 12);
        g.setColorAt(0, QColor(246, 248, 250));
        g.setColorAt(0.6, QColor(196, 200, 208));
        g.setColorAt(1, QColor(150, 154, 164));
        trace(p, verre, g, 1.2);
    }
    // Filament on its two wires.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(allumee ? QColor(200, 90, 0) : QColor(90, 92, 100), 0.8));
    p.drawLine(QPointF(14, 21.5), QPointF(13.4, 13));
    p.drawLine(QPointF(18, 21.5), QPointF(18.6, 13));
    QPainterPath filament;
    filament.moveTo(13.4, 13);
    for (int i = 0; i < 4; ++i)
        filament.quadTo(QPointF(14.2 + i * 1.3, i % 2 ? 14.6 : 10.8), QPointF(14.9 + i * 1.3, 13));
    filament.lineTo(18.6, 13);
    if (allumee) {
        // When lit, a wide translucent white stroke goes under the orange filament as a glow.
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.2));
        p.drawPath(filament);
        p.setPen(QPen(QColor(255, 120, 0), 1.0));
    } else {
        p.setPen(QPen(QColor(60, 60, 68), 0.9));
    }
    p.drawPath(filament);
    // Highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, allumee ? 230 : 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(10, 6, 12, 12), 110 * 16, 55 * 16);
    // The base is painted last, over the bottom of the glass and the wire ends at y 21.5.
    peintCulot(p);
    return image;
}

// ----- worm and rabbit -----

QImage ver() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    QPainterPath dos;
    dos.moveTo(3.5, 25);
    dos.cubicTo(6, 25.5, 7, 17.5, 11.5, 17.5);
    dos.cubicTo(16, 17.5, 15.5, 26, 20, 26);
    dos.cubicTo(23.5, 26, 24, 18, 25, 14.5);
    // The stroker turns the centre line into a tube 6.2 wide with round ends. Uniting it with the
    // head and simplifying merges them into one outline, so trace draws no seam between body and
    // head.
    QPainterPathStroker epaisseur;
    epaisseur.setWidth(6.2);
    epaisseur.setCapStyle(Qt::RoundCap);
    epaisseur.setJoinStyle(Qt::RoundJoin);
    const QPainterPath corps =
        epaisseur.createStroke(dos).united(ellipse({25.4, 12.2}, 4.6, 4.4)).simplified();
    QLinearGradient g(0, 8, 0, 29);
    g.setColorAt(0, QColor(255, 176, 190));
    g.setColorAt(1, QColor(226, 86, 120));
    trace(p, corps, g, 1.2);
    // Rings of the body.
    p.save();
    p.setClipPath(corps);
    p.setPen(QPen(QColor(170, 50, 84), 0.8));
    // Each ring is a 6.8-unit segment centred on a point of the body at the given angle in
    // degrees. The clip trims it to the body's edge.
    const std::vector<std::pair<QPointF, qreal>> anneaux = {
        {{6.4, 22.6}, 60}, {{9.2, 18.6}, 80}, {{14.4, 19.6}, 110}, {{16.6, 23.8}, 120}, {{21.6, 24.4}, 60}};
    for (const auto& [c, angle] : anneaux) {
        const qreal a = angle * std::numbers::pi / 180;
        const QPointF u(std::cos(a) * 3.4, std::sin(a) * 3.4);
        p.drawLine(c - u, c + u);
    }
    p.restore();
    // Face.
    trace(p, ellipse({26.6, 11}, 1.6, 1.8), Qt::white, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Encre);
    p.drawEllipse(QPointF(27.1, 11.3), 0.8, 0.95);
    p.setPen(QPen(Encre, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc spans 200° to 310°, the lower right of its box, giving the smile.
    p.drawArc(QRectF(25.5, 12.2, 4, 2.6), 200 * 16, 110 * 16);
    return image;
}

QImage lapin() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    const QColor blanc(248, 248, 250), rose(250, 150, 170);
    // Speed lines behind.
    p.setPen(QPen(Encre, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The rabbit is painted back to front: speed lines, then the far ear and far leg in grey, the
    // hind leg, the body, the front leg, the head, and the near ear on top.
    p.drawLine(QPointF(0.8, 13), QPointF(5.6, 13));
    p.drawLine(QPointF(1.8, 17), QPointF(4.6, 17));
    p.drawLine(QPointF(0.8, 21), QPointF(5.2, 21));
    // Far ear and far leg.
    trace(p, ellipse({18.6, 6.4}, 1.9, 5.2, -62), QColor(220, 220, 226), 1.0);
    trace(p, ellipse({24, 23.6}, 3.2, 1.5, 28), QColor(220, 220, 226), 1.0);
    // Body, hind leg, front leg.
    const QPainterPath corps = ellipse({14.6, 18.6}, 8.6, 5.8, -12);
    trace(p, ellipse({9.6, 24.6}, 5.6, 2.0, 8), blanc, 1.1);
    trace(p, corps, vertical(12, 25, blanc, QColor(206, 208, 216)), 1.2);
    trace(p, ellipse({21.6, 24.2}, 3.2, 1.5, 36), blanc, 1.0);
    // Head.
    trace(p, ellipse({24.4, 13.6}, 5.2, 4.3, 10), blanc, 1.2);
    // Near ear, pink inside.
    trace(p, ellipse({19.6, 7.6}, 2.1, 6.0, -58), blanc, 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(rose);
    // The inner ear shares the outer ear's −58° tilt and sits slightly inside it.
    p.drawPath(ellipse({19.8, 7.7}, 0.9, 4.2, -58));
    // Tail.
    trace(p, ellipse({6.2, 16.4}, 2.4, 2.4), blanc, 1.0);
    // Eye, nose, whisker.
    p.setPen(Qt::NoPen);
    p.setBrush(Encre);
    p.drawEllipse(QPointF(25.6, 12.4), 1.0, 1.1);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(25.9, 12.0), 0.35, 0.35);
    trace(p, ellipse({29.4, 14.4}, 0.9, 0.8), rose, 0.6);
    p.setPen(QPen(Encre, 0.5));
    p.drawLine(QPointF(28.2, 15.6), QPointF(31.2, 16.6));
    return image;
}

// ----- door -----

QImage porte() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    // The doorway, dark inside, in its frame.
    trace(p, rectArrondi(QRectF(3.5, 2.5, 16, 27), 0), QColor(150, 92, 40), 1.2);
    trace(p, rectArrondi(QRectF(6, 5, 11, 24.5), 0), vertical(5, 29, QColor(40, 30, 36), QColor(70, 56, 60)),
          0.9);
    // The leaf, swung open on its left hinge.
    QLinearGradient bois(6, 0, 12, 0);
    bois.setColorAt(0, QColor(150, 84, 30));
    bois.setColorAt(1, QColor(214, 140, 64));
    // The leaf is hinged on x 6. Its free edge is lower and taller (y 7 to 31) than the doorway,
    // so it reads as swung toward the viewer.
    trace(p, polygone({{6, 5}, {12, 7}, {12, 31}, {6, 29.5}}), bois, 1.1);
    p.setPen(QPen(QColor(110, 60, 20), 0.7));
    p.drawLine(QPointF(7.6, 8), QPointF(10.6, 9));
    p.drawLine(QPointF(7.6, 26.8), QPointF(10.6, 27.6));
    trace(p, ellipse({10.6, 18.4}, 0.9, 1.1), QColor(250, 206, 60), 0.6);
    // The way out.
    QPainterPath fleche = polygone(
        {{13, 15.4}, {21.5, 15.4}, {21.5, 10.5}, {30.8, 18}, {21.5, 25.5}, {21.5, 20.6}, {13, 20.6}});
    trace(p, fleche, vertical(10, 26, QColor(110, 240, 110), QColor(20, 160, 40)), 1.2);
    return image;
}

// ----- explosion -----

QPainterPath etoile(QPointF c, int branches, qreal rInterieur, const std::vector<qreal>& rayons,
                    qreal phase) {
    // The star has 2·branches vertices, a step of π/branches apart. Even vertices are tips that
    // take their radius from rayons in turn, and odd vertices sit on the inner radius. With 12
    // branches and six radii, each radius is used twice around the star.
    QPolygonF pts;
    for (int i = 0; i < branches * 2; ++i) {
        const qreal a = phase + i * std::numbers::pi / branches;
        const qreal r = i % 2 ? rInterieur : rayons[static_cast<std::size_t>(i / 2) % rayons.size()];
        pts << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPainterPath e;
    e.addPolygon(pts);
    e.closeSubpath();
    return e;
}

QImage explosion() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    const QPointF c(16, 16.5);
    // Three stars are stacked from the largest to the smallest. The phases differ by 0.3 and 0.15
    // radians so their tips do not line up. A phase of −π/2 puts the first tip straight up.
    trace(p, etoile(c, 12, 8.6, {15.2, 12.6, 14.6, 11.8, 15.4, 13.0}, -std::numbers::pi / 2),
          QColor(220, 24, 20), 1.2);
    trace(p, etoile(c, 10, 6.2, {11.2, 9.2, 10.6, 8.8, 10.8}, -std::numbers::pi / 2 + 0.3),
          QColor(255, 140, 0), 0.9);
    QRadialGradient g(c, 7);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(0.5, QColor(255, 240, 80));
    g.setColorAt(1, QColor(255, 210, 20));
    trace(p, etoile(c, 8, 3.8, {7.2, 6.0}, -std::numbers::pi / 2 + 0.15), g, 0.7);
    // Flying sparks.
    for (QPointF e : {QPointF(3, 4), QPointF(29, 5), QPointF(28.5, 28.5), QPointF(4.5, 28)})
        trace(p, ellipse(e, 1.3, 1.3), QColor(255, 210, 30), 0.7);
    return image;
}

// ----- music -----

QImage musique(bool active) {
    QImage image = toile({28, 28});
    QPainter p(&image);
    prepare(p);
    // This canvas is 28 pixels square, unlike the 32 of the other icons.
    if (active) {
        // Two beamed quavers.
        const QColor bleu(24, 36, 120);
        const QLinearGradient g = vertical(2, 26, QColor(70, 90, 220), bleu);
        QPainterPath notes;
        notes.addPath(ellipse({7.6, 21.2}, 4.0, 2.9, -24));
        notes.addPath(ellipse({20.4, 18.4}, 4.0, 2.9, -24));
        notes.addRect(QRectF(9.9, 5.6, 1.9, 15));
        notes.addRect(QRectF(22.7, 2.8, 1.9, 15));
        notes.addPolygon(QPolygonF{{9.9, 5.6}, {24.6, 2.4}, {24.6, 7.0}, {9.9, 10.2}});
        // The heads, stems and beam overlap. Winding fill plus simplified merges them into one
        // shape, so a single outline goes round the whole group.
        notes.setFillRule(Qt::WindingFill);
        trace(p, notes.simplified(), g, 1.1);
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4.6, 18.8, 4.2, 3.2), 100 * 16, 70 * 16);
        p.drawArc(QRectF(17.4, 16.0, 4.2, 3.2), 100 * 16, 70 * 16);
    } else {
        // A loudspeaker, crossed out.
        QLinearGradient g(0, 4, 0, 24);
        g.setColorAt(0, QColor(236, 238, 244));
        g.setColorAt(1, QColor(140, 146, 160));
        trace(p, polygone({{3, 10}, {8, 10}, {15, 4}, {15, 24}, {8, 18}, {3, 18}}), g, 1.2);
        p.setPen(QPen(Encre, 1.0));
        p.drawLine(QPointF(8, 10), QPointF(8, 18));
        p.setPen(QPen(Encre, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(12.5, 8.5, 7, 11), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 5, 12, 18), -50 * 16, 100 * 16);
        p.setPen(QPen(Encre, 4.6, Qt::SolidLine, Qt::RoundCap));
        // The slash is drawn twice, wide in ink and then narrower in red, giving it a dark border
        // over the loudspeaker.
        p.drawLine(QPointF(3.5, 24.5), QPointF(24.5, 3.5));
        p.setPen(QPen(QColor(230, 20, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 24.5), QPointF(24.5, 3.5));
    }
    return image;
}

// ----- triangles -----

QImage triangle(QSize taille, bool versDroite) {
    QImage image = toile(taille);
    QPainter p(&image);
    prepare(p);
    const qreal h = taille.height();
    const qreal m = 2.2;
    // The triangle points left, tip at (m, h/2), with its base 1.5 pixels further in than the
    // margin. For 22 × 22, this gives a tip at (2.2, 11) and a base at x 18.3.
    QPainterPath t = polygone({{m, h / 2}, {taille.width() - m - 1.5, m}, {taille.width() - m - 1.5, h - m}});
    // This mirror maps x to width − x, so the right-pointing triangle has its tip at x 19.8 and
    // its base at 3.7.
    if (versDroite) t = QTransform(-1, 0, 0, 1, taille.width(), 0).map(t);
    QLinearGradient g(0, m, 0, h - m);
    g.setColorAt(0, QColor(255, 242, 150));
    g.setColorAt(0.5, QColor(250, 196, 30));
    g.setColorAt(1, QColor(196, 120, 0));
    trace(p, t, g, 1.3);
    // Inner bevel highlight.
    QTransform reduit;
    const QPointF c = t.boundingRect().center();
    reduit.translate(c.x(), c.y());
    reduit.scale(0.6, 0.6);
    reduit.translate(-c.x(), -c.y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The bevel is the triangle shrunk to 60% about its bounding centre. It is nudged 1.4 up and
    // 0.6 toward the tip.
    p.drawPath(reduit.map(t).translated(versDroite ? 0.6 : -0.6, -1.4));
    return image;
}

// ----- small cards in hand: pointer and window icon -----

// A tiny card of a fan: its suit in the top-left corner, the part left
// uncovered by the next card, and a larger one in the middle.
void peintMiniCarte(QPainter& p, const QRectF& r, int enseigne, qreal pip) {
    // The corner suit is 0.62 of the pip size. The large suit sits slightly right of centre at 40%
    // of the card's height.
    trace(p, rectArrondi(r, 1.3), Qt::white, 0.9);
    peintEnseigne(p, enseigne, QPointF(r.left() + 2.6, r.top() + 3.2), pip * 0.62);
    peintEnseigne(p, enseigne, QPointF(r.center().x() + 0.8, r.top() + r.height() * 0.4), pip);
}

QImage pointeurCartes() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    // Five cards fanned from a point under the tag, the middle one reaching
    // the top of the pointer.
    const QPointF pivot(16, 23.5);
    const int enseignes[5] = {Pique, Coeur, Trefle, Carreau, Pique};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        // Cards turn by −32°, −16°, 0°, 16° and 32° about the pivot. Each card spans −21 to −5
        // above it, so the middle card's top is at y 2.5. Later cards overlap earlier ones, so the
        // rightmost card is in front.
        p.rotate(-32 + i * 16);
        peintMiniCarte(p, QRectF(-5, -21, 10, 16), enseignes[i], 6.4);
        p.restore();
    }
    // The blue tag.
    trace(p, rectArrondi(QRectF(1.5, 20.5, 29, 10.5), 2.6),
          vertical(20, 31, QColor(80, 140, 255), QColor(16, 52, 170)), 1.1);
    // The word is fitted to capitals 6.6 pixels high on baseline y 29, centred on x 16 and
    // squeezed to at most 25 pixels wide.
    p.fillPath(texteCap(QStringLiteral("POKER"), policeSans(30), 6.6, QPointF(16, 29), 25), Qt::white);
    return image;
}

QImage iconeFenetre() {
    QImage image = toile({32, 32});
    QPainter p(&image);
    prepare(p);
    const QColor peau(250, 204, 156);
    // A fan of four cards...
    const QPointF pivot(16, 24);
    const int enseignes[4] = {Pique, Coeur, Trefle, Carreau};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(pivot);
        // Four cards are spread 20° apart, from −30° to 30°, before the hand is drawn over their
        // lower ends.
        p.rotate(-30 + i * 20);
        peintMiniCarte(p, QRectF(-5.5, -21.5, 11, 16), enseignes[i], 7);
        p.restore();
    }
    // ... held in a fist: the sleeve, the fingers wrapped round the cards,
    // the thumb pressing on them.
    trace(p, rectArrondi(QRectF(9.5, 28, 13.5, 4), 1),
          vertical(28, 32, QColor(70, 120, 240), QColor(20, 50, 160)), 1.0);
    trace(p, rectArrondi(QRectF(17.5, 17.5, 7, 12), 3), peau, 1.0);
    for (int i = 0; i < 3; ++i)
        trace(p, rectArrondi(QRectF(7.5 + i * 0.4, 18.6 + i * 3.3, 14.5 - i * 0.8, 3.6), 1.8), peau, 0.9);
    trace(p, ellipse({14.6, 17.6}, 5.2, 2.3, -28), peau, 1.0);
    p.setPen(QPen(QColor(190, 120, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17.2, 14.4, 2.6, 2.6), -40 * 16, 110 * 16);
    return image;
}

} // namespace

// Each icon id builds its picture anew on every call. An id with no case returns a null QImage.
QImage peintIcone(int id) {
    using namespace images;
    switch (id) {
    case MusiqueOn:
        return musique(true);
    case MusiqueOff:
        return musique(false);
    case Livres:
        return livres();
    case DrapeauUS:
        return drapeauUS();
    case DrapeauFR:
        return drapeauFR();
    case AmpouleEteinte:
        return ampoule(false);
    case AmpouleAllumee:
        return ampoule(true);
    case Ver:
        return ver();
    case Lapin:
        return lapin();
    case Porte:
        return porte();
    case Explosion:
        return explosion();
    case TriangleGauche:
        // The two triangle sizes differ only in height, 22 × 22 and 22 × 20; the tip stays at
        // mid-height in both.
        return triangle({22, 22}, false);
    case TriangleDroit:
        return triangle({22, 22}, true);
    case TriangleGauche5:
        return triangle({22, 20}, false);
    case TriangleDroit5:
        return triangle({22, 20}, true);
    case PointeurCartes:
        return pointeurCartes();
    case IconeFenetre:
        return iconeFenetre();
    default:
        return {};
    }
}

} // namespace korvand::assets::dessin
