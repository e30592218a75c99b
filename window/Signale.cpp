#include "window/Signale.h"

#include <QList>

#include <cstdio>

namespace korvand {

namespace {

void ajouteCaractere(QString& sortie, char32_t c) {
    switch (c) {
    case U'\n':
        sortie += QLatin1String("\\n");
        return;
    case U'\r':
        sortie += QLatin1String("\\r");
        return;
    case U'\t':
        sortie += QLatin1String("\\t");
        return;
    default:
        break;
    }
    // Besides the C0 and C1 controls: the line and paragraph separators,
    // which end a line, and the bidirectional embeddings, overrides and
    // isolates, which show the text after them in another order.
    if (c < 0x20 || c == 0x7F)
        sortie += QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'));
    else if ((c >= 0x80 && c <= 0x9F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        sortie += QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
    else
        sortie += QString::fromUcs4(&c, 1);
}

// The length of the UTF-8 sequence at `p` (n bytes left), 0 when it is not
// one: a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF, a sequence cut short.
int longueurUtf8(const unsigned char* p, std::size_t n, char32_t& c) {
    const unsigned char b = p[0];
    int longueur = 0;
    unsigned char min = 0x80, max = 0xBF; // the second byte's range
    if (b < 0x80) {
        c = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        longueur = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        longueur = 3;
        c = b & 0x0F;
        if (b == 0xE0) min = 0xA0;
        if (b == 0xED) max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        longueur = 4;
        c = b & 0x07;
        if (b == 0xF0) min = 0x90;
        if (b == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    if (n < static_cast<std::size_t>(longueur)) return 0;
    for (int i = 1; i < longueur; ++i) {
        const unsigned char suite = p[i];
        if (suite < (i == 1 ? min : 0x80) || suite > (i == 1 ? max : 0xBF)) return 0;
        c = (c << 6) | (suite & 0x3F);
    }
    return longueur;
}

} // namespace

QString echappe(const QString& texte) {
    QString sortie;
    sortie.reserve(texte.size());
    for (char32_t c : texte.toUcs4())
        ajouteCaractere(sortie, c);
    return sortie;
}

QString echappeNom(QByteArrayView nom) {
    QString sortie;
    sortie.reserve(nom.size());
    const auto* p = reinterpret_cast<const unsigned char*>(nom.data());
    const auto n = static_cast<std::size_t>(nom.size());
    for (std::size_t i = 0; i < n;) {
        char32_t c = 0;
        if (const int l = longueurUtf8(p + i, n - i, c); l > 0) {
            if (c == U'\\')
                sortie += QLatin1String("\\\\");
            else
                ajouteCaractere(sortie, c);
            i += static_cast<std::size_t>(l);
        } else {
            sortie += QStringLiteral("\\x%1").arg(p[i], 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return sortie;
}

void signale(const QString& ligne) {
    std::fprintf(stderr, "korvand: %s\n", echappe(ligne).toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace korvand
