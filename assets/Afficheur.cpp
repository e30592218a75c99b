// The machine's displays: seven-segment digits, money-panel titles and
// frame, the PLAY panel, the title animation and the consent dialog's frame.
#include "assets/Dessin.h"

#include "assets/Images.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace korvand::assets::dessin {

namespace {

// Picks the digit colour by `jeu`: 0 is red, 1 is blue, and any other value falls to beige.
QColor couleurJeu(int jeu) {
    switch (jeu) {
    case 0:
        return RougeAfficheur;
    case 1:
        return BleuAfficheur;
    default:
        return BeigeAfficheur;
    }
}

// A colour dimmed towards black, for unlit segments and shadows.
QColor assombri(const QColor& c, qreal f) {
    // Scales each channel by `f` and keeps alpha, so f = 0.07 leaves a colour at 7% of its
    // brightness.
    return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f, c.alphaF());
}

// Moves each channel towards 1 by the fraction `f`: a red of 0.5 with f = 0.3 becomes 0.5 + 0.5 ×
// 0.3 = 0.65.
QColor eclairci(const QColor& c, qreal f) {
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * f, c.greenF() + (1 - c.greenF()) * f,
                            c.blueF() + (1 - c.blueF()) * f, c.alphaF());
}

// A light vertical gradient of one colour, brighter at the top.
QLinearGradient degradeLumineux(const QColor& c, qreal haut, qreal bas) {
    // The gradient runs in the painter's own y coordinates, so `haut` and `bas` must be the
    // shape's real top and bottom for the brightest band to land on its upper edge.
    QLinearGradient g(0, haut, 0, bas);
    g.setColorAt(0, eclairci(c, 0.3));
    g.setColorAt(0.45, c);
    g.setColorAt(1, assombri(c, 0.78));
    return g;
}

