// The web panes on the real engine, in the real windows on an X server of
// the test's own, against pages that a server of the test serves on
// 127.0.0.1. Every case runs in its own process and starts the engine there;
// CTest runs them one at a time.
#include "media/AdressesWeb.h"
#include "media/AfficheForm.h"
#include "media/NavigateurDiffere.h"
#include "media/NavigateurWeb.h"
#include "media/PremierePeinture.h"
#include "media/PreparationWeb.h"
#include "tests/media/NavigateurEnregistreur.h"
#include "tests/media/ServeurX.h"
#include "tests/support/Banc.h"
#include "tests/support/Guet.h"
#include "tests/support/ServeurPages.h"
#include "window/FenetrePoker.h"
#include "window/VueControle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::Guet;
using korvand::test::ServeurPages;

namespace {

// ms; the limit of a wait for something that must come: such a wait ends as
// soon as it comes, a local page loads in well under a second, and one
// case in the sanitizers' build on two loaded cores in some ten seconds. The
// limit only bounds a failure, far above any machine's time.
constexpr int AttenteChargement = 180000;
// ms; long enough for a load that should not come to have begun: a new
// renderer process starts in a second or two on a busy machine.
constexpr int AttenteCalme = 2500;
// ms; the latest a band may show its page after the navigations of
// start-up began. A page whose load goes on is shown three seconds after
// its load began; with the engine's start, such a page showed after 3.7 s
// in the release build, and in the sanitizers' build after 4.8 s at most
// with two other busy processes on its two cores, 6.9 s with four. A page
// held five times its three seconds fails.
constexpr int BorneMontre = 15000;

// A loopback port that nothing listens on.
quint16 portFerme() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

// How many pixels of the image pass each of `critere`.
template <typename... Critere>
std::array<int, sizeof...(Critere)> points(const QImage& image, Critere... critere) {
    std::array<int, sizeof...(Critere)> n{};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            std::size_t i = 0;
            ((n[i++] += critere(ligne[x]) ? 1 : 0), ...);
        }
    }
    return n;
}
// A colour near `cible`, as drawing and antialiasing leave it.
auto proche(QColor cible) {
    return [cible](QRgb c) {
        return std::abs(qRed(c) - cible.red()) + std::abs(qGreen(c) - cible.green()) +
                   std::abs(qBlue(c) - cible.blue()) <
               60;
    };
}
bool clair(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) > 24;
}
const QColor OrLogo(0xe8, 0xc2, 0x4a); // the logo page's name

// True when the image shows the gold of the logo page's name.
bool montreLogo(const QImage& image) {
    return points(image, proche(OrLogo))[0] > 20;
}
// True when a grab of the widget, as the player sees it, shows the logo.
bool montreLogo(QWidget* w) {
    return montreLogo(w->grab().toImage());
}

// The engine linked into the test, loaded as the program loads its module.
struct MoteurLie {
    NavigateurDiffere::Chargeur chargeur() {
        return [this](HotePanneau hote, QString&) -> std::unique_ptr<Navigateur> {
            auto n = std::make_unique<NavigateurWeb>(std::move(hote), pageLogo);
            moteur = n.get();
            return n;
        };
    }
    // The engine's view of a pane, once the engine is there and has made it.
    QWebEngineView* vue(const Controle& c) const { return moteur ? moteur->vue(c) : nullptr; }

    // What stands in for a failed page: the shipped logo page by default.
    QUrl pageLogo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
    NavigateurWeb* moteur = nullptr;
};

// The game in its real window, with the web panes on the path the program
// has: the engine loaded once the window has painted, by default the one
// linked into the test.
struct Table {
    explicit Table(bool permis = true) : Table(nullptr, permis) {}
    explicit Table(NavigateurDiffere::Chargeur charge, bool permis = true)
        : banc(false), fenetre(*banc), web(charge ? std::move(charge) : lie.chargeur(), permis) {
        web.ajouteHote([this](const Controle& c) -> QWidget* { return fenetre.vue(c); });
        banc.services.ecran = &fenetre;
        banc->services().ecran = &fenetre;
        banc->services().navigateur = &web;
    }
    // Start-up, with the bands sent to the given pages. `dejaPeinte`: the
    // window is shown and painted before, so its views need not wait;
    // otherwise start-up shows it, and X has not yet exposed it.
    void demarre(const QUrl& pub0, const QUrl& pub1, bool dejaPeinte = true) {
        if (dejaPeinte) {
            fenetre.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        }
        banc->services().pagePub0 = pub0;
        banc->services().pagePub1 = pub1;
        banc->Form_Load();
    }
    // Lets the queued navigations run, and nothing else yet.
    static void navigationsEnAttente() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
    // Start-up with both bands on the shipped logo page; the view of `bande`
    // once its page has loaded.
    QWebEngineView* demarreSurLogo(const Controle& bande) {
        const QUrl logo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
        demarre(logo, logo);
        navigationsEnAttente();
        QWebEngineView* v = vueWeb(bande);
        if (v) {
            QSignalSpy fini(v, &QWebEngineView::loadFinished);
            EXPECT_TRUE(fini.wait(AttenteChargement));
        }
        return v;
    }
    QWidget* vue(const Controle& c) { return fenetre.vue(c); }
    QWebEngineView* vueWeb(const Controle& c) const { return lie.vue(c); }

