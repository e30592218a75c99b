/*
 * Turns the publisher's host setting into the URLs of its two advertising pages, or leaves both on
 * the local logo page. litHote checks the setting piece by piece (blanks, scheme, forbidden URL
 * parts, host, then port), filling a Hote record and returning a reason when it refuses. page then
 * builds each URL from that record. A refusal's reason and the setting go into refus for the
 * caller to report.
 */
#include "media/AdressesWeb.h"

#include <QDir>
#include <QHostAddress>
#include <QStringList>

namespace korvand {

namespace {

// The usual DNS limits on a whole name and on a single label.
constexpr int LongueurNomMax = 253;
constexpr int LongueurLabelMax = 63;
constexpr int PortMax = 65535;

bool estChiffres(const QString& s) {
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Four decimal numbers 0 to 255, without leading zeros (which a browser
// would read as octal).
bool estIPv4(const QString& hote) {
    const QStringList parts = hote.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    for (const QString& p : parts) {
        if (!estChiffres(p) || p.size() > 3 || (p.size() > 1 && p.startsWith(QLatin1Char('0')))) return false;
        if (p.toInt() > 255) return false;
    }
    return true;
}

// Labels of ASCII letters, digits and hyphens, neither beginning nor ending
// with a hyphen. A name whose last label is a number would be read as an
// IPv4 address, so it must be one.
bool estNomHote(const QString& hote) {
    if (hote.isEmpty() || hote.size() > LongueurNomMax) return false;
    const QStringList labels = hote.split(QLatin1Char('.'));
    // Example: a.123 is refused, since its last label is digits but the whole is not four numbers.
    if (estChiffres(labels.last())) return estIPv4(hote);
    for (const QString& l : labels) {
        if (l.isEmpty() || l.size() > LongueurLabelMax) return false;
        if (l.startsWith(QLatin1Char('-')) || l.endsWith(QLatin1Char('-'))) return false;
        for (const QChar c : l)
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('-'))) return false;
    }
    return true;
}

bool estBoucleLocale(const QString& hote, bool ipv6) {
    // Compared as addresses, so any spelling of ::1 counts; for IPv4 every 127. address counts.
    if (ipv6) return QHostAddress(hote) == QHostAddress(QHostAddress::LocalHostIPv6);
    if (hote.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    return estIPv4(hote) && hote.startsWith(QLatin1String("127."));
}

struct Hote {
    bool https = true;
    QString nom; // without brackets
    bool ipv6 = false;
    // -1 means no port, which QUrl leaves out of the URL.
    int port = -1;
};

// Reads the setting into `h`; returns why it is refused, or nothing.
QString litHote(QString s, Hote& h) {
    for (const QChar c : s)
        if (c.isSpace()) return QStringLiteral("a blank");
    // With no scheme, https stays, as the record's default.
    if (const int sep = s.indexOf(QLatin1String("://")); sep >= 0) {
        const QString schema = s.left(sep).toLower();
        if (schema != QLatin1String("https") && schema != QLatin1String("http"))
            return QStringLiteral("a scheme other than https or http");
        h.https = schema == QLatin1String("https");
        s = s.mid(sep + 3);
    }
    if (s.contains(QLatin1Char('@'))) return QStringLiteral("user information");
    if (s.contains(QLatin1Char('?'))) return QStringLiteral("a query");
    if (s.contains(QLatin1Char('#'))) return QStringLiteral("a fragment");
    // Only one trailing slash is dropped: host// is still refused as a path.
    if (s.endsWith(QLatin1Char('/'))) s.chop(1);
    if (s.contains(QLatin1Char('/'))) return QStringLiteral("a path");

    // host, [v6], host:port or [v6]:port
    int finHote = s.indexOf(QLatin1Char(':'));
    if (s.startsWith(QLatin1Char('['))) {
        const int crochet = s.indexOf(QLatin1Char(']'));
        if (crochet < 0) return QStringLiteral("a malformed host");
        h.ipv6 = true;
        h.nom = s.mid(1, crochet - 1);
        finHote = crochet + 1;
        // After the closing bracket only the end or a colon may follow: [::1]x is refused.
        if (finHote < s.size() && s[finHote] != QLatin1Char(':')) return QStringLiteral("a malformed host");
    } else {
        h.nom = s.left(finHote);
    }
    const bool hoteValide = h.ipv6 ? QHostAddress(h.nom).protocol() == QAbstractSocket::IPv6Protocol &&
                                         !h.nom.contains(QLatin1Char('%'))
                                   : estNomHote(h.nom);
    if (!hoteValide) return QStringLiteral("a malformed host");
    // A bare trailing colon, as in host:, leaves an empty port and is refused; the five-digit
    // limit keeps toInt within range, and port 0 is refused.
    if (finHote >= 0 && finHote < s.size()) {
        const QString port = s.mid(finHote + 1);
        if (!estChiffres(port) || port.size() > 5 || port.toInt() < 1 || port.toInt() > PortMax)
            return QStringLiteral("a malformed port");
        h.port = port.toInt();
    }
    if (!h.https && !estBoucleLocale(h.nom, h.ipv6))
        return QStringLiteral("plain http to a host that is not this machine");
    return {};
}

QUrl page(const Hote& h, const char* chemin) {
    QUrl u;
    u.setScheme(h.https ? QStringLiteral("https") : QStringLiteral("http"));
    u.setHost(h.nom);
    u.setPort(h.port);
    u.setPath(QLatin1String(chemin));
    return u;
}

} // namespace

AdressesWeb adressesWeb(const QString& hotePub, const QString& dossierProgramme) {
    AdressesWeb a;
    a.logo = QUrl::fromLocalFile(QDir(dossierProgramme).filePath(QLatin1String(NomPageLogo)));
    a.pub0 = a.pub1 = a.logo;
    // An empty setting leaves all three on the logo page and sets no refusal.
    if (hotePub.isEmpty()) return a;

    Hote h;
    if (const QString raison = litHote(hotePub, h); !raison.isEmpty()) {
        a.refus = QStringLiteral("the publisher's host \"%1\" is refused (%2); the bands show the logo page")
                      .arg(hotePub, raison);
        return a;
    }
    a.pub0 = page(h, "/pub0.htm");
    a.pub1 = page(h, "/pub1.htm");
    return a;
}

} // namespace korvand
