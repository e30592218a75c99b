// The display mode on real X servers. Every test case runs in a process of
// its own (CTest), which starts the servers it needs: one for Qt (Xvnc,
// 800 x 600), and for most cases one more at the start geometry under test,
// to which the backend is pointed. Xvnc switches modes for real; Xvfb has a
// single mode at refresh 0, the real "cannot switch" case. Screens with
// several outputs are laid out by the test speaking RFB to the Xvnc under
// test on a Unix socket in a private folder, as a VNC client with several
// monitors would.
#include "media/AdressesWeb.h"
#include "media/AffichageX11.h"
#include "media/AfficheForm.h"
#include "media/RandR.h"
#include "media/SurveillantSignaux.h"
#include "tests/media/NavigateurEnregistreur.h"
#include "tests/media/OutilsX.h"
#include "tests/media/ServeurX.h"
#include "tests/support/Banc.h"
#include "window/FenetrePoker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Sizes, points and rectangles as a reader of a failure wants them.
void PrintTo(const QSize& t, std::ostream* os) {
    *os << t.width() << " x " << t.height();
}
void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

using namespace korvand;
using korvand::test::AttenteMaxMs;
using korvand::test::Banc;
using korvand::test::ServeurX;

namespace {

// The logo page of a program installed in /opt/korvand.
const QUrl PageLogo = adressesWeb(QString(), QStringLiteral("/opt/korvand")).logo;

// The output as a fresh connection reads it now.
EtatSortie ecranDe(const QByteArray& nom) {
    RandR r(nom);
    QString erreur;
    const auto etat = r.lit(erreur);
    EXPECT_TRUE(etat.has_value()) << erreur.toStdString();
    return etat.value_or(EtatSortie{});
}

QSize tailleMode(const EtatSortie& e) {
    return {static_cast<int>(e.mode.largeur), static_cast<int>(e.mode.hauteur)};
}
QSize tailleEcran(const EtatSortie& e) {
    return {static_cast<int>(e.largeurEcran), static_cast<int>(e.hauteurEcran)};
}

// The output and the X screen are as `origine` had them: mode, position,
// rotation, and the screen's size in pixels and millimetres.
void commeAuDepart(const EtatSortie& e, const EtatSortie& origine) {
    EXPECT_EQ(e.mode.id, origine.mode.id);
    EXPECT_EQ(tailleMode(e), tailleMode(origine));
    EXPECT_EQ(QPoint(static_cast<int>(e.x), static_cast<int>(e.y)),
              QPoint(static_cast<int>(origine.x), static_cast<int>(origine.y)));
    EXPECT_EQ(e.rotation, origine.rotation);
    EXPECT_EQ(tailleEcran(e), tailleEcran(origine));
    EXPECT_EQ(e.largeurEcranMm, origine.largeurEcranMm);
    EXPECT_EQ(e.hauteurEcranMm, origine.hauteurEcranMm);
}

// The screen of `e` has the pixel density of the screen of `origine`, to a
// millimetre.
void memeDensite(const EtatSortie& e, const EtatSortie& origine) {
    ASSERT_GT(origine.largeurEcran, 0);
    ASSERT_GT(origine.hauteurEcran, 0);
    EXPECT_NEAR(static_cast<double>(e.largeurEcranMm),
                static_cast<double>(e.largeurEcran * origine.largeurEcranMm) / origine.largeurEcran, 1.0);
    EXPECT_NEAR(static_cast<double>(e.hauteurEcranMm),
                static_cast<double>(e.hauteurEcran * origine.hauteurEcranMm) / origine.hauteurEcran, 1.0);
}

// The test switches the mode itself, as a user would in the display settings.
void changeModeSoiMeme(const QByteArray& nom, QSize taille) {
    RandR r(nom);
    QString erreur;
    const auto etat = r.lit(erreur);
    ASSERT_TRUE(etat.has_value()) << erreur.toStdString();
    const auto mode = modeLePlusProche(etat->modes, taille.width(), taille.height(), 0);
    ASSERT_TRUE(mode.has_value());
    ASSERT_TRUE(r.appliqueMode(*etat, *mode, erreur)) << erreur.toStdString();
}

// Runs `reponse` once the consent dialog is on screen, inside the wait. A
// wait that goes on for minutes is a failure, said here, and then ended by a
// refusal so that the test goes on: the dialog never shown, or the answer
// not taken.
class QuandDialogue {
public:
    QuandDialogue(AffichageX11& affichage, std::function<void(AfficheForm&)> reponse)
        : m_affichage(affichage), m_reponse(std::move(reponse)) {
        m_sonde.setInterval(10);
        QObject::connect(&m_sonde, &QTimer::timeout, [this] {
            AfficheForm* d = m_affichage.dialogue();
            if (d && d->isVisible()) {
                m_sonde.stop();
                m_vu = true;
                // Until the wait ends: a dialog answered is finished.
                QObject::connect(d, &QDialog::finished, &m_limite, &QTimer::stop);
                m_limite.start(AttenteMaxMs);
                m_reponse(*d);
            } else if (m_horloge.elapsed() > AttenteMaxMs) {
                m_sonde.stop();
                if (d) {
                    ADD_FAILURE() << "the consent dialog did not show within " << AttenteMaxMs / 1000 << " s";
                    d->reject();
                }
            }
        });
        m_limite.setSingleShot(true);
        QObject::connect(&m_limite, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the consent dialog was answered " << AttenteMaxMs / 1000
                          << " s ago and its wait goes on: the answer was not taken";
            if (AfficheForm* d = m_affichage.dialogue()) d->reject();
        });
        m_horloge.start();
        m_sonde.start();
    }
    bool vu() const { return m_vu; }

private:
    AffichageX11& m_affichage;
    std::function<void(AfficheForm&)> m_reponse;
    QTimer m_sonde;
    QTimer m_limite; // from the answer to the end of the wait
    QElapsedTimer m_horloge;
    bool m_vu = false;
};