    Banc banc;
    FenetrePoker fenetre;
    MoteurLie lie;
    NavigateurDiffere web;
};

TEST(MoteurWeb, AnAdvertisingPaneMakesItsViewFromTheEventLoopAndShowsThePublishersPage) {
    ServeurPages serveur({{"/pub0.htm", "<html><head><title>PUB ZERO</title></head><body>0</body></html>"},
                          {"/pub1.htm", "<html><head><title>PUB UN</title></head><body>1</body></html>"}});
    Table t;
    t.demarre(serveur.adresse("/pub0.htm"), serveur.adresse("/pub1.htm"));
    // Start-up has returned and no view is made yet.
    EXPECT_EQ(t.vueWeb(t.banc->Pub0Web), nullptr);
    EXPECT_EQ(t.vueWeb(t.banc->Pub1Web), nullptr);

    const WId fenetre = t.fenetre.winId();
    Table::navigationsEnAttente();
    QWebEngineView* pub0 = t.vueWeb(t.banc->Pub0Web);
    QWebEngineView* pub1 = t.vueWeb(t.banc->Pub1Web);
    ASSERT_NE(pub0, nullptr);
    ASSERT_NE(pub1, nullptr);
    QSignalSpy fini0(pub0, &QWebEngineView::loadFinished);
    QSignalSpy fini1(pub1, &QWebEngineView::loadFinished);

    // Each view fills its pane's widget; the band's frame clips the overflow.
    EXPECT_EQ(pub0->parentWidget(), t.vue(t.banc->Pub0Web));
    EXPECT_EQ(pub0->geometry(), QRect(QPoint(0, 0), t.vue(t.banc->Pub0Web)->size()));
    EXPECT_EQ(pub0->size(), QSize(816, 157));
    EXPECT_EQ(t.vue(t.banc->Pub0Pic)->size(), QSize(800, 155));
    EXPECT_EQ(pub1->parentWidget(), t.vue(t.banc->Pub1Web));
    EXPECT_EQ(pub1->geometry(), QRect(QPoint(0, 0), t.vue(t.banc->Pub1Web)->size()));
    EXPECT_EQ(pub1->size(), QSize(224, 787));
    EXPECT_EQ(t.vue(t.banc->Pub1Pic)->size(), QSize(227, 787));
    EXPECT_TRUE(pub0->isVisible());

    ASSERT_TRUE(fini0.count() > 0 || fini0.wait(AttenteChargement));
    ASSERT_TRUE(fini1.count() > 0 || fini1.wait(AttenteChargement));
    EXPECT_TRUE(fini0.first().first().toBool());
    EXPECT_TRUE(fini1.first().first().toBool());
    EXPECT_EQ(pub0->title(), QStringLiteral("PUB ZERO"));
    EXPECT_EQ(pub1->title(), QStringLiteral("PUB UN"));
    EXPECT_EQ(serveur.requetes("GET /pub0.htm"), 1);
    EXPECT_EQ(serveur.requetes("GET /pub1.htm"), 1);
    // The shown window kept its native window: it was not recreated.
    EXPECT_EQ(t.fenetre.winId(), fenetre);
    // One profile for every pane, off the record.
    EXPECT_EQ(pub0->page()->profile(), pub1->page()->profile());
    EXPECT_TRUE(pub0->page()->profile()->isOffTheRecord());
}

// Notes whether the window was on screen when a child came to the widget.
class TemoinEnfant : public QObject {
public:
    explicit TemoinEnfant(QWidget* fenetre) : m_fenetre(fenetre) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) exposee = m_fenetre->windowHandle()->isExposed();
        return false;
    }
    std::optional<bool> exposee;

private:
    QWidget* m_fenetre;
};

TEST(MoteurWeb, APaneWaitsForItsWindowsFirstPaintBeforeTheEngineStarts) {
    const QUrl logo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
    Table t;
    TemoinEnfant temoin(&t.fenetre);
    t.vue(t.banc->Pub0Web)->installEventFilter(&temoin);
    t.demarre(logo, logo, false); // shows the window, which X has not yet exposed
    Table::navigationsEnAttente();
    EXPECT_EQ(t.vueWeb(t.banc->Pub0Web), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.vueWeb(t.banc->Pub0Web) != nullptr; }, AttenteChargement));
    ASSERT_TRUE(temoin.exposee.has_value());
    EXPECT_TRUE(*temoin.exposee);
    // Both bands, in the order asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.vueWeb(t.banc->Pub1Web) != nullptr; }, AttenteChargement));
}

