// The deck: faces and backs of the big cards (88 x 133), the small cards of
// the grid (57 x 79), and the little backs of the deck buttons and icons.
#include "assets/Dessin.h"

#include <QPen>

#include <algorithm>
#include <array>
#include <vector>

namespace korvand::assets::dessin {

namespace {

const QColor BordCarte(104, 104, 112);

QString texteRang(int rang) {
    static const std::array<const char*, 13> textes = {"2", "3",  "4", "5", "6", "7", "8",
                                                       "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(textes[static_cast<std::size_t>(rang)]);
}

// Where the corner index sits and how big it is, for one card size.
struct Index {
    qreal centreX;     // centre of the rank and of the suit
    qreal baseRang;    // baseline of the rank
    qreal capRang;     // height of the rank's capitals
    qreal largeurRang; // widest rank ("10")
    qreal centreEnseigne;
    qreal hauteurEnseigne;
};

// The rank and suit in the top-left corner, then the same turned about the
// card's centre into the bottom-right corner.
void peintIndex(QPainter& p, QSizeF carte, const Index& ix, int rang, int enseigne) {
    const QPainterPath r = texteCap(texteRang(rang), policeSans(40), ix.capRang,
                                    QPointF(ix.centreX, ix.baseRang), ix.largeurRang);
    for (int coin = 0; coin < 2; ++coin) {
        p.save();
        if (coin == 1) {
            p.translate(carte.width(), carte.height());
            p.rotate(180);
        }
        p.fillPath(r, encreEnseigne(enseigne));
        peintEnseigne(p, enseigne, QPointF(ix.centreX, ix.centreEnseigne), ix.hauteurEnseigne);
        p.restore();
    }
}

// "JOKER" written downwards in the top-left corner, and turned into the
// bottom-right one.
void peintIndexJoker(QPainter& p, QSizeF carte, qreal centreX, qreal premiereBase, qreal cap, qreal pas,
                     const QColor& encre) {
    const QString mot = QStringLiteral("JOKER");
    QPainterPath lettres;
    for (int i = 0; i < mot.size(); ++i)
        lettres.addPath(
            texteCap(mot.mid(i, 1), policeSans(40), cap, QPointF(centreX, premiereBase + i * pas)));
    for (int coin = 0; coin < 2; ++coin) {
        p.save();
        if (coin == 1) {
            p.translate(carte.width(), carte.height());
            p.rotate(180);
        }
        p.fillPath(lettres, encre);
        p.restore();
    }
}

struct Pip {
    int colonne;  // 0 left, 1 centre, 2 right
    qreal rangee; // 0 top .. 1 bottom
};

// Standard places of the pips of the number cards.
std::vector<Pip> placesPips(int rang) {
    const int valeur = rang + 2;
    std::vector<Pip> pips;
    auto paire = [&](qreal f) {
        pips.push_back({0, f});
        pips.push_back({2, f});
    };
    switch (valeur) {
    case 2:
        pips = {{1, 0}, {1, 1}};
        break;
    case 3:
        pips = {{1, 0}, {1, 0.5}, {1, 1}};
        break;
    case 4:
    case 5:
        paire(0);
        paire(1);
        if (valeur == 5) pips.push_back({1, 0.5});
        break;
    case 6:
    case 7:
    case 8:
        paire(0);
        paire(0.5);
        paire(1);
        if (valeur >= 7) pips.push_back({1, 0.25});
        if (valeur == 8) pips.push_back({1, 0.75});
        break;
    case 9:
    case 10:
        for (int i = 0; i < 4; ++i)
            paire(i / 3.0);
        if (valeur == 9)
            pips.push_back({1, 0.5});
        else {
            pips.push_back({1, 1 / 6.0});
            pips.push_back({1, 5 / 6.0});
        }
        break;
    default:
        break;
    }
    return pips;
}

// Pips of a number card in the area spanned by the three column centres and
// the top and bottom row centres; those of the lower half upside down.
void peintPips(QPainter& p, int rang, int enseigne, const std::array<qreal, 3>& colonnes, qreal haut,
               qreal bas, qreal hauteur) {
    for (const Pip& pip : placesPips(rang)) {
        const QPointF c(colonnes[static_cast<std::size_t>(pip.colonne)], haut + pip.rangee * (bas - haut));
        peintEnseigne(p, enseigne, c, hauteur, pip.rangee > 0.5);
    }
}

// The big pip of an ace; the ace of spades gets the traditional larger,
// ornamented one.
void peintPipAs(QPainter& p, int enseigne, QPointF centre, qreal hauteur) {
    if (enseigne != Pique) {
        peintEnseigne(p, enseigne, centre, hauteur);
        return;
    }
    const qreal h = hauteur * 1.2;
    peintEnseigne(p, Pique, centre, h);
    QTransform t;
    t.translate(centre.x(), centre.y() - h * 0.04);
    t.scale(h * 0.8, h * 0.8);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max(0.7, h * 0.022)));
    p.drawPath(t.map(cheminEnseigne(Pique)));
    p.restore();
}

QPainterPath contourCarte(QSizeF taille, qreal rayon) {
    QPainterPath c;
    c.addRoundedRect(QRectF(0.5, 0.5, taille.width() - 1, taille.height() - 1), rayon, rayon);
    return c;
}

void peintCadreFigure(QPainter& p, const QRectF& cadre, int rang, int enseigne, qreal trait) {
    peintFigure(p, cadre, rang, enseigne);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 40, 90), trait));
    p.drawRect(cadre);
    p.restore();
}

} // namespace

