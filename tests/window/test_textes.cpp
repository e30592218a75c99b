// Texts: the message table and the hover protocol, the status line's
// translation and blink, the language switch with its settings file, the
// help panel, the title animation and the display-speed buttons.
#include "assets/Images.h"
#include "tests/support/Banc.h"
#include "window/Reglages.h"
#include "window/Textes.h"

#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;

namespace {

QString ini(const Banc& b) {
    return QDir(b.dossier.path()).filePath(QStringLiteral("Ini.dat"));
}

void ecritIni(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

QByteArray litIni(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The one line a click prints when the settings file `chemin` cannot keep the
// language.
std::string ligneNonRetenue(const QString& chemin, const char* raison) {
    return "korvand: the language is not remembered for the next start: " + chemin.toStdString() + ": " +
           raison + "\n";
}

// Runs `f` as a user whose rights are checked: when the tests run as root,
// who writes a read-only file or folder all the same, in a child process
// under the user nobody; else here. Returns what `f` returns, or nothing
// when the user nobody cannot be taken.
std::optional<std::string> commeUnUtilisateur(const std::function<std::string()>& f) {
    if (::geteuid() != 0) return f();
    int tube[2];
    if (::pipe(tube) != 0) return std::nullopt;
    const pid_t fils = ::fork();
    if (fils == 0) {
        ::close(tube[0]);
        constexpr uid_t Personne = 65534;
        const bool pris = ::setgroups(0, nullptr) == 0 && ::setgid(Personne) == 0 && ::setuid(Personne) == 0;
        const std::string r = pris ? f() : std::string();
        for (std::size_t fait = 0; fait < r.size();) {
            const ssize_t n = ::write(tube[1], r.data() + fait, r.size() - fait);
            if (n <= 0) break;
            fait += static_cast<std::size_t>(n);
        }
        ::_exit(pris ? 0 : 1);
    }
    ::close(tube[1]);
    std::string r;
    char bloc[512];
    for (ssize_t n; (n = ::read(tube[0], bloc, sizeof bloc)) > 0;)
        r.append(bloc, static_cast<std::size_t>(n));
    ::close(tube[0]);
    int statut = 0;
    if (fils < 0 || ::waitpid(fils, &statut, 0) != fils) return std::nullopt;
    if (!WIFEXITED(statut)) return "the child process ended by signal " + std::to_string(WTERMSIG(statut));
    if (WEXITSTATUS(statut) != 0) return std::nullopt;
    return r;
}

TEST(Messages, TableHoldsTheTextsExactly) {
    std::array<QString, 202> m;
    remplitMessages(m);
    const struct {
        int n;
        const char* texte;
    } cas[] = {
        {2, "Carte rejetée\rCliquez pour la garder"}, // a line break
        {103, "Card kept\rClick to reject it"},
        {13, "Votre crédit : "}, // a trailing blank
        {114, "Your winnings : "},
        {15, "Votre mise : "},
        {23, "Tirer les cartes\r(Touche 'Space')"},
        {33, "Affichage Immédiat"},    // an accent
        {120, "To Increase your bet"}, // as the game writes it
        {152, "Automatic mode actived\rClick on STOP to desactivate it"},
        {39, "Cartes érotiques"},
        {69, "Cartes X\rCliquez pour les sélectionner"},
        {171, "No music. Click on to play on the music"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(m[c.n], QString::fromUtf8(c.texte)) << c.n;
    // Empty entries: 0, 201, the numbers without a text, English 38..41.
    for (int n : {0, 34, 35, 36, 65, 68, 72, 99, 100, 134, 138, 139, 140, 141, 165, 199, 200, 201})
        EXPECT_TRUE(m[n].isEmpty()) << n;
    int remplis = 0;
    for (const auto& t : m)
        remplis += !t.isEmpty();
    EXPECT_EQ(remplis, 64 + 60);
}

TEST(Messages, BarIsRewrittenOnlyWhenTheTextChanged) {
    Banc b;
    b->SSRègles_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Aides contextuelles"));
    b->SSMessages.effaceChangements();
    b->SSRègles_MouseMove(); // back and forth over the same control
    EXPECT_EQ(b->SSMessages.changements(), 0u);
    b->Fin_MouseMove();
    EXPECT_NE(b->SSMessages.changements(), 0u);
    EXPECT_EQ(b->Messages[201], b->SSMessages.caption());
}

TEST(Messages, ClearingPanelsEmptyTheBarAndOthersKeepIt) {
    Banc b;
    b->SSRègles_MouseMove();
    b->SSMenu.onMouseMove(); // the menu bar's background clears
    EXPECT_TRUE(b->SSMessages.caption().isEmpty());
    b->SSRègles_MouseMove();
    EXPECT_FALSE(static_cast<bool>(b->TitreImage.onMouseMove)); // no handler: the hint stays
    EXPECT_FALSE(static_cast<bool>(b->CapImage[0].onMouseMove));
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Aides contextuelles"));
}

TEST(Messages, GameAreaHintFollowsTheDeal) {
    Banc b;
    b->SSAireJeu_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Cliquez sur JOUER ou pressez la touche 'Space'"));
    b->SSLangue_Click(0);
    b->SSAireJeu_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Click on PLAY or press 'Space' key"));
    b->Jouez[0].setCaption(QStringLiteral("HOLD"));
    b->SSAireJeu_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("5 Card game section"));
    b->Doubler.setVisible(true);
    b->SSAireJeu_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("QUIT, DOUBLE or PLAY ?"));
    b->AutoPlay.setBevel(0); // automatic play runs
    b->SSAireJeu_MouseMove();
    EXPECT_TRUE(b->SSMessages.caption().isEmpty());
}

TEST(Alertes, TranslationRulesBothWaysAndBack) {
    const QString p = nomCarte(48, true), d = nomCarte(5, true);
    const QString pEn = nomCarte(48, false), dEn = nomCarte(5, false);
    for (int n = AlertePremierTirage; n <= AlerteDoublePerduCreditEpuise; ++n) {
        const bool jeu2 = n == AlerteCreditEpuise5;
        const QString fr = texteAlerte(n, true, p, d);
        const QString en = texteAlerte(n, false, pEn, dEn);
        SCOPED_TRACE(fr.toStdString());
        EXPECT_EQ(traduitAlerte(fr, false, pEn, dEn, jeu2), en);
        EXPECT_EQ(traduitAlerte(en, true, p, d, jeu2), fr);
        // Switched twice, every text comes back as it was.
        EXPECT_EQ(traduitAlerte(traduitAlerte(fr, false, pEn, dEn, jeu2), true, p, d, jeu2), fr);
        // A text of the language switched to stays as it is.
        EXPECT_EQ(traduitAlerte(fr, true, p, d, jeu2), fr);
    }
}

TEST(Alertes, UnknownTextsAndTheGameTwoNoCreditText) {
    EXPECT_EQ(traduitAlerte(QStringLiteral("Bonne chance"), false, {}, {}, false),
              QStringLiteral("Bonne chance"));
    EXPECT_EQ(traduitAlerte({}, true, {}, {}, false), QString());
    // Game 2's French no-credit text has no "de l'écran"; it is translated
    // like game 1's, and comes back as game 2's text in game 2.
    const QString fr5 = texteAlerte(AlerteCreditEpuise5, true);
    const QString en = traduitAlerte(fr5, false, {}, {}, true);
    EXPECT_EQ(en, texteAlerte(AlerteCreditEpuise, false));
    EXPECT_EQ(traduitAlerte(en, true, {}, {}, true), fr5);
    EXPECT_EQ(traduitAlerte(en, true, {}, {}, false), texteAlerte(AlerteCreditEpuise, true));
}

TEST(Alertes, DoubleTextsAreRebuiltWithTheCardNamesOfTheNewLanguage) {
    Banc b;
    b->CarteJoueur = 48;   // jack of spades
    b->CouleurDonneur = 0; // seven of clubs
    b->HauteurDonneur = 5;
    b->SSAlertes.setCaption(texteAlerte(AlerteDoubleGagne, true, b->NomsCartes[48], b->NomsCartes[5]));
    EXPECT_EQ(
        b->SSAlertes.caption(),
        QString::fromUtf8("GAGNE ! VALET de Pique est plus fort que 7 de Trèfle. QUITTE, DOUBLE ou JOUER ?"));
    b->SSLangue_Click(0);
    EXPECT_EQ(b->SSAlertes.caption(),
              QStringLiteral("YOU WIN ! JACK of Spades is stronger then 7 of Clubs. QUIT, DOUBLE or PLAY ?"));
    b->SSAlertes.setCaption(texteAlerte(AlerteDoublePerduCreditEpuise, false));
    b->SSLangue_Click(1);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteDoublePerduCreditEpuise, true));
}

TEST(Alertes, BlinkLeavesTheCaptionAndEndsInItsOwnColour) {
    Banc b;
    const QString texte = b->SSAlertes.caption();
    EXPECT_EQ(b->SSAlertes.foreColor(), 0x0000FFFFu);
    std::vector<Colorref> vues;
    b.pompe.aChaquePompe([&] { vues.push_back(b->SSAlertes.foreColor()); });
    b->ClignoteAlertes();
    EXPECT_EQ(b->SSAlertes.caption(), texte);
    EXPECT_EQ(b->SSAlertes.foreColor(), 0x0000C0C0u);
    ASSERT_EQ(vues.size(), 14u); // seven cycles of black, then colour
    for (std::size_t i = 0; i < vues.size(); ++i)
        EXPECT_EQ(vues[i], i % 2 == 0 ? 0u : 0x0000C0C0u);
    EXPECT_EQ(b.pompe.attenteTotale(), 7 * (40 + 150));
}

TEST(Alertes, NoBlinkWhileAutomaticPlayRuns) {
    Banc b;
    b->AutoPlay.setBevel(0);
    const int avant = b.pompe.pompes();
    b->ClignoteAlertes();
    EXPECT_EQ(b.pompe.pompes(), avant);
    EXPECT_EQ(b->SSAlertes.foreColor(), 0x0000FFFFu);
}

TEST(Alertes, ARefusalDuringABlinkStartsNoBlinkOfItsOwn) {
    Banc b;
    b.pompe.auPompage(3, [&] { b->ClignoteAlertes(); });
    b->ClignoteAlertes();
    EXPECT_EQ(b.pompe.attenteTotale(), 7 * (40 + 150));
    EXPECT_EQ(b->SSAlertes.foreColor(), 0x0000C0C0u);
    b->ClignoteAlertes(); // once over, the next refusal blinks again
    EXPECT_EQ(b.pompe.attenteTotale(), 2 * 7 * (40 + 150));
}

TEST(Alertes, ThousandsOfImpatientClicksNeitherNestNorLinger) {
    // Refused commands of every kind, injected into every pump of a blink
    // that a refused card click started: before the first deal, cards, bet
    // buttons at 0 credit, PLAY at game over, AUTO and STOP all refuse.
    const struct {
        const char* nom;
        int capital;
    } cas[] = {{"before the first deal", 200}, {"game over", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b->Capital = c.capital;
        if (c.capital == 0) b->NbCartesTirees = 10;
        const QString texte = b->SSAlertes.caption();
        int injectes = 0;
        b.pompe.aChaquePompe([&] {
            for (int k = 0; k < 500 && injectes < 5000; ++k, ++injectes) {
                b->Deal_Click(k % 5);
                if (c.capital == 0) {
                    b->Plus_Click();
                    b->Jouer_Click();
                    b->AutoPlay_Click();
                    b->AutoPlayStop_Click();
                }
            }
        });
        b->Deal_Click(0);
        EXPECT_GE(injectes, 5000);
        EXPECT_LE(b.pompe.profondeurMax(), 2);
        EXPECT_LE(b.pompe.attenteTotale(), 2 * 7 * (40 + 150));
        EXPECT_EQ(b->SSAlertes.caption(), texte);
        EXPECT_EQ(b->SSAlertes.foreColor(), 0x0000C0C0u);
        EXPECT_EQ(b->Capital, c.capital);
    }
}

TEST(Langue, SettingsFileAtStartUp) {
    const struct {
        const char* nom;
        bool existe;
        QByteArray contenu;
        bool anglais;
    } cas[] = {
        {"missing", false, {}, false},
        {"empty", true, {}, false},
        {"byte 2", true, QByteArray("\x02", 1), true},
        {"byte 3", true, QByteArray("\x03", 1), false},
        {"byte 0", true, QByteArray("\x00", 1), false},
        {"byte 1", true, QByteArray("\x01", 1), false},
        {"byte 7 and more", true, QByteArray("\x07\x02", 2), false},
        {"a 128-byte record", true, QByteArray(1, '\x02') + QByteArray(127, 'z'), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(false);
        if (c.existe) ecritIni(ini(b), c.contenu);
        b->Form_Load();
        EXPECT_EQ(b->Langue, c.anglais ? LangueAnglais : LangueFrancais);
        EXPECT_EQ(b->DecalageLangue, c.anglais ? 100 : 0);
        EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlertePremierTirage, !c.anglais));
        EXPECT_EQ(b->Aides[0].caption(), texteAide(0, !c.anglais));
        EXPECT_EQ(b->NomsCartes[51],
                  c.anglais ? QStringLiteral("ACE of Spades") : QStringLiteral("AS de Pique"));
        EXPECT_EQ(b->PSSlangue[c.anglais ? 0 : 1].visible(), true);
        // Start-up never writes the file.
        EXPECT_EQ(litIni(ini(b)), c.contenu);
    }
}

TEST(Langue, AClickAppliesThenWritesOnlyByteZero) {
    Banc b(false);
    ecritIni(ini(b), QByteArray("\x03rest", 5));
    b->Form_Load();
    b->SSLangue_Click(0);
    EXPECT_EQ(litIni(ini(b)), QByteArray("\x02rest", 5));
    EXPECT_EQ(b->Langue, LangueAnglais);
    b->SSLangue_Click(1);
    EXPECT_EQ(litIni(ini(b)), QByteArray("\x03rest", 5));

    Banc vierge; // first start: the click creates the byte
    vierge->SSLangue_Click(0);
    EXPECT_EQ(litIni(ini(vierge)), QByteArray("\x02", 1));
}

TEST(Langue, AFolderThatCannotBeWrittenStillAppliesTheLanguage) {
    // A program folder where nothing can be created: here a path that is a
    // file (a read-only folder behaves the same for anyone but root).
    QTemporaryDir d;
    const QString faux = QDir(d.path()).filePath(QStringLiteral("pas-un-dossier"));
    ecritIni(faux, "x");
    Banc b(true, faux);
    EXPECT_EQ(b->Langue, LangueFrancais);
    EXPECT_EQ(b->Aides[1].caption(), texteAide(1, true));
    b->SSLangue_Click(0);
    EXPECT_EQ(b->Langue, LangueAnglais);
    EXPECT_EQ(b->Jouer.caption(), QStringLiteral("PLAY"));
    EXPECT_EQ(litIni(faux), QByteArray("x"));
}

TEST(Langue, ASettingsFileThatIsNotARegularFileIsLeftAlone) {
    // A FIFO would block the read for ever and a device warns when seeked:
    // neither is opened, start-up speaks French and nothing is written. The
    // first click says why the language is not remembered.
    const struct {
        const char* nom;
        std::function<bool(const QString&)> cree;
        const char* raison;
    } cas[] = {
        {"fifo", [](const QString& c) { return ::mkfifo(QFile::encodeName(c).constData(), 0600) == 0; },
         "not a regular file (a FIFO)"},
        {"directory", [](const QString& c) { return QDir().mkdir(c); }, "not a regular file (a folder)"},
        {"device", [](const QString& c) { return QFile::link(QStringLiteral("/dev/full"), c); },
         "not a regular file (a device)"},
        {"link to a device", [](const QString& c) { return QFile::link(QStringLiteral("/dev/zero"), c); },
         "not a regular file (a device)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(false);
        ASSERT_TRUE(c.cree(ini(b)));
        std::vector<QString> avertissements;
        static std::vector<QString>* recus = nullptr;
        recus = &avertissements;
        const QtMessageHandler avant = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { recus->push_back(m); });
        b->Form_Load(); // a read that blocks would hang here, until the test's time-out
        testing::internal::CaptureStderr();
        b->SSLangue_Click(0); // a click applies the language, and writes nothing there
        b->SSLangue_Click(1);
        b->SSLangue_Click(0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), ligneNonRetenue(ini(b), c.raison));
        qInstallMessageHandler(avant);
        EXPECT_EQ(b->Langue, LangueAnglais);
        EXPECT_TRUE(avertissements.empty()) << avertissements.front().toStdString();
        EXPECT_EQ(b->Aides[0].caption(), texteAide(0, false));
        const QFileInfo info(ini(b));
        EXPECT_FALSE(info.isFile());
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(litLangue(b.dossier.path()), 0);
    }
}