TEST(MoteurWeb, TheShippedLogoPageLoadsFromAnAwkwardFolderAtEveryOfflineCheck) {
    QTemporaryDir racine;
    const QString dossier = QDir(racine.path()).filePath(QStringLiteral("a b#c%d?e é"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KORVAND_PAGE_LOGO), QDir(dossier).filePath(QLatin1String(NomPageLogo))));
    const AdressesWeb pages = adressesWeb(QString(), dossier);

    Table t;
    t.banc->services().pageLogo = pages.logo;
    t.demarre(pages.pub0, pages.pub1);
    t.banc.connexion.enLigne = false;
    t.banc->NonConnectéTimer.onTimer();
    t.fenetre.synchronise();
    Table::navigationsEnAttente();

    QWebEngineView* logo = t.vueWeb(t.banc->LogoWeb);
    ASSERT_NE(logo, nullptr);
    QSignalSpy fini(logo, &QWebEngineView::loadFinished);
    EXPECT_EQ(logo->parentWidget(), t.vue(t.banc->LogoWeb));
    EXPECT_EQ(logo->size(), QSize(226, 60));
    EXPECT_EQ(t.vue(t.banc->LogoFondPic)->size(), QSize(200, 38));
    ASSERT_TRUE(fini.wait(AttenteChargement));
    EXPECT_TRUE(fini.last().first().toBool());
    EXPECT_EQ(logo->title(), QStringLiteral("KORVAND"));
    EXPECT_EQ(logo->url(), pages.logo);

    // The next offline check reloads it in the same view.
    t.banc->NonConnectéTimer.onTimer();
    Table::navigationsEnAttente();
    EXPECT_EQ(t.vueWeb(t.banc->LogoWeb), logo);
    ASSERT_TRUE(fini.count() > 1 || fini.wait(AttenteChargement));
    EXPECT_TRUE(fini.last().first().toBool());

    // What shows of it in the notice, and the same page in both bands.
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->LogoFondPic)); }, AttenteChargement));
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub0Pic)); }, AttenteChargement));
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub1Pic)); }, AttenteChargement));
}

TEST(MoteurWeb, TheConsentDialogsLogoPaneShowsTheLogoPage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAND_PAGE_LOGO),
                            QDir(dossier.path()).filePath(QLatin1String(NomPageLogo))));
    MoteurLie lie;
    NavigateurDiffere web(lie.chargeur(), true);
    AfficheForm dialogue(web, adressesWeb(QString(), dossier.path()).logo);
    web.ajouteHote([&dialogue](const Controle& c) { return dialogue.vue(c); });
    dialogue.montre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    dialogue.Form_Load();
    EXPECT_EQ(lie.vue(dialogue.LogoWeb), nullptr);
    const WId fenetre = dialogue.winId();

    Table::navigationsEnAttente();
    QWebEngineView* logo = lie.vue(dialogue.LogoWeb);
    ASSERT_NE(logo, nullptr);
    QSignalSpy fini(logo, &QWebEngineView::loadFinished);
    // The pane's widget in the dialog, clipped by its 200 x 38 frame.
    EXPECT_EQ(logo->parentWidget(), dialogue.vue(dialogue.LogoWeb));
    EXPECT_EQ(logo->size(), QSize(226, 60));
    EXPECT_EQ(dialogue.vue(dialogue.LogoFondPic)->size(), QSize(200, 38));
    ASSERT_TRUE(fini.wait(AttenteChargement));
    EXPECT_TRUE(fini.first().first().toBool());
    EXPECT_EQ(logo->title(), QStringLiteral("KORVAND"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return montreLogo(dialogue.vue(dialogue.LogoFondPic)); }, AttenteChargement));
    EXPECT_EQ(dialogue.winId(), fenetre);
}

// The loads of a pane's page, as the engine reports them: how each began and
// ended, with its address, and whether the engine showed a page of its own
// for it.
class Chargements {
public:
    explicit Chargements(QWebEngineView* vue) {
        if (!vue) {
            ADD_FAILURE() << "the pane has no view";
            return;
        }
        QObject::connect(vue->page(), &QWebEnginePage::loadingChanged, &m_contexte,
                         [this](const QWebEngineLoadingInfo& i) { etapes.push_back(etape(i)); });
    }
    // Waits for `n` steps in all.
    bool attend(std::size_t n) const {
        return QTest::qWaitFor([&] { return etapes.size() >= n; }, AttenteChargement);
    }
    static std::string debut(const QUrl& a) { return "started " + a.toString().toStdString(); }
    static std::string echec(const QUrl& a) { return "failed " + a.toString().toStdString(); }
    static std::string reussite(const QUrl& a) { return "succeeded " + a.toString().toStdString(); }

