// The window on screen, under the offscreen platform: its size and layout,
// what a grab of it shows, the colours and units of the layout, the keys
// and clicks as a player gives them.
#include "assets/Images.h"
#include "assets/Peintre.h"
#include "tests/support/Banc.h"
#include "tests/support/Notation.h"
#include "window/FenetrePoker.h"
#include "window/Textes.h"
#include "window/VueControle.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::cartes;

namespace {

// The game on screen: the bench's game with the real window as its screen.
struct Ecran {
    Ecran() : banc(false), fenetre(*banc) {
        banc.services.ecran = &fenetre;
        banc->services().ecran = &fenetre;
        banc->Form_Load();
        fenetre.synchronise();
        fenetre.activateWindow();
        QApplication::processEvents();
    }
    QWidget* vue(const Controle& c) { return fenetre.vue(c); }
    Banc banc;
    FenetrePoker fenetre;
};

// A key pressed and released as the player does it: the window routes it to
// the control that has the focus.
void touche(FenetrePoker& f, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    QTest::keyClick(f.windowHandle(), cle, modificateurs);
}

// True when `motif` appears unchanged in `image` at an offset of up to 16 pixels.
bool contientA(const QImage& image, const QImage& motif) {
    for (int dy = 0; dy <= 16; ++dy)
        for (int dx = 0; dx <= 16; ++dx) {
            if (dx + motif.width() > image.width() || dy + motif.height() > image.height()) continue;
            if (image.copy(dx, dy, motif.width(), motif.height()) == motif) return true;
        }
    return false;
}

TEST(Fenetre, ColoursAreColorrefValues) {
    // 0x00BBGGRR: the lowest byte is red.
    EXPECT_EQ(versQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(versQColor(0x0000C0C0), QColor(0xC0, 0xC0, 0));
    EXPECT_EQ(versQColor(0x00404080), QColor(0x80, 0x40, 0x40));
    EXPECT_EQ(versQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(versQColor(0x80000012), QColor(0, 0, 0)); // the desktop's button text
}

TEST(Fenetre, TwipsAreRoundedOnceAtTheWidget) {
    EXPECT_EQ(enPixels(15360), 1024);
    EXPECT_EQ(enPixels(645), 43);
    EXPECT_EQ(enPixels(4132.5), 276); // 275.5 rounds half away from zero
    EXPECT_EQ(enPixels(1395 * 0.94), 87);
    Ecran e;
    // A twips position keeps its fraction until the widget rounds it once.
    EXPECT_DOUBLE_EQ(e.banc->NonConnectéPic.left(), 4132.5);
    EXPECT_EQ(e.vue(e.banc->NonConnectéPic)->x(), 276);
    // Positions are relative to the container: the message bar's example
    // cards sit inside it.
    EXPECT_EQ(e.vue(e.banc->CartesMains[1])->parentWidget(), e.vue(e.banc->SSMessages));
    EXPECT_EQ(e.vue(e.banc->CartesMains[1])->geometry(), QRect(49, 6, 40, 65));
}

TEST(Fenetre, WindowIs1024By768WithGameOneShown) {
    Ecran e;
    EXPECT_EQ(e.fenetre.size(), QSize(1024, 768));
    EXPECT_TRUE(e.fenetre.isVisible());
    EXPECT_TRUE(e.vue(e.banc->SSAireJeu)->isVisible());
    EXPECT_FALSE(e.vue(e.banc->SSAireJeu5)->isVisible());
    EXPECT_EQ(e.fenetre.windowTitle(), QStringLiteral("GRENALDOVISTA"));
    // The hidden deal button holds the keyboard focus behind the PLAY panel.
    EXPECT_TRUE(e.vue(e.banc->Tirage)->hasFocus());
}

TEST(Fenetre, GrabShowsTheCardBackAtTheFiveCardPositions) {
    Ecran e;
    const QImage fenetre = e.fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dos = assets::image(images::DosCarte).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(dos.size(), QSize(88, 133));
    for (int i = 0; i < 5; ++i) {
        QWidget* carte = e.vue(e.banc->Deal[i]);
        const QRect r(carte->mapTo(&e.fenetre, QPoint(0, 0)), carte->size());
        EXPECT_EQ(r.size(), QSize(93, 138));
        // The back's rounded corners let the button show through: compare
        // its opaque inner part.
        EXPECT_TRUE(contientA(fenetre.copy(r), dos.copy(8, 8, 72, 117))) << "card " << i;
    }
}

TEST(Fenetre, TheTitleKeepsThePiecesPaceExactly) {
    // A piece at 96 beats a minute: the title turns every 562 ms, on a
    // timer that keeps that interval rather than one that may slip by 5 %.
    Banc banc(false);
    banc.ajouteMorceau(QStringLiteral("lent.mid"), test::SequenceurTest::accepte(1920, 625000));
    FenetrePoker fenetre(*banc);
    banc->services().ecran = &fenetre;
    banc->Form_Load();
    banc.musique.repond();
    fenetre.synchronise();
    ASSERT_TRUE(banc->TitreTimer.enabled());
    ASSERT_EQ(banc->TitreTimer.interval(), 562);
    int titres = 0;
    for (const QTimer* t : fenetre.findChildren<QTimer*>()) {
        if (t->interval() != 562) continue;
        ++titres;
        EXPECT_TRUE(t->isActive());
        EXPECT_EQ(t->timerType(), Qt::PreciseTimer);
    }
    EXPECT_EQ(titres, 1);
}

TEST(Fenetre, ClosingTheWindowRunsTheQuitHandlerOnce) {
    Ecran e;
    // The start-up's silent music stopped the sequencer already.
    const int arrets = e.banc.musique.arrets;
    e.fenetre.close();
    QApplication::processEvents();
    EXPECT_TRUE(e.banc->termine());
    EXPECT_EQ(e.banc.musique.arrets, arrets + 1);
    EXPECT_EQ(e.banc.affichage.restitutions, 1);
    e.fenetre.close();
    EXPECT_EQ(e.banc.musique.arrets, arrets + 1);
}

TEST(Fenetre, SpaceDealsAfterAClickOnAMenuButton) {
    Ecran e;
    QTest::mouseClick(e.vue(e.banc->SSVitesse[0]), Qt::LeftButton); // slow display
    EXPECT_FALSE(e.banc->AffichageImmediat);
    touche(e.fenetre, Qt::Key_Space);
    EXPECT_EQ(e.banc->NbCartesTirees, 5);
    QTest::mouseClick(e.vue(e.banc->SSRègles), Qt::LeftButton);
    QTest::mouseClick(e.vue(e.banc->AidesOk), Qt::LeftButton);
    touche(e.fenetre, Qt::Key_Space);
    EXPECT_EQ(e.banc->NbCartesTirees, 10);
}

TEST(Fenetre, KeypadKeysToggleTheCardsBetweenTheDrawsOnly) {
    Ecran e;
    touche(e.fenetre, Qt::Key_3, Qt::KeypadModifier); // before the first deal
    EXPECT_EQ(e.banc->Jouez[2].caption(), QStringLiteral("JOUEZ"));
    QTest::mouseClick(e.vue(e.banc->Jouer), Qt::LeftButton);
    ASSERT_EQ(e.banc->NbCartesTirees, 5);
    const QString avant = e.banc->Jouez[2].caption();
    touche(e.fenetre, Qt::Key_3); // the digit row is no keypad
    EXPECT_EQ(e.banc->Jouez[2].caption(), avant);
    touche(e.fenetre, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_NE(e.banc->Jouez[2].caption(), avant);
    EXPECT_EQ(e.vue(e.banc->Jouez[2])->isVisible(), true);

    QTest::mouseClick(e.vue(e.banc->SSRègles), Qt::LeftButton); // help open: keys do nothing
    touche(e.fenetre, Qt::Key_3, Qt::KeypadModifier);
    touche(e.fenetre, Qt::Key_Space);
    EXPECT_NE(e.banc->Jouez[2].caption(), avant);
    EXPECT_EQ(e.banc->NbCartesTirees, 5);
    QTest::mouseClick(e.vue(e.banc->AidesOk), Qt::LeftButton);

    touche(e.fenetre, Qt::Key_Space);
    ASSERT_EQ(e.banc->NbCartesTirees, 10);
    const QString apres = e.banc->Jouez[2].caption();
    touche(e.fenetre, Qt::Key_3, Qt::KeypadModifier); // after the second draw
    EXPECT_EQ(e.banc->Jouez[2].caption(), apres);
}

TEST(Fenetre, APlayClickDuringADrawChangesNothing) {
    Ecran e;
    QTest::mouseClick(e.vue(e.banc->SSVitesse[0]), Qt::LeftButton);
    e.banc.pompe.auPompage(40, [&] { QTest::mouseClick(e.vue(e.banc->Jouer), Qt::LeftButton); });
    QTest::mouseClick(e.vue(e.banc->Jouer), Qt::LeftButton);
    EXPECT_EQ(e.banc->NbCartesTirees, 5);
    EXPECT_EQ(e.banc->Capital, 199);
}

TEST(Fenetre, HoverShowsTheHintInTheMessageBar) {
    Ecran e;
    QTest::mouseMove(e.vue(e.banc->SSRecommence));
    EXPECT_EQ(e.banc->SSMessages.caption(), QStringLiteral("Cliquez pour recommencer une partie"));
}

TEST(Fenetre, GameTwoPlayedWithTheMouseAndTheKeyboard) {
    Ecran e;
    QTest::mouseClick(e.vue(e.banc->Jeu3D), Qt::LeftButton);
    ASSERT_TRUE(e.vue(e.banc->SSAireJeu5)->isVisible());
    EXPECT_FALSE(e.vue(e.banc->SSAireJeu)->isVisible());
    // Row 1 holds a pair of kings; no other line is played at level 1.
    e.banc.hasard.script(
        cartes("2d Kh 3d Jh Kc 6h 3h Ks 5d 9s Th 9c 8d 3c 4d 7h Ts Ad 4c 6s 9h Jd 2c Kd 7s"));
    touche(e.fenetre, Qt::Key_Space);
    ASSERT_EQ(e.banc->NbCartesTirees, 25);
    EXPECT_EQ(e.banc->Capital, 199);
    const QImage grille = e.fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 25; ++i) {
        QWidget* c = e.vue(e.banc->Deal2[i]);
        const QRect r(c->mapTo(&e.fenetre, QPoint(0, 0)), c->size());
        const QImage petite = assets::image(images::PetiteCarte(e.banc->CartesPosees[i]))
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(petite.size(), QSize(57, 79));
        EXPECT_TRUE(contientA(grille.copy(r), petite.copy(6, 6, 45, 67))) << "cell " << i;
    }

    // Two real clicks turn two cells face down; Space draws them again.
    QTest::mouseClick(e.vue(e.banc->Deal2[0]), Qt::LeftButton);
    QTest::mouseClick(e.vue(e.banc->Deal2[2]), Qt::LeftButton);
    EXPECT_TRUE(e.banc->caseCachee(0));
    EXPECT_TRUE(e.banc->caseCachee(2));
    e.banc.hasard.script(cartes("Ah As")); // two aces: kings and aces, two pairs
    touche(e.fenetre, Qt::Key_Space);
    ASSERT_EQ(e.banc->NbCartesTirees, 50);
    EXPECT_EQ(e.banc->Mains5[0].caption(), nomMain(DeuxPaires, true));
    EXPECT_EQ(e.banc->Gains5[0].caption(), QStringLiteral("2"));
    EXPECT_TRUE(e.vue(e.banc->GainImage[0])->isVisible());
    EXPECT_FALSE(e.vue(e.banc->GainImage[1])->isVisible());
    ASSERT_TRUE(e.vue(e.banc->Doubler5)->isVisible());

    // DOUBLE, then a higher card on the clicked cell; QUITTE collects.
    e.banc.hasard.script({5, 0, 12, 2});
    QTest::mouseClick(e.vue(e.banc->Double5X5), Qt::LeftButton);
    ASSERT_TRUE(e.banc->DoubleEnCours);
    QTest::mouseClick(e.vue(e.banc->Deal2[13]), Qt::LeftButton);
    EXPECT_EQ(e.banc->GainTotal5, 4);
    EXPECT_EQ(e.banc->Deal2[13].picture(), images::PetiteCarte(38));
    QTest::mouseClick(e.vue(e.banc->Quitte5X5), Qt::LeftButton);
    EXPECT_EQ(e.banc->Capital, 203);

    // Back to game 1: the next Space deals it for one unit bet.
    QTest::mouseClick(e.vue(e.banc->JeuSimple), Qt::LeftButton);
    EXPECT_TRUE(e.vue(e.banc->SSAireJeu)->isVisible());
    EXPECT_FALSE(e.vue(e.banc->SSAireJeu5)->isVisible());
    touche(e.fenetre, Qt::Key_Space);
    EXPECT_EQ(e.banc->NbCartesTirees, 5);
    EXPECT_EQ(e.banc->Capital, 202);
}

// The rows of a widget's grab that hold pixels of the given colour.
std::pair<int, int> lignesDeCouleur(const QImage& image, QColor couleur) {
    int haut = image.height(), bas = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green()) +
                    std::abs(c.blue() - couleur.blue()) <
                120) {
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
    return {haut, bas};
}

TEST(Fenetre, EveryStatusTextShowsWhole) {
    // Every text of the catalogue, in both languages, with the longest card
    // names where a double names two cards: the text lies inside the status
    // panel's frame with room above and below, never cut at its edges.
    Ecran e;
    QString plusLongue[2];
    for (int fr = 0; fr < 2; ++fr)
        for (int c = 0; c < 52; ++c)
            if (nomCarte(c, fr).size() > plusLongue[fr].size()) plusLongue[fr] = nomCarte(c, fr);
    QWidget* vue = e.vue(e.banc->SSAlertes);
    const QColor jaune = versQColor(e.banc->SSAlertes.foreColor());
    for (int fr = 0; fr < 2; ++fr)
        for (int n = AlertePremierTirage; n <= AlerteDoublePerduCreditEpuise; ++n) {
            const QString texte = texteAlerte(n, fr, plusLongue[fr], plusLongue[fr]);
            SCOPED_TRACE(texte.toStdString());
            e.banc->SSAlertes.setCaption(texte);
            e.fenetre.synchronise();
            const QImage image = vue->grab().toImage();
            const auto [haut, bas] = lignesDeCouleur(image, jaune);
            ASSERT_GE(bas, 0);
            EXPECT_GE(haut, 3); // the frame takes two rows
            EXPECT_LE(bas, image.height() - 4);
        }
}

TEST(Fenetre, OkOnTheConnectionNoticeHidesItAndSpaceStillDeals) {
    Ecran e;
    e.banc.connexion.enLigne = false;
    e.fenetre.appelle(e.banc->NonConnectéTimer.onTimer);
    ASSERT_TRUE(e.vue(e.banc->NonConnectéPic)->isVisible());
    QTest::mouseClick(e.vue(e.banc->NonConnectéCmd), Qt::LeftButton);
    EXPECT_FALSE(e.vue(e.banc->NonConnectéPic)->isVisible());
    EXPECT_TRUE(e.vue(e.banc->Tirage)->hasFocus());
    touche(e.fenetre, Qt::Key_Space);
    EXPECT_EQ(e.banc->NbCartesTirees, 5);
}

} // namespace