// A backend pointed at a server of its own.
struct Banc11 {
    Banc11(ServeurX::Genre genre, QSize taille, SurveillantSignaux* signaux = nullptr,
           const QStringList& autres = {})
        : serveur(genre, taille, autres), affichage(serveur.nom(), navigateur, PageLogo, signaux) {}
    ServeurX serveur;
    test::NavigateurEnregistreur navigateur;
    AffichageX11 affichage;
};

// ---- the start geometries -------------------------------------------------

struct Geometrie {
    QSize depart;
    bool demande;       // the dialog appears
    QSize changeeApres; // a tall screen: the mode the test sets during the game
};

class Geometries : public ::testing::TestWithParam<Geometrie> {};

TEST_P(Geometries, ConsentSwitchesAndQuitPutsBackOnlyWhatWasSwitched) {
    const Geometrie g = GetParam();
    Banc11 b(ServeurX::Genre::Xvnc, g.depart);
    ASSERT_FALSE(b.serveur.nom().isEmpty()) << "Xvnc did not start";
    QuandDialogue accord(b.affichage, [](AfficheForm& f) { QTest::mouseClick(f.OkOuiCmd, Qt::LeftButton); });

    EXPECT_TRUE(b.affichage.verifieResolution());
    EXPECT_EQ(accord.vu(), g.demande);
    if (g.demande) {
        const EtatSortie& origine = *b.affichage.origine();
        const EtatSortie pendant = ecranDe(b.serveur.nom());
        EXPECT_EQ(tailleMode(pendant), QSize(1024, 768));
        // The screen is the mode's size: no column or row off the picture.
        EXPECT_EQ(tailleEcran(pendant), QSize(1024, 768));
        memeDensite(pendant, origine);
        EXPECT_EQ(pendant.mode.frequence / 1000, 60);
        EXPECT_FALSE(b.affichage.dialogue()->isVisible());
        ASSERT_EQ(b.navigateur.visites.size(), 1u); // the dialog's logo, at its creation
        EXPECT_EQ(b.navigateur.visites[0].first, &b.affichage.dialogue()->LogoWeb);
        EXPECT_EQ(b.navigateur.visites[0].second,
                  QUrl::fromLocalFile(QStringLiteral("/opt/korvand/logovex200.htm")));

        b.affichage.restitueResolution();
        const EtatSortie apres = ecranDe(b.serveur.nom());
        EXPECT_EQ(tailleMode(apres), g.depart);
        EXPECT_EQ(tailleEcran(apres), g.depart);
        commeAuDepart(apres, origine);
    } else {
        EXPECT_EQ(b.affichage.dialogue(), nullptr); // never created
        EXPECT_TRUE(b.navigateur.visites.empty());
        EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), g.depart);
        changeModeSoiMeme(b.serveur.nom(), g.changeeApres);
        b.affichage.restitueResolution();
        EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), g.changeeApres);
    }
}