namespace {

// The metrics of one card size: every face of the deck is drawn from them.
struct Gabarit {
    QSizeF taille;
    double arrondi;
    // joker: corner index, jester, the word JOKER
    double jokerX, jokerY, jokerHauteur, jokerPas;
    QRectF bouffon;
    double motHauteur;
    QPointF motCentre;
    double motLargeur;
    // natural cards: corner index, pips, ace, court figure
    Index index;
    std::array<double, 3> colonnes;
    double pipHaut, pipBas, pipTaille;
    QPointF centreAs;
    double tailleAs;
    QRectF cadreFigure;
    double echelleFigure;
};

const Gabarit Grande{{88, 133},
                     6,
                     9.5,
                     13,
                     8.5,
                     10.5,
                     QRectF(17.5, 15, 55, 73.3),
                     13,
                     QPointF(44, 108),
                     46,
                     Index{10, 20, 16.5, 14.5, 29, 12},
                     {28.5, 44, 59.5},
                     27,
                     106,
                     16,
                     QPointF(44, 66.5),
                     46,
                     QRectF(18.5, 17.5, 51, 98),
                     1.0};
const Gabarit Petite{{57, 79},
                     4.5,
                     6.5,
                     9,
                     6,
                     7.5,
                     QRectF(12, 10, 33, 46),
                     7.5,
                     QPointF(28.5, 67.5),
                     30,
                     Index{7, 13, 10.5, 10, 20, 8.5},
                     {19, 28.5, 38},
                     13,
                     66,
                     11,
                     QPointF(28.5, 39.5),
                     27,
                     QRectF(13.5, 11.5, 30, 56),
                     0.8};

QImage peintFace(const Gabarit& g, int code) {
    QImage image = toile(g.taille.toSize());
    QPainter p(&image);
    prepare(p);
    const QPainterPath contour = contourCarte(g.taille, g.arrondi);
    p.fillPath(contour, Qt::white);

    if (code >= 52) {
        const bool rouge = code == 52;
        const QColor encre = rouge ? RougeCarte : NoirCarte;
        peintIndexJoker(p, g.taille, g.jokerX, g.jokerY, g.jokerHauteur, g.jokerPas, encre);
        peintBouffon(p, g.bouffon, rouge);
        p.fillPath(texteCap(QStringLiteral("JOKER"), policeSans(40), g.motHauteur, g.motCentre, g.motLargeur),
                   encre);
    } else {
        const int enseigne = code / 13;
        const int rang = code % 13;
        peintIndex(p, g.taille, g.index, rang, enseigne);
        if (rang <= Dix)
            peintPips(p, rang, enseigne, g.colonnes, g.pipHaut, g.pipBas, g.pipTaille);
        else if (rang == As)
            peintPipAs(p, enseigne, g.centreAs, g.tailleAs);
        else
            peintCadreFigure(p, g.cadreFigure, rang, enseigne, g.echelleFigure);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BordCarte, 1));
    p.drawPath(contour);
    return image;
}

} // namespace

QImage peintCarte(int code) {
    return peintFace(Grande, code);
}

QImage peintPetiteCarte(int code) {
    return peintFace(Petite, code);
}

QImage peintDosCarte() {
    QImage image = toile({88, 133});
    QPainter p(&image);
    prepare(p);
    peintDos(p, QRectF(0.5, 0.5, 87, 132), 6, 5, 12);
    return image;
}

QImage peintDosPaquet() {
    QImage image = toile({30, 34});
    QPainter p(&image);
    prepare(p);
    // Two card edges peeking out below and to the right: a deck, not one card.
    for (int i = 2; i >= 1; --i) {
        QPainterPath bord;
        bord.addRoundedRect(QRectF(0.5 + i, 0.5 + i, 27, 31), 3, 3);
        p.fillPath(bord, QColor(236, 236, 240));
        p.setPen(QPen(QColor(90, 90, 100), 0.8));
        p.drawPath(bord);
    }
    peintDos(p, QRectF(0.5, 0.5, 27, 31), 3, 2, 6.5);
    return image;
}

QImage peintJeuSimple() {
    QImage image = toile({41, 46});
    QPainter p(&image);
    prepare(p);
    // Five backs dealt in a row, each overlapping the one before.
    for (int i = 0; i < 5; ++i)
        peintDos(p, QRectF(0.5 + i * 5.5, 8.5, 18, 29), 2.5, 1.6, 6);
    return image;
}

QImage peintJeu3D() {
    QImage image = toile({41, 46});
    QPainter p(&image);
    prepare(p);
    // The grid of the 3D game: five rows of five tiny backs.
    for (int ligne = 0; ligne < 5; ++ligne)
        for (int col = 0; col < 5; ++col)
            peintDos(p, QRectF(1 + col * 7.9, 1 + ligne * 9, 7.2, 8.2), 1.3, 1.0, 4.0);
    return image;
}

} // namespace korvand::assets::dessin
