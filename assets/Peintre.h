// The pictures of the game, drawn by our own code with QPainter: cards,
// small cards, digits, titles, button icons and the card pointer. Nothing is
// loaded from files; every picture is painted on first use and kept.
#pragma once

#include <QPixmap>
#include <QSize>

namespace korvand::assets {

// The picture of an id of assets/Images.h, at its natural size. Needs a
// QGuiApplication. An unknown id gives a null pixmap.
const QPixmap& image(int id);

// Natural size of the picture of an id (no application needed); an invalid
// size for an unknown id.
QSize tailleNaturelle(int id);

} // namespace korvand::assets
