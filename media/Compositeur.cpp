// Writes the game's three background pieces, korvand-1.mid to korvand-3.mid,
// into the folder given on the command line (the build gives the program's
// folder). The tunes are our own, written here as note tables:
//
//   1. "Velours", a slow swing ballad in F at 96 beats per minute:
//      vibraphone, electric piano, strings, acoustic bass, ride cymbal;
//   2. "Jetons", a bossa nova in A minor at 120: flute and vibraphone,
//      nylon guitar, fingered bass, hi-hat, rim and kick;
//   3. "Quinte flush", an up-tempo swing in B flat at 144: clarinet,
//      vibraphone and muted trumpet, piano, walking bass, drums.
//
// Each piece is a list of sections. A section has a chord grid (bars
// separated by '|', one or two chords a bar) and a melody (tokens
// pitch:eighths, "r" a rest, '|' a bar line that must fall on a bar). The
// accompaniment comes from the grid through the style of the piece: how
// the chords are voiced and struck, how the bass walks, what the drums
// play. Swung eighths fall late in the beat by the piece's swing ratio.
#include "media/Midi.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace korvand;

namespace {

constexpr int Division = 480; // ticks per quarter note
constexpr int CrochesParMesure = 8;
constexpr int CanalBatterie = 9; // channel 10

// General MIDI programs (0-based) and drum keys.
namespace gm {
constexpr int Piano = 0, PianoElectrique = 4, Vibraphone = 11, GuitareNylon = 24, ContrebasseAcoustique = 32,
              BasseDoigts = 33, Cordes = 48, TrompetteSourdine = 59, Clarinette = 71, Flute = 73;
constexpr int GrosseCaisse = 36, Baguette = 37, CaisseClaire = 38, CharlestonFerme = 42, CharlestonPied = 44,
              Crash = 49, Ride = 51;
} // namespace gm

[[noreturn]] void faute(const std::string& quoi) {
    throw std::runtime_error(quoi);
}

// "C4" is 60, "F#5" 78, "Bb3" 58.
int hauteur(std::string_view nom) {
    static const std::map<char, int> degres = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
    if (nom.empty() || !degres.count(nom[0])) faute("bad pitch " + std::string(nom));
    int h = degres.at(nom[0]);
    std::size_t i = 1;
    if (i < nom.size() && nom[i] == '#')
        ++h, ++i;
    else if (i < nom.size() && nom[i] == 'b')
        --h, ++i;
    if (i + 1 != nom.size() || nom[i] < '0' || nom[i] > '9') faute("bad pitch " + std::string(nom));
    return h + 12 * (nom[i] - '0' + 1);
}

std::vector<std::string_view> mots(std::string_view texte) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && texte[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < texte.size() && texte[j] != ' ')
            ++j;
        if (j > i) r.push_back(texte.substr(i, j - i));
        i = j;
    }
    return r;
}

struct Note {
    int hauteur; // -1: a rest
    int debut;   // eighths from the start of the section
    int duree;   // eighths
};

// "A4:3 C5:1 | ..." to notes; every '|' must fall on a bar.
std::vector<Note> melodie(std::string_view texte, int mesures) {
    std::vector<Note> r;
    int position = 0;
    for (std::string_view m : mots(texte)) {
        if (m == "|") {
            if (position % CrochesParMesure) faute("bar line inside a bar: " + std::string(texte));
            continue;
        }
        const std::size_t deuxPoints = m.find(':');
        if (deuxPoints == std::string_view::npos) faute("bad note " + std::string(m));
        const int duree = std::stoi(std::string(m.substr(deuxPoints + 1)));
        const std::string_view nom = m.substr(0, deuxPoints);
        r.push_back({nom == "r" ? -1 : hauteur(nom), position, duree});
        position += duree;
    }
    if (!texte.empty() && position != mesures * CrochesParMesure)
        faute("melody of " + std::to_string(position) + " eighths for " + std::to_string(mesures) + " bars");
    return r;
}

// A chord: its root's pitch class and its voicing's intervals above the root.
struct Accord {
    int fondamentale;
    std::vector<int> intervalles;
    int tierce() const { return intervalles.front(); }
};