TEST(Langue, ALinkToARegularFileIsFollowed) {
    Banc b(false);
    QTemporaryDir ailleurs;
    const QString vrai = QDir(ailleurs.path()).filePath(QStringLiteral("reglages"));
    ecritIni(vrai, QByteArray("\x02", 1));
    ASSERT_TRUE(QFile::link(vrai, ini(b)));
    b->Form_Load();
    EXPECT_EQ(b->Langue, LangueAnglais);
    b->SSLangue_Click(1);
    EXPECT_EQ(litIni(vrai), QByteArray("\x03", 1));
}

TEST(Langue, ADanglingLinkIsNeverFollowedToMakeItsTarget) {
    // Ini.dat links to a file that is not there: neither the start-up nor a
    // flag click makes it, wherever it would be; the language still applies
    // for the run.
    Banc b(false);
    QTemporaryDir ailleurs;
    const QString cible = QDir(ailleurs.path()).filePath(QStringLiteral("cible"));
    ASSERT_TRUE(QFile::link(cible, ini(b)));
    b->Form_Load();
    EXPECT_FALSE(QFileInfo::exists(cible));
    b->SSLangue_Click(0);
    EXPECT_EQ(b->Langue, LangueAnglais);
    EXPECT_EQ(b->Jouer.caption(), QStringLiteral("PLAY"));
    EXPECT_FALSE(QFileInfo::exists(cible));
    EXPECT_EQ(QFileInfo(ini(b)).symLinkTarget(), cible); // still the same dangling link
    EXPECT_FALSE(ecritLangue(b.dossier.path(), LangueFrancais));
    EXPECT_FALSE(QFileInfo::exists(cible));

    // With no link there, a missing file is made in the folder as before.
    ASSERT_TRUE(QFile::remove(ini(b)));
    EXPECT_TRUE(ecritLangue(b.dossier.path(), LangueFrancais));
    EXPECT_TRUE(QFileInfo(ini(b)).isFile());
    EXPECT_FALSE(QFileInfo(ini(b)).isSymLink());
    EXPECT_EQ(litLangue(b.dossier.path()), LangueFrancais);
}

