// The MIDI reader: a table of files built with our writer and byte edits,
// the checks on the path before a file is opened, and a seeded fuzz of the
// game's own pieces.
#include "media/Midi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <random>

using namespace korvand;
using namespace korvand::midi;

namespace {

// One note of a quarter at `tick` on channel 1, and an End of Track at `fin`.
Piste uneNote(std::uint32_t tick = 0, std::uint32_t fin = 960) {
    // The 480-tick note is a quarter at the division of 480 that most cases use; finA puts the End
    // of Track at `fin`, and that tick is the length the reader reports, 960 by default.
    Piste p;
    p.note(tick, 0, 60, 90, 480);
    p.finA(fin);
    return p;
}

// Wraps hand-made track bytes in a format 0 header with one track at 480 ticks a quarter, for
// malformed events the writer cannot produce.
QByteArray unePiste(const QByteArray& evenements) {
    return entete(0, 1, 480) + chunk("MTrk", evenements);
}

// The cast to char keeps values from 128 to 255 as their low byte.
QByteArray octets(std::initializer_list<int> valeurs) {
    QByteArray o;
    for (int v : valeurs)
        o.append(static_cast<char>(v));
    return o;
}

// A valid file with one byte of the header replaced.
QByteArray avecOctet(int position, int valeur) {
    // In a standard MIDI file, bytes 0 to 13 are the header: type at 0–3, length at 4–7, format at
    // 8–9, track count at 10–11, division at 12–13. The first track's chunk header follows at 14,
    // with its length at 18–21.
    QByteArray o = ecris(0, 480, {uneNote()});
    o[position] = static_cast<char>(valeur);
    return o;
}

// longueur and tempo are checked only on accepted files, raison only on refused ones.
struct Cas {
    const char* nom;
    QByteArray fichier;
    bool acceptee;
    std::int64_t longueur = 0;
    std::uint32_t tempo = 0;
    const char* raison = ""; // part of the reason of a refusal
};

std::vector<Cas> cas() {
    std::vector<Cas> t;
    {
        Piste p = uneNote(0, 1920);
        p.tempo(0, 600000);
        // One track: the length is its End of Track at 1920, and the tempo is the single one set.
        t.push_back({"format 0", ecris(0, 480, {p}), true, 1920, 600000});
    }
    {
        Piste chef;
        chef.tempo(0, 400000);
        Piste courte = uneNote(240, 960);
        Piste longue = uneNote(0, 3000);
        // The length is the longest track's 3000, not that of the last track written.
        t.push_back({"format 1 with tracks of different lengths", ecris(1, 96, {chef, longue, courte}), true,
                     3000, 400000});
    }
    t.push_back({"no tempo event", ecris(0, 480, {uneNote()}), true, 960, TempoParDefaut});
    {
        Piste p = uneNote(100, 2000);
        p.tempo(0, 700000);
        p.tempo(960, 300000); // after the first note: not the piece's tempo
        // The tempo counted is the one in force when the first note sounds, at tick 100, so
        // 700000.
        t.push_back({"a second tempo change later", ecris(0, 480, {p}), true, 2000, 700000});
    }
    {
        Piste chef;
        chef.tempo(0, 800000);
        chef.tempo(480, 450000); // the tempo in force when the first note sounds
        // A change at the note's own tick, 480, still counts, so 450000 wins over 800000.
        t.push_back(
            {"two tempos before the first note", ecris(1, 480, {chef, uneNote(480)}), true, 960, 450000});
    }
    {
        Piste p;
        for (int i = 0; i < 8; ++i)
            p.note(static_cast<std::uint32_t>(i * 120), 2, 60 + i, 80, 100);
        // The track has no finA, so the length ends at the last note: 7 × 120 + 100 = 940.
        const QByteArray sans = ecris(0, 480, {p}, false);
        const QByteArray avec = ecris(0, 480, {p}, true);
        // The size check proves the writer really used running status.
        EXPECT_LT(avec.size(), sans.size()); // the status bytes were left out
        t.push_back({"running status", avec, true, 940, TempoParDefaut});
    }
    {
        Piste p = uneNote(0, 960);
        p.sysex(0, octets({0x7E, 0x7F, 0x09, 0x01, 0xF7})); // General MIDI on
        p.meta(0, 0x01, "texte");
        p.meta(0, 0x58, octets({4, 2, 24, 8}));
        p.meta(0, 0x59, octets({0xFD, 0}));
        p.meta(0, 0x7F, QByteArray(300, 'x')); // a long sequencer-specific event
        p.controle(10, 0, 7, 100);
        p.programme(10, 0, 11);
        p.brut(20, octets({0xE0, 0x00, 0x40})); // pitch bend
        // None of these events moves the length or sets a tempo.
        t.push_back({"system-exclusive and meta events", ecris(0, 480, {p}), true, 960, TempoParDefaut});
    }
    // The unknown chunk comes between the header and the track, and the reader must step over its
    // 3 bytes.
    t.push_back({"a chunk of another kind is skipped",
                 entete(0, 1, 480) + chunk("XFIH", "abc") + uneNote().chunk(false), true, 960,
                 TempoParDefaut});
    {
        Piste p = uneNote(480, 960);
        // The note-on of velocity 0 at tick 0 is not the first note; the real one is at 480.
        p.brut(0, octets({0x90, 60, 0})); // a note-on of velocity 0 is a note-off
        t.push_back(
            {"a note-on of velocity 0 before the first note", ecris(0, 480, {p}), true, 960, TempoParDefaut});
    }

    t.push_back({"empty file", QByteArray(), false, 0, 0, "empty"});
    // The first 4 bytes, the header's type, are replaced.
    t.push_back({"wrong magic", "RIFF" + ecris(0, 480, {uneNote()}).mid(4), false, 0, 0, "not a MIDI file"});
    // Eleven bytes stop inside the 14-byte header.
    t.push_back({"truncated header", ecris(0, 480, {uneNote()}).left(11), false, 0, 0, "truncated header"});
    t.push_back({"header length 7", avecOctet(7, 7), false, 0, 0, "header length 7"});
    t.push_back({"format 2", avecOctet(9, 2), false, 0, 0, "format 2"});
    t.push_back({"SMPTE division", avecOctet(12, 0xE7), false, 0, 0, "SMPTE"});
    {
        QByteArray o = avecOctet(12, 0);
        // Both division bytes are zero.
        o[13] = 0;
        t.push_back({"division 0", o, false, 0, 0, "division 0"});
    }
    t.push_back({"0 tracks", avecOctet(11, 0), false, 0, 0, "no track"});
    // The track count says 2, but only one chunk follows.
    t.push_back({"more tracks announced than there are", avecOctet(11, 2), false, 0, 0, "track 2 missing"});
    // Byte 20 is the third byte of the first track's length; 0x7F there makes the length at least
    // 0x7F00, 32512 bytes, well past the file.
    t.push_back(
        {"a chunk length past the end of the file", avecOctet(20, 0x7F), false, 0, 0, "runs past the end"});
    // The continuation bit is set in four bytes, so the number takes five.
    t.push_back({"a 5-byte variable-length number",
                 unePiste(octets({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 90, 0, 0xFF, 0x2F, 0})), false, 0,
                 0, "longer than 4 bytes"});
    // The first event begins with data byte 60, with no status before it.
    t.push_back({"running status with no status before it", unePiste(octets({0, 60, 90, 0, 0xFF, 0x2F, 0})),
                 false, 0, 0, "running status"});
    // An empty text meta event comes between the note-on and a bare data byte, and the reader must
    // not carry the note-on's status across it.
    t.push_back({"running status after a meta event",
                 unePiste(octets({0, 0x90, 60, 90, 0, 0xFF, 0x01, 0, 0, 60, 0, 0, 0xFF, 0x2F, 0})), false, 0,
                 0, "running status"});
    {
        // The only note-on has velocity 0, which is a note-off, so there is no note at all.
        Piste p;
        p.tempo(0, 500000);
        p.programme(0, 0, 1);
        p.brut(0, octets({0x90, 60, 0}));
        p.finA(960);
        t.push_back({"no note", ecris(0, 480, {p}), false, 0, 0, "no note"});
    }
    // The meta event claims 0x40, 64 bytes, but one is left.
    t.push_back({"a meta event longer than its chunk",
                 unePiste(octets({0, 0x90, 60, 90, 0, 0xFF, 0x01, 0x40, 'a'})), false, 0, 0,
                 "past the chunk"});
    // The length 0x83 0x00 reads as 3 × 128 = 384 bytes, but two are left.
    t.push_back({"system-exclusive data longer than its chunk",
                 unePiste(octets({0, 0x90, 60, 90, 0, 0xF0, 0x83, 0x00, 1, 2})), false, 0, 0,
                 "past the chunk"});
    // A tempo meta event must hold 3 bytes.
    t.push_back({"a tempo of 2 bytes",
                 unePiste(octets({0, 0xFF, 0x51, 2, 1, 2, 0, 0x90, 60, 90, 0, 0xFF, 0x2F, 0})), false, 0, 0,
                 "meta event 51 of length 2"});
    // The note-on lacks its velocity byte.
    t.push_back({"an event cut by the end of its chunk", unePiste(octets({0, 0x90, 60})), false, 0, 0,
                 "ends inside an event"});
    // F2 is a system common status, which is live MIDI rather than file content.
    t.push_back({"a system message in a track", unePiste(octets({0, 0x90, 60, 90, 0, 0xF2, 0, 0})), false, 0,
                 0, "no place in a file"});
    // TailleMax zero bytes on top of a valid file take it past the limit.
    t.push_back({"a file over the limit", ecris(0, 480, {uneNote()}) + QByteArray(TailleMax, '\0'), false, 0,
                 0, "larger than 4 MiB"});
    return t;
}

TEST(LectureMidi, AcceptsOrRefusesEachFile) {
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        const Lecture l = lis(c.fichier);
        // On a mismatch, the reader's reason is printed.
        EXPECT_EQ(l.acceptee, c.acceptee) << l.raison.toStdString();
        if (c.acceptee) {
            EXPECT_EQ(l.longueur, c.longueur);
            EXPECT_EQ(l.tempo, c.tempo);
        } else {
            EXPECT_TRUE(l.raison.contains(QLatin1String(c.raison))) << l.raison.toStdString();
        }
    }
}

