// The writer of Standard MIDI Files (see LectureMidi.cpp for the layout).
#include "media/Midi.h"

#include <algorithm>

namespace korvand::midi {

namespace {

// Appends the low `octets` bytes of v, most significant first, as the header and chunk lengths
// need: v = 6 with 4 bytes gives 00 00 00 06.
void ajouteGrand(QByteArray& o, std::uint32_t v, int octets) {
    for (int i = octets - 1; i >= 0; --i)
        o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

char octet(int v) {
    return static_cast<char>(v & 0xFF);
}

QByteArray octets(std::initializer_list<int> valeurs) {
    QByteArray o;
    for (int v : valeurs)
        o.append(octet(v));
    return o;
}

} // namespace

// The value goes out in 7-bit groups, the lowest written first with its top bit clear and each
// higher group put in front with its top bit set: 480 (0x1E0) gives 0x60, then 480 >> 7 = 3
// becomes 0x83 in front, so 83 60.
QByteArray nombreVariable(std::uint32_t valeur) {
    QByteArray o;
    o.append(octet(valeur & 0x7F));
    for (valeur >>= 7; valeur > 0; valeur >>= 7)
        o.prepend(octet(0x80 | (valeur & 0x7F)));
    return o;
}

QByteArray entete(int format, int pistes, int division) {
    QByteArray o("MThd");
    ajouteGrand(o, 6, 4);
    ajouteGrand(o, static_cast<std::uint32_t>(format), 2);
    ajouteGrand(o, static_cast<std::uint32_t>(pistes), 2);
    ajouteGrand(o, static_cast<std::uint32_t>(division), 2);
    return o;
}

QByteArray chunk(const QByteArray& type, const QByteArray& contenu) {
    QByteArray o = type;
    ajouteGrand(o, static_cast<std::uint32_t>(contenu.size()), 4);
    return o + contenu;
}

// The ordre value breaks ties between events on the same tick when chunk sorts them.
void Piste::ajoute(std::uint32_t tick, int ordre, QByteArray octets) {
    m_evenements.push_back({tick, ordre, std::move(octets)});
}

void Piste::note(std::uint32_t tick, int canal, int hauteur, int velocite, std::uint32_t duree) {
    ajoute(tick, Attaque, octets({0x90 | canal, hauteur, velocite}));
    // A note-off as a note-on of velocity 0, which running status shares.
    ajoute(tick + duree, Extinction, octets({0x90 | canal, hauteur, 0}));
}

void Piste::programme(std::uint32_t tick, int canal, int instrument) {
    ajoute(tick, Reglage, octets({0xC0 | canal, instrument}));
}

void Piste::controle(std::uint32_t tick, int canal, int numero, int valeur) {
    ajoute(tick, Reglage, octets({0xB0 | canal, numero, valeur}));
}

// The tempo meta event 0x51 holds microseconds per quarter note in three bytes: 96 beats per
// minute is 60000000 / 96 = 625000.
void Piste::tempo(std::uint32_t tick, std::uint32_t microsParNoire) {
    QByteArray d;
    ajouteGrand(d, microsParNoire, 3);
    meta(tick, 0x51, d);
}

void Piste::nom(const QByteArray& texte) {
    meta(0, 0x03, texte);
}

void Piste::meta(std::uint32_t tick, int type, const QByteArray& donnees) {
    ajoute(tick, Reglage,
           octets({0xFF, type}) + nombreVariable(static_cast<std::uint32_t>(donnees.size())) + donnees);
}

void Piste::sysex(std::uint32_t tick, const QByteArray& donnees) {
    ajoute(tick, Reglage, '\xF0' + nombreVariable(static_cast<std::uint32_t>(donnees.size())) + donnees);
}

void Piste::brut(std::uint32_t tick, const QByteArray& octets) {
    ajoute(tick, Reglage, octets);
}

// Events are sorted by tick, then by ordre, and stable_sort keeps insertion order for full ties;
// each delta is the gap from the previous event's tick.
QByteArray Piste::chunk(bool statutCourant) const {
    std::vector<Evenement> tries = m_evenements;
    std::stable_sort(tries.begin(), tries.end(), [](const Evenement& a, const Evenement& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.ordre < b.ordre;
    });
    QByteArray o;
    std::uint32_t tick = 0;
    unsigned statut = 0;
    for (const Evenement& e : tries) {
        o += nombreVariable(e.tick - tick);
        tick = e.tick;
        const auto s = static_cast<unsigned char>(e.octets.at(0));
        // Channel messages drop their status byte when running status is on and it repeats the
        // previous one; meta and sysex events reset statut, so the next channel message writes its
        // status in full.
        if (s >= 0x80 && s < 0xF0) {
            o += statutCourant && s == statut ? e.octets.mid(1) : e.octets;
            statut = s;
        } else {
            o += e.octets;
            statut = 0;
        }
    }
    // End of track falls at m_fin when that is later than the last event, otherwise with a zero
    // delta right after it.
    o += nombreVariable(std::max(m_fin, tick) - tick);
    o += QByteArray("\xFF\x2F\x00", 3);
    return midi::chunk("MTrk", o);
}

QByteArray ecris(int format, int division, const std::vector<Piste>& pistes, bool statutCourant) {
    // The header's track count is the number of tracks passed, each then written as its own chunk.
    QByteArray o = entete(format, static_cast<int>(pistes.size()), division);
    for (const Piste& p : pistes)
        o += p.chunk(statutCourant);
    return o;
}

} // namespace korvand::midi
