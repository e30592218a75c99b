// Start-up and quit: the record's start values, the settings file and the old
// picture files in the program's folder, the window's services, and quit.
#include "assets/Images.h"
#include "tests/support/Banc.h"
#include "window/Reglages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;

namespace {

void ecritFichier(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

TEST(Demarrage, StartValuesOfTheRecord) {
    Banc b;
    EXPECT_EQ(b->Capital, 200);
    EXPECT_EQ(b->Mise, 1);
    EXPECT_EQ(b->NiveauMise, 1);
    EXPECT_EQ(b->NbJokers, 2);
    EXPECT_EQ(b->NbCartesPaquet, 54);
    EXPECT_TRUE(b->AffichageImmediat);
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_EQ(b->NbCartesTirees, 0);
    EXPECT_EQ(b->MainExemple, 0); // row 0 counts as shown until a hover hides the example
    for (auto g : b->Gardees)
        EXPECT_EQ(g, 0);
    for (auto c : b->Conseil5)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(b->TableGains, (std::array<std::int32_t, 10>{1, 2, 3, 4, 5, 7, 25, 70, 300, 750}));
    EXPECT_EQ(b->Gain, 0);
    EXPECT_EQ(b->GainTotal5, 0);
}

TEST(Demarrage, LaidOutStateAfterStartUp) {
    Banc b(false);
    b.ajouteMorceau(QStringLiteral("piece.mid"));
    b->Form_Load();
    // Game 1 in view, five card backs, the first-draw prompt.
    EXPECT_TRUE(b->SSAireJeu.visible());
    EXPECT_FALSE(b->SSAireJeu5.visible());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(b->faceCachee(i));
    for (auto& c : b->Deal2)
        EXPECT_EQ(c.picture(), images::DosCarte);
    EXPECT_EQ(b->SSAlertes.caption(),
              QStringLiteral("PREMIER TIRAGE : Cliquez sur JOUER ou pressez la touche 'Space'."));
    // The laid-out selections: automatic hold choice, instant display, 54 cards, AUTO idle.
    EXPECT_TRUE(b->modeParesse());
    EXPECT_EQ(b->SSVitesse[1].bevel(), 0);
    EXPECT_EQ(b->NJokerSélection[2].bevel(), 0);
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOn);
    // The window is sized to 1024 x 768 pixels and shown once.
    EXPECT_EQ(b->Fenetre.width(), 15360);
    EXPECT_EQ(b->Fenetre.height(), 11520);
    EXPECT_EQ(b.ecran.montrees, 1);
    // Bands, notice and help panel placed.
    EXPECT_EQ(b->Pub0Pic.top(), 8700);
    EXPECT_DOUBLE_EQ(b->NonConnectéPic.left(), 4132.5);
    EXPECT_DOUBLE_EQ(b->NonConnectéPic.top(), 3952.5);
    EXPECT_DOUBLE_EQ(b->SSAides.top(), 172.5);
    EXPECT_DOUBLE_EQ(b->SSAides.left(), -7.5);
    EXPECT_FALSE(b->aideOuverte());
    // The fresh-deal table of the two-joker deck.
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/3162510"));
    EXPECT_EQ(b->Fractions[1].caption(), QStringLiteral("123552"));
    // The services of start-up, each once: the display mode, the two bands,
    // the music last (asked for: its answer comes once start-up is over).
    EXPECT_EQ(b.affichage.verifications, 1);
    EXPECT_EQ(b.journal.appels,
              QStringList({QStringLiteral("verifieResolution"), QStringLiteral("navigue Pub0Web"),
                           QStringLiteral("navigue Pub1Web"), QStringLiteral("joue")}));
}

TEST(Demarrage, SettingsFileIsCreatedEmptyWhenMissing) {
    Banc b;
    QFile ini(QDir(b.dossier.path()).filePath(QStringLiteral("Ini.dat")));
    ASSERT_TRUE(ini.exists());
    EXPECT_EQ(ini.size(), 0);
}

TEST(Demarrage, OldPictureFilesAreDeletedOnlyByTheirExactNamesInTheProgramFolder) {
    Banc b(false);
    const QDir programme(b.dossier.path());
    QTemporaryDir ailleurs; // a folder of the player's own pictures
    const QStringList supprimes = {QStringLiteral(" 1.bmp"), QStringLiteral(" 5.bmp"),
                                   QStringLiteral("12.bmp"), QStringLiteral("54.bmp")};
    const QStringList gardes = {QStringLiteral("5.bmp"), QStringLiteral("55.bmp"), QStringLiteral("01.bmp"),
                                QStringLiteral("12.png")};
    for (const auto& n : supprimes + gardes) {
        ecritFichier(programme.filePath(n), "x");
        ecritFichier(QDir(ailleurs.path()).filePath(n), "x");
    }
    const QString avant = QDir::currentPath();
    QDir::setCurrent(ailleurs.path()); // started from the player's folder
    b->Form_Load();
    QDir::setCurrent(avant);

    for (const auto& n : supprimes)
        EXPECT_FALSE(QFile::exists(programme.filePath(n))) << n.toStdString();
    for (const auto& n : gardes)
        EXPECT_TRUE(QFile::exists(programme.filePath(n))) << n.toStdString();
    for (const auto& n : supprimes + gardes)
        EXPECT_TRUE(QFile::exists(QDir(ailleurs.path()).filePath(n))) << "elsewhere: " << n.toStdString();
}

TEST(Demarrage, QuitRunsOnceWhateverClosesTheWindow) {
    Banc b;
    // The start-up's silent music stopped the sequencer already.
    const int arrets = b.musique.arrets;
    b->Form_QueryUnload(); // the close box
    b->Fin_Click();        // then the quit button, say during a pump
    b->Form_QueryUnload();
    EXPECT_TRUE(b->termine());
    EXPECT_EQ(b.musique.arrets, arrets + 1);
    EXPECT_EQ(b.affichage.restitutions, 1);
    EXPECT_EQ(b.ecran.quittes, 1);
    EXPECT_TRUE(b.pompe.arret());
}

TEST(Demarrage, QuitWithoutAnyDisplayChangeStillRestoresTheModeOnce) {
    Banc b;
    b->Fin_Click();
    EXPECT_EQ(b.affichage.verifications, 1);
    EXPECT_EQ(b.affichage.restitutions, 1);
}

TEST(Demarrage, RefusedDisplaySwitchEndsStartUpBeforeAnythingIsShownOrStarted) {
    Banc b(false);
    b.affichage.reponse = false;
    b->Form_Load();
    EXPECT_TRUE(b->termine());
    EXPECT_TRUE(b.pompe.arret());
    EXPECT_EQ(b.ecran.montrees, 0);
    EXPECT_TRUE(b.musique.ouvertures.isEmpty());
    // Nothing was asked or switched, so nothing is stopped or restored.
    EXPECT_EQ(b.musique.arrets, 0);
    EXPECT_EQ(b.affichage.restitutions, 0);
    EXPECT_EQ(b.ecran.quittes, 0);
    EXPECT_FALSE(QFile::exists(QDir(b.dossier.path()).filePath(QStringLiteral("Ini.dat"))));
    // A close request that still comes in changes nothing.
    b->Form_QueryUnload();
    EXPECT_EQ(b.journal.appels, QStringList{QStringLiteral("verifieResolution")});
}

TEST(Demarrage, QuitHoverShowsItsMessage) {
    Banc b;
    b->Fin_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Cliquez pour quitter KORVAND"));
    b->SSLangue_Click(0);
    b->Fin_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Click on to leave KORVAND"));
}

} // namespace