    std::vector<std::string> etapes;

private:
    static std::string etape(const QWebEngineLoadingInfo& i) {
        std::string e;
        switch (i.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            e = debut(i.url());
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            e = reussite(i.url());
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            e = echec(i.url());
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            e = "stopped " + i.url().toString().toStdString();
            break;
        }
        return i.isErrorPage() ? e + ", the engine's error page shown" : e;
    }
    QObject m_contexte;
};

// True when a grab of the widget shows nothing but black: the pane's frame.
bool toutNoir(QWidget* w) {
    return points(w->grab().toImage(), clair)[0] == 0;
}

TEST(MoteurWeb, AFailedPageGivesWayToTheLogoPageOncePerNavigation) {
    ServeurPages serveur({});
    const QUrl ferme(QStringLiteral("http://127.0.0.1:%1/pub0.htm").arg(portFerme()));
    const QUrl absente = serveur.adresse("/pub1.htm"); // the server answers 404
    Table t;
    const QUrl logo = t.lie.pageLogo;
    t.demarre(ferme, absente);
    Table::navigationsEnAttente();
    Chargements pub0(t.vueWeb(t.banc->Pub0Web));
    Chargements pub1(t.vueWeb(t.banc->Pub1Web));

    // One failure, one logo page, and nothing after.
    EXPECT_TRUE(pub0.attend(4));
    EXPECT_TRUE(pub1.attend(4));
    QTest::qWait(AttenteCalme);
    using C = Chargements;
    EXPECT_EQ(pub0.etapes,
              (std::vector{C::debut(ferme), C::echec(ferme), C::debut(logo), C::reussite(logo)}));
    EXPECT_EQ(pub1.etapes,
              (std::vector{C::debut(absente), C::echec(absente), C::debut(logo), C::reussite(logo)}));
    EXPECT_EQ(serveur.requetes("GET /pub1.htm"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub0Pic)); }, AttenteChargement));
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub1Pic)); }, AttenteChargement));

    // A later navigation has a logo page of its own.
    t.web.navigue(t.banc->Pub0Web, ferme);
    Table::navigationsEnAttente();
    EXPECT_TRUE(pub0.attend(8));
    QTest::qWait(AttenteCalme);
    EXPECT_EQ(std::vector(pub0.etapes.begin() + 4, pub0.etapes.end()),
              (std::vector{C::debut(ferme), C::echec(ferme), C::debut(logo), C::reussite(logo)}));

    // The game goes on.
    QTest::mouseClick(t.vue(t.banc->Jouer), Qt::LeftButton);
    EXPECT_EQ(t.banc->NbCartesTirees, 5);
}

TEST(MoteurWeb, AMissingLogoPageLeavesThePaneEmptyWithoutALoop) {
    QTemporaryDir dossier;
    const QUrl ferme(QStringLiteral("http://127.0.0.1:%1/pub0.htm").arg(portFerme()));
    Table t;
    const QUrl logo = QUrl::fromLocalFile(QDir(dossier.path()).filePath(QLatin1String(NomPageLogo)));
    t.lie.pageLogo = logo;
    // The bottom band's page fails, then its logo page; the right band is
    // sent to the logo page itself, which is not loaded twice.
    t.demarre(ferme, logo);
    Table::navigationsEnAttente();
    Chargements pub0(t.vueWeb(t.banc->Pub0Web));
    Chargements pub1(t.vueWeb(t.banc->Pub1Web));
    using C = Chargements;
    EXPECT_TRUE(pub0.attend(4));
    EXPECT_TRUE(pub1.attend(2));
    QTest::qWait(AttenteCalme);
    EXPECT_EQ(pub0.etapes, (std::vector{C::debut(ferme), C::echec(ferme), C::debut(logo), C::echec(logo)}));
    EXPECT_EQ(pub1.etapes, (std::vector{C::debut(logo), C::echec(logo)}));
    // Neither the engine's page nor a blank one: the bands' black frames.
    EXPECT_TRUE(toutNoir(t.vue(t.banc->Pub0Pic)));
    EXPECT_TRUE(toutNoir(t.vue(t.banc->Pub1Pic)));

    // Once the page is there, the next navigation shows it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAND_PAGE_LOGO), logo.toLocalFile()));
    t.web.navigue(t.banc->Pub1Web, logo);
    Table::navigationsEnAttente();
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub1Pic)); }, AttenteChargement));
}

// A script that writes on its page's console what would pass for the
// panes' paint watch were its mark made from a count of the loads: the mark
// alone, and the mark with every small number.
const QByteArray MarquesContrefaites("<script>console.log('korvand-peinte:');"
                                     "for (let i = 0; i < 1000; ++i) console.log('korvand-peinte:' + i);"
                                     "</script>");