INSTANTIATE_TEST_SUITE_P(Xvnc, Geometries,
                         ::testing::Values(Geometrie{{800, 600}, true, {}}, Geometrie{{1366, 700}, true, {}},
                                           Geometrie{{1024, 768}, false, {1280, 1024}},
                                           Geometrie{{1280, 1024}, false, {1024, 768}}),
                         [](const ::testing::TestParamInfo<Geometrie>& i) {
                             return std::to_string(i.param.depart.width()) + "x" +
                                    std::to_string(i.param.depart.height());
                         });

// ---- several outputs -------------------------------------------------------

// Screens laid out as a VNC client with several monitors asks for them: one
// output of the server per rectangle, the game's output first.
struct Disposition {
    const char* nom;
    QSize ecran;
    std::vector<QRect> sorties;
    QSize ecranPendant; // the X screen after the consent
};

class Sorties : public ::testing::TestWithParam<Disposition> {};

TEST_P(Sorties, TheScreenTakesTheSwitchedOutputAndStillHoldsTheOthers) {
    const Disposition d = GetParam();
    QTemporaryDir dossier; // private: the server's socket takes no password
    ASSERT_TRUE(dossier.isValid());
    const QString socket = dossier.filePath(QStringLiteral("rfb"));
    Banc11 b(ServeurX::Genre::Xvnc, {1366, 700}, nullptr, {QStringLiteral("-rfbunixpath"), socket});
    ASSERT_FALSE(b.serveur.nom().isEmpty()) << "Xvnc did not start";
    ASSERT_TRUE(test::disposeEcransVnc(socket, d.ecran, d.sorties));
    ASSERT_EQ(test::crtcsAllumes(b.serveur.nom()), d.sorties);
    const EtatSortie depart = ecranDe(b.serveur.nom());
    ASSERT_EQ(tailleEcran(depart), d.ecran);

    QuandDialogue accord(b.affichage, [](AfficheForm& f) { QTest::mouseClick(f.OkOuiCmd, Qt::LeftButton); });
    EXPECT_TRUE(b.affichage.verifieResolution());
    EXPECT_TRUE(accord.vu());
    std::vector<QRect> pendant = d.sorties;
    pendant[0].setSize({1024, 768});
    EXPECT_EQ(test::crtcsAllumes(b.serveur.nom()), pendant);
    const EtatSortie apresAccord = ecranDe(b.serveur.nom());
    EXPECT_EQ(tailleEcran(apresAccord), d.ecranPendant);
    memeDensite(apresAccord, depart);

    b.affichage.restitueResolution();
    EXPECT_EQ(test::crtcsAllumes(b.serveur.nom()), d.sorties);
    commeAuDepart(ecranDe(b.serveur.nom()), depart);
}

INSTANTIATE_TEST_SUITE_P(
    Xvnc, Sorties,
    ::testing::Values(
        // Narrower, but the other output keeps the screen's height.
        Disposition{"below", {1366, 1300}, {{0, 0, 1366, 700}, {0, 700, 800, 600}}, {1024, 1300}},
        // Higher, and the other output keeps the screen's width.
        Disposition{"beside", {2166, 700}, {{0, 0, 1366, 700}, {1366, 0, 800, 600}}, {2166, 768}},
        // One output away from the corner of a larger screen.
        Disposition{"offset", {1500, 800}, {{100, 50, 1366, 700}}, {1124, 818}}),
    [](const ::testing::TestParamInfo<Disposition>& i) { return std::string(i.param.nom); });