// The instrument each channel starts with: what the player will have sent
// on that channel up to its first note, in the order it sends it.
TEST(LectureMidi, NotesTheInstrumentEachChannelStartsWith) {
    using I = Instrument;
    // As the cases show, controller 0 gives an instrument's first field and controller 32 its
    // second; -1 stands where none was sent, and I{} stands for a channel with nothing.
    const struct {
        const char* nom;
        std::function<std::vector<Piste>()> pistes;
        std::map<int, I> attendus; // by channel; the others: none
    } cas[] = {
        {"no program change: the reset's own", [] { return std::vector<Piste>{uneNote()}; }, {}},
        {"a program, then the note",
         [] {
             Piste p = uneNote(10);
             p.programme(0, 0, 24);
             return std::vector<Piste>{p};
         },
         {{0, I{-1, -1, 24}}}},
        {"the bank selects before the program",
         [] {
             Piste p = uneNote(10);
             p.controle(0, 0, 0, 1);
             p.controle(0, 0, 32, 3);
             // The program comes at tick 5, before the note at 10.
             p.programme(5, 0, 48);
             return std::vector<Piste>{p};
         },
         {{0, I{1, 3, 48}}}},
        {"the last program before the note; one after it is the player's",
         [] {
             // The programs at 0, 50 and 100 all count, the last at the note's own tick; the
             // program at 200 and the controller at 150 come after the note, so the bank stays -1.
             Piste p = uneNote(100);
             p.programme(0, 0, 1);
             p.programme(50, 0, 2);
             p.programme(100, 0, 3); // at the note's own tick
             p.programme(200, 0, 4);
             p.controle(150, 0, 0, 9);
             return std::vector<Piste>{p};
         },
         {{0, I{-1, -1, 3}}}},
        {"across tracks: by tick, then the later track",
         [] {
             // Both tracks set channel 0 at tick 240, and track b, the later one, wins with 12.
             // Channel 9 has no note, so it stays empty. On channel 2, program 33 shares the
             // note's tick 0, so it counts though it was added after the note.
             Piste a = uneNote(480);
             a.programme(240, 0, 11);
             a.programme(0, 0, 10);
             Piste b;
             b.programme(240, 0, 12);
             b.programme(0, 9, 25); // a channel with no note
             b.note(0, 2, 40, 80, 100);
             b.programme(0, 2, 33);
             return std::vector<Piste>{a, b};
         },
         {{0, I{-1, -1, 12}}, {2, I{-1, -1, 33}}}},
        {"drums: channel 10 keeps its program",
         [] {
             // Channel index 9 is channel 10; its program is kept like any other.
             Piste p;
             p.programme(0, 9, 16);
             p.note(0, 9, 36, 100, 120);
             return std::vector<Piste>{p};
         },
         {{9, I{-1, -1, 16}}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Lecture l = lis(ecris(1, 480, c.pistes()));
        ASSERT_TRUE(l.acceptee) << l.raison.toStdString();
        // Every channel is compared, so an instrument turning up on an unexpected channel also
        // fails.
        for (int canal = 0; canal < Canaux; ++canal) {
            const auto it = c.attendus.find(canal);
            EXPECT_EQ(l.instruments[static_cast<std::size_t>(canal)],
                      it != c.attendus.end() ? it->second : I{})
                << "channel " << canal + 1;
        }
    }
}

// ---- the path, checked before the file is opened ----

class FichierMidi : public ::testing::Test {
protected:
    // Every path lies in a temporary folder whose name contains a space.
    QString chemin(const QString& nom) const { return QDir(m_dossier.path()).filePath(nom); }
    void ecrit(const QString& nom, const QByteArray& contenu) const {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // The bytes read are dropped; only the verdict matters here.
    static Lecture lisChemin(const QString& chemin) {
        QByteArray octets;
        return lisFichier(QFile::encodeName(chemin), octets);
    }
    // QTemporaryDir replaces the Xs and deletes the folder when the fixture ends.
    QTemporaryDir m_dossier{QDir::tempPath() + QStringLiteral("/korvand midi XXXXXX")};
};

TEST_F(FichierMidi, ReadsARegularFileThroughItsAbsolutePathAndLinks) {
    const QByteArray piece = ecris(0, 480, {uneNote()});
    // The name has an accented letter, quotes and spaces.
    ecrit(QStringLiteral("pièce \"une\".mid"), piece);
    QByteArray octets;
    Lecture l = lisFichier(QFile::encodeName(chemin(QStringLiteral("pièce \"une\".mid"))), octets);
    EXPECT_TRUE(l.acceptee) << l.raison.toStdString();
    EXPECT_EQ(l.longueur, 960);
    // lisFichier also hands back the bytes it checked.
    EXPECT_EQ(octets, piece); // the bytes that were checked, for the player
    // A symbolic link to the same file must be followed and accepted.
    ASSERT_TRUE(QFile::link(chemin(QStringLiteral("pièce \"une\".mid")), chemin(QStringLiteral("lien.mid"))));
    EXPECT_TRUE(lisChemin(chemin(QStringLiteral("lien.mid"))).acceptee);

    // A name that is not UTF-8 opens from its bytes.
    const QByteArray brut = QFile::encodeName(m_dossier.path()) + "/\xff\xfe.mid";
    // The file is made with open() from raw bytes, since 0xff and 0xfe are not valid UTF-8 and
    // could not pass through a QString unchanged.
    const int fd = ::open(brut.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, piece.constData(), static_cast<std::size_t>(piece.size())), piece.size());
    ::close(fd);
    EXPECT_TRUE(lisFichier(brut, octets).acceptee);
    EXPECT_EQ(octets, piece);
}

TEST_F(FichierMidi, RefusesWhatIsNotARegularFileOrIsTooLarge) {
    // A folder named like a MIDI file.
    ASSERT_TRUE(QDir(m_dossier.path()).mkdir(QStringLiteral("x.mid")));
    ecrit(QStringLiteral("vide.mid"), {});
    ecrit(QStringLiteral("gros.mid"), {});
    // The sparse file holds no data, so the size must be judged from the file's size, not from
    // reading it.
    ASSERT_TRUE(QFile::resize(chemin(QStringLiteral("gros.mid")), TailleMax + 1)); // sparse
    const struct {
        QString chemin;
        const char* raison;
    } refus[] = {
        {chemin(QStringLiteral("x.mid")), "not a regular file"},
        {chemin(QStringLiteral("vide.mid")), "empty file"},
        {chemin(QStringLiteral("gros.mid")), "larger than 4 MiB"},
        {chemin(QStringLiteral("absent.mid")), "No such file"},
        {QStringLiteral("relatif.mid"), "not an absolute path"},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.chemin.toStdString());
        const Lecture l = lisChemin(r.chemin);
        EXPECT_FALSE(l.acceptee);
        EXPECT_TRUE(l.raison.contains(QLatin1String(r.raison))) << l.raison.toStdString();
    }
}

TEST_F(FichierMidi, AFifoIsRefusedWithoutBlocking) {
    const QString fifo = chemin(QStringLiteral("x.mid"));
    const QByteArray nom = QFile::encodeName(fifo);
    ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, chemin(QStringLiteral("lien.mid"))));
    for (const QString& c : {fifo, chemin(QStringLiteral("lien.mid"))}) {
        // The read runs on another thread, so a blocking open() cannot hang the test's own thread.
        auto lecture = std::async(std::launch::async, [c] { return lisChemin(c); });
        // Ends as soon as the read returns; the limit is for a loaded machine.
        if (lecture.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
            // Blocked in open(): a writer releases it, so the test ends.
            ADD_FAILURE() << "reading a FIFO blocked";
            ::close(::open(nom.constData(), O_WRONLY | O_NONBLOCK));
        }
        // get() returns only once the read has finished, after a writer has released it if needed.
        const Lecture l = lecture.get();
        EXPECT_FALSE(l.acceptee);
        EXPECT_TRUE(l.raison.contains(QLatin1String("not a regular file"))) << l.raison.toStdString();
    }
}

