// The reader of Standard MIDI Files.
//
// A file is a header chunk "MThd" (length 6: format, number of tracks,
// division) followed by chunks of 8-byte headers (a four-letter type, a
// 32-bit big-endian length) and their contents. The tracks are the "MTrk"
// chunks; other chunks are skipped, as players do. A track is a list of
// events, each after a delta time (a variable-length number: 7 bits a byte,
// high bit set on every byte but the last, at most 4 bytes):
//   - channel events 8n..En with two data bytes, Cn and Dn with one; a data
//     byte where a status is expected repeats the last channel status
//     (running status);
//   - system exclusive F0, then a variable length and that many bytes;
//   - meta events FF, a type byte, a variable length and the data. End of
//     Track (2F) closes the track; Set Tempo (51) gives the µs per quarter.
// Meta and system-exclusive events cancel the running status. The player
// refuses escapes (F7) and system messages (F1..FE) in a file, and meta
// events of the types it reads whose length is wrong; so do we.
//
// Besides checking, the walk notes what the player will need: the length,
// the tempo at the first note, the channels that sound, and the instrument
// each of them starts with (the bank selects and program changes sent up to
// its first note), so that the instruments can be loaded before the piece
// starts.
#include "media/Midi.h"

#include "window/FichierRegulier.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace korvand::midi {

namespace {

Lecture refus(const QString& raison) {
    Lecture l;
    l.raison = raison;
    return l;
}

std::uint32_t grand16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

std::uint32_t grand32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The player counts ticks in an int.
constexpr std::int64_t TicksMax = std::numeric_limits<std::int32_t>::max();

// Length each meta type the player reads must have; -1: any.
int longueurMeta(int type) {
    switch (type) {
    case 0x2F:
        return 0; // End of Track
    case 0x51:
        return 3; // Set Tempo
    case 0x54:
        return 5; // SMPTE Offset
    case 0x58:
        return 4; // Time Signature
    case 0x59:
        return 2; // Key Signature
    default:
        return -1;
    }
}

struct Tempo {
    std::int64_t tick;
    std::uint32_t valeur;
};

// A bank select or a program change, for the instrument of its channel.
struct Reglage {
    enum Genre { BanqueMsb, BanqueLsb, Programme };
    std::int64_t tick;
    int canal;
    Genre genre;
    int valeur;
};

constexpr std::int64_t Jamais = std::numeric_limits<std::int64_t>::max();

// What the tracks tell, gathered track after track.
struct Collecte {
    std::vector<Tempo> tempos;
    std::vector<Reglage> reglages;
    std::array<std::int64_t, Canaux> premieresNotes{};
    std::uint16_t canaux = 0;

    Collecte() { premieresNotes.fill(Jamais); }
};

// Walks the events of one track.
class LecteurPiste {
public:
    LecteurPiste(const unsigned char* debut, std::size_t taille, int numero)
        : m_p(debut), m_taille(taille), m_numero(numero) {}

