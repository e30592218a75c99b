// Draws every picture of assets/ on one contact sheet, for the eye: the
// cards at their size and shrunk as the window shows them, the small cards,
// the digits and titles, the icons on their buttons and magnified.
//
//     korvand_planche sheet.png
#include "assets/Images.h"
#include "assets/Peintre.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

using namespace korvand;
namespace im = korvand::images;

// Lays out cells in rows the way text flows. m_x and m_y are the cursor, and m_hauteurLigne is the
// tallest cell in the current row, which sets how far the next row moves down.
class Planche {
public:
    // The painter stays open on the sheet for the object's whole life, so the sheet is only
    // complete once the Planche is destroyed.
    explicit Planche(QImage& feuille) : m_p(&feuille) {
        m_p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
    }

    // A title always starts a new row, leaves an 8-pixel gap, puts its baseline 13 pixels down and
    // reserves 20 pixels before the next cells.
    void titre(const QString& texte) {
        retourLigne();
        m_y += 8;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        m_p.setFont(f);
        m_p.setPen(QColor(230, 230, 230));
        m_p.drawText(QPointF(10, m_y + 13), texte);
        m_y += 20;
    }

    // Places a cell of the given size, wrapping at the sheet's edge.
    QRect cellule(QSize taille) {
        // Example on the 1400-wide sheet: a card takes 88 + 6 pixels, so the 15th card would start
        // at x = 1326 and end past 1390, which wraps it; each row holds 14 cards.
        if (m_x + taille.width() > m_p.device()->width() - 10) retourLigne();
        const QRect r(QPoint(m_x, m_y), taille);
        m_x += taille.width() + 6;
        m_hauteurLigne = std::max(m_hauteurLigne, taille.height());
        return r;
    }

    void image(int id) { m_p.drawPixmap(cellule(assets::image(id).size()).topLeft(), assets::image(id)); }

    // Shrunk into a slot the way the window does it: aspect kept, smooth
    // drawing, centred.
    void reduite(int id, QSize taille) {
        const QRect r = cellule(taille);
        const QPixmap& pix = assets::image(id);
        // Example: 88 x 133 into 40 x 65 gives 40 x 60, because the width limits it.
        const QSize s = pix.size().scaled(taille, Qt::KeepAspectRatio);
        // QRect::center rounds toward the top-left for even sizes, and the +1 corrects for it. For
        // 40 x 60 in 40 x 65 the picture starts at the cell's left edge and 3 pixels down.
        m_p.drawPixmap(QRect(r.center() - QPoint(s.width() / 2, s.height() / 2) + QPoint(1, 1), s), pix);
    }

    // Centred and clipped, not scaled, as in a cell of the grid.
    void rognee(int id, QSize taille, QColor fond) {
        const QRect r = cellule(taille);
        m_p.fillRect(r, fond);
        m_p.save();
        // The clip cuts a picture larger than the cell. The 88 x 133 back in a 65 x 87 cell loses
        // 11 pixels on the left and 12 on the right. save/restore stops the clip from reaching
        // later cells.
        m_p.setClipRect(r);
        const QPixmap& pix = assets::image(id);
        m_p.drawPixmap(r.center() - QPoint(pix.width() / 2, pix.height() / 2) + QPoint(1, 1), pix);
        m_p.restore();
    }

    // On a raised grey button.
    void surBouton(int id, QSize taille) {
        const QRect r = cellule(taille);
        m_p.fillRect(r, QColor(0x80, 0x80, 0x80));
        // Light top and left edges with dark bottom and right edges give the raised look.
        m_p.setPen(QColor(0xc0, 0xc0, 0xc0));
        m_p.drawLine(r.topLeft(), r.topRight());
        m_p.drawLine(r.topLeft(), r.bottomLeft());
        m_p.setPen(QColor(0x40, 0x40, 0x40));
        m_p.drawLine(r.bottomLeft(), r.bottomRight());
        m_p.drawLine(r.topRight(), r.bottomRight());
        const QPixmap& pix = assets::image(id);
        m_p.drawPixmap(r.center() - QPoint(pix.width() / 2, pix.height() / 2) + QPoint(1, 1), pix);
    }

    void zoom(int id, int facteur, QColor fond) {
        const QPixmap& pix = assets::image(id);
        const QRect r = cellule(pix.size() * facteur);
        m_p.fillRect(r, fond);
        m_p.save();
        // Smoothing is turned off so each source pixel becomes a sharp 3 x 3 block; restore turns
        // it back on for the cells that follow.
        m_p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        m_p.drawPixmap(r, pix);
        m_p.restore();
    }