// ---- refusal ----------------------------------------------------------------

struct Refus {
    const char* nom;
    std::function<void(AfficheForm&)> geste;
};

class Refusals : public ::testing::TestWithParam<Refus> {};

TEST_P(Refusals, EndTheCheckWithTheModeUntouchedAndNothingToRestore) {
    Banc11 b(ServeurX::Genre::Xvnc, {800, 600});
    QuandDialogue refus(b.affichage, GetParam().geste);
    EXPECT_FALSE(b.affichage.verifieResolution());
    EXPECT_TRUE(refus.vu());
    EXPECT_FALSE(b.affichage.dialogue()->isVisible());
    EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), QSize(800, 600));
    EXPECT_FALSE(b.affichage.actuel().has_value());
    // Whatever the mode is at quit, nothing is put back.
    changeModeSoiMeme(b.serveur.nom(), {1280, 1024});
    b.affichage.restitueResolution();
    EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), QSize(1280, 1024));
}

INSTANTIATE_TEST_SUITE_P(
    Xvnc, Refusals,
    ::testing::Values(Refus{"button", [](AfficheForm& f) { QTest::mouseClick(f.OkNonCmd, Qt::LeftButton); }},
                      Refus{"escape",
                            [](AfficheForm& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); }},
                      Refus{"closebox", [](AfficheForm& f) { test::fermeCommeLeGestionnaire(f.winId()); }},
                      Refus{"destroyed", [](AfficheForm& f) { test::detruit(f.winId()); }}),
    [](const ::testing::TestParamInfo<Refus>& i) { return std::string(i.param.nom); });

// ---- what cannot be switched ------------------------------------------------

TEST(AffichageX11, XvfbHasNo1024By768ModeSoNothingIsAskedOrSwitched) {
    Banc11 b(ServeurX::Genre::Xvfb, {800, 600});
    ASSERT_FALSE(b.serveur.nom().isEmpty()) << "Xvfb did not start";
    const EtatSortie avant = ecranDe(b.serveur.nom());
    EXPECT_EQ(avant.mode.frequence, 0);
    EXPECT_TRUE(b.affichage.verifieResolution());
    EXPECT_EQ(b.affichage.dialogue(), nullptr);
    // A switch asked for anyway is refused by the mode list, and a mode
    // the server does not have by the server: the process lives on.
    EXPECT_FALSE(b.affichage.ChangeRes(1024, 768, 0, 0));
    RandR r(b.serveur.nom());
    QString erreur;
    EXPECT_FALSE(r.appliqueMode(avant, ModeVideo{0x7fff0001, 1024, 768, 0}, erreur));
    EXPECT_FALSE(erreur.isEmpty());
    b.affichage.restitueResolution();
    EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), QSize(800, 600));
    EXPECT_EQ(tailleEcran(ecranDe(b.serveur.nom())), QSize(800, 600));
}

TEST(AffichageX11, AModeTheServerRefusesLeavesTheScreenAsItWas) {
    // A mode id the server never made, refused once the screen has taken
    // the mode's size: from 800 x 600 the screen had grown for it, from
    // 1366 x 700 the output was turned off for the narrower screen.
    for (const QSize depart : {QSize(800, 600), QSize(1366, 700)}) {
        SCOPED_TRACE(depart.width());
        ServeurX serveur(ServeurX::Genre::Xvnc, depart);
        RandR r(serveur.nom());
        QString erreur;
        const auto avant = r.lit(erreur);
        ASSERT_TRUE(avant.has_value());
        EXPECT_FALSE(r.appliqueMode(*avant, ModeVideo{0x7fff0001, 1024, 768, 60000}, erreur));
        EXPECT_TRUE(erreur.contains(QStringLiteral("X error"))) << erreur.toStdString();
        commeAuDepart(ecranDe(serveur.nom()), *avant);
    }
}