// ---- fuzzing the game's own pieces ----

QByteArray piece(int n) {
    // The folder comes from the KORVAND_DOSSIER_MORCEAUX macro; pieces 1 to 3 are read.
    QFile f(QStringLiteral(KORVAND_DOSSIER_MORCEAUX "/korvand-%1.mid").arg(n));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

// Offsets of the chunk headers of a file.
std::vector<int> chunks(const QByteArray& o) {
    // Chunks start at 14, after the header; each has a 4-byte type and a 4-byte big-endian length,
    // so a chunk of length 100 at 14 puts the next at 122. The loop stops once fewer than 8 bytes
    // remain.
    std::vector<int> r;
    for (int p = 14; p + 8 <= o.size();) {
        r.push_back(p);
        const auto* l = reinterpret_cast<const unsigned char*>(o.constData() + p + 4);
        p += 8 + ((l[0] << 24) | (l[1] << 16) | (l[2] << 8) | l[3]);
    }
    return r;
}

TEST(LectureMidi, FuzzedPiecesAreAcceptedOrRefusedWithAReason) {
    // A fixed seed makes every run mutate the same way.
    std::mt19937 gen(20240517);
    const std::vector<QByteArray> pieces = {piece(1), piece(2), piece(3)};
    for (const QByteArray& p : pieces)
        ASSERT_TRUE(lis(p).acceptee);
    // hasard(n) draws evenly from 0 to n - 1.
    const auto hasard = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    int acceptees = 0;
    int refusees = 0;
    constexpr int Essais = 6000;
    for (int essai = 0; essai < Essais; ++essai) {
        // The trials cycle through the three pieces in turn.
        QByteArray o = pieces[static_cast<std::size_t>(essai % 3)];
        switch (hasard(5)) {
        case 0: // bit flips
            // From 1 to 8 single-bit flips at random positions.
            for (int i = 1 + hasard(8); i > 0; --i)
                o[hasard(static_cast<int>(o.size()))] ^= static_cast<char>(1 << hasard(8));
            break;
        case 1: // truncation
            // The new length runs from 0 to size - 1, so the file always gets shorter.
            o.truncate(hasard(static_cast<int>(o.size())));
            break;
        case 2: { // an inflated chunk length
            const std::vector<int> c = chunks(o);
            // Adding 4 skips the chunk type to reach its length field.
            const int p = c[static_cast<std::size_t>(hasard(static_cast<int>(c.size())))] + 4;
            // Half the lengths lie within 15 of 0xFFFFFFFF, the rest below 65536; they are written
            // big-endian.
            const std::uint32_t l = hasard(2) ? 0xFFFFFFFFu - static_cast<std::uint32_t>(hasard(16))
                                              : static_cast<std::uint32_t>(hasard(1 << 16));
            for (int i = 0; i < 4; ++i)
                o[p + i] = static_cast<char>(l >> (24 - 8 * i));
            break;
        }
        case 3: { // a huge variable-length number where an event or its length sits
            // Offset 22 is past the 14-byte header and the first chunk header of 8 bytes, so the
            // first track's data is hit.
            const int p = 22 + hasard(static_cast<int>(o.size()) - 22);
            // From 4 to 6 bytes: 0xFF with its continuation bit set, then 0x7F to end the number,
            // so n = 5 gives a five-byte number. Writing stops at the end of the file.
            const int n = 4 + hasard(3);
            for (int i = 0; i < n && p + i < o.size(); ++i)
                o[p + i] = static_cast<char>(i + 1 < n ? 0xFF : 0x7F);
            break;
        }
        default: { // an inflated meta or system-exclusive length
            // A meta status with a random type, or a system-exclusive status, is followed by the
            // inserted length 8F FF FF 7F, which reads as 0x1FFFFFF, 33554431 bytes.
            const int p = 22 + hasard(static_cast<int>(o.size()) - 24);
            o[p] = static_cast<char>(hasard(2) ? 0xFF : 0xF0);
            if (o[p] == static_cast<char>(0xFF)) o[p + 1] = static_cast<char>(hasard(128));
            o.insert(p + 2, octets({0x8F, 0xFF, 0xFF, 0x7F}));
            break;
        }
        }
        // An exact copy, so a read past the end is a read past the allocation.
        const auto copie = std::make_unique<char[]>(static_cast<std::size_t>(o.size()));
        std::copy(o.cbegin(), o.cend(), copie.get());
        // The pointer-and-size form reads only the exact copy.
        const Lecture l = lis(copie.get(), static_cast<std::size_t>(o.size()));
        if (l.acceptee) {
            ++acceptees;
            // An accepted mutant still needs a length that is not negative and a positive
            // division.
            EXPECT_GE(l.longueur, 0);
            EXPECT_GT(l.division, 0);
        } else {
            ++refusees;
            // Every refusal must give a reason.
            EXPECT_FALSE(l.raison.isEmpty());
        }
    }
    // Both ways are exercised: the mutations neither all break nor all spare the files.
    EXPECT_GT(acceptees, Essais / 20);
    EXPECT_GT(refusees, Essais / 4);
}

} // namespace