// The publisher's pages in the bands' tests: a colour over the whole pane,
// and its own error page in another, for the paths it does not serve.
const QColor BleuPub(0x20, 0x40, 0xc0);
const QColor VertErreur(0x10, 0xd0, 0x10);
const QColor OrangeSuite(0xf0, 0x80, 0x10);
const QHash<QByteArray, QByteArray> PagesPub{
    {"/pub0.htm", "<html><body style='background:#2040c0'></body></html>"},
    {"/pub1.htm", "<html><body style='background:#2040c0'></body></html>"},
    // Loads at once and writes the marks, but paints its colour only a
    // second after its load: until then nothing on it differs from the
    // pages' base colour, and the engine reports no paint.
    {"/suite.htm", "<html><head>" + MarquesContrefaites +
                       "</head><body><script>onload = () => setTimeout(() =>"
                       " document.body.style.background = '#f08010', 1000)</script></body></html>"}};
const QByteArray ErreurPub("<html><body style='background:#10d010'>Not Found</body></html>");
// The same pages with an image that the publisher never sends: their load
// never ends.
const QHash<QByteArray, QByteArray> PagesRetenues{
    {"/pub0.htm", "<html><body style='background:#2040c0'><img src='/jamais0.png'></body></html>"},
    {"/pub1.htm", "<html><body style='background:#2040c0'><img src='/jamais1.png'></body></html>"}};
// An error page whose load ends, and fails, a second after it has painted:
// it holds an image that the publisher never sends, then lets it go.
const QByteArray ErreurTardive("<html><body style='background:#10d010'>Not Found"
                               "<img id=image src='/jamais0.png'>"
                               "<script>setTimeout(() => image.src = 'data:,', 1000)</script></body></html>");
// An error page that writes the marks.
const QByteArray ErreurContrefaite("<html><body style='background:#10d010'>Not Found" + MarquesContrefaites +
                                   "</body></html>");

// What a band shows in one grab of the screen.
std::string vu(const QImage& image) {
    const auto [erreur, blanc, logo, page, suite, eclaire] =
        points(image, proche(VertErreur), proche(Qt::white), proche(OrLogo), proche(BleuPub),
               proche(OrangeSuite), clair);
    if (erreur > 20) return "the publisher's error page";
    if (blanc > 20) return "white";
    if (logo > 20) return "the logo page";
    if (page > 20) return "the publisher's page";
    if (suite > 20) return "the publisher's next page";
    if (eclaire == 0) return "black";
    return "something else";
}

// A start of the game, by what the publisher does with the bands' pages.
enum class Editeur {
    Sert,       // serves them
    Retient,    // serves them, but never an image they hold
    Refuse,     // answers 404 with an error page of its own
    Contrefait, // answers 404 with an error page that writes the marks
    Absent,     // no publisher's host is set: the bands are sent to the logo page
};
struct Depart {
    const char* nom;
    Editeur editeur;
    std::string montre;                  // what each band shows in the end
    std::map<std::string, int> requetes; // what the publisher is asked
    bool chargeFinie = true;             // whether its loads had ended when a band showed its page
};

void PrintTo(const Depart& d, std::ostream* os) {
    *os << d.nom;
}

class BandesAuDemarrage : public testing::TestWithParam<Depart> {};

TEST_P(BandesAuDemarrage, EachBandStaysBlackUntilItsPageIsOnScreenAndShowsNothingElse) {
    const Depart& d = GetParam();
    const bool sert = d.editeur == Editeur::Sert || d.editeur == Editeur::Retient;
    ServeurPages serveur(!sert                           ? QHash<QByteArray, QByteArray>{}
                         : d.editeur == Editeur::Retient ? PagesRetenues
                                                         : PagesPub,
                         d.editeur == Editeur::Contrefait ? ErreurContrefaite : ErreurPub);
    serveur.retient("/jamais0.png");
    serveur.retient("/jamais1.png");
    Table t;
    const QUrl logo = t.lie.pageLogo;
    const bool editeur = d.editeur != Editeur::Absent;
    t.demarre(editeur ? serveur.adresse("/pub0.htm") : logo, editeur ? serveur.adresse("/pub1.htm") : logo);
    Guet guet({t.vue(t.banc->Pub0Web), t.vue(t.banc->Pub1Web)}, vu);
    ASSERT_TRUE(guet.pret()) << guet.erreur();
    QElapsedTimer depuisNavigation;
    depuisNavigation.start();
    Table::navigationsEnAttente();
    std::vector<std::unique_ptr<QSignalSpy>> finis;
    for (const Controle* bande : {&t.banc->Pub0Web, &t.banc->Pub1Web}) {
        ASSERT_NE(t.vueWeb(*bande), nullptr);
        finis.push_back(std::make_unique<QSignalSpy>(t.vueWeb(*bande), &QWebEngineView::loadFinished));
    }
    EXPECT_TRUE(guet.attend(d.montre, AttenteChargement));
    EXPECT_LT(depuisNavigation.elapsed(), BorneMontre) << "ms from the navigations to the page on screen";
    for (const auto& fini : finis)
        EXPECT_EQ(fini->count() > 0, d.chargeFinie);
    Guet::observe(AttenteCalme);
    for (std::size_t bande = 0; bande < 2; ++bande)
        EXPECT_EQ(guet.vus(bande), (std::vector<std::string>{"black", d.montre})) << "band " << bande;
    EXPECT_EQ(serveur.journal(), d.requetes);
}

