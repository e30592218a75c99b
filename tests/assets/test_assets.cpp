// Tests of the pictures painted by assets/: sizes, content and colours. (A
// contact sheet of the whole set, for the eye: assets/Planche.cpp.)
#include "assets/Images.h"
#include "assets/Peintre.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace korvand;
namespace im = korvand::images;

// Pictures need a QGuiApplication; it lives until the process ends, since
// the picture cache outlives the tests.
class EnvironnementQt : public ::testing::Environment {
public:
    // Forces the offscreen platform only when QT_QPA_PLATFORM is unset, so a platform chosen by
    // the caller still applies. argc and argv are static because QGuiApplication keeps references
    // to them for its whole lifetime. The instance check means at most one application is created,
    // and it is never deleted.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "test_assets";
        static char* argv[] = {nom, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

// Registering at namespace scope runs before main(), so gtest calls SetUp before the first test.
// gtest takes ownership of the environment object.
[[maybe_unused]] const auto* const environnement = ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

// Order: the 54 card codes (52 cards and two jokers), the back, the 54 small cards, the 30 digits
// (three sets of ten), then every id from GainsFr to IconeFenetre. Each call yields the same
// order, which the keeping test relies on to pair ids with earlier results by index.
std::vector<int> toutesLesImages() {
    std::vector<int> ids;
    for (int code = 0; code <= 53; ++code)
        ids.push_back(im::Carte(code));
    ids.push_back(im::DosCarte);
    for (int code = 0; code <= 53; ++code)
        ids.push_back(im::PetiteCarte(code));
    for (int i = 0; i < 30; ++i)
        ids.push_back(im::Chiffre(i));
    for (int id = im::GainsFr; id <= im::IconeFenetre; ++id)
        ids.push_back(id);
    return ids;
}

// Builds a readable trace name. Rank is code % 13 and suit is code / 13; for example, code 31
// gives rangs[5] '7' and enseignes[2] 'h', so "7h". Digits give (id - Chiffre(0)) % 10 and / 10,
// so Chiffre(17) reads "digit 7 of set 1".
std::string nom(int id) {
    const std::string rangs = "23456789TJQKA", enseignes = "cdhs";
    auto carte = [&](int code) {
        return code >= 52 ? "joker " + std::to_string(code)
                          : std::string{rangs[code % 13], enseignes[code / 13]};
    };
    if (id >= 0 && id < im::DosCarte) return "card " + carte(id);
    if (id == im::DosCarte) return "card back";
    if (id >= im::PetiteCarte(0) && id <= im::PetiteCarte(53))
        return "small card " + carte(id - im::PetiteCarte(0));
    if (id >= im::Chiffre(0) && id <= im::Chiffre(29))
        return "digit " + std::to_string((id - im::Chiffre(0)) % 10) + " of set " +
               std::to_string((id - im::Chiffre(0)) / 10);
    return "picture " + std::to_string(id);
}

// Converting to ARGB32 gives every picture one format. pixel() then returns comparable QRgb values
// with alpha, and QImage equality, which also compares format, depends only on size and pixels.
QImage pixels(int id) {
    return assets::image(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the pixels taken by the most frequent value.
double partDominante(const QImage& image, QRgb* dominante = nullptr) {
    // Counts each distinct pixel value.
    QHash<QRgb, int> compte;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++compte[image.pixel(x, y)];
    QRgb meilleure = 0;
    int n = 0;
    // On a tie, the value kept depends on QHash iteration order, which is unspecified.
    for (auto it = compte.cbegin(); it != compte.cend(); ++it)
        if (it.value() > n) {
            n = it.value();
            meilleure = it.key();
        }
    if (dominante) *dominante = meilleure;
    // For example, a 100 by 100 picture with 9,800 pixels of one value gives 0.98, which fails the
    // check against 0.97 below.
    return double(n) / (image.width() * image.height());
}

TEST(Images, EveryPictureHasItsNaturalSizeIsPaintedAndKept) {
    std::vector<const QPixmap*> donnees;
    std::vector<qint64> cles;
    for (int id : toutesLesImages()) {
        SCOPED_TRACE(nom(id));
        const QPixmap& image = assets::image(id);
        // ASSERT returns from the test, so a null picture stops the loop before its size is
        // compared.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), assets::tailleNaturelle(id));
        // Something is drawn: no single value covers (almost) the whole picture.
        EXPECT_LT(partDominante(image.toImage()), 0.97);
        // The address stays meaningful only while assets::image keeps returning a reference to one
        // stored pixmap, which the second loop checks.
        donnees.push_back(&image);
        cles.push_back(image.cacheKey());
    }
    // Painted once and kept: once every other picture has been painted, each
    // id still gives the very same pixmap, and earlier references still hold.
    std::size_t i = 0;
    for (int id : toutesLesImages()) {
        SCOPED_TRACE(nom(id));
        EXPECT_EQ(&assets::image(id), donnees[i]);
        // A QPixmap's cacheKey changes when its pixels are altered, so an equal key means the kept
        // pixmap was not repainted in place.
        EXPECT_EQ(donnees[i]->cacheKey(), cles[i]);
        ++i;
    }
}

TEST(Images, UnknownIdsHaveNoPictureAndNoSize) {
    // Just outside each range of ids, and far away.
    const int inconnus[] = {im::Aucune,          im::DosCarte + 1,     im::PetiteCarte(0) - 1,
                            im::PetiteCarte(54), im::Chiffre(0) - 1,   im::Chiffre(30),
                            im::GainsFr - 1,     im::IconeFenetre + 1, 100000};
    for (int id : inconnus) {
        SCOPED_TRACE(id);
        // An invalid QSize has a negative width or height.
        EXPECT_FALSE(assets::tailleNaturelle(id).isValid());
        EXPECT_TRUE(assets::image(id).isNull());
    }
}

TEST(Images, NoTwoIdsShowTheSamePicture) {
    const std::vector<int> ids = toutesLesImages();
    std::vector<QImage> images;
    for (int id : ids)
        images.push_back(pixels(id));
    // Every unordered pair is compared once. QImage inequality covers differing size, format or
    // any pixel.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(images[i], images[j]) << nom(ids[i]) << " and " << nom(ids[j]) << " are identical";
}

TEST(Images, BackgroundsAreTransparentOnButtonsAndBlackOnDisplays) {
    struct Cas {
        int premier, dernier;
        bool noir; // opaque black display, else transparent corners
    };
    // Ranges are inclusive, so the first case also covers the card back.
    const Cas cas[] = {
        {im::Carte(0), im::DosCarte, false},      {im::PetiteCarte(0), im::PetiteCarte(53), false},
        {im::Chiffre(0), im::Chiffre(29), true},  {im::GainsFr, im::Titre2, true},
        {im::MusiqueOn, im::IconeFenetre, false},
    };
    for (const Cas& c : cas)
        for (int id = c.premier; id <= c.dernier; ++id) {
            SCOPED_TRACE(nom(id));
            const QImage image = pixels(id);
            const int w = image.width() - 1, h = image.height() - 1;
            if (c.noir) {
                QRgb dominante = 0;
                partDominante(image, &dominante);
                // qRgb sets alpha to 255, so the dominant value must be opaque black, not
                // transparent.
                EXPECT_EQ(dominante, qRgb(0, 0, 0));
                bool opaque = true;
                for (int y = 0; y <= h; ++y)
                    for (int x = 0; x <= w; ++x)
                        opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
                EXPECT_TRUE(opaque);
            } else {
                // All four corner pixels must be fully transparent.
                for (QPoint coin : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                    EXPECT_EQ(qAlpha(image.pixel(coin)), 0) << "corner " << coin.x() << "," << coin.y();
                int opaques = 0;
                for (int y = 0; y <= h; ++y)
                    for (int x = 0; x <= w; ++x)
                        opaques += qAlpha(image.pixel(x, y)) == 255;
                // More than an eighth must be fully opaque; for example, a 64 by 96 picture needs
                // more than 768 such pixels.
                EXPECT_GT(opaques, image.width() * image.height() / 8);
            }
        }
}

// Red and near-black ink in a box of a picture.
struct Encre {
    int rouge = 0, noire = 0;
};

// The box bounds are inclusive (top to bottom, left to right). Pixels with alpha under 250 are
// skipped, so blended edges count as neither ink. A pixel can never be both red and black, since
// red above 150 excludes a maximum under 80.
Encre encreDans(const QImage& image, const QRect& boite) {
    Encre e;
    for (int y = boite.top(); y <= boite.bottom(); ++y)
        for (int x = boite.left(); x <= boite.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 250) continue;
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++e.rouge;
            if (std::max({c.red(), c.green(), c.blue()}) < 80) ++e.noire;
        }
    return e;
}

TEST(Images, CornerIndicesAreRedForHeartsAndDiamondsAndDarkForClubsAndSpades) {
    struct Jeu {
        int premier;     // id of code 0
        QRect indexHaut; // the top-left index, turned into the bottom-right one
    };
    const Jeu jeux[] = {{im::Carte(0), QRect(2, 3, 16, 32)}, {im::PetiteCarte(0), QRect(1, 2, 12, 22)}};
    for (const Jeu& jeu : jeux)
        for (int code = 0; code <= 53; ++code) {
            const int id = jeu.premier + code;
            SCOPED_TRACE(nom(id));
            // The first joker is red, the second black.
            const bool rouge = code < 52 ? (code / 13 == 1 || code / 13 == 2) : code == 52;
            const QImage image = pixels(id);
            const QRect& h = jeu.indexHaut;
            // Mirrors the top box through the picture's centre. With an assumed width of 71 and
            // QRect(2, 3, 16, 32), right() is 17, so x = 71 - 17 - 1 = 53. The box spans 53..68,
            // two pixels from the right edge just as the top box starts two from the left.
            const QRect bas(image.width() - h.right() - 1, image.height() - h.bottom() - 1, h.width(),
                            h.height());
            for (const QRect& boite : {h, bas}) {
                const Encre e = encreDans(image, boite);
                if (rouge) {
                    // Each index needs more than 12 pixels of its own ink and none of the other.
                    EXPECT_GT(e.rouge, 12);
                    EXPECT_EQ(e.noire, 0);
                } else {
                    EXPECT_GT(e.noire, 12);
                    EXPECT_EQ(e.rouge, 0);
                }
            }
        }
}

// Lit pixels of a display picture: a channel at least half way up (unlit
// segments, halos and black stay below).
std::vector<bool> allumes(const QImage& image) {
    // Row-major mask, index y * width + x, shared by boiteAllumee and couleurAllumee.
    std::vector<bool> masque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            masque.push_back(std::max({qRed(p), qGreen(p), qBlue(p)}) >= 128);
        }
    return masque;
}

QRect boiteAllumee(const QImage& image) {
    const std::vector<bool> masque = allumes(image);
    // A default QRect is null, and uniting a null rect with another yields the other. A picture
    // with nothing lit therefore returns a null rect.
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (masque[std::size_t(y * image.width() + x)]) boite |= QRect(x, y, 1, 1);
    return boite;
}

// Mean colour of the lit pixels.
QColor couleurAllumee(const QImage& image) {
    const std::vector<bool> masque = allumes(image);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!masque[std::size_t(y * image.width() + x)]) continue;
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    // Nothing lit gives an invalid QColor rather than a division by zero.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

TEST(Images, DigitsShareOneCellAndEightLightsEverySegment) {
    // The lit box of the first set's eight is the reference cell for all three sets.
    const QRect cellule = boiteAllumee(pixels(im::Chiffre(8)));
    for (int jeu = 0; jeu < 3; ++jeu) {
        const QImage huit = pixels(im::Chiffre(10 * jeu + 8));
        EXPECT_EQ(boiteAllumee(huit), cellule) << "set " << jeu;
        const std::vector<bool> segments = allumes(huit);
        for (int d = 0; d <= 9; ++d) {
            SCOPED_TRACE(nom(im::Chiffre(10 * jeu + d)));
            const std::vector<bool> masque = allumes(pixels(im::Chiffre(10 * jeu + d)));
            int dehors = 0, dedans = 0;
            // Masks are compared index by index, which lines up pixels only when each digit
            // picture has its eight's size. dehors counts lit pixels outside the eight's segments.
            for (std::size_t i = 0; i < masque.size(); ++i) {
                dehors += masque[i] && !segments[i];
                dedans += masque[i];
            }
            EXPECT_EQ(dehors, 0);
            EXPECT_GT(dedans, 20);
        }
    }
}

TEST(Images, DisplaysUseTheColourOfTheirSet) {
    struct Cas {
        int id;
        int jeu;
    };
    const Cas cas[] = {{im::GainsFr, 0}, {im::GainsEn, 0}, {im::CreditTitre, 1},
                       {im::MisesFr, 2}, {im::MisesEn, 2}, {im::UnADouzeTitre, 2}};
    // The three sets: red, light blue, beige.
    const QColor rouge = couleurAllumee(pixels(im::Chiffre(8)));
    const QColor bleu = couleurAllumee(pixels(im::Chiffre(18)));
    const QColor beige = couleurAllumee(pixels(im::Chiffre(28)));
    // The red set's mean red must exceed twice its larger other channel.
    EXPECT_GT(rouge.red(), 2 * std::max(rouge.green(), rouge.blue()));
    EXPECT_GT(bleu.blue(), bleu.red() + 60);
    EXPECT_GT(beige.red(), beige.blue() + 40);
    EXPECT_GT(beige.green(), beige.blue() + 20);
    EXPECT_GT(beige.blue(), 80);
    // Indexed by Cas::jeu: 0 red, 1 light blue, 2 beige.
    const QColor jeux[] = {rouge, bleu, beige};
    for (const Cas& c : cas) {
        SCOPED_TRACE(nom(c.id));
        const QColor titre = couleurAllumee(pixels(c.id));
        const QColor chiffre = jeux[c.jeu];
        // Each channel of the title's mean lit colour must lie within 40 of the mean lit colour of
        // its set's eight.
        EXPECT_NEAR(titre.red(), chiffre.red(), 40);
        EXPECT_NEAR(titre.green(), chiffre.green(), 40);
        EXPECT_NEAR(titre.blue(), chiffre.blue(), 40);
    }
}

} // namespace
