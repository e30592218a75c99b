// One line on standard error for what the game cannot do and goes on
// without: no music, no display check, empty web panes.
//
// A report often carries outside text: a file name, a library's message, a
// build setting. Its control characters are printed escaped, so the report
// stays one line and sends nothing to the terminal.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace korvand {

// Text as it may be printed: a line feed as \n, a carriage return as \r, a
// tab as \t, any other control character as \xNN (below 0x80) or \uNNNN
// (0x80 to 0x9F), and as \uNNNN too the line and paragraph separators
// (U+2028, U+2029) and the bidirectional controls (U+202A to U+202E, U+2066
// to U+2069). Everything else is kept.
QString echappe(const QString& texte);

// A file name's bytes as they may be printed: the UTF-8 in it as text, with
// its control characters escaped as above; each byte that is not UTF-8 as
// \xNN (always 0x80 or more); a backslash doubled. Two names never print
// alike.
QString echappeNom(QByteArrayView nom);

// "korvand: ", the line with its control characters escaped, a line feed.
void signale(const QString& ligne);

} // namespace korvand