const std::map<std::string, int> DeuxPages{{"GET /pub0.htm", 1}, {"GET /pub1.htm", 1}};
INSTANTIATE_TEST_SUITE_P(
    MoteurWeb, BandesAuDemarrage,
    testing::Values(
        Depart{"ThePublisherServesThePages", Editeur::Sert, "the publisher's page", DeuxPages},
        // Shown once painted, a few seconds after the load's start.
        Depart{"ThePagesHoldAnImageThePublisherNeverSends",
               Editeur::Retient,
               "the publisher's page",
               {{"GET /pub0.htm", 1}, {"GET /pub1.htm", 1}, {"GET /jamais0.png", 1}, {"GET /jamais1.png", 1}},
               false},
        Depart{"ThePublisherAnswers404WithItsOwnPage", Editeur::Refuse, "the logo page", DeuxPages},
        // Its marks, guessed or not, count for nothing: it fails before
        // it has loaded and before the three seconds are out. (What the
        // token of each load is worth shows on a page that loads: see
        // BandeRenvoyee.)
        Depart{"ThePublishers404PageWritesPaintMarksAndFails", Editeur::Contrefait, "the logo page",
               DeuxPages},
        Depart{"NoPublisher", Editeur::Absent, "the logo page", {}}),
    [](const testing::TestParamInfo<Depart>& i) { return std::string(i.param.nom); });

// A band that shows the publisher's page, sent to another of its pages.
struct Renvoi {
    const char* nom;
    const char* chemin; // the next page
    QByteArray erreur;  // the publisher's error page
    std::string montre; // what the band shows in the end
};

void PrintTo(const Renvoi& r, std::ostream* os) {
    *os << r.nom;
}

class BandeRenvoyee : public testing::TestWithParam<Renvoi> {};

TEST_P(BandeRenvoyee, KeepsThePageItShowsUntilTheNextIsOnScreen) {
    const Renvoi& r = GetParam();
    ServeurPages serveur(PagesPub, r.erreur);
    serveur.retient("/jamais0.png");
    Table t;
    t.demarre(serveur.adresse("/pub0.htm"), serveur.adresse("/pub1.htm"));
    Guet guet({t.vue(t.banc->Pub0Web)}, vu);
    ASSERT_TRUE(guet.pret()) << guet.erreur();
    ASSERT_TRUE(guet.attend("the publisher's page", AttenteChargement));
    guet.oublie();

    t.web.navigue(t.banc->Pub0Web, serveur.adresse(r.chemin));
    EXPECT_TRUE(guet.attend(r.montre, AttenteChargement));
    Guet::observe(AttenteCalme);
    EXPECT_EQ(guet.vus(0), (std::vector<std::string>{"the publisher's page", r.montre}));
    EXPECT_EQ(serveur.requetes("GET " + QByteArray(r.chemin)), 1);
}

// What follows the publisher's page.
const Renvoi Renvois[] = {
    // A page that fails is not seen either: the logo page follows.
    {"ThePageFails", "/retiree.htm", ErreurPub, "the logo page"},
    // The paint watch's mark comes long before the failure; but the page
    // has not loaded, and fails within the three seconds: not seen either.
    {"ThePageFailsASecondAfterItHasPainted", "/retiree.htm", ErreurTardive, "the logo page"},
    // It has loaded, and its marks would uncover it were they the load's:
    // the band would show the engine's black from the load to the paint, a
    // second later. The load's token, which the page cannot know, is what
    // keeps it covered.
    {"ThePageWritesThePaintMarksBeforeItPaints", "/suite.htm", ErreurPub, "the publisher's next page"},
};
INSTANTIATE_TEST_SUITE_P(MoteurWeb, BandeRenvoyee, testing::ValuesIn(Renvois),
                         [](const testing::TestParamInfo<Renvoi>& i) { return std::string(i.param.nom); });