    // Returns an empty text when the track is well formed.
    QString lis(Collecte& c) {
        std::int64_t tick = 0;
        unsigned statut = 0; // running status: the last channel status, 0 none
        while (m_pos < m_taille) {
            std::uint32_t delta = 0;
            if (QString e = variable(delta); !e.isEmpty()) return e;
            tick += delta;
            if (tick > TicksMax) return faute(QStringLiteral("too long for the player"));
            if (m_pos >= m_taille) return finInattendue();
            unsigned octet = m_p[m_pos];
            if (octet & 0x80) {
                ++m_pos;
            } else {
                if (statut == 0) return faute(QStringLiteral("running status with no status before it"));
                octet = statut;
            }
            if (octet < 0xF0) {
                const std::size_t donnees = (octet & 0xE0) == 0xC0 ? 1 : 2; // Cn, Dn: one byte
                if (m_taille - m_pos < donnees) return finInattendue();
                const int canal = static_cast<int>(octet & 0x0F);
                const int d0 = m_p[m_pos];
                switch (octet & 0xF0) {
                case 0x90:
                    if (m_p[m_pos + 1] > 0) {
                        c.canaux |= static_cast<std::uint16_t>(1u << canal);
                        c.premieresNotes[static_cast<std::size_t>(canal)] =
                            std::min(c.premieresNotes[static_cast<std::size_t>(canal)], tick);
                    }
                    break;
                case 0xB0:
                    if (d0 == 0 || d0 == 32)
                        c.reglages.push_back(
                            {tick, canal, d0 == 0 ? Reglage::BanqueMsb : Reglage::BanqueLsb, m_p[m_pos + 1]});
                    break;
                case 0xC0:
                    c.reglages.push_back({tick, canal, Reglage::Programme, d0});
                    break;
                }
                m_pos += donnees;
                statut = octet;
            } else if (octet == 0xF0) {
                std::uint32_t longueur = 0;
                if (QString e = variable(longueur); !e.isEmpty()) return e;
                if (longueur > m_taille - m_pos)
                    return faute(QStringLiteral("system-exclusive data past the chunk"));
                m_pos += longueur;
                statut = 0;
            } else if (octet == 0xFF) {
                if (m_pos >= m_taille) return finInattendue();
                const int type = m_p[m_pos++];
                std::uint32_t longueur = 0;
                if (QString e = variable(longueur); !e.isEmpty()) return e;
                if (longueur > m_taille - m_pos)
                    return faute(QStringLiteral("meta-event data past the chunk"));
                const int attendue = longueurMeta(type);
                if (attendue >= 0 && longueur != static_cast<std::uint32_t>(attendue))
                    return faute(QStringLiteral("meta event %1 of length %2")
                                     .arg(type, 2, 16, QLatin1Char('0'))
                                     .arg(longueur));
                const unsigned char* d = m_p + m_pos;
                m_pos += longueur;
                statut = 0;
                if (type == 0x51)
                    c.tempos.push_back({tick, (std::uint32_t{d[0]} << 16) | (d[1] << 8) | d[2]});
                if (type == 0x2F) {
                    m_fin = tick;
                    return {}; // whatever follows in the chunk is not played
                }
            } else {
                return faute(QStringLiteral("status byte %1 has no place in a file").arg(octet, 2, 16));
            }
            m_fin = tick;
        }
        return {};
    }

    std::int64_t fin() const { return m_fin; }

private:
    QString variable(std::uint32_t& valeur) {
        valeur = 0;
        for (int i = 0; i < 4; ++i) {
            if (m_pos >= m_taille) return finInattendue();
            const unsigned octet = m_p[m_pos++];
            valeur = (valeur << 7) | (octet & 0x7F);
            if (!(octet & 0x80)) return {};
        }
        return faute(QStringLiteral("a variable-length number longer than 4 bytes"));
    }
    QString finInattendue() const { return faute(QStringLiteral("ends inside an event")); }
    QString faute(const QString& quoi) const {
        return QStringLiteral("track %1: %2").arg(m_numero).arg(quoi);
    }

    const unsigned char* m_p;
    std::size_t m_taille;
    std::size_t m_pos = 0;
    int m_numero;
    std::int64_t m_fin = 0;
};

} // namespace