TEST(AffichageX11, WhenTheModeCannotBeKnownNothingIsAskedOrSwitched) {
    // A server without RandR, then no server at all.
    ServeurX sansRandR(ServeurX::Genre::Xvfb, {800, 600},
                       {QStringLiteral("-extension"), QStringLiteral("RANDR")});
    ASSERT_FALSE(sansRandR.nom().isEmpty()) << "Xvfb did not start";
    for (const QByteArray& nom : {sansRandR.nom(), QByteArray(":no-such-display")}) {
        SCOPED_TRACE(nom.constData());
        test::NavigateurEnregistreur navigateur;
        AffichageX11 affichage(nom, navigateur, PageLogo);
        EXPECT_TRUE(affichage.verifieResolution());
        EXPECT_EQ(affichage.dialogue(), nullptr);
        EXPECT_TRUE(navigateur.visites.empty());
        EXPECT_FALSE(affichage.origine().has_value());
        EXPECT_FALSE(affichage.ChangeRes(1024, 768, 0, 0));
        EXPECT_FALSE(affichage.actuel().has_value());
        affichage.restitueResolution();
    }
}

// ---- a server that dies ---------------------------------------------------------

// The X server goes after the output was read. Xlib calls exit() when a
// connection breaks (Qt's handler, which this process has, too): each
// operation must fail saying why, and return; so must the closing of the
// connection that nothing has used since.
TEST(RandR, AServerThatDiesFailsEachOperationAndTheProgramGoesOn) {
    const QString perdue = QStringLiteral("the connection to the X server is lost");
    using Operation = std::function<void(RandR&, const EtatSortie&)>;
    const std::pair<const char*, Operation> table[] = {
        {"read",
         [&](RandR& r, const EtatSortie&) {
             QString erreur;
             EXPECT_FALSE(r.lit(erreur).has_value());
             EXPECT_EQ(erreur, perdue);
         }},
        {"switch then put back",
         [&](RandR& r, const EtatSortie& avant) {
             QString erreur;
             const auto mode = modeLePlusProche(avant.modes, 1024, 768, 0);
             ASSERT_TRUE(mode.has_value());
             EXPECT_FALSE(r.appliqueMode(avant, *mode, erreur));
             EXPECT_EQ(erreur, perdue);
             erreur.clear();
             EXPECT_FALSE(r.restitue(avant, erreur));
             EXPECT_EQ(erreur, perdue);
         }},
        {"close", [](RandR&, const EtatSortie&) {}},
    };
    for (const auto& [nom, operation] : table) {
        SCOPED_TRACE(nom);
        ServeurX serveur(ServeurX::Genre::Xvnc, {800, 600});
        ASSERT_FALSE(serveur.nom().isEmpty()) << "Xvnc did not start";
        auto r = std::make_unique<RandR>(serveur.nom());
        QString erreur;
        const auto avant = r->lit(erreur);
        ASSERT_TRUE(avant.has_value()) << erreur.toStdString();
        serveur.tue();
        operation(*r, *avant);
        r.reset();
    }
}

// The game's quit after its server died: the switched mode cannot be put
// back, which is said, and nothing is left to put back later.
TEST(AffichageX11, TheQuitAfterTheServerDiedSaysTheModeCannotBePutBack) {
    Banc11 b(ServeurX::Genre::Xvnc, {800, 600});
    ASSERT_FALSE(b.serveur.nom().isEmpty()) << "Xvnc did not start";
    ASSERT_TRUE(b.affichage.ChangeRes(1024, 768, 0, 0));
    b.serveur.tue();
    testing::internal::CaptureStderr();
    b.affichage.restitueResolution();
    b.affichage.restitueResolution();
    const std::string dit = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dit,
              "korvand: the display mode found at start-up could not be put back: the connection to the X "
              "server is lost\n");
    EXPECT_FALSE(b.affichage.actuel().has_value());
}

// ---- the switch with values not given -----------------------------------------