TEST(MoteurWeb, ARightClickInAPaneOpensNoMenu) {
    Table t;
    QWebEngineView* pub0 = t.demarreSurLogo(t.banc->Pub0Web);
    ASSERT_NE(pub0, nullptr);

    QTest::mouseClick(pub0->focusProxy(), Qt::RightButton, {}, QPoint(400, 70));
    // The page had the click and asked for its menu...
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pub0->lastContextMenuRequest() != nullptr; }, AttenteChargement));
    QTest::qWait(500);
    // ...which does not show.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("QMenu")) << qPrintable(w->objectName());
}

TEST(MoteurWeb, ARendererThatDiesLoadsItsPageOnceAndASecondDeathLeavesThePaneEmpty) {
    Table t;
    QWebEngineView* pub1 = t.demarreSurLogo(t.banc->Pub1Web);
    ASSERT_NE(pub1, nullptr);
    QSignalSpy debuts(pub1, &QWebEngineView::loadStarted);
    QSignalSpy fini(pub1, &QWebEngineView::loadFinished);
    QSignalSpy morts(pub1, &QWebEngineView::renderProcessTerminated);
    const auto tue = [&] {
        const qint64 pid = pub1->page()->renderProcessPid();
        EXPECT_GT(pid, 0);
        if (pid > 0) kill(static_cast<pid_t>(pid), SIGKILL);
        return pid;
    };

    testing::internal::CaptureStderr();
    const qint64 premier = tue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return morts.count() == 1; }, AttenteChargement));
    // Loaded again, in a renderer of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fini.count() == 1; }, AttenteChargement));
    EXPECT_TRUE(fini.last().first().toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub1Pic)); }, AttenteChargement));
    EXPECT_NE(tue(), premier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return morts.count() == 2; }, AttenteChargement));
    QTest::qWait(AttenteCalme);
    EXPECT_EQ(debuts.count(), 1); // not loaded a third time
    EXPECT_TRUE(toutNoir(t.vue(t.banc->Pub1Pic)));
    // One line for each death, on standard error.
    std::vector<std::string> lignes;
    std::istringstream erreurs(testing::internal::GetCapturedStderr());
    for (std::string l; std::getline(erreurs, l);)
        if (l.find("korvand: the page of Pub1Web") == 0) lignes.push_back(l);
    EXPECT_EQ(lignes,
              (std::vector<std::string>{
                  "korvand: the page of Pub1Web stopped (its renderer process was killed): it loads again",
                  "korvand: the page of Pub1Web stopped again (its renderer process was killed): the "
                  "pane stays empty"}));

    // The game plays on.
    QTest::mouseClick(t.vue(t.banc->Jouer), Qt::LeftButton);
    EXPECT_EQ(t.banc->NbCartesTirees, 5);

    // A new navigation shows the page and may load it again once.
    t.web.navigue(t.banc->Pub1Web, pub1->url());
    Table::navigationsEnAttente();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fini.count() == 2; }, AttenteChargement));
    EXPECT_TRUE(QTest::qWaitFor([&] { return montreLogo(t.vue(t.banc->Pub1Pic)); }, AttenteChargement));
    tue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fini.count() == 3; }, AttenteChargement));
    EXPECT_TRUE(fini.last().first().toBool());
}

TEST(MoteurWeb, TheEngineStartsExceptAsRootWithItsSandboxOn) {
    EXPECT_FALSE(moteurWebPermis(0, false));
    EXPECT_TRUE(moteurWebPermis(0, true));
    EXPECT_TRUE(moteurWebPermis(1000, false));
    EXPECT_TRUE(moteurWebPermis(1000, true));

    // Refused: the panes stay as laid out and the game runs.
    Table t(false);
    const QUrl logo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
    t.demarre(logo, logo);
    t.banc.connexion.enLigne = false;
    t.banc->NonConnectéTimer.onTimer();
    QTest::qWait(100);
    EXPECT_EQ(t.vueWeb(t.banc->Pub0Web), nullptr);
    EXPECT_EQ(t.vueWeb(t.banc->Pub1Web), nullptr);
    EXPECT_EQ(t.vueWeb(t.banc->LogoWeb), nullptr);
    EXPECT_TRUE(t.fenetre.vue(t.banc->Pub0Web)->findChildren<QWebEngineView*>().isEmpty());
    EXPECT_TRUE(t.banc->NonConnectéPic.visible());
}

TEST(PremierePeinture, AWindowGoneBeforeItsFirstPaintTakesWhatWaitedForItAlong) {
    PremierePeinture peinture;
    std::vector<int> suites;
    // The second window is made where the first was, as the allocator may
    // well do.
    alignas(QWidget) std::byte place[sizeof(QWidget)];
    auto* partie = new (place) QWidget;
    peinture.apres(partie, [&] { suites.push_back(1); });
    partie->~QWidget();
    auto* venue = new (place) QWidget;
    peinture.apres(venue, [&] { suites.push_back(2); });
    venue->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !suites.empty(); }, AttenteChargement));
    EXPECT_EQ(suites, std::vector<int>{2});
    venue->~QWidget();
}