Lecture lis(const char* octets, std::size_t n) {
    const auto* p = reinterpret_cast<const unsigned char*>(octets);
    if (n == 0) return refus(QStringLiteral("empty file"));
    if (static_cast<std::int64_t>(n) > TailleMax) return refus(QStringLiteral("larger than 4 MiB"));
    if (n < 4 || std::memcmp(p, "MThd", 4) != 0)
        return refus(QStringLiteral("not a MIDI file (no MThd header)"));
    if (n < 14) return refus(QStringLiteral("truncated header"));
    if (const std::uint32_t l = grand32(p + 4); l != 6)
        return refus(QStringLiteral("header length %1 instead of 6").arg(l));

    Lecture r;
    const std::uint32_t format = grand16(p + 8);
    r.pistes = static_cast<int>(grand16(p + 10));
    const std::uint32_t division = grand16(p + 12);
    if (format > 1) return refus(QStringLiteral("format %1 (only formats 0 and 1 are played)").arg(format));
    if (r.pistes == 0) return refus(QStringLiteral("no track"));
    if (r.pistes > PistesMax)
        return refus(QStringLiteral("%1 tracks (the player takes %2)").arg(r.pistes).arg(PistesMax));
    if (division & 0x8000)
        return refus(QStringLiteral("SMPTE timing (the player counts ticks per quarter note)"));
    if (division == 0) return refus(QStringLiteral("division 0"));
    r.division = static_cast<int>(division);

    Collecte c;
    std::size_t pos = 14;
    for (int lues = 0; lues < r.pistes;) {
        if (n - pos < 8) return refus(QStringLiteral("track %1 missing: the file ends").arg(lues + 1));
        const unsigned char* id = p + pos;
        const std::uint32_t longueur = grand32(p + pos + 4);
        for (int i = 0; i < 4; ++i)
            if (id[i] < 0x20 || id[i] > 0x7E) return refus(QStringLiteral("corrupt chunk header"));
        const QString type = QString::fromLatin1(reinterpret_cast<const char*>(id), 4);
        if (longueur > n - pos - 8)
            return refus(QStringLiteral("chunk \"%1\" runs past the end of the file").arg(type));
        if (type == QLatin1String("MTrk")) {
            LecteurPiste piste(p + pos + 8, longueur, ++lues);
            if (QString e = piste.lis(c); !e.isEmpty()) return refus(e);
            if (piste.fin() > r.longueur) r.longueur = piste.fin();
        }
        pos += 8 + std::size_t{longueur};
    }
    const std::int64_t premiereNote = *std::min_element(c.premieresNotes.begin(), c.premieresNotes.end());
    if (premiereNote == Jamais) return refus(QStringLiteral("no note"));
    r.canaux = c.canaux;

    // The tempo in force when the first note sounds: the latest Set Tempo
    // at or before it; at the same tick the later track wins, as it does
    // when the player sends them.
    std::int64_t tickTempo = -1;
    for (const Tempo& t : c.tempos)
        if (t.tick <= premiereNote && t.tick >= tickTempo) {
            tickTempo = t.tick;
            r.tempo = t.valeur;
        }

    // Each channel's instrument at its first note: its settings up to that
    // tick, in the order the player sends them (by tick, then by track).
    std::stable_sort(c.reglages.begin(), c.reglages.end(),
                     [](const Reglage& a, const Reglage& b) { return a.tick < b.tick; });
    std::array<Instrument, Canaux> courants{};
    for (const Reglage& g : c.reglages) {
        const auto canal = static_cast<std::size_t>(g.canal);
        // After its first note, or on a channel with no note: nothing to prepare.
        if (g.tick > c.premieresNotes[canal] || c.premieresNotes[canal] == Jamais) continue;
        Instrument& i = courants[canal];
        switch (g.genre) {
        case Reglage::BanqueMsb:
            i.banqueMsb = g.valeur;
            break;
        case Reglage::BanqueLsb:
            i.banqueLsb = g.valeur;
            break;
        case Reglage::Programme:
            i.programme = g.valeur;
            r.instruments[canal] = i;
            break;
        }
    }
    r.acceptee = true;
    return r;
}

Lecture lisFichier(const QByteArray& chemin, QByteArray& octets) {
    octets.clear();
    if (!chemin.startsWith('/')) return refus(QStringLiteral("not an absolute path"));
    const int fd = ouvreFichierRegulier(chemin.constData(), O_RDONLY);
    if (fd < 0)
        return refus(errno ? QString::fromLocal8Bit(std::strerror(errno))
                           : QStringLiteral("not a regular file"));
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refus(f.errorString());
    }
    // The size of what was opened, not of what the name holds now.
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) return refus(QString::fromLocal8Bit(std::strerror(errno)));
    if (etat.st_size == 0) return refus(QStringLiteral("empty file"));
    if (etat.st_size > TailleMax) return refus(QStringLiteral("larger than 4 MiB"));
    octets = f.read(TailleMax + 1);
    Lecture l = lis(octets);
    if (!l.acceptee) octets.clear();
    return l;
}

} // namespace korvand::midi