// Draws a glowing outline: a soft halo first, then the shape.
void peintLumineux(QPainter& p, const QPainterPath& forme, const QColor& c, qreal haut, qreal bas,
                   qreal halo) {
    // Saving and restoring keeps the pen and brush set here from leaking into the caller's later
    // drawing.
    p.save();
    QColor h = c;
    // Two strokes, the wider first: i = 2 gives alpha 0.16 at twice `halo`, and i = 1 gives alpha
    // 0.32 at `halo`. The glow therefore brightens towards the shape before the fill covers its
    // inside.
    for (int i = 2; i >= 1; --i) {
        h.setAlphaF(0.16 * (3 - i));
        p.setPen(QPen(h, halo * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(forme);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(degradeLumineux(c, haut, bas));
    p.drawPath(forme);
    p.restore();
}

// ----- seven-segment digits -----

// Segments a b c d e f g as bits 0..6.
constexpr std::array<int, 10> SegmentsChiffre = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

QPainterPath segment(QPointF a, QPointF b, qreal epaisseur) {
    // A bar with pointed ends from a to b.
    const QPointF d = b - a;
    const qreal longueur = std::hypot(d.x(), d.y());
    // `u` is the unit vector along the bar and `n` its normal; the six points make a hexagon whose
    // shoulders sit half a thickness in from each end, giving right-angled points at `a` and `b`.
    const QPointF u = d / longueur;
    const QPointF n(-u.y(), u.x());
    const qreal e = epaisseur / 2;
    QPainterPath s;
    s.addPolygon(QPolygonF{a, a + u * e + n * e, b - u * e + n * e, b, b - u * e - n * e, a + u * e - n * e});
    s.closeSubpath();
    return s;
}

// Segment ends in the 16 × 22 digit cell: columns at x 4 and 12, rows at y 3, 11 and 19. `jeu`
// pulls each end 0.55 in so neighbouring points never touch.
std::array<QPainterPath, 7> segments() {
    const qreal t = 3.0, jeu = 0.55;
    const qreal g = 4.0, d = 12.0, h = 3.0, m = 11, b = 19.0;
    // A slight forward slant, as on the machine's displays.
    auto pente = [](QPointF q) { return QPointF(q.x() + (11 - q.y()) * 0.09, q.y()); };
    // The slant shifts x by (11 − y) × 0.09: the top row moves 0.72 right, the bottom row 0.72
    // left, and the middle row stays put.
    auto barre = [&](QPointF a, QPointF z) { return segment(pente(a), pente(z), t); };
    // The order must match bits 0..6 of `SegmentsChiffre`, since `peintChiffre` picks segments by
    // bit index.
    return {
        barre({g + jeu, h}, {d - jeu, h}), // a
        barre({d, h + jeu}, {d, m - jeu}), // b
        barre({d, m + jeu}, {d, b - jeu}), // c
        barre({g + jeu, b}, {d - jeu, b}), // d
        barre({g, m + jeu}, {g, b - jeu}), // e
        barre({g, h + jeu}, {g, m - jeu}), // f
        barre({g + jeu, m}, {d - jeu, m}), // g
    };
}

// ----- lettering -----

// Capital letters laid out one by one with an even gap between their inks,
// the whole line centred on `centreX`.
std::vector<QPainterPath> lettresEspacees(const QString& mot, const QFont& police, qreal cap, qreal base,
                                          qreal centreX, qreal ecart, qreal largeurMax = 1e9) {
    std::vector<QPainterPath> lettres;
    // Starting at −ecart makes n letters add only n − 1 gaps: three inks 10 wide with ecart 2 give
    // −2 + 3 × 12 = 34.
    qreal largeur = -ecart;
    for (const QChar c : mot) {
        // Each letter is laid with its ink's left edge at x = 0, so the loop below can place it by
        // translation alone.
        lettres.push_back(texteCapGauche(QString(c), police, cap, QPointF(0, base)));
        largeur += lettres.back().boundingRect().width() + ecart;
    }
    // When the line is wider than `largeurMax`, every letter and gap is squeezed horizontally by
    // the same ratio; the default of 1e9 leaves it unsqueezed.
    const qreal serre = largeur > largeurMax ? largeurMax / largeur : 1.0;
    qreal x = centreX - largeur * serre / 2;
    for (QPainterPath& l : lettres) {
        const qreal w = l.boundingRect().width();
        // The transform scales first and then translates, so the ink's left edge lands exactly on
        // `x`. The advance uses the unscaled width times `serre`.
        QTransform t;
        t.translate(x, 0);
        t.scale(serre, 1);
        l = t.map(l);
        x += (w + ecart) * serre;
    }
    return lettres;
}

QPainterPath reunion(const std::vector<QPainterPath>& formes) {
    // The paths are added side by side, not merged, so overlapping letters keep their own
    // outlines.
    QPainterPath r;
    for (const QPainterPath& f : formes)
        r.addPath(f);
    return r;
}

// The letter gap is 16% of the cap height, and the width is capped 4 pixels short of the canvas.
// GAINS in 102 pixels gets gaps of 1.76 and at most 98 pixels of line.
QImage titrePanneau(QSize taille, const QString& mot, const QColor& c, qreal cap, qreal base) {
    QImage image = toile(taille, Qt::black);
    QPainter p(&image);
    prepare(p);
    const QPainterPath texte = reunion(lettresEspacees(mot, policeSans(40), cap, base, taille.width() / 2.0,
                                                       cap * 0.16, taille.width() - 4));
    peintLumineux(p, texte, c, base - cap, base, 1.4);
    return image;
}

QImage cadreArgent() {
    QImage image = toile({138, 52}, Qt::black);
    QPainter p(&image);
    prepare(p);
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets put the 1-pixel inner line on pixel centres; the 2-pixel outer line
    // sits at the very edge.
    p.setPen(QPen(QColor(0, 90, 96), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 131, 45), 2.5, 2.5);
    p.setPen(QPen(QColor(24, 176, 178), 2));
    p.drawRoundedRect(QRectF(1, 1, 136, 50), 4, 4);
    return image;
}

// The consent dialog's background: a black field inside three bands of
// 2 pixels, from the outside in white, dark grey and grey.
QImage fondAccord() {
    // No `prepare` call here, so lines are drawn without antialiasing and the bands stay crisp.
    QImage image = toile({320, 138}, Qt::black);
    QPainter p(&image);
    constexpr int Bande = 2;
    const QColor bandes[] = {QColor(255, 255, 255), QColor(64, 64, 64), QColor(172, 168, 153)};
    QRect r = image.rect();
    for (const QColor& c : bandes) {
        for (int i = 0; i < Bande; ++i) {
            p.setPen(c);
            // With a 1-pixel pen, `drawRect` covers one pixel more than the rectangle, and the −1
            // keeps the band inside `r`. Three colours of two passes each leave a 308 × 126 black
            // field.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
    }
    return image;
}

// The PLAY panel: green letters, in a bevelled brown frame when released.
QImage panneauJouer(const QString& mot, bool enfonce) {
    const QSize taille(132, 64);
    QImage image = toile(taille, Qt::black);
    QPainter p(&image);
    prepare(p);
    const qreal e = 7; // frame width
    if (!enfonce) {
        const qreal w = taille.width(), h = taille.height();
        auto bande = [&](std::initializer_list<QPointF> pts, const QColor& c) {
            QPainterPath b;
            b.addPolygon(QPolygonF(pts));
            b.closeSubpath();
            p.fillPath(b, c);
        };
        // Four trapezoids make a bevel lit from the top left: the top band is lightest, then left,
        // right, and bottom darkest.
        bande({{0, 0}, {w, 0}, {w - e, e}, {e, e}}, QColor(200, 136, 70));
        bande({{0, 0}, {e, e}, {e, h - e}, {0, h}}, QColor(178, 114, 54));
        bande({{w, 0}, {w, h}, {w - e, h - e}, {w - e, e}}, QColor(112, 62, 26));
        bande({{0, h}, {e, h - e}, {w - e, h - e}, {w, h}}, QColor(96, 52, 20));
        // Grain of the wood along each side.
        p.setPen(QPen(QColor(80, 40, 12, 90), 0.6));
        // Two grain lines per side, at 2.2 and 4.6 pixels in, both inside the 7-pixel band.
        for (qreal d : {2.2, 4.6}) {
            p.drawLine(QPointF(d + 1, d), QPointF(w - d - 1, d));
            p.drawLine(QPointF(d + 1, h - d), QPointF(w - d - 1, h - d));
            p.drawLine(QPointF(d, d + 1), QPointF(d, h - d - 1));
            p.drawLine(QPointF(w - d, d + 1), QPointF(w - d, h - d - 1));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(54, 26, 6), 1));
        // Dark outlines on the outer edge and the inner edge of the frame.
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.drawRect(QRectF(e - 0.5, e - 0.5, w - 2 * e + 1, h - 2 * e + 1));
        p.setPen(QPen(QColor(236, 184, 120, 160), 1));
        p.drawLine(QPointF(1.5, 1.5), QPointF(w - 2.5, 1.5));
        p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, h - 2.5));
    }
    const QColor vert = enfonce ? QColor(40, 178, 56) : QColor(70, 240, 90);
    // When pressed, the panel has no frame, a darker green and a smaller halo, and its lettering
    // moves 1.5 pixels right and down.
    const qreal decalage = enfonce ? 1.5 : 0;
    const QPainterPath texte = reunion(
        lettresEspacees(mot, policeSans(60), 27, 45.5 + decalage, 66 + decalage, 3, 132 - 2 * e - 10));
    // The top of 18.5 is the baseline 45.5 minus the 27-pixel caps, so the gradient spans the
    // capitals exactly.
    peintLumineux(p, texte, vert, 18.5 + decalage, 45.5 + decalage, enfonce ? 1.6 : 2.4);
    return image;
}

// A four-pointed sparkle.
void peintEtincelle(QPainter& p, QPointF c, qreal r) {
    QPainterPath e;
    // Each quadratic is pulled towards the centre, so the four points join with concave sides.
    e.moveTo(c.x(), c.y() - r);
    e.quadTo(c.x(), c.y(), c.x() + r, c.y());
    e.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    e.quadTo(c.x(), c.y(), c.x() - r, c.y());
    e.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    QRadialGradient halo(c, r * 0.7);
    halo.setColorAt(0, QColor(255, 255, 230, 200));
    halo.setColorAt(1, QColor(255, 230, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // The soft halo of radius 0.7r is painted first and lies under the star.
    p.drawEllipse(c, r * 0.7, r * 0.7);
    p.setBrush(QColor(255, 255, 240));
    p.drawPath(e);
}

// The product name on a marquee: letters alternately gold and red, the two
// frames swapping the colours, with a sparkle jumping from end to end.
QImage titre(bool second) {
    const QSize taille(165, 24);
    QImage image = toile(taille, Qt::black);
    QPainter p(&image);
    prepare(p);
    const qreal cap = 17.5, base = 20.5;
    // The lettering is centred on 82.5, half of the 165-pixel width, and squeezed if it would
    // exceed 146 pixels.
    const std::vector<QPainterPath> lettres =
        lettresEspacees(QStringLiteral("KORVAND"), policeSerif(60), cap, base, 82.5, 3.2, 146);

    QLinearGradient or_(0, base - cap, 0, base);
    or_.setColorAt(0, QColor(255, 250, 200));
    or_.setColorAt(0.35, QColor(252, 214, 80));
    or_.setColorAt(0.62, QColor(214, 150, 24));
    or_.setColorAt(1, QColor(255, 214, 96));
    QLinearGradient rouge(0, base - cap, 0, base);
    rouge.setColorAt(0, QColor(255, 190, 170));
    rouge.setColorAt(0.35, QColor(244, 52, 40));
    rouge.setColorAt(0.62, QColor(168, 14, 16));
    rouge.setColorAt(1, QColor(236, 70, 50));

    for (std::size_t i = 0; i < lettres.size(); ++i) {
        // Comparing parity with `second` swaps the colours between the two frames: K is gold in
        // the first frame and red in the second.
        const bool enOr = (i % 2 == 0) != second;
        QColor halo = enOr ? QColor(255, 190, 40, 60) : QColor(255, 50, 30, 60);
        // As in `peintLumineux`, a faint 3-pixel stroke goes down first, and the gradient fill
        // with its thin brown outline is drawn over it.
        p.setPen(QPen(halo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lettres[i]);
        p.setPen(QPen(QColor(70, 30, 4), 0.8));
        p.setBrush(enOr ? QBrush(or_) : QBrush(rouge));
        p.drawPath(lettres[i]);
    }
    const QRectF premiere = lettres.front().boundingRect();
    const QRectF derniere = lettres.back().boundingRect();
    // The sparkle sits on the last letter's top right in the second frame and on the first
    // letter's top left otherwise, so alternating the frames makes it jump.
    if (second)
        peintEtincelle(p, QPointF(derniere.right() - 1, derniere.top() + 3), 5.5);
    else
        peintEtincelle(p, QPointF(premiere.left() + 2, premiere.top() + 3), 5.5);
    return image;
}

} // namespace

QImage peintChiffre(int jeu, int chiffre) {
    QImage image = toile({16, 22}, Qt::black);
    QPainter p(&image);
    prepare(p);
    const QColor c = couleurJeu(jeu);
    // The seven bars are built once, at the first call, and reused for every digit and colour.
    static const std::array<QPainterPath, 7> barres = segments();
    QPainterPath eteints, allumes;
    // `chiffre` indexes the ten-entry table, so only 0..9 are valid. Bit s set lights segment s,
    // so 7 (0x07) lights a, b and c.
    for (int s = 0; s < 7; ++s)
        ((SegmentsChiffre[static_cast<std::size_t>(chiffre)] >> s) & 1 ? allumes : eteints)
            .addPath(barres[static_cast<std::size_t>(s)]);
    p.setPen(Qt::NoPen);
    p.setBrush(assombri(c, 0.07)); // unlit segments stay faint so a 1 never reads as an 8
    p.drawPath(eteints);
    // Merging the lit bars into one outline keeps the halo from doubling where they meet. The
    // gradient's 1.5 to 20.5 spans the bars' tops and bottoms, at y 3 and 19 plus or minus half
    // their thickness of 3.
    peintLumineux(p, allumes.simplified(), c, 1.5, 20.5, 1.3);
    return image;
}

QImage peintAfficheur(int id) {
    using namespace images;
    switch (id) {
    case GainsFr:
        return titrePanneau({102, 16}, QStringLiteral("GAINS"), RougeAfficheur, 11, 13.5);
    case GainsEn:
        return titrePanneau({102, 16}, QStringLiteral("WINNINGS"), RougeAfficheur, 11, 13.5);
    case MisesFr:
        return titrePanneau({58, 16}, QStringLiteral("MISES"), BeigeAfficheur, 11, 13.5);
    case MisesEn:
        return titrePanneau({58, 16}, QStringLiteral("BET"), BeigeAfficheur, 11, 13.5);
    case CreditTitre:
        return titrePanneau({75, 16}, QStringLiteral("CREDIT"), BleuAfficheur, 11, 13.5);
    case UnADouzeTitre:
        return titrePanneau({100, 15}, QStringLiteral("1/12"), BeigeAfficheur, 11, 13);
    case CadreArgent:
        return cadreArgent();
    case FondAccord:
        return fondAccord();
    case JouerRelacheFr:
        return panneauJouer(QStringLiteral("JOUER"), false);
    case JouerRelacheEn:
        return panneauJouer(QStringLiteral("PLAY"), false);
    case JouerEnfonceFr:
        return panneauJouer(QStringLiteral("JOUER"), true);
    case JouerEnfonceEn:
        return panneauJouer(QStringLiteral("PLAY"), true);
    case Titre1:
        return titre(false);
    case Titre2:
        return titre(true);
    default:
        // An id with no case gives a null image.
        return {};
    }
}

} // namespace korvand::assets::dessin