Accord accord(std::string_view symbole) {
    static const std::map<std::string_view, std::vector<int>> qualites = {
        {"", {4, 7, 12}},          {"m", {3, 7, 12}},      {"6", {4, 7, 9, 14}},    {"m6", {3, 7, 9, 14}},
        {"7", {4, 7, 10, 14}},     {"9", {4, 7, 10, 14}},  {"13", {4, 10, 14, 21}}, {"7b9", {4, 7, 10, 13}},
        {"maj7", {4, 7, 11, 14}},  {"m7", {3, 7, 10, 14}}, {"m9", {3, 7, 10, 14}},  {"m7b5", {3, 6, 10, 12}},
        {"7sus4", {5, 7, 10, 14}},
    };
    const std::size_t nom = symbole.size() > 1 && (symbole[1] == '#' || symbole[1] == 'b') ? 2 : 1;
    const int racine = hauteur(std::string(symbole.substr(0, nom)) + "4");
    const std::string_view qualite = symbole.substr(nom);
    if (!qualites.count(qualite)) faute("unknown chord " + std::string(symbole));
    return {racine % 12, qualites.at(qualite)};
}

// "Fmaj7 | Dm7 | Gm7 C7" to bars of one or two chords.
std::vector<std::vector<Accord>> grille(std::string_view texte) {
    std::vector<std::vector<Accord>> r(1);
    for (std::string_view m : mots(texte)) {
        if (m == "|")
            r.emplace_back();
        else
            r.back().push_back(accord(m));
    }
    for (const auto& mesure : r)
        if (mesure.empty() || mesure.size() > 2)
            faute("a bar needs one or two chords: " + std::string(texte));
    return r;
}

// The chord sounding at an eighth of a bar: the first half takes the first
// chord, the second half the last.
const Accord& accordA(const std::vector<Accord>& mesure, int croche) {
    return croche < CrochesParMesure / 2 ? mesure.front() : mesure.back();
}

// Pitches of a chord voiced upwards from `bas` within an octave.
std::vector<int> voicing(const Accord& a, int bas) {
    std::vector<int> r;
    for (int i : a.intervalles) {
        int h = a.fondamentale + i;
        while (h < bas)
            h += 12;
        while (h >= bas + 12)
            h -= 12;
        r.push_back(h);
    }
    return r;
}

// The root in the bass register, C2 to B2.
int basse(int classe) {
    return 36 + ((classe % 12) + 12) % 12;
}

enum class Style { Ballade, Bossa, Swing };

struct Section {
    std::string_view grille;
    std::string_view melodie; // empty: no tune
    int canalMelodie = 0;
};

struct Voix {
    int canal;
    int programme;
    int volume;
    int panoramique;
    int reverberation;
    const char* nom;
};

class Morceau {
public:
    Morceau(const char* titre, int bpm, double swing, Style style, const std::vector<Voix>& voix)
        : m_swing(swing), m_style(style) {
        m_chef.nom(titre);
        m_chef.tempo(0, static_cast<std::uint32_t>(60000000 / bpm));
        m_chef.meta(0, 0x58, QByteArray("\x04\x02\x18\x08", 4)); // 4/4
        for (const Voix& v : voix) {
            midi::Piste& p = m_pistes[v.canal];
            p.nom(v.nom);
            if (v.canal != CanalBatterie) p.programme(0, v.canal, v.programme);
            p.controle(0, v.canal, 7, v.volume);
            p.controle(0, v.canal, 10, v.panoramique);
            p.controle(0, v.canal, 91, v.reverberation);
        }
    }

    void ajoute(const Section& s) { m_sections.push_back(s); }