TEST(NavigateurDiffere, TheEngineComesFromItsModuleOnceTheWindowHasPainted) {
    std::optional<bool> exposee;
    Table* table = nullptr;
    const QUrl logo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
    const auto module = NavigateurDiffere::module(QStringLiteral(KORVAND_DOSSIER_APP), logo);
    Table t([&](HotePanneau hote, QString& raison) {
        exposee = table->fenetre.windowHandle()->isExposed();
        return module(std::move(hote), raison);
    });
    table = &t;
    t.demarre(logo, logo, false);
    Table::navigationsEnAttente();
    EXPECT_FALSE(t.web.charge());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.web.charge(); }, AttenteChargement));
    ASSERT_TRUE(exposee.has_value());
    EXPECT_TRUE(*exposee);
    // Both bands show the logo page through the module's views.
    for (const Controle* bande : {&t.banc->Pub0Web, &t.banc->Pub1Web}) {
        QWebEngineView* vue = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (vue = t.fenetre.vue(*bande)->findChild<QWebEngineView*>()) != nullptr; },
            AttenteChargement));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return vue->title() == QLatin1String("KORVAND"); }, AttenteChargement));
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return montreLogo(t.fenetre.vue(t.banc->Pub0Pic)); }, AttenteChargement));
}

TEST(NavigateurDiffere, WaitingPagesFollowInOrderAndLaterOnesGoOnFromTheEventLoop) {
    test::NavigateurEnregistreur* reel = nullptr;
    int chargements = 0;
    Table t([&](HotePanneau hote, QString&) -> std::unique_ptr<Navigateur> {
        ++chargements;
        EXPECT_NE(hote(t.banc->Pub0Web), nullptr); // the lookup knows the window's panes
        auto n = std::make_unique<test::NavigateurEnregistreur>();
        reel = n.get();
        return n;
    });
    const QUrl a(QStringLiteral("https://a.example/"));
    const QUrl b(QStringLiteral("https://b.example/"));
    t.demarre(a, a, false);
    t.web.navigue(t.banc->LogoWeb, b);
    EXPECT_EQ(chargements, 0); // nothing loads inside start-up
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.web.charge(); }, AttenteChargement));
    ASSERT_NE(reel, nullptr);
    using Visite = std::pair<Controle*, QUrl>;
    EXPECT_EQ(reel->visites,
              (std::vector<Visite>{{&t.banc->Pub0Web, a}, {&t.banc->Pub1Web, a}, {&t.banc->LogoWeb, b}}));
    // A later one returns at once too, and waits for nothing more.
    t.web.navigue(t.banc->LogoWeb, a);
    EXPECT_EQ(reel->visites.size(), 3U);
    Table::navigationsEnAttente();
    EXPECT_EQ(reel->visites.back(), (Visite{&t.banc->LogoWeb, a}));
    EXPECT_EQ(chargements, 1);
}

TEST(NavigateurDiffere, NoModuleOrNoEngineLeavesThePanesEmptyAndTheGameRuns) {
    const QUrl logo = QUrl::fromLocalFile(QStringLiteral(KORVAND_PAGE_LOGO));
    // A folder without the module: one line on standard error, nothing more.
    Table absent(NavigateurDiffere::module(QStringLiteral("/nonexistent folder"), logo));
    absent.demarre(logo, logo, false);
    QTest::qWait(300);
    EXPECT_FALSE(absent.web.charge());
    absent.web.navigue(absent.banc->LogoWeb, logo);
    QTest::qWait(100);
    EXPECT_TRUE(absent.fenetre.vue(absent.banc->Pub0Web)->findChildren<QWidget*>().isEmpty());
    QTest::mouseClick(absent.fenetre.vue(absent.banc->Jouer), Qt::LeftButton);
    EXPECT_EQ(absent.banc->NbCartesTirees, 5);

    // The engine may not start here: the module is never asked for.
    int chargements = 0;
    Table refuse(
        [&](HotePanneau, QString&) -> std::unique_ptr<Navigateur> {
            ++chargements;
            return nullptr;
        },
        false);
    refuse.demarre(logo, logo, false);
    QTest::qWait(300);
    EXPECT_EQ(chargements, 0);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // The window on an X server of this process, as a player has it: the
    // engine's views then go through the same window system and drawing.
    test::ServeurX ecran(test::ServeurX::Genre::Xvfb, {1280, 1024});
    if (ecran.nom().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", ecran.nom());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The engine ends the process when it starts as root with its sandbox
    // on; test machines and containers often run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareMoteurWeb();
    QApplication app(argc, argv);
    installeSubstitutionsPolices();
    return RUN_ALL_TESTS();
}
