// The one-line reports: outside text printed with its control characters
// escaped, file names byte for byte.
#include "window/Signale.h"

#include <gtest/gtest.h>

using namespace korvand;

namespace {

TEST(Signale, ControlCharactersOfATextAreEscapedAndTheRestKept) {
    const struct {
        QString texte;
        const char* imprime;
    } cas[] = {
        {QStringLiteral("pièce \"une\" ♣.mid"), "pièce \"une\" ♣.mid"},
        {QStringLiteral("a\nb\rc\td"), "a\\nb\\rc\\td"},
        {QStringLiteral("\x1b[31mrouge\x1b[0m"), "\\x1b[31mrouge\\x1b[0m"},
        {QString(QChar(0)) + QStringLiteral("\x07\x7f"), "\\x00\\x07\\x7f"},
        {QString(QChar(0x9B)) + QStringLiteral("2J") + QChar(0x85), "\\u009b2J\\u0085"},
        {QStringLiteral("C:\\x1b"), "C:\\x1b"}, // a backslash in a text stays as it is
        // The line and paragraph separators, the bidirectional embeddings,
        // overrides and isolates; their neighbours are kept.
        {QString(QChar(0x2027)) + QChar(0x2028) + QLatin1Char('a') + QChar(0x2029), "\u2027\\u2028a\\u2029"},
        {QString(QChar(0x202A)) + QStringLiteral("gpj") + QChar(0x202E) + QStringLiteral(".mid") +
             QChar(0x202F),
         "\\u202agpj\\u202e.mid\u202f"},
        {QString(QChar(0x2065)) + QChar(0x2066) + QLatin1Char('b') + QChar(0x2069) + QChar(0x206A),
         "\u2065\\u2066b\\u2069\u206a"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.imprime);
        EXPECT_EQ(echappe(c.texte), QString::fromUtf8(c.imprime));
    }
}

TEST(Signale, AFileNameIsPrintedSoThatItsBytesCanBeToldBack) {
    const struct {
        QByteArray nom;
        const char* imprime;
    } cas[] = {
        {"pi\xc3\xa8"
         "ce.mid",
         "pièce.mid"},
        {"a\nb\x1b[2J.mid", "a\\nb\\x1b[2J.mid"},
        {"\xff\xfe.mid", "\\xff\\xfe.mid"},               // not UTF-8
        {"\xc3.mid", "\\xc3.mid"},                        // a sequence cut short
        {"\xc0\xaf.mid", "\\xc0\\xaf.mid"},               // an overlong '/'
        {"\xed\xa0\x80.mid", "\\xed\\xa0\\x80.mid"},      // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},     // above U+10FFFF
        {"\xf0\x9f\x82\xa1.mid", "\xf0\x9f\x82\xa1.mid"}, // U+1F0A1, the ace of spades card
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},                  // a C1 control, valid UTF-8
        {"a\\xff.mid", "a\\\\xff.mid"}, // a backslash in the name itself
        {"\xe2\x80\xaegpj\xe2\x80\xa8.mid",
         "\\u202egpj\\u2028.mid"}, // a right-to-left override, a line separator
        {QByteArray("a\0b", 3), "a\\x00b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.imprime);
        EXPECT_EQ(echappeNom(c.nom), QString::fromUtf8(c.imprime));
    }
}

TEST(Signale, AReportIsOneLineWhateverItCarries) {
    testing::internal::CaptureStderr();
    signale(QStringLiteral("MIDI piece /tmp/a\nkorvand: forged\x1b]0;title\x07.mid skipped"));
    const std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sortie, "korvand: MIDI piece /tmp/a\\nkorvand: forged\\x1b]0;title\\x07.mid skipped\n");
}

} // namespace