    // Writes the sections, then the last chord held by everyone for a bar
    // with the tune on `note`, then `silence` eighths for the sound to die
    // away. Each bar's accompaniment knows the chord that follows it, also
    // across sections.
    void finit(std::string_view symbole, std::string_view note, int canalMelodie, int silence) {
        const Accord dernier = accord(symbole);
        for (std::size_t i = 0; i < m_sections.size(); ++i) {
            const Section& s = m_sections[i];
            const auto mesures = grille(s.grille);
            const int n = static_cast<int>(mesures.size());
            const Accord apres =
                i + 1 < m_sections.size() ? grille(m_sections[i + 1].grille).front().front() : dernier;
            m_air.clear();
            int indice = 0;
            for (const Note& note : melodie(s.melodie, n)) {
                if (note.hauteur < 0) continue;
                const Note n{note.hauteur, m_mesure * CrochesParMesure + note.debut, note.duree};
                joue(s.canalMelodie, n.hauteur, n.debut, n.duree, velociteMelodie(note.debut, indice++),
                     0.92);
                m_air.push_back(n);
            }
            for (int m = 0; m < n; ++m)
                accompagne(mesures[m], m + 1 < n ? mesures[m + 1].front() : apres, m, m == n - 1);
            if (m_style == Style::Swing) frappe(m_mesure * CrochesParMesure, gm::Crash, 72, Division);
            m_mesure += n;
        }

        const int debut = m_mesure * CrochesParMesure;
        m_air = {{hauteur(note), debut, CrochesParMesure}};
        joue(canalMelodie, hauteur(note), debut, CrochesParMesure, 86, 1.0);
        plaque(1, dernier, 55, debut, CrochesParMesure, 62, 1.0);
        if (m_style == Style::Ballade) plaque(2, dernier, 48, debut, CrochesParMesure, 50, 1.0);
        joue(3, basse(dernier.fondamentale), debut, CrochesParMesure, 80, 1.0);
        frappe(debut, m_style == Style::Bossa ? gm::Ride : gm::Crash, 60, 4 * Division);
        m_mesure += 1;
        const std::uint32_t fin = tick(m_mesure * CrochesParMesure + silence);
        m_chef.finA(fin);
        for (auto& [canal, p] : m_pistes)
            p.finA(fin);
    }

    QByteArray octets() const {
        std::vector<midi::Piste> pistes{m_chef};
        for (const auto& [canal, p] : m_pistes)
            pistes.push_back(p);
        return midi::ecris(1, Division, pistes);
    }

private:
    // Ticks of an eighth from the start; off-beat eighths swung late.
    std::uint32_t tick(int croche) const {
        const int temps = croche / 2;
        const int retard = croche % 2 ? static_cast<int>(Division * m_swing + 0.5) : 0;
        return static_cast<std::uint32_t>(temps * Division + retard);
    }

    // A chord voiced from `bas`, leaving out any tone a half step under a
    // note of the tune sounding with it: a minor ninth against the melody.
    void plaque(int canal, const Accord& a, int bas, int croche, int duree, int velocite, double legato) {
        for (int h : voicing(a, bas)) {
            bool heurte = false;
            for (const Note& n : m_air)
                if (n.debut < croche + duree && croche < n.debut + n.duree && (n.hauteur - h) % 12 == 1)
                    heurte = true;
            if (!heurte) joue(canal, h, croche, duree, velocite, legato);
        }
    }

    void joue(int canal, int h, int croche, int duree, int velocite, double legato) {
        const std::uint32_t debut = tick(croche);
        const std::uint32_t fin = tick(croche + duree);
        const auto longueur = static_cast<std::uint32_t>((fin - debut) * legato);
        m_pistes[canal].note(debut, canal, h, velocite, std::max<std::uint32_t>(longueur, 30));
    }

    // A drum `touche` struck at an eighth, held for `duree` ticks.
    void frappe(int croche, int touche, int velocite, std::uint32_t duree) {
        m_pistes[CanalBatterie].note(tick(croche), CanalBatterie, touche, velocite, duree);
    }

    // Louder on the beat, a little life from the note's place in the tune.
    static int velociteMelodie(int croche, int indice) {
        const int base = croche % 4 == 0 ? 92 : (croche % 2 == 0 ? 86 : 80);
        return base + (indice * 7) % 9 - 4;
    }

    // Bar `numero` of the section that starts at bar m_mesure.
    void accompagne(const std::vector<Accord>& mesure, const Accord& suivant, int numero, bool finDeSection) {
        const int debut = (m_mesure + numero) * CrochesParMesure;
        switch (m_style) {
        case Style::Ballade:
            ballade(mesure, suivant, debut);
            break;
        case Style::Bossa:
            bossa(mesure, suivant, debut, numero);
            break;
        case Style::Swing:
            swing(mesure, suivant, debut, numero, finDeSection);
            break;
        }
    }

