// The connection watch: the window's operations with a scripted connection
// and a navigation log, the start-up's navigations of the two bands, and the
// connection decision over interface descriptions and reachability values.
#include "media/ConnexionReseau.h"
#include "tests/support/Banc.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;
using Navigation = std::pair<Controle*, QUrl>;
using R = QNetworkInformation::Reachability;

namespace {

TEST(Connexion, StartUpSendsEachBandToItsPageOnceWhenTheBandsArePlaced) {
    // The test calls Form_Load itself below, so the hook can watch its navigations as they happen.
    Banc b(false);
    struct Etat {
        double largeur, pub0Haut, pub1Gauche, noticeGauche;
        int montrees;
    };
    std::vector<Etat> etats;
    // Records the layout at each navigation, so the checks see the state at the moment of
    // navigating and not after Form_Load has returned.
    b.navigateur.aChaqueNavigation = [&] {
        etats.push_back({b->Fenetre.width(), b->Pub0Pic.top(), b->Pub1Pic.left(), b->NonConnectéPic.left(),
                         b.ecran.montrees});
    };
    b->Form_Load();
    // Exactly two navigations, Pub0Web before Pub1Web, each to its own page, and none for the
    // logo.
    EXPECT_EQ(b.navigateur.visites, (std::vector<Navigation>{{&b->Pub0Web, b.services.pagePub0},
                                                             {&b->Pub1Web, b.services.pagePub1}}));
    // After the window is sized and the bands placed, before the notice is
    // centred and the window shown.
    for (const Etat& e : etats) {
        EXPECT_EQ(e.largeur, 15360);
        EXPECT_EQ(e.pub0Haut, 8700);
        EXPECT_EQ(e.pub1Gauche, 11940);
        EXPECT_EQ(e.noticeGauche, 5160);
        // No show has happened yet at any navigation.
        EXPECT_EQ(e.montrees, 0);
    }
    // Start-up asks nothing of the connection.
    EXPECT_EQ(b.connexion.questions, 0);
    // The notice stays hidden after start-up, since no check has run.
    EXPECT_FALSE(b->NonConnectéPic.visible());
}

TEST(Connexion, TheCheckRunsEveryTwentySecondsFromTheWindowsCreation) {
    Banc b(false);
    // 20000 is the twenty seconds of the test name, and the timer is already enabled on a window
    // that has not been through Form_Load.
    EXPECT_EQ(b->NonConnectéTimer.interval(), 20000);
    EXPECT_TRUE(b->NonConnectéTimer.enabled());
    // Wired before start-up: a check may come during the consent dialog's wait.
    b.connexion.enLigne = false;
    // onTimer is called directly to run one check.
    b->NonConnectéTimer.onTimer();
    EXPECT_TRUE(b->NonConnectéPic.visible());
}

TEST(Connexion, EveryOfflineCheckReloadsTheLogoAndShowsTheNoticeAgainAfterOk) {
    Banc b;
    // Clears the start-up navigations, so only those made by the checks are counted.
    b.navigateur.visites.clear();
    b.connexion.enLigne = false;
    const Navigation logo{&b->LogoWeb, b.services.pageLogo};

    b->NonConnectéTimer.onTimer();
    EXPECT_TRUE(b->NonConnectéPic.visible());
    EXPECT_EQ(b.navigateur.visites, std::vector<Navigation>{logo});

    b->NonConnectéTimer.onTimer(); // already shown: reloaded all the same
    EXPECT_TRUE(b->NonConnectéPic.visible());
    EXPECT_EQ(b.navigateur.visites, (std::vector<Navigation>{logo, logo}));

    b->NonConnectéCmd.onClick();
    EXPECT_FALSE(b->NonConnectéPic.visible());
    b->NonConnectéTimer.onTimer();
    EXPECT_TRUE(b->NonConnectéPic.visible());
    EXPECT_EQ(b.navigateur.visites, (std::vector<Navigation>{logo, logo, logo}));
    // Three checks ask the connection three times, whether the notice was hidden or shown.
    EXPECT_EQ(b.connexion.questions, 3);
}

TEST(Connexion, AnOnlineCheckChangesNothingAndLeavesANoticeShown) {
    Banc b;
    b.navigateur.visites.clear();
    b->NonConnectéTimer.onTimer(); // connected for the whole run: no notice, no logo
    EXPECT_FALSE(b->NonConnectéPic.visible());
    EXPECT_TRUE(b.navigateur.visites.empty());

    b.connexion.enLigne = false;
    b->NonConnectéTimer.onTimer();
    b.connexion.enLigne = true; // back online while the notice is shown
    b->NonConnectéTimer.onTimer();
    // Coming back online does not hide the notice; only OK does.
    EXPECT_TRUE(b->NonConnectéPic.visible());
    // Only the offline check reloaded the logo; the online checks navigated nowhere.
    EXPECT_EQ(b.navigateur.visites.size(), 1u);
    EXPECT_EQ(b.connexion.questions, 3);
}

TEST(Connexion, OkHidesTheNoticeAndLeavesTheFocusAlone) {
    Banc b;
    b.connexion.enLigne = false;
    b->NonConnectéTimer.onTimer();
    const int focus = b.ecran.focus;
    const int capital = b->Capital;
    b->NonConnectéCmd.onClick();
    EXPECT_FALSE(b->NonConnectéPic.visible());
    EXPECT_EQ(b.ecran.focus, focus);
    // OK changes neither the focus nor the game's Capital.
    EXPECT_EQ(b->Capital, capital);
    b->NonConnectéCmd.onClick(); // a second OK on a hidden notice: still hidden
    EXPECT_FALSE(b->NonConnectéPic.visible());
}

TEST(Connexion, TheGameGoesOnUnderTheNotice) {
    Banc b;
    b.connexion.enLigne = false;
    b->NonConnectéTimer.onTimer();
    b->Jouer.onClick();
    // A Jouer click still draws its 5 cards while the notice is visible.
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_TRUE(b->NonConnectéPic.visible());
}

// ---- the decision ----

EtatInterface interfaceReseau(QNetworkInterface::InterfaceFlags drapeaux,
                              std::initializer_list<const char*> ips) {
    // The flags as given, with each address parsed from its text by QHostAddress.
    EtatInterface e{drapeaux, {}};
    for (const char* ip : ips)
        e.adresses.append(QHostAddress(QLatin1String(ip)));
    return e;
}

// Both flags together; the cases show that either one alone does not count as connected.
constexpr auto Actif = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;

struct CasConnexion {
    const char* nom;
    R joignabilite;
    QList<EtatInterface> interfaces;
    bool connecte;
};

// With Unknown reachability, the interfaces decide. There is a connection only when some interface
// is up and running, is not the loopback, and has an address that is neither loopback nor
// link-local. Disconnected is false, and Local, Site and Online are true, whatever the interfaces.
TEST(Connexion, DecisionOverReachabilityAndInterfaces) {
    const EtatInterface boucle = interfaceReseau(Actif | QNetworkInterface::IsLoopBack, {"127.0.0.1", "::1"});
    const EtatInterface lan = interfaceReseau(Actif, {"192.168.1.5", "fe80::1"});
    const std::vector<CasConnexion> cas = {
        {"no interface at all", R::Unknown, {}, false},
        {"only the loopback", R::Unknown, {boucle}, false},
        {"up and running with 192.168.1.5", R::Unknown, {boucle, lan}, true},
        {"a global IPv6 address", R::Unknown, {interfaceReseau(Actif, {"2001:db8::5"})}, true},
        {"up but not running",
         R::Unknown,
         {interfaceReseau(QNetworkInterface::IsUp, {"192.168.1.5"})},
         false},
        {"running but not up",
         R::Unknown,
         {interfaceReseau(QNetworkInterface::IsRunning, {"192.168.1.5"})},
         false},
        {"only fe80::", R::Unknown, {interfaceReseau(Actif, {"fe80::1"})}, false},
        {"only 169.254.x.x", R::Unknown, {interfaceReseau(Actif, {"169.254.3.4"})}, false},
        {"a loopback address on another interface",
         R::Unknown,
         {interfaceReseau(Actif, {"127.0.0.2"})},
         false},
        {"a loopback interface with another address",
         R::Unknown,
         {interfaceReseau(Actif | QNetworkInterface::IsLoopBack, {"10.0.0.1"})},
         false},
        {"up and running with no address", R::Unknown, {interfaceReseau(Actif, {})}, false},
        {"Disconnected, whatever the interfaces", R::Disconnected, {lan}, false},
        {"Local", R::Local, {}, true},
        {"Site", R::Site, {}, true},
        {"Online", R::Online, {boucle}, true},
    };
    // The case name is streamed after the check, so a failure shows which row broke.
    for (const CasConnexion& c : cas)
        EXPECT_EQ(estConnecte(c.joignabilite, c.interfaces), c.connecte) << c.nom;
}

TEST(Connexion, TheSystemBackendIsLoadedAtTheFirstQuestionOnly) {
    ConnexionReseau connexion;
    // No QNetworkInformation instance exists before the first question, so building a
    // ConnexionReseau loads nothing.
    EXPECT_EQ(QNetworkInformation::instance(), nullptr);
    const bool reponse = connexion.connecte();
    const QNetworkInformation* info = QNetworkInformation::instance();
    // The instance can still be null if no backend loads; that is read as Unknown, like a backend
    // that does not know.
    const R r = info ? info->reachability() : R::Unknown;
    // Without a backend (no NetworkManager here) the interfaces decide.
    if (r == R::Unknown) {
        EXPECT_EQ(reponse, estConnecte(R::Unknown, interfacesDuSysteme()));
    }
    // A second question in the same surroundings gives the same answer.
    EXPECT_EQ(connexion.connecte(), reponse);
}

} // namespace

int main(int argc, char** argv) {
    // Made before any test runs, so QNetworkInformation has an application in place when its
    // plugin is loaded.
    QCoreApplication app(argc, argv); // the network backend is a plugin
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
