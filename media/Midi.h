// Standard MIDI Files: a reader that checks a file before the player gets
// it, and a writer for the game's own pieces (and for the tests' fixtures).
//
// The reader accepts what the FluidSynth player plays and nothing it would
// choke on: format 0 or 1, ticks per quarter note, every chunk inside the
// file, every event well formed, at least one sounding note. It walks the
// bytes once, never past the buffer, and answers with the piece's length in
// ticks and the tempo it starts with, or with a short reason for a refusal.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace korvand::midi {

// Far above any real piece: a minute of dense piano is about 50 KiB.
inline constexpr std::int64_t TailleMax = 4 * 1024 * 1024;
// The tempo of a file that sets none: 120 beats per minute.
inline constexpr std::uint32_t TempoParDefaut = 500000;
// The player keeps at most this many tracks.
inline constexpr int PistesMax = 128;

// What a channel plays its first note with, as the piece sets it before (or
// at the tick of) that note: the bank select controllers (0 and 32) and the
// program change, each -1 where the piece sets none.
struct Instrument {
    int banqueMsb = -1;
    int banqueLsb = -1;
    int programme = -1;
    bool operator==(const Instrument&) const = default;
};

inline constexpr int Canaux = 16;

struct Lecture {
    bool acceptee = false;
    QString raison;                       // why the file was refused
    std::int64_t longueur = 0;            // ticks: the latest End of Track
    std::uint32_t tempo = TempoParDefaut; // µs per quarter note when the first note sounds
    int division = 0;                     // ticks per quarter note
    int pistes = 0;
    std::uint16_t canaux = 0; // bit n: channel n + 1 sounds a note
    std::array<Instrument, Canaux> instruments{};
};

// Reads the bytes of a whole file; never reads outside them.
Lecture lis(const char* octets, std::size_t taille);
inline Lecture lis(const QByteArray& octets) {
    return lis(octets.constData(), static_cast<std::size_t>(octets.size()));
}

// Opens an absolute path (its bytes, which need not be UTF-8) only when it
// is a regular file once links are followed, so a FIFO or a device is never
// opened; checks that what was opened is not empty and not over the limit,
// then reads its bytes once into `octets` and checks them: a player is
// handed those very bytes, never the name again.
Lecture lisFichier(const QByteArray& chemin, QByteArray& octets);

// One track being written. Events carry absolute ticks; at a given tick,
// settings come first, then the notes that end, then those that start.
class Piste {
public:
    void note(std::uint32_t tick, int canal, int hauteur, int velocite, std::uint32_t duree);
    void programme(std::uint32_t tick, int canal, int instrument);
    void controle(std::uint32_t tick, int canal, int numero, int valeur);
    void tempo(std::uint32_t tick, std::uint32_t microsParNoire);
    void nom(const QByteArray& texte); // the track's name, at tick 0
    void meta(std::uint32_t tick, int type, const QByteArray& donnees);
    void sysex(std::uint32_t tick, const QByteArray& donnees); // the bytes after F0
    // Any bytes as one event after its delta time (tests build faults with it).
    void brut(std::uint32_t tick, const QByteArray& octets);
    // The End of Track comes at this tick, or at the last event if later.
    void finA(std::uint32_t tick) { m_fin = tick; }

    // The whole "MTrk" chunk. With `statutCourant`, a channel event that
    // repeats the status of the one before it leaves its status byte out.
    QByteArray chunk(bool statutCourant) const;

private:
    enum Ordre { Reglage = 0, Extinction = 1, Attaque = 2 };
    struct Evenement {
        std::uint32_t tick;
        int ordre;
        QByteArray octets;
    };
    void ajoute(std::uint32_t tick, int ordre, QByteArray octets);

    std::vector<Evenement> m_evenements;
    std::uint32_t m_fin = 0;
};

// A whole file: the header, then one chunk per track.
QByteArray ecris(int format, int division, const std::vector<Piste>& pistes, bool statutCourant = true);

// The pieces of a file, for fixtures the writer would never produce.
QByteArray entete(int format, int pistes, int division);
QByteArray chunk(const QByteArray& type, const QByteArray& contenu);
QByteArray nombreVariable(std::uint32_t valeur);

} // namespace korvand::midi