    // Electric piano on each half bar, strings holding, a two-beat bass
    // that steps into the next chord, a soft ride.
    void ballade(const std::vector<Accord>& mesure, const Accord& suivant, int debut) {
        for (int demi = 0; demi < 2; ++demi) {
            const Accord& a = accordA(mesure, demi * 4);
            plaque(1, a, 55, debut + demi * 4, 4, demi == 0 ? 58 : 50, 0.95);
        }
        for (const Accord& a : mesure)
            plaque(2, a, 48, debut + (&a == &mesure.front() ? 0 : 4), mesure.size() == 1 ? 8 : 4, 44, 1.0);
        const Accord& premier = mesure.front();
        const Accord& second = mesure.back();
        if (mesure.size() == 1) {
            joue(3, basse(premier.fondamentale), debut, 4, 82, 0.9);
            joue(3, basse(premier.fondamentale) + 7, debut + 4, 2, 74, 0.9);
        } else {
            joue(3, basse(premier.fondamentale), debut, 2, 82, 0.9);
            joue(3, basse(premier.fondamentale) + 7, debut + 2, 2, 72, 0.9);
            joue(3, basse(second.fondamentale), debut + 4, 2, 78, 0.9);
        }
        joue(3, basse(suivant.fondamentale) - 1, debut + 6, 2, 70, 0.9); // a half step below the next root
        for (int c : {0, 2, 3, 4, 6, 7})
            frappe(debut + c, gm::Ride, c % 2 ? 38 : 50, Division / 2);
        for (int c : {2, 6})
            frappe(debut + c, gm::CharlestonPied, 42, Division / 4);
        frappe(debut, gm::GrosseCaisse, 34, Division / 4);
    }

    // Nylon guitar on the clave's strokes (the last one anticipating the
    // next chord), the bass on one and three with their pickups, hi-hat
    // eighths, rim clicks and the heartbeat kick.
    void bossa(const std::vector<Accord>& mesure, const Accord& suivant, int debut, int numero) {
        static const std::vector<int> frappes[2] = {{0, 3, 6}, {2, 4, 7}};
        for (int c : frappes[numero % 2]) {
            const Accord& a = c == 7 ? suivant : accordA(mesure, c);
            plaque(1, a, 52, debut + c, c == 7 ? 1 : 2, 60, 0.8);
        }
        const Accord& premier = mesure.front();
        const Accord& second = mesure.back();
        joue(3, basse(premier.fondamentale), debut, 3, 84, 0.9);
        joue(3, basse(premier.fondamentale) + 7, debut + 3, 1, 70, 0.9);
        joue(3, basse(second.fondamentale) + (mesure.size() == 1 ? 7 : 0), debut + 4, 3, 80, 0.9);
        joue(3, basse(suivant.fondamentale), debut + 7, 1, 70, 0.9);
        for (int c = 0; c < CrochesParMesure; ++c)
            frappe(debut + c, gm::CharlestonFerme, c % 2 ? 36 : 52, Division / 4);
        static const std::vector<int> clave[2] = {{0, 3, 6}, {2, 4}};
        for (int c : clave[numero % 2])
            frappe(debut + c, gm::Baguette, 58, Division / 4);
        for (int c : {0, 3, 4, 7})
            frappe(debut + c, gm::GrosseCaisse, c % 4 == 0 ? 56 : 40, Division / 4);
    }

    // Piano on the Charleston rhythm (or on two and three-and), a walking
    // bass in quarter notes that leans into the next root, ride and hi-hat,
    // a snare pickup at the end of each section.
    void swing(const std::vector<Accord>& mesure, const Accord& suivant, int debut, int numero,
               bool finDeSection) {
        if (mesure.size() == 2) {
            for (int demi = 0; demi < 2; ++demi)
                plaque(1, mesure[demi], 55, debut + demi * 4, 2, 64, 0.6);
        } else {
            const std::vector<int> coups = numero % 2 ? std::vector<int>{2, 5} : std::vector<int>{0, 3};
            for (int c : coups)
                plaque(1, mesure.front(), 55, debut + c, c % 2 ? 1 : 2, c % 2 ? 56 : 66, 0.6);
        }
        const Accord& a = mesure.front();
        const int r = basse(a.fondamentale);
        std::vector<int> marche;
        if (mesure.size() == 2) {
            marche = {r, r + a.tierce(), basse(mesure[1].fondamentale)};
        } else {
            switch (numero % 3) {
            case 0:
                marche = {r, r + a.tierce(), r + 7};
                break;
            case 1:
                marche = {r, r + 2, r + a.tierce()};
                break;
            default:
                marche = {r, r + 7, r + 12};
                break;
            }
        }
        const int cible = basse(suivant.fondamentale);
        marche.push_back(numero % 2 ? cible + 1 : cible - 1); // chromatic approach from above or below
        for (int t = 0; t < 4; ++t)
            joue(3, marche[t], debut + 2 * t, 2, t % 2 ? 76 : 84, 0.85);
        for (int c : {0, 2, 3, 4, 6, 7})
            frappe(debut + c, gm::Ride, c % 2 ? 48 : (c % 4 == 2 ? 70 : 62), Division / 2);
        for (int c : {2, 6})
            frappe(debut + c, gm::CharlestonPied, 56, Division / 4);
        for (int c : {0, 2, 4, 6})
            frappe(debut + c, gm::GrosseCaisse, 26, Division / 4);
        if (finDeSection)
            for (int c : {6, 7})
                frappe(debut + c, gm::CaisseClaire, c == 6 ? 52 : 66, Division / 4);
    }

