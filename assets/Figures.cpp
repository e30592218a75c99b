// The court figures (jack, queen, king, double-ended as on a real deck) and
// the jester of the jokers.
#include "assets/Dessin.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace korvand::assets::dessin {

namespace {

// Palette of the figures and the jester. Contour is the ink of the outlines drawn by trace, of the
// eyes and of the fold line that peintFigure draws between the two halves.
const QColor Contour(24, 22, 30);
const QColor Peau(253, 226, 192);
const QColor Or(246, 196, 38);
const QColor OrSombre(200, 140, 20);
const QColor RougeFigure(206, 30, 40);
const QColor BleuFigure(28, 62, 168);
const QColor Blanc(255, 255, 255);

// Fills a shape and draws its outline in the figures' dark ink.
void trace(QPainter& p, const QPainterPath& forme, const QBrush& fond, qreal trait = 0.8) {
    // The pen and brush stay set on the painter after the call. Any later draw without its own
    // setPen or setBrush inherits this outline and this fill, which is why the code below resets
    // them before the bare drawEllipse and drawArc calls.
    p.setPen(QPen(Contour, trait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fond);
    p.drawPath(forme);
}

// Only the pen changes here; drawLine never uses the brush, so whatever brush is left over does
// not matter.
void ligne(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal trait) {
    p.setPen(QPen(c, trait, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    return e;
}

QPainterPath rectangle(const QRectF& r) {
    QPainterPath c;
    c.addRect(r);
    return c;
}

// closeSubpath joins the last point back to the first, so callers list each corner once.
QPainterPath polygone(std::initializer_list<QPointF> points) {
    QPainterPath c;
    c.addPolygon(QPolygonF(points));
    c.closeSubpath();
    return c;
}

// A sleeve from the shoulder to the hand, with a golden cuff.
void peintBras(QPainter& p, QPointF epaule, QPointF main, const QColor& manche) {
    // u is the unit vector from shoulder to hand and n is its normal. For a shoulder at (38.5,
    // 32.5) and a hand at (44.6, 38.6), d = (6.1, 6.1), l ≈ 8.63, u ≈ (0.71, 0.71), and the wrist
    // sits 2.2 units back from the hand at about (43.0, 37.0).
    const QPointF d = main - epaule;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    const QPointF poignet = main - u * 2.2;
    // The sleeve tapers from 6 units wide at the shoulder (±3.0 along n) to 4.8 at the wrist
    // (±2.4).
    trace(p, polygone({epaule + n * 3.0, poignet + n * 2.4, poignet - n * 2.4, epaule - n * 3.0}), manche,
          0.7);
    // The cuff is slightly wider than the sleeve (±2.6) and runs 1.8 units from the wrist back
    // toward the shoulder, so it covers the sleeve's end.
    trace(p,
          polygone({poignet + n * 2.6, poignet + n * 2.6 - u * 1.8, poignet - n * 2.6 - u * 1.8,
                    poignet - n * 2.6}),
          Or, 0.6);
    // The hand has radius 2.1 around the end point, and the wrist sits 2.2 back, so the cuff's
    // edge tucks just under the hand.
    trace(p, ellipse(main, 2.1, 2.1), Peau, 0.6);
}

// Half a court figure, in a box 52 wide and 49 high (the other half is the
// same turned about the frame's centre). `c1` dresses the figure's right
// side (the viewer's left), `c2` the other.
void peintDemiFigure(QPainter& p, int rang, int enseigne, const QColor& c1, const QColor& c2) {
    // Accessory held behind the shoulder, drawn first.
    if (rang == Valet) {
        // The pole runs down to y 49, the fold of the card, where the rotated half continues it.
        ligne(p, {44.5, 6}, {44.5, 49}, QColor(120, 72, 30), 1.8);
        trace(p, polygone({{44.5, 0.6}, {46.6, 5.2}, {44.5, 7.6}, {42.4, 5.2}}), QColor(214, 218, 228), 0.7);
        trace(p, polygone({{41.5, 7.8}, {47.5, 7.8}, {46.5, 9.4}, {42.5, 9.4}}), Or, 0.6);
    }

    // Robe: shoulders in the two colours, a golden front with a pattern.
    QPainterPath robe;
    // The robe reaches y 49.5, past the 49-unit half. This lets the two halves meet at the fold
    // without a gap.
    robe.moveTo(4, 49.5);
    robe.lineTo(4, 40);
    robe.cubicTo(4, 33.5, 9, 30.5, 17, 29.2);
    robe.lineTo(35, 29.2);
    robe.cubicTo(43, 30.5, 48, 33.5, 48, 40);
    robe.lineTo(48, 49.5);
    robe.closeSubpath();
    p.save();
    // setClipRect replaces the half-card clip that peintFigure set, so it does not add to it.
    // Until restore, these fills may spill up to y 50. The split at x 26 is the centre of the
    // 52-wide box: c1 goes left, c2 goes right.
    p.setClipRect(QRectF(0, 0, 26, 50));
    p.fillPath(robe, c1);
    p.setClipRect(QRectF(26, 0, 26, 50));
    p.fillPath(robe, c2);
    p.restore();
    // Black and white hem down the sides of the robe.
    p.save();
    // The hem squares are clipped to the robe so they follow its curved shoulders. This clip also
    // replaces the half-card clip until restore.
    p.setClipPath(robe);
    // There are two columns of six 2-unit squares, from y 38 to 50, at the robe's edges. Even
    // squares are dark and odd ones white.
    for (qreal x : {5.6, 46.4}) {
        for (int i = 0; i < 6; ++i) {
            const QRectF carreau(x - 1.2, 38 + i * 2, 2.4, 2);
            p.fillRect(carreau, i % 2 ? Blanc : Contour);
        }
    }
    p.restore();
    QPainterPath devant = polygone({{19.5, 28.5}, {32.5, 28.5}, {35, 49.5}, {17, 49.5}});
    trace(p, devant, Or, 0.6);
    // Pattern of the front: small diamonds in the robe's colours.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 34 + i * 5.2;
        const QColor c = i % 2 ? c2 : c1;
        trace(p, polygone({{26, y - 2.1}, {28.2, y}, {26, y + 2.1}, {23.8, y}}), c, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Contour);
        p.drawEllipse(QPointF(21.2, y + 2.6), 0.55, 0.55);
        p.drawEllipse(QPointF(30.8, y + 2.6), 0.55, 0.55);
    }
    // The robe's outline is drawn last, over the split fill, the hem and the front panel, so none
    // of them hides its edge.
    p.setPen(QPen(Contour, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(robe);

    // Hair behind the face.
    if (rang == Dame) {
        // The queen's hair falls to y 33, lower than the men's 27.5. It is drawn before the collar
        // and the face so both cover it.
        QPainterPath cheveux;
        cheveux.moveTo(19, 12);
        cheveux.cubicTo(14.5, 17, 15, 27, 16.5, 33);
        cheveux.lineTo(22, 30);
        cheveux.lineTo(30, 30);
        cheveux.lineTo(35.5, 33);
        cheveux.cubicTo(37, 27, 37.5, 17, 33, 12);
        cheveux.closeSubpath();
        trace(p, cheveux, Or);
        p.setPen(QPen(OrSombre, 0.6));
        for (qreal x : {17.6, 34.4}) {
            // s mirrors the strand's wave for each side: the strand at x 17.6 gets s = −1 and the
            // one at 34.4 gets s = 1.
            const qreal s = x < 26 ? -1 : 1;
            QPainterPath meche;
            meche.moveTo(x, 15);
            meche.cubicTo(x + s * 1.2, 21, x - s * 0.4, 26, x + s * 0.6, 31);
            p.drawPath(meche);
        }
    } else {
        // This branch covers every rank other than the queen: jack, king, or any other value
        // passed in.
        QPainterPath cheveux;
        cheveux.moveTo(19.2, 11);
        cheveux.cubicTo(16.5, 15, 16.8, 23, 18.5, 27.5);
        cheveux.lineTo(33.5, 27.5);
        cheveux.cubicTo(35.2, 23, 35.5, 15, 32.8, 11);
        cheveux.closeSubpath();
        trace(p, cheveux, Or);
        p.setPen(QPen(OrSombre, 0.6));
        p.setBrush(Qt::NoBrush);
        for (qreal y : {19.0, 23.0}) {
            // drawArc angles are in sixteenths of a degree. The left curls span 90° to 270° (their
            // left half), and the right curls span −90° to 90°.
            p.drawArc(QRectF(17.3, y - 1.5, 2.6, 3), 90 * 16, 180 * 16);
            p.drawArc(QRectF(32.1, y - 1.5, 2.6, 3), -90 * 16, 180 * 16);
        }
    }

    // Collar.
    if (rang == Roi) {
        // Ermine.
        QPainterPath hermine;
        hermine.addRoundedRect(QRectF(14.5, 27, 23, 5), 2.4, 2.4);
        trace(p, hermine, Blanc, 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(Contour);
        // Spots fall at x = 17, 20.3, … 36.8, which makes seven. They stay inside the band, which
        // ends at 37.5.
        for (qreal x = 17; x < 37; x += 3.3)
            p.drawPath(polygone({{x, 28.6}, {x + 0.6, 30.6}, {x - 0.6, 30.6}}));
    } else if (rang == Dame) {
        QPainterPath cou = polygone({{22.5, 25}, {29.5, 25}, {30.5, 28.6}, {26, 32}, {21.5, 28.6}});
        trace(p, cou, Peau, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(Blanc);
        // There are seven pearls, with t stepping 0, 1/6 … 1. They run from x 22.2 to 29.8 and sag
        // by 2.4·sin(πt), lowest at y 30.6 in the middle. The thin pen set inside the loop
        // overrides the NoPen set just above.
        for (int i = 0; i <= 6; ++i) {
            const qreal t = i / 6.0;
            const QPointF perle(22.2 + 7.6 * t, 28.2 + 2.4 * std::sin(t * std::numbers::pi));
            p.setPen(QPen(Contour, 0.35));
            p.drawEllipse(perle, 0.75, 0.75);
        }
    } else {
        trace(p, polygone({{19.5, 27.2}, {26, 29.5}, {23.5, 32.5}}), Blanc, 0.6);
        trace(p, polygone({{32.5, 27.2}, {26, 29.5}, {28.5, 32.5}}), Blanc, 0.6);
    }

    // Face.
    trace(p, ellipse({26, 18.6}, 6.2, 7.6), Peau);
    // Eyes and brows.
    p.setPen(Qt::NoPen);
    p.setBrush(Contour);
    p.drawEllipse(QPointF(23.6, 17.8), 1.0, 0.7);
    p.drawEllipse(QPointF(28.4, 17.8), 1.0, 0.7);
    p.setPen(QPen(Contour, 0.55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(22, 15.2, 3.4, 2.2), 30 * 16, 120 * 16);
    p.drawArc(QRectF(26.6, 15.2, 3.4, 2.2), 30 * 16, 120 * 16);
    // Nose.
    QPainterPath nez;
    // This open path is drawn with the brow pen, which is still set, and with no brush.
    nez.moveTo(26.1, 18);
    nez.lineTo(25.2, 21.4);
    nez.lineTo(26.6, 21.6);
    p.drawPath(nez);
    // Cheeks.
    p.setPen(Qt::NoPen);
    // The alpha of 90 lets the skin show through the blush.
    p.setBrush(QColor(240, 120, 110, 90));
    p.drawEllipse(QPointF(22.6, 21.4), 1.4, 1.0);
    p.drawEllipse(QPointF(29.4, 21.4), 1.4, 1.0);

    if (rang == Roi) {
        // Beard and moustache.
        QPainterPath barbe;
        // The beard goes down the outer curves to the chin at y 32, then back up an inner curve to
        // y 25.4. This leaves the mouth region uncovered.
        barbe.moveTo(20, 19.5);
        barbe.cubicTo(20.2, 26, 23, 30.5, 26, 32);
        barbe.cubicTo(29, 30.5, 31.8, 26, 32, 19.5);
        barbe.cubicTo(30.5, 24, 28.5, 25.4, 26, 25.4);
        barbe.cubicTo(23.5, 25.4, 21.5, 24, 20, 19.5);
        barbe.closeSubpath();
        trace(p, barbe, Or, 0.7);
        p.setPen(QPen(OrSombre, 0.5));
        // Each strand slants outward by 15% of its offset from the centre line. The strand at x 23
        // ends at x 22.55; the one at x 26 stays vertical.
        for (qreal x : {23.0, 26.0, 29.0})
            p.drawLine(QPointF(x, 26.6), QPointF(x + (x - 26) * 0.15, 30));
        QPainterPath moustache;
        moustache.moveTo(26, 22.3);
        moustache.cubicTo(24.5, 22, 22.5, 22.6, 21.6, 24.2);
        moustache.cubicTo(23.5, 23.6, 25, 23.7, 26, 23.3);
        moustache.cubicTo(27, 23.7, 28.5, 23.6, 30.4, 24.2);
        moustache.cubicTo(29.5, 22.6, 27.5, 22, 26, 22.3);
        moustache.closeSubpath();
        trace(p, moustache, Or, 0.5);
        ligne(p, {25.1, 24.4}, {26.9, 24.4}, RougeFigure, 0.9);
    } else if (rang == Dame) {
        QPainterPath levres;
        levres.moveTo(24.4, 23.6);
        levres.cubicTo(25.4, 22.9, 26.6, 22.9, 27.6, 23.6);
        levres.cubicTo(26.6, 24.6, 25.4, 24.6, 24.4, 23.6);
        p.setPen(Qt::NoPen);
        p.setBrush(RougeFigure);
        p.drawPath(levres);
    } else {
        // Ranks other than king and queen get a plain line for a mouth.
        ligne(p, {24.6, 23.7}, {27.4, 23.7}, RougeFigure, 0.9);
    }

    // Headwear.
    if (rang == Roi) {
        QPainterPath couronne =
            polygone({{18.6, 10}, {17.8, 2.6}, {21.6, 6.4}, {26, 1.2}, {30.4, 6.4}, {34.2, 2.6}, {33.4, 10}});
        // The gradient runs down from y 1 to 11 in figure units, light at the tips of the crown
        // and darker gold at the band.
        QLinearGradient g(0, 1, 0, 11);
        g.setColorAt(0, QColor(255, 230, 120));
        g.setColorAt(1, Or);
        trace(p, couronne, g, 0.7);
        trace(p, rectangle({18.2, 8.4, 15.6, 3.2}), Or, 0.7);
        // The balls sit exactly on the three top points of the crown polygon.
        for (QPointF boule : {QPointF(17.8, 2.6), QPointF(26, 1.2), QPointF(34.2, 2.6)})
            trace(p, ellipse(boule, 1.1, 1.1), Or, 0.5);
        trace(p, ellipse({22, 10}, 0.9, 0.9), RougeFigure, 0.4);
        trace(p, ellipse({26, 10}, 1.0, 1.0), BleuFigure, 0.4);
        trace(p, ellipse({30, 10}, 0.9, 0.9), RougeFigure, 0.4);
    } else if (rang == Dame) {
        QPainterPath couronne = polygone(
            {{19.6, 10.4}, {20.2, 5.2}, {23.2, 7.6}, {26, 3.6}, {28.8, 7.6}, {31.8, 5.2}, {32.4, 10.4}});
        trace(p, couronne, Or, 0.7);
        trace(p, rectangle({19.4, 9, 13.2, 2.4}), Or, 0.6);
        for (QPointF perle : {QPointF(20.2, 5.0), QPointF(26, 3.3), QPointF(31.8, 5.0)})
            trace(p, ellipse(perle, 0.95, 0.95), Blanc, 0.45);
        trace(p, ellipse({26, 10.2}, 0.9, 0.9), RougeFigure, 0.4);
    } else {
        // Jack's cap with a feather.
        QPainterPath plume;
        // The feather takes c2 and the cap takes c1, so each contrasts with the other.
        plume.moveTo(29.5, 8.5);
        plume.cubicTo(31.5, 4, 34, 1.6, 38, 0.6);
        plume.cubicTo(36.8, 3.8, 34.5, 7, 29.5, 8.5);
        plume.closeSubpath();
        trace(p, plume, c2, 0.6);
        p.setPen(QPen(Blanc, 0.5));
        p.drawLine(QPointF(30.6, 7.6), QPointF(37, 1.4));
        QPainterPath calotte;
        calotte.moveTo(18.6, 10.5);
        calotte.cubicTo(18.6, 3.2, 33.4, 3.2, 33.4, 10.5);
        calotte.closeSubpath();
        trace(p, calotte, c1, 0.7);
        QPainterPath bord;
        bord.addRoundedRect(QRectF(16.6, 9.2, 18.8, 3.2), 1.6, 1.6);
        trace(p, bord, Or, 0.7);
        trace(p, ellipse({26, 5.2}, 1.0, 1.0), Or, 0.4);
    }

    // Accessories held in front.
    if (rang == Roi) {
        // Sword, point up.
        QLinearGradient g(43, 0, 46, 0);
        g.setColorAt(0, QColor(250, 252, 255));
        g.setColorAt(1, QColor(170, 176, 190));
        trace(p, polygone({{43.3, 36}, {43.3, 4.4}, {44.6, 1.2}, {45.9, 4.4}, {45.9, 36}}), g, 0.6);
        ligne(p, {44.6, 5}, {44.6, 34.5}, QColor(140, 146, 160), 0.4);
        QPainterPath garde;
        garde.addRoundedRect(QRectF(40.2, 35.4, 8.8, 2.2), 1, 1);
        trace(p, garde, Or, 0.6);
        // The grip runs from the guard's bottom edge (y 37.6) down to the pommel at 44.2. The
        // king's hand, placed at y 40.4 below, lands on it.
        ligne(p, {44.6, 37.6}, {44.6, 43}, QColor(120, 72, 30), 1.6);
        trace(p, ellipse({44.6, 44.2}, 1.3, 1.3), Or, 0.5);
    } else if (rang == Dame) {
        // A flower on a stem.
        ligne(p, {11.5, 42}, {10.2, 30}, QColor(30, 130, 50), 0.9);
        trace(p, polygone({{10.8, 36}, {7.2, 33.6}, {10.6, 34.4}}), QColor(50, 160, 60), 0.4);
        for (int i = 0; i < 5; ++i) {
            // Five petals sit 72° apart on a circle of radius 2 around (10.2, 28.4). They start at
            // −π/2, which is straight up because y grows downward.
            const qreal a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            trace(p, ellipse({10.2 + 2.0 * std::cos(a), 28.4 + 2.0 * std::sin(a)}, 1.5, 1.5), RougeFigure,
                  0.4);
        }
        trace(p, ellipse({10.2, 28.4}, 1.2, 1.2), Or, 0.4);
    }

    // Arms: one holds the attribute, the other rests on the chest.
    if (rang == Dame) {
        // Each sleeve takes the colour of the opposite robe half: the arm from x 13.5 crosses the
        // c1 side and is painted c2. The queen's hand at (11.4, 40.6) closes on the flower's stem.
        peintBras(p, {13.5, 32.5}, {11.4, 40.6}, c2);
        peintBras(p, {38.5, 32.5}, {31, 41.5}, c1);
    } else {
        // The jack's hand reaches the pole at 38.6. The king's hand reaches the sword grip at
        // 40.4, between the guard and the pommel.
        peintBras(p, {38.5, 32.5}, {44.6, rang == Roi ? 40.4 : 38.6}, c1);
        peintBras(p, {13.5, 32.5}, {21, 41.5}, c2);
    }

    // The suit, in the free top corner.
    peintEnseigne(p, enseigne, QPointF(rang == Dame ? 43.5 : 8.5, 8.2), 9.5);
}

} // namespace

// The frame is mapped to a 52 × 98 design box. The same half figure is painted twice, the second
// time turned half a turn, and a line marks the fold between the halves.
void peintFigure(QPainter& p, const QRectF& cadre, int rang, int enseigne) {
    // Suits alternate the colours and the side the figure holds its
    // attribute, as the courts of a real deck differ from suit to suit.
    const bool inverse = enseigne == Carreau || enseigne == Pique;
    const QColor c1 = inverse ? BleuFigure : RougeFigure;
    const QColor c2 = inverse ? RougeFigure : BleuFigure;
    p.save();
    // The background is filled in the caller's coordinates, before any transform, so it covers the
    // whole frame.
    p.fillRect(cadre, QColor(255, 253, 246));
    p.translate(cadre.topLeft());
    p.scale(cadre.width() / 52.0, cadre.height() / 98.0);
    for (int moitie = 0; moitie < 2; ++moitie) {
        p.save();
        if (moitie == 1) {
            // Rotating 180° about (26, 49), the centre of the full 52 × 98 box, sends the upper
            // half's box (0..52, 0..49) onto the lower half (0..52, 49..98).
            p.translate(26, 49);
            p.rotate(180);
            p.translate(-26, -49);
        }
        // The clip is set after the rotation, so for the second half it covers the lower part of
        // the card. peintDemiFigure replaces this clip temporarily and restores it afterwards.
        p.setClipRect(QRectF(0, 0, 52, 49));
        if (inverse) {
            // This mirror maps x to 52 − x, which swaps the sides of the colours and the accessory
            // for diamonds and spades. The 52-wide clip is symmetric, so the mirror leaves it
            // unchanged.
            p.translate(52, 0);
            p.scale(-1, 1);
        }
        peintDemiFigure(p, rang, enseigne, c1, c2);
        p.restore();
    }
    p.setPen(QPen(Contour, 0.7));
    // The fold line is drawn after both halves so neither half covers it.
    p.drawLine(QPointF(0, 49), QPointF(52, 49));
    p.restore();
}

void peintBouffon(QPainter& p, const QRectF& zone, bool rouge) {
    // Drawn in a box 60 wide and 80 high.
    const QColor c1 = rouge ? RougeFigure : BleuFigure;
    // The red jester pairs red with gold and a green headband; the other jester pairs blue with
    // near-black and a gold headband.
    const QColor c2 = rouge ? Or : QColor(30, 30, 36);
    const QColor c3 = rouge ? QColor(40, 150, 60) : Or;
    p.save();
    p.translate(zone.topLeft());
    p.scale(zone.width() / 60.0, zone.height() / 80.0);

    // Ruff collar: a ring of points in alternating colours, gold balls on
    // every other tip.
    const QPointF centreCol(30, 61);
    // This returns a point on an ellipse around the collar's centre. Angle 0 points right, and
    // angles grow downward because y grows downward.
    auto surCol = [&](qreal a, qreal rx, qreal ry) {
        return centreCol + QPointF(std::cos(a) * rx, std::sin(a) * ry);
    };
    const int pointes = 8;
    for (int i = 0; i < pointes; ++i) {
        // The collar spans 1.2π, from −0.1π to 1.1π, split into eight points of 0.15π (27°) each.
        // This makes it hang below the face and rise slightly past the horizontal on both sides.
        // Each point runs from the inner ellipse (17 × 8.5) to a tip on the outer one (26 × 15.5).
        const qreal a0 = std::numbers::pi * (-0.1 + i * 1.2 / pointes);
        const qreal a1 = std::numbers::pi * (-0.1 + (i + 1) * 1.2 / pointes);
        trace(
            p,
            polygone({centreCol, surCol(a0, 17, 8.5), surCol((a0 + a1) / 2, 26, 15.5), surCol(a1, 17, 8.5)}),
            i % 2 ? c2 : c1, 0.9);
    }
    // With i = 0, 2, 4, 6, the four gold balls sit at the mid-angle of the c1 points, exactly on
    // their tips.
    for (int i = 0; i < pointes; i += 2) {
        const qreal am = std::numbers::pi * (-0.1 + (i + 0.5) * 1.2 / pointes);
        trace(p, ellipse(surCol(am, 26, 15.5), 1.8, 1.8), Or, 0.6);
    }

    // The three floppy points of the cap, each ending in a bell.
    QPainterPath gauche;
    // The left and right points mirror each other about x 30 (17 ↔ 43, 4 ↔ 56). Their tips, (4,
    // 13) and (56, 13), and the middle tip (30, 3) are the bell centres used below.
    gauche.moveTo(17, 38);
    gauche.cubicTo(12, 31, 6, 25, 4, 13);
    gauche.cubicTo(11, 17, 21, 22, 27, 32);
    gauche.closeSubpath();
    QPainterPath droite;
    droite.moveTo(43, 38);
    droite.cubicTo(48, 31, 54, 25, 56, 13);
    droite.cubicTo(49, 17, 39, 22, 33, 32);
    droite.closeSubpath();
    QPainterPath milieu;
    milieu.moveTo(19, 35);
    milieu.cubicTo(20, 22, 25, 10, 30, 3);
    milieu.cubicTo(35, 10, 40, 22, 41, 35);
    milieu.closeSubpath();
    // The side points go down first, so the middle point lies in front of them.
    trace(p, gauche, c2, 1.0);
    trace(p, droite, c2, 1.0);
    trace(p, milieu, c1, 1.0);
    // A shine on the middle point.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath reflet;
    reflet.moveTo(25.5, 28);
    reflet.cubicTo(26, 20, 27.5, 14, 29.5, 9);
    p.drawPath(reflet);
    for (QPointF grelot : {QPointF(4, 13), QPointF(30, 3), QPointF(56, 13)}) {
        // The gradient centre is offset up and to the left of the bell, and its radius of 3.4 just
        // exceeds the bell's 3.2. This puts the shine at the top left.
        QRadialGradient g(grelot + QPointF(-0.9, -0.9), 3.4);
        g.setColorAt(0, QColor(255, 244, 170));
        g.setColorAt(1, OrSombre);
        trace(p, ellipse(grelot, 3.2, 3.2), g, 0.8);
        ligne(p, grelot + QPointF(-1.3, 0.9), grelot + QPointF(1.3, 0.9), Contour, 0.6);
    }

    // Face.
    trace(p, ellipse({30, 48}, 12, 12.5), Peau, 1.0);
    // Headband with little diamonds.
    QPainterPath bandeau;
    bandeau.moveTo(16.5, 40);
    bandeau.cubicTo(22, 33.5, 38, 33.5, 43.5, 40);
    bandeau.lineTo(44.5, 36);
    bandeau.cubicTo(38, 29.5, 22, 29.5, 15.5, 36);
    bandeau.closeSubpath();
    trace(p, bandeau, c3, 0.9);
    for (int i = 0; i < 5; ++i) {
        // The five diamonds step 4.75 units from x 20.5 to 39.5. Their y follows a sine arch that
        // peaks at x 30: (30 − 16)/28·π = π/2 gives y = 35.4 − 2.6 = 32.8. Even diamonds are white
        // and odd ones c1.
        const qreal x = 20.5 + i * 4.75;
        const qreal y = 35.4 - 2.6 * std::sin((x - 16) / 28.0 * std::numbers::pi);
        trace(p, polygone({{x, y - 1.6}, {x + 1.3, y}, {x, y + 1.6}, {x - 1.3, y}}), i % 2 ? c1 : Blanc,
              0.45);
    }

    // Eyes with a wink of mischief, raised brows.
    trace(p, ellipse({25.2, 46}, 2.3, 2.6), Blanc, 0.6);
    trace(p, ellipse({34.8, 46}, 2.3, 2.6), Blanc, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Contour);
    // Both pupils sit down and to the right of their eye whites, so the eyes glance sideways.
    p.drawEllipse(QPointF(25.8, 46.6), 1.2, 1.4);
    p.drawEllipse(QPointF(35.4, 46.6), 1.2, 1.4);
    p.setPen(QPen(Contour, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(22, 41.2, 6, 3.6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(32, 41.2, 6, 3.6), 20 * 16, 140 * 16);
    // Diamonds painted on the cheeks.
    for (qreal x : {22.4, 37.6})
        trace(p, polygone({{x, 49.6}, {x + 1.4, 51.6}, {x, 53.6}, {x - 1.4, 51.6}}), c1, 0.4);
    // Round red nose.
    QRadialGradient gn(QPointF(29.3, 50), 2.6);
    gn.setColorAt(0, QColor(255, 130, 120));
    gn.setColorAt(1, QColor(210, 20, 30));
    trace(p, ellipse({30, 50.6}, 2.3, 2.1), gn, 0.7);
    // Broad grin.
    QPainterPath bouche;
    // The lower lip bulges to a control y of 58.8 and the upper to 55.2. The white line at 55.1
    // draws the teeth along the top of the mouth.
    bouche.moveTo(23.6, 53.4);
    bouche.cubicTo(26, 58.8, 34, 58.8, 36.4, 53.4);
    bouche.cubicTo(33, 55.2, 27, 55.2, 23.6, 53.4);
    bouche.closeSubpath();
    trace(p, bouche, QColor(190, 20, 40), 0.7);
    p.setPen(QPen(Blanc, 0.8));
    p.drawLine(QPointF(26.2, 55.1), QPointF(33.8, 55.1));
    p.restore();
}

} // namespace korvand::assets::dessin