TEST(Langue, AClickThatCannotKeepTheLanguageSaysWhyOnce) {
    // The language applies for the run; the first click that cannot write
    // it prints one line with the reason, and no later click prints again.
    // Each case is played as a user whose rights are checked (the user
    // nobody when the tests run as root); `prepare` makes the case in a new
    // folder and gives the program folder.
    const struct {
        const char* nom;
        std::function<QString(const QString&)> prepare;
        const char* raison;
    } cas[] = {
        {"a link that leads nowhere",
         [](const QString& d) {
             QFile::link(d + QStringLiteral("/ailleurs/cible"), d + QStringLiteral("/Ini.dat"));
             return d;
         },
         "a link that leads nowhere"},
        {"a loop of links",
         [](const QString& d) {
             QFile::link(d + QStringLiteral("/boucle"), d + QStringLiteral("/Ini.dat"));
             QFile::link(d + QStringLiteral("/Ini.dat"), d + QStringLiteral("/boucle"));
             return d;
         },
         "a loop of links"},
        {"a read-only file",
         [](const QString& d) {
             ecritIni(d + QStringLiteral("/Ini.dat"), QByteArray("\x03", 1));
             QFile::setPermissions(d + QStringLiteral("/Ini.dat"), QFile::ReadOwner);
             return d;
         },
         "Permission denied"},
        {"a folder the game cannot write",
         [](const QString& d) {
             QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner);
             return d;
         },
         "Permission denied"},
        {"a folder that is a file",
         [](const QString& d) {
             ecritIni(d + QStringLiteral("/pas-un-dossier"), "x");
             return d + QStringLiteral("/pas-un-dossier");
         },
         "Not a directory"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<std::string> faute = commeUnUtilisateur([&c] {
            QTemporaryDir racine;
            const QString dossier = c.prepare(racine.path());
            Banc b(true, dossier);
            testing::internal::CaptureStderr();
            b->SSLangue_Click(0);
            b->SSLangue_Click(1);
            b->SSLangue_Click(0);
            const std::string sortie = testing::internal::GetCapturedStderr();
            QFile::setPermissions(racine.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const std::string attendue = ligneNonRetenue(dossier + QStringLiteral("/Ini.dat"), c.raison);
            std::string faute;
            if (b->Jouer.caption() != QStringLiteral("PLAY")) faute += "the language did not apply; ";
            if (sortie != attendue) faute += "printed \"" + sortie + "\" instead of \"" + attendue + "\"";
            return faute;
        });
        if (!faute) GTEST_SKIP() << "the tests run as root and cannot run as the user nobody";
        EXPECT_EQ(*faute, "");
    }
}

TEST(Langue, WriteFailureIsReportedToTheCallerOnly) {
    QTemporaryDir d;
    // A folder that is a file: nothing can be written there.
    const QString faux = QDir(d.path()).filePath(QStringLiteral("pas-un-dossier"));
    ecritIni(faux, "x");
    EXPECT_FALSE(ecritLangue(faux, 2));
    EXPECT_EQ(litLangue(faux), 0);
}

TEST(Langue, SwitchRewritesEveryCaptionAndNameAndBack) {
    Banc b;
    b->Jouez[1].setCaption(QStringLiteral("GARDER"));
    b->Jouez[2].setCaption(QStringLiteral("JETER"));
    b->Jouez[3].setCaption(QStringLiteral("autre"));
    b->SSLangue_Click(0);
    EXPECT_EQ(b->Jouez[0].caption(), QStringLiteral("PLAY"));
    EXPECT_EQ(b->Jouez[1].caption(), QStringLiteral("HOLD"));
    EXPECT_EQ(b->Jouez[2].caption(), QStringLiteral("REJECT"));
    EXPECT_EQ(b->Jouez[3].caption(), QStringLiteral("autre"));
    EXPECT_EQ(b->Quitte1X5.caption(), QStringLiteral("QUIT"));
    EXPECT_EQ(b->JeuSimpleLabel.caption(), QStringLiteral("GAME 1"));
    EXPECT_EQ(b->MainsPayantes.caption(), QStringLiteral("WINNER HANDS"));
    EXPECT_EQ(b->Maintitre[0].caption(), QStringLiteral(" 1 PAIR of KINGS or ACES"));
    EXPECT_EQ(b->Maintitre[11].caption(), QStringLiteral(" BETTER HAND"));
    EXPECT_EQ(b->Mains5[12].caption(), QStringLiteral("GAINS"));
    EXPECT_EQ(b->NomMain[2], QStringLiteral("3 of KIND"));
    EXPECT_EQ(b->GainsImage.picture(), images::GainsEn);
    EXPECT_EQ(b->JouerImage.picture(), images::JouerRelacheEn);
    EXPECT_EQ(b->SSLangue[0].bevel(), 0);
    EXPECT_EQ(b->SSLangue[0].pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->SSLangue[1].pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(b->Aides[4].caption(), texteAide(4, false));
    EXPECT_TRUE(b->Aides[4].caption().contains(QStringLiteral("playing.\r\r\rOther")));

    b->SSLangue_Click(1);
    EXPECT_EQ(b->Jouez[0].caption(), QStringLiteral("JOUEZ"));
    EXPECT_EQ(b->Jouez[1].caption(), QStringLiteral("GARDER"));
    EXPECT_EQ(b->JeuSimpleLabel.caption(), QStringLiteral(" JEU 1"));
    EXPECT_EQ(b->Maintitre[0].caption(), QStringLiteral(" 1 PAIRE ROI OU AS"));
    EXPECT_EQ(b->NomsCartes[48], QStringLiteral("VALET de Pique"));
    EXPECT_EQ(b->Aides[4].caption(), texteAide(4, true));
    EXPECT_TRUE(b->Aides[4].caption().contains(QStringLiteral("jeu.\r\rAu")));
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlertePremierTirage, true));
}