    double m_swing;
    Style m_style;
    midi::Piste m_chef;                  // the conductor: name, tempo, metre
    std::map<int, midi::Piste> m_pistes; // by channel
    std::vector<Section> m_sections;
    std::vector<Note> m_air; // the tune of the section being written, from its start
    int m_mesure = 0;
};

// ---------------------------------------------------------------- 1. Velours
QByteArray velours() {
    Morceau m("Velours", 96, 0.6, Style::Ballade,
              {{0, gm::Vibraphone, 100, 74, 60, "Vibraphone"},
               {1, gm::PianoElectrique, 84, 50, 50, "Electric piano"},
               {2, gm::Cordes, 58, 80, 70, "Strings"},
               {3, gm::ContrebasseAcoustique, 104, 60, 30, "Bass"},
               {CanalBatterie, 0, 78, 64, 40, "Drums"}});
    const std::string_view grilleA = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7";
    const std::string_view airA = "r:1 C5:1 A5:3 G5:1 F5:2 | E5:4 D5:2 C5:2 | r:1 D5:1 Bb5:3 A5:1 G5:2 | "
                                  "F5:4 E5:2 C5:2 | r:1 E5:1 C6:3 B5:1 A5:2 | A5:2 F#5:2 D5:2 C5:2 | "
                                  "Bb4:2 D5:2 E5:2 G5:2 | F5:6 r:2";
    m.ajoute({"Gm7 | C7", {}});
    m.ajoute({grilleA, airA});
    m.ajoute({"Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7",
              "D5:2 F5:2 A5:4 | G5:3 F5:1 Db5:4 | C5:2 E5:2 G5:3 A5:1 | F#5:6 r:2 | "
              "r:1 Bb4:1 D5:2 F5:2 A5:2 | G5:3 E5:1 Bb4:4 | C5:2 E5:2 F#5:2 A5:2 | G5:2 Bb5:2 A5:2 G5:2"});
    m.ajoute({grilleA, airA});
    m.ajoute({"Gm7 C7 | Gm7 C7", "r:2 Bb5:2 A5:2 G5:2 | E5:3 G5:1 Bb5:2 C6:2"});
    m.finit("Fmaj7", "A5", 0, CrochesParMesure);
    return m.octets();
}

// ----------------------------------------------------------------- 2. Jetons
QByteArray jetons() {
    Morceau m("Jetons", 120, 0.5, Style::Bossa,
              {{0, gm::Flute, 112, 70, 56, "Flute"},
               {4, gm::Vibraphone, 108, 56, 56, "Vibraphone"},
               {1, gm::GuitareNylon, 88, 48, 40, "Nylon guitar"},
               {3, gm::BasseDoigts, 100, 64, 24, "Bass"},
               {CanalBatterie, 0, 74, 64, 30, "Drums"}});
    const std::string_view grilleA = "Am9 | D9 | Am9 | D9 | Fmaj7 | E7b9 | Am9 | E7";
    const std::string_view airA =
        "E5:1 G5:1 r:1 A5:2 G5:1 E5:2 | F#5:3 E5:1 D5:4 | E5:1 G5:1 r:1 B5:2 A5:1 G5:2 | "
        "A5:3 F#5:1 E5:4 | r:1 A5:1 C6:2 B5:1 A5:1 E5:2 | G#5:3 F5:1 D5:4 | "
        "C5:2 E5:2 B4:1 C5:1 A4:2 | ";
    const std::string airReprise = std::string(airA) + "B4:2 D5:2 G#4:4";
    const std::string airFinal = std::string(airA) + "r:2 E5:1 G5:1 A5:4";
    m.ajoute({"Am9 | D9 | Am9 | D9", {}});
    m.ajoute({grilleA, airReprise, 0});
    m.ajoute({grilleA, airReprise, 4});
    m.ajoute(
        {"Dm9 | G13 | Cmaj7 | Fmaj7 | Bm7b5 | E7b9 | Am9 | Bm7b5 E7",
         "r:1 F5:1 A5:2 E5:4 | D5:1 E5:1 r:1 F5:2 E5:1 D5:2 | E5:3 B4:1 C5:4 | r:1 C5:1 F5:2 A5:2 G5:2 | "
         "F5:3 D5:1 A4:4 | G#4:2 B4:2 D5:2 F5:2 | E5:6 r:2 | F5:2 D5:2 B4:2 G#4:2",
         0});
    m.ajoute({"Am9 | D9 | Am9 | D9 | Fmaj7 | E7b9 | Am9 | Am9", airFinal, 0});
    m.ajoute({"D9 | D9", "F#5:3 E5:1 D5:4 | r:2 E5:1 G5:1 B5:4", 4});
    m.finit("Am9", "A5", 0, CrochesParMesure / 2);
    return m.octets();
}

