// Shared tools of the painters of assets/: canvases, suit shapes, text fitted
// into boxes, the card-back lattice, and the entry point of every family of
// pictures. Internal to the korvand_assets library.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace korvand::assets::dessin {

// Suits as in the card codes.
enum Enseigne : int { Trefle = 0, Carreau = 1, Coeur = 2, Pique = 3 };

// Ranks as in the card codes.
inline constexpr int Dix = 8;
inline constexpr int Valet = 9;
inline constexpr int Dame = 10;
inline constexpr int Roi = 11;
inline constexpr int As = 12;

inline bool estRouge(int enseigne) {
    return enseigne == Carreau || enseigne == Coeur;
}

// Ink of the deck.
inline const QColor RougeCarte(205, 18, 32);
inline const QColor NoirCarte(22, 22, 26);

inline QColor encreEnseigne(int enseigne) {
    return estRouge(enseigne) ? RougeCarte : NoirCarte;
}

// Colours of the money panels, shared by digits and titles.
inline const QColor RougeAfficheur(255, 48, 36);
inline const QColor BleuAfficheur(110, 200, 255);
inline const QColor BeigeAfficheur(240, 218, 160);

// A canvas of the given size filled with a colour (transparent by default),
// and a painter on it with antialiasing on.
QImage toile(QSize taille, QColor fond = Qt::transparent);
void prepare(QPainter& p);

// The outline of a suit, one unit high, centred on the origin.
QPainterPath cheminEnseigne(int enseigne);

// Fills a suit of the given height centred on a point; upside down when asked.
void peintEnseigne(QPainter& p, int enseigne, QPointF centre, qreal hauteur, bool renverse = false);

// Fonts of the game, by pixel size.
QFont policeSans(qreal pixels, bool gras = true);
QFont policeSerif(qreal pixels, bool gras = true);

// A text as an outline whose capital letters are `hauteurCap` pixels high,
// its baseline on `base.y()`, centred on `base.x()`; squeezed sideways when
// it would be wider than `largeurMax`.
QPainterPath texteCap(const QString& texte, const QFont& police, qreal hauteurCap, QPointF base,
                      qreal largeurMax = 1e9);

// Same, but the text is laid out from `base.x()` rightwards.
QPainterPath texteCapGauche(const QString& texte, const QFont& police, qreal hauteurCap, QPointF base,
                            qreal largeurMax = 1e9);

// A whole card back in a rectangle: white margin, a blue and teal lattice
// anchored on the card's centre (every back shows the same weave, however it
// is clipped), thin border.
void peintDos(QPainter& p, const QRectF& carte, qreal rayon, qreal marge, qreal pas);

// Figures of the court cards and of the jokers, in a frame of any size.
void peintFigure(QPainter& p, const QRectF& cadre, int rang, int enseigne);
void peintBouffon(QPainter& p, const QRectF& zone, bool rouge);

// Entry points of the families of pictures (the canvas comes back painted).
QImage peintCarte(int code);
QImage peintPetiteCarte(int code);
QImage peintDosCarte();
QImage peintDosPaquet();
QImage peintJeuSimple();
QImage peintJeu3D();
QImage peintChiffre(int jeu, int chiffre);
QImage peintAfficheur(int id);
QImage peintIcone(int id);

} // namespace korvand::assets::dessin