TEST(AffichageX11, ChangeResKeepsWhatIsNotGiven) {
    struct Cas {
        const char* nom;
        std::int64_t largeur, hauteur, couleurs, frequence;
        bool reussit;
        QSize mode;
        bool bascule; // this run switched the display
    };
    const Cas table[] = {
        {"four zeros do nothing", 0, 0, 0, 0, true, {800, 600}, false},
        {"refresh only: the same mode", 0, 0, 0, 60000, true, {800, 600}, false},
        {"width and height only keep depth and refresh", 1024, 768, 0, 0, true, {1024, 768}, true},
        {"all four", 1024, 768, 24, 60000, true, {1024, 768}, true},
        {"a rate the output lacks takes the nearest", 1280, 1024, 0, 85000, true, {1280, 1024}, true},
        {"another depth cannot be set", 1024, 768, 16, 0, false, {800, 600}, false},
        {"a size the output lacks", 1000, 700, 0, 0, false, {800, 600}, false},
        {"height only keeps the width: no such mode", 0, 768, 0, 0, false, {800, 600}, false},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Banc11 b(ServeurX::Genre::Xvnc, {800, 600});
        EXPECT_EQ(b.affichage.ChangeRes(c.largeur, c.hauteur, c.couleurs, c.frequence), c.reussit);
        const EtatSortie e = ecranDe(b.serveur.nom());
        EXPECT_EQ(tailleMode(e), c.mode);
        EXPECT_EQ(e.couleurs, 24);
        EXPECT_EQ(b.affichage.actuel().has_value(), c.bascule);
        b.affichage.restitueResolution();
        EXPECT_EQ(tailleMode(ecranDe(b.serveur.nom())), QSize(800, 600));
    }
}

// ---- termination signals ----------------------------------------------------

class Signaux : public ::testing::TestWithParam<int> {};

// The game on the bench, with the X11 backend and the signal watch wired as
// the program wires them.
struct JeuSurX11 {
    JeuSurX11() : banc(false), x11(ServeurX::Genre::Xvnc, {800, 600}, &signaux) {
        banc->services().affichage = &x11.affichage;
        signaux.setQuitte([this] { banc->Fin_Click(); });
    }
    SurveillantSignaux signaux;
    Banc banc;
    Banc11 x11;
};

bool defautRemis(int signal) {
    struct sigaction a {};
    sigaction(signal, nullptr, &a);
    return a.sa_handler == SIG_DFL;
}

TEST_P(Signaux, AfterConsentTheEventLoopQuitsOnceAndTheModeComesBack) {
    const int sig = GetParam();
    JeuSurX11 j;
    QuandDialogue accord(j.x11.affichage,
                         [](AfficheForm& f) { QTest::mouseClick(f.OkOuiCmd, Qt::LeftButton); });
    j.banc->Form_Load();
    ASSERT_FALSE(j.banc->termine());
    EXPECT_EQ(tailleMode(ecranDe(j.x11.serveur.nom())), QSize(1024, 768));
    EXPECT_EQ(j.banc.ecran.montrees, 1);
    EXPECT_FALSE(defautRemis(sig));

    // The start-up's silent music stopped the sequencer already.
    const int arrets = j.banc.musique.arrets;
    std::raise(sig);
    EXPECT_TRUE(QTest::qWaitFor([&] { return j.banc->termine(); }, AttenteMaxMs));
    EXPECT_EQ(j.signaux.signalRecu(), sig);
    EXPECT_EQ(j.banc.musique.arrets, arrets + 1);
    EXPECT_EQ(j.banc.ecran.quittes, 1);
    EXPECT_EQ(tailleMode(ecranDe(j.x11.serveur.nom())), QSize(800, 600));
    EXPECT_EQ(tailleEcran(ecranDe(j.x11.serveur.nom())), QSize(800, 600));
    // A second signal would end the program at once.
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        EXPECT_TRUE(defautRemis(s)) << s;
}