// ----------------------------------------------------------- 3. Quinte flush
QByteArray quinteFlush() {
    Morceau m("Quinte flush", 144, 0.64, Style::Swing,
              {{0, gm::Clarinette, 100, 70, 44, "Clarinet"},
               {4, gm::Vibraphone, 96, 56, 44, "Vibraphone"},
               {5, gm::TrompetteSourdine, 96, 76, 44, "Muted trumpet"},
               {1, gm::Piano, 92, 50, 36, "Piano"},
               {3, gm::ContrebasseAcoustique, 108, 62, 20, "Bass"},
               {CanalBatterie, 0, 80, 64, 30, "Drums"}});
    const std::string_view grilleA = "Bb6 | Eb9 | Bb6 | G7b9 | Cm7 | F7 | Bb6 G7 | Cm7 F7";
    const std::string_view airA = "D5:1 F5:1 G5:2 F5:1 D5:1 Bb4:2 | r:1 G5:1 Bb5:1 G5:1 F5:2 Eb5:2 | "
                                  "D5:1 F5:1 G5:2 F5:1 D5:1 F5:2 | B4:2 D5:1 F5:1 Ab5:2 G5:2 | "
                                  "r:1 Eb5:1 G5:1 Bb5:1 A5:2 G5:2 | F5:2 Eb5:1 C5:1 A4:4 | "
                                  "Bb4:2 D5:2 B4:2 D5:2 | Eb5:2 C5:2 A4:2 F4:2";
    m.ajoute({"Cm7 F7 | Bb6 G7 | Cm7 F7 | Cm7 F7", {}});
    m.ajoute({grilleA, airA, 0});
    m.ajoute({grilleA, airA, 4});
    m.ajoute({"D7 | D7 | G7 | G7 | C7 | C7 | F7 | F7",
              "F#5:3 E5:1 D5:2 C5:2 | A4:2 C5:2 D5:4 | B5:3 A5:1 G5:2 F5:2 | D5:2 F5:2 G5:4 | "
              "E5:3 D5:1 C5:2 Bb4:2 | G4:2 Bb4:2 C5:4 | A4:2 C5:2 Eb5:2 F5:2 | A5:2 G5:1 F5:1 Eb5:2 C5:2",
              5});
    m.ajoute({grilleA, airA, 0});
    m.ajoute({"Cm7 F7 | Cm7 F7", "r:1 G5:1 Bb5:1 G5:1 A5:2 F5:2 | Eb5:2 C5:2 A4:1 C5:1 Eb5:2", 0});
    m.finit("Bb6", "D5", 0, CrochesParMesure / 2);
    return m.octets();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    try {
        const std::vector<std::pair<const char*, QByteArray>> pieces = {
            {"korvand-1.mid", velours()}, {"korvand-2.mid", jetons()}, {"korvand-3.mid", quinteFlush()}};
        for (const auto& [nom, octets] : pieces) {
            const midi::Lecture l = midi::lis(octets);
            if (!l.acceptee) faute(std::string(nom) + ": " + l.raison.toStdString());
            QFile f(dossier.filePath(QString::fromLatin1(nom)));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
                faute(std::string(nom) + ": " + f.errorString().toStdString());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvand_compositeur: %s\n", e.what());
        return 1;
    }
    return 0;
}