    // The height the sheet is cropped to: the bottom of the last row plus a 10-pixel margin.
    int bas() const { return m_y + m_hauteurLigne + 10; }

private:
    void retourLigne() {
        // The cursor only moves down if the row holds something, so a title right after a wrap, or
        // at the very top, leaves no empty row.
        if (m_x > 10) m_y += m_hauteurLigne + 6;
        m_x = 10;
        m_hauteurLigne = 0;
    }

    QPainter m_p;
    int m_x = 10;
    int m_y = 0;
    int m_hauteurLigne = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SHEET.png\n", argv[0]);
        return 2;
    }
    // Falls back to the offscreen platform so the sheet can be drawn without a display; a platform
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A fixed, generous canvas; only the part down to bas() is written out.
    QImage feuille(1400, 2300, QImage::Format_ARGB32_Premultiplied);
    feuille.fill(QColor(8, 8, 10));
    int bas = 0;
    {
        // The braces scope the Planche so its painter ends before the sheet is copied and saved.
        Planche p(feuille);
        p.titre(QStringLiteral("Cards, 88 x 133"));
        // Includes DosCarte, so 55 pictures: 54 faces and the back.
        for (int id = im::Carte(0); id <= im::DosCarte; ++id)
            p.image(id);
        p.titre(QStringLiteral("Cards shrunk to 40 x 65"));
        for (int id = im::Carte(0); id <= im::DosCarte; ++id)
            p.reduite(id, {40, 65});
        p.titre(QStringLiteral("Card back clipped into 65 x 87 cells, small cards in the same cells"));
        // Three backs, then eight small cards clipped into cells of the same size, so they can be
        // compared side by side.
        for (int i = 0; i < 3; ++i)
            p.rognee(im::DosCarte, {65, 87}, QColor(0, 0, 0));
        for (int code : {12, 24, 36, 50, 9, 23, 52, 53})
            p.rognee(im::PetiteCarte(code), {65, 87}, QColor(0, 0, 0));
        p.titre(QStringLiteral("Small cards, 57 x 79"));
        for (int code = 0; code <= 53; ++code)
            p.image(im::PetiteCarte(code));
        p.titre(QStringLiteral("Digits, titles, money frame, PLAY panel, title frames"));
        for (int i = 0; i < 30; ++i)
            p.image(im::Chiffre(i));
        // Relies on the enum order: this run covers the money titles, CadreArgent, the four PLAY
        // panels and both title frames.
        for (int id = im::GainsFr; id <= im::Titre2; ++id)
            p.image(id);
        p.titre(QStringLiteral("Icons on grey buttons; deck backs; triangles; pointer and window icon"));
        for (int id = im::MusiqueOn; id <= im::Explosion; ++id)
            p.surBouton(id, {36, 38});
        for (int id = im::DosPaquet; id <= im::Jeu3DIcone; ++id)
            p.surBouton(id, {50, 54});
        for (int id = im::TriangleGauche; id <= im::TriangleDroit5; ++id)
            p.surBouton(id, {36, 38});
        p.surBouton(im::PointeurCartes, {36, 38});
        p.surBouton(im::IconeFenetre, {36, 38});
        p.rognee(im::PointeurCartes, {36, 38}, QColor(0, 0, 0));
        p.rognee(im::PointeurCartes, {36, 38}, QColor(20, 90, 40));
        p.titre(QStringLiteral("Icons magnified x3"));
        // This run spans 20 ids, from the music icons to the window icon, so a 32 x 32 icon
        // becomes a 96 x 96 cell.
        for (int id = im::MusiqueOn; id <= im::IconeFenetre; ++id)
            p.zoom(id, 3, QColor(0x80, 0x80, 0x80));
        // Read while the painter is still alive, because the value is needed after the block ends.
        bas = p.bas();
    }
    const QString fichier = QString::fromLocal8Bit(argv[1]);
    // Crops to the used height, then saves as PNG; a failed write exits with 1, while a bad
    // command line exits with 2.
    if (!feuille.copy(0, 0, feuille.width(), bas).save(fichier, "PNG")) {
        std::fprintf(stderr, "korvand_planche: the sheet cannot be written there\n");
        return 1;
    }
    return 0;
}