TEST(Langue, LanguageButtonsHaveTheirOwnHints) {
    Banc b;
    b->SSLangue_MouseMove(0);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("English language"));
    b->SSLangue_Click(0);
    b->SSLangue_MouseMove(1);
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8("Langue Française"));
}

TEST(Aides, HelpPanelHidesTheGameAreaUntilOk) {
    Banc b;
    b->SSRègles_Click();
    const int focus = b.ecran.focus;
    EXPECT_TRUE(b->aideOuverte());
    EXPECT_FALSE(b->Jeu.visible());
    // Keys and window clicks do nothing meanwhile, and the focus stays away.
    b->Form_KeyDown(99);
    b->Form_Click();
    EXPECT_EQ(b.ecran.focus, focus);
    b->AidesOk_Click();
    EXPECT_FALSE(b->aideOuverte());
    EXPECT_TRUE(b->Jeu.visible());
    EXPECT_EQ(b.ecran.focus, focus + 1);
}

TEST(Aides, TitleIsEmptyUntilTheFirstTickThenAlternates) {
    Banc b(false);
    b.ajouteMorceau(QStringLiteral("piece.mid")); // a piece plays: the title runs
    b->Form_Load();
    b.musique.repond();
    EXPECT_EQ(b->TitreImage.picture(), images::Aucune);
    const std::vector<int> attendu = {images::Titre1, images::Titre2, images::Titre1, images::Titre2};
    for (int image : attendu) {
        b->TitreTimer.onTimer();
        EXPECT_EQ(b->TitreImage.picture(), image);
    }
    EXPECT_EQ(b->TitreTimer.interval(), 450); // at the piece's 120 beats per minute
    EXPECT_TRUE(b->TitreTimer.enabled());
}

TEST(Aides, DisplaySpeedButtons) {
    Banc b;
    b->SSVitesse_Click(0);
    EXPECT_FALSE(b->AffichageImmediat);
    EXPECT_EQ(b->SSVitesse[0].bevel(), 0);
    EXPECT_EQ(b->SSVitesse[1].bevel(), 3);
    EXPECT_EQ(b->SSVitesse[0].pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->SSVitesse[1].pointer(), pointeurs::FlecheHaut);
    EXPECT_TRUE(b->PSSVitesse[0].visible());
    EXPECT_FALSE(b->PSSVitesse[1].visible());
    b->SSVitesse_MouseMove(0);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Affichage Lent"));

    b->AutoPlay.setBevel(0); // during automatic play: nothing, and message 50
    b->SSVitesse_Click(1);
    EXPECT_FALSE(b->AffichageImmediat);
    b->SSVitesse_MouseMove(1);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Non disponible en mode Automatique"));
    b->AutoPlay.setBevel(3);

    b->SSVitesse_Click(1);
    b->SSVitesse_Click(1); // the chosen button again sets the same state
    EXPECT_TRUE(b->AffichageImmediat);
    EXPECT_TRUE(b->PSSVitesse[1].visible());
}

} // namespace
