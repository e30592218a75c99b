// The addresses of the web panes: the two advertising pages on the
// publisher's host and the local logo page in the program's folder.
#pragma once

#include <QString>
#include <QUrl>

namespace korvand {

// The logo page, kept next to the executable.
inline constexpr char NomPageLogo[] = "logovex200.htm";

struct AdressesWeb {
    QUrl pub0;
    QUrl pub1;
    QUrl logo;
    QString refus; // why the host setting was refused; empty when it was taken
};

// The addresses from the publisher's host setting and the program's folder.
//
// The setting is one of:
//   ""                            no publisher: both bands show the logo page;
//   "host" or "host:port"         https://host[:port]/pub0.htm and /pub1.htm;
//   "https://host[:port]"         the same, a trailing "/" allowed;
//   "http://host[:port]"          plain http, only when the host is this
//                                 machine (localhost, 127.0.0.0/8, [::1]).
// The host is a name, a dotted IPv4 address or a bracketed IPv6 address; the
// port 1 to 65535. Anything else is refused: both bands show the logo page
// and `refus` says why.
AdressesWeb adressesWeb(const QString& hotePub, const QString& dossierProgramme);

} // namespace korvand