TEST_P(Signaux, DuringTheWaitASignalIsARefusal) {
    const int sig = GetParam();
    JeuSurX11 j;
    QuandDialogue interruption(j.x11.affichage, [sig](AfficheForm&) { std::raise(sig); });
    j.banc->Form_Load();
    EXPECT_TRUE(interruption.vu());
    EXPECT_TRUE(j.banc->termine());
    EXPECT_EQ(j.signaux.signalRecu(), sig);
    EXPECT_FALSE(j.x11.affichage.dialogue()->isVisible());
    EXPECT_EQ(j.banc.ecran.montrees, 0);
    EXPECT_TRUE(j.banc.musique.ouvertures.isEmpty());
    EXPECT_EQ(j.banc.musique.arrets, 0);
    EXPECT_EQ(tailleMode(ecranDe(j.x11.serveur.nom())), QSize(800, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Quit, Signaux, ::testing::Values(SIGINT, SIGTERM, SIGHUP), [](const ::testing::TestParamInfo<int>& i) {
        return std::string(i.param == SIGINT ? "SIGINT" : i.param == SIGTERM ? "SIGTERM" : "SIGHUP");
    });

// ---- the wait sleeps --------------------------------------------------------

double tempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

TEST(AffichageX11, TheWaitSleepsWhileTheMainWindowsTimersRun) {
    Banc banc(false);
    FenetrePoker fenetre(*banc); // its timers run from its creation, as in the program
    int tops = 0;
    const auto titre = banc->TitreTimer.onTimer;
    banc->TitreTimer.onTimer = [&] {
        ++tops;
        titre();
    };
    Banc11 b(ServeurX::Genre::Xvnc, {800, 600});
    constexpr int AttenteMs = 1000;
    // Processor time is counted from the dialog on screen to the answer, so that what showing
    // it costs (much more in the sanitizer build) does not count as waiting.
    double montre = 0, repondu = 0;
    QuandDialogue refus(b.affichage, [&](AfficheForm& f) {
        montre = tempsProcesseur();
        QTimer::singleShot(AttenteMs, f.OkNonCmd, [&f, &repondu] {
            repondu = tempsProcesseur();
            f.OkNonCmd->click();
        });
    });
    QElapsedTimer horloge;
    horloge.start();
    EXPECT_FALSE(b.affichage.verifieResolution());
    const double processeur = repondu - montre;
    EXPECT_GE(horloge.elapsed(), AttenteMs);
    ASSERT_GT(repondu, 0.0);
    // A polling wait would keep one processor busy for the whole second.
    EXPECT_LT(processeur, 0.4 * AttenteMs / 1000.0);
    EXPECT_GE(tops, 1);
    std::printf("wait of %lld ms: %.3f s of processor time, %d title ticks\n",
                static_cast<long long>(horloge.elapsed()), processeur, tops);
}

// ---- the program's own choice of backend, on Qt's display ---------------------------

TEST(AffichageX11, OnQtsOwnDisplayTheDialogIsCentredCaptionlessAndTheScreenFollows) {
    NavigateurMuet navigateur;
    const std::unique_ptr<ModeAffichage> mode = modeAffichagePour(navigateur, PageLogo, nullptr);
    auto* x11 = dynamic_cast<AffichageX11*>(mode.get());
    ASSERT_NE(x11, nullptr);
    QRect place;
    std::optional<QByteArray> titre;
    QuandDialogue accord(*x11, [&](AfficheForm& f) {
        place = f.geometry();
        titre = test::titreFenetre(f.winId());
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    });
    EXPECT_TRUE(mode->verifieResolution());
    EXPECT_TRUE(accord.vu());
    EXPECT_EQ(place, QRect(240, 230, 320, 139));
    ASSERT_TRUE(titre.has_value());
    EXPECT_TRUE(titre->isEmpty()) << titre->toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::primaryScreen()->geometry().size() == QSize(1024, 768); },
        AttenteMaxMs));
    mode->restitueResolution();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::primaryScreen()->geometry().size() == QSize(800, 600); }, AttenteMaxMs));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Qt runs on a server of this process, whatever the environment says.
    ServeurX ecranQt(ServeurX::Genre::Xvnc, {800, 600});
    if (ecranQt.nom().isEmpty()) {
        std::fprintf(stderr, "Xvnc did not start\n");
        return 1;
    }
    qputenv("DISPLAY", ecranQt.nom());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    installeSubstitutionsPolices();
    return RUN_ALL_TESTS();
}
