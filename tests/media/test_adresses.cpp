// The addresses of the web panes from the publisher's host setting and the
// program's folder; the web module's path in the reports.
#include "media/AdressesWeb.h"
#include "media/NavigateurDiffere.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvand;

namespace {

// The program's folder passed to adressesWeb in every case; the expected logo page is
// logovex200.htm inside it.
const QString Dossier = QStringLiteral("/opt/korvand");
// Expected in logo for every setting, and in pub0 and pub1 too whenever the setting is empty or
// refused.
const QUrl Logo = QUrl::fromLocalFile(QStringLiteral("/opt/korvand/logovex200.htm"));

// A host setting and the two addresses expected from it: pub0.htm and pub1.htm under the setting's
// scheme, host and port.
struct CasAccepte {
    const char* reglage;
    const char* pub0;
    const char* pub1;
};

TEST(AdressesWeb, AcceptedSettings) {
    const std::vector<CasAccepte> cas = {
        {"pub.example.org", "https://pub.example.org/pub0.htm", "https://pub.example.org/pub1.htm"},
        {"pub.example.org:8443", "https://pub.example.org:8443/pub0.htm",
         "https://pub.example.org:8443/pub1.htm"},
        {"https://pub.example.org/", "https://pub.example.org/pub0.htm", "https://pub.example.org/pub1.htm"},
        {"https://pub.example.org:443", "https://pub.example.org:443/pub0.htm",
         "https://pub.example.org:443/pub1.htm"},
        {"HTTPS://Pub.Example.ORG", "https://pub.example.org/pub0.htm", "https://pub.example.org/pub1.htm"},
        {"192.0.2.7", "https://192.0.2.7/pub0.htm", "https://192.0.2.7/pub1.htm"},
        {"[2001:db8::7]:8443", "https://[2001:db8::7]:8443/pub0.htm", "https://[2001:db8::7]:8443/pub1.htm"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/pub0.htm", "http://127.0.0.1:8080/pub1.htm"},
        {"http://localhost:8080", "http://localhost:8080/pub0.htm", "http://localhost:8080/pub1.htm"},
        {"http://[::1]:8080", "http://[::1]:8080/pub0.htm", "http://[::1]:8080/pub1.htm"},
        {"http://127.45.6.7/", "http://127.45.6.7/pub0.htm", "http://127.45.6.7/pub1.htm"},
    };
    for (const CasAccepte& c : cas) {
        const AdressesWeb a = adressesWeb(QLatin1String(c.reglage), Dossier);
        EXPECT_EQ(a.pub0, QUrl(QLatin1String(c.pub0))) << c.reglage;
        EXPECT_EQ(a.pub1, QUrl(QLatin1String(c.pub1))) << c.reglage;
        EXPECT_EQ(a.logo, Logo) << c.reglage;
        // An empty refus is how an accepted setting shows.
        EXPECT_TRUE(a.refus.isEmpty()) << c.reglage;
    }
}

TEST(AdressesWeb, AnEmptySettingGivesTheLogoPageInBothBands) {
    const AdressesWeb a = adressesWeb(QString(), Dossier);
    EXPECT_EQ(a.pub0, Logo);
    EXPECT_EQ(a.pub1, Logo);
    EXPECT_EQ(a.logo, Logo);
    EXPECT_TRUE(a.refus.isEmpty());
}

TEST(AdressesWeb, RefusedSettingsGiveTheLogoPageAndSayWhy) {
    const std::vector<std::pair<const char*, const char*>> cas = {
        {"http://pub.example.org", "plain http"},
        {"http://127.0.0.1.example.org", "plain http"},
        {"http://localhost.example.org", "plain http"},
        {"http://[::2]:8080", "plain http"},
        {"ftp://x", "scheme"},
        {"file:///etc", "scheme"},
        {"https://user:pw@x", "user information"},
        {"x/path", "a path"},
        {"https://x/pub0.htm", "a path"},
        {"x?q", "a query"},
        {"x#f", "a fragment"},
        {" ", "a blank"},
        {"pub.example.org ", "a blank"},
        {"https://", "malformed host"},
        {":8080", "malformed host"},
        {"-pub.example.org", "malformed host"},
        {"pub..example.org", "malformed host"},
        {"pub_example.org", "malformed host"},
        {"exemplé.fr", "malformed host"},
        {"x.123", "malformed host"},
        {"127.1", "malformed host"},
        {"127.000.0.1", "malformed host"},
        {"256.0.0.1", "malformed host"},
        {"[::1", "malformed host"},
        {"[zz::1]", "malformed host"},
        {"[::1]x", "malformed host"},
        {"x:99999", "malformed port"},
        {"x:0", "malformed port"},
        {"x:", "malformed port"},
        {"x:8a", "malformed port"},
        {"x:1:2", "malformed port"},
        {"pub\"example.org", "malformed host"},
    };
    for (const auto& [reglage, raison] : cas) {
        // Read as UTF-8, so "exemplé.fr" reaches the check with its é and is refused for it, not
        // for broken bytes.
        const AdressesWeb a = adressesWeb(QString::fromUtf8(reglage), Dossier);
        EXPECT_EQ(a.pub0, Logo) << reglage;
        EXPECT_EQ(a.pub1, Logo) << reglage;
        EXPECT_EQ(a.logo, Logo) << reglage;
        EXPECT_TRUE(a.refus.contains(QLatin1String(raison))) << reglage << ": " << a.refus.toStdString();
        // The reason quotes the setting as given, blanks included.
        EXPECT_TRUE(a.refus.contains(QString::fromUtf8(reglage))) << reglage;
        EXPECT_FALSE(a.refus.contains(QLatin1Char('\n'))) << reglage; // one line on standard error
    }
}

TEST(AdressesWeb, TheLogoPagePointsIntoAFolderNamedWithAwkwardCharacters) {
    QTemporaryDir racine;
    // Space, #, %, ? and é must each be escaped in a URL; a bare # or ? would start a fragment or
    // a query and cut the path short.
    const QString dossier = QDir(racine.path()).filePath(QStringLiteral("a b#c%d?e é"));
    const AdressesWeb a = adressesWeb(QString(), dossier);
    EXPECT_TRUE(a.logo.isLocalFile());
    EXPECT_EQ(a.logo.toLocalFile(), dossier + QStringLiteral("/logovex200.htm"));
    // The address as it travels, encoded, still names that folder.
    const QByteArray encodee = a.logo.toEncoded();
    // Each awkward character becomes its percent form: space %20, # %23, % %25, ? %3F, and é its
    // two UTF-8 bytes %C3%A9.
    EXPECT_TRUE(encodee.endsWith("/a%20b%23c%25d%3Fe%20%C3%A9/logovex200.htm")) << encodee.toStdString();
    EXPECT_EQ(QUrl::fromEncoded(encodee).toLocalFile(), a.logo.toLocalFile());
    EXPECT_TRUE(QUrl::fromEncoded(encodee).fragment().isEmpty());
    EXPECT_TRUE(QUrl::fromEncoded(encodee).query().isEmpty());
}

TEST(NavigateurDiffere, TheModulesPathIsPrintedFromItsBytes) {
    // The reason reaches standard error through the text escaping, which
    // keeps a backslash as it is: the path's own backslashes are doubled, as
    // in a piece's name, wherever it stands in the reason.
    QTemporaryDir racine;
    // A real backslash followed by "x1b" in the folder's name, which an escaping step could
    // mistake for an escape sequence.
    const QString dossier = QDir(racine.path()).filePath(QStringLiteral("a\\x1b"));
    ASSERT_TRUE(QDir().mkdir(dossier));
    const QString chemin = dossier + QStringLiteral("/libkorvand_panneaux.so");
    // The same path with that one backslash doubled, as the reason must print it.
    const QString imprime = racine.path() + QStringLiteral("/a\\\\x1b/libkorvand_panneaux.so");
    // A loader for the module in that folder; each call gives nullptr on failure and writes why
    // into its second argument.
    const auto module = NavigateurDiffere::module(dossier, Logo);
    QString raison;
    // No library file exists yet, so the reason is the doubled path plus " is not there".
    EXPECT_EQ(module({}, raison), nullptr);
    EXPECT_EQ(raison, imprime + QStringLiteral(" is not there"));

    // A file that is not a shared library, so loading fails for a different reason.
    QFile pasUnModule(chemin);
    ASSERT_TRUE(pasUnModule.open(QIODevice::WriteOnly));
    pasUnModule.write("not a library");
    pasUnModule.close();
    raison.clear();
    EXPECT_EQ(module({}, raison), nullptr);
    EXPECT_TRUE(raison.contains(imprime)) << raison.toStdString();
    // The raw path, with its single backslash, must never appear in the reason.
    EXPECT_FALSE(raison.contains(chemin)) << raison.toStdString();
}

} // namespace
