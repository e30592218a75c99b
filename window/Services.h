// What the game asks of the platform, each behind a small interface so that
// the rules run in tests without a screen, a sound card or a network. The Qt
// view and media/ give the real backends; tests give doubles.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <random>

namespace korvand {

class Controle;

// Lets pending window events run in the middle of an operation: card turns,
// the status-line blink, automatic play. After a quit it runs nothing more
// and reports `arret`, so every loop winds down at once.
//
// A handler that runs inside a pump may pump again: `profondeur` tells how
// many pumps and waits are running one inside the other. No operation of the
// game re-enters itself, so it stays a handful whatever the click rate.
class Pompe {
public:
    virtual ~Pompe() = default;
    virtual void pompe() = 0;        // let pending events run once
    virtual void attend(int ms) = 0; // wait about ms milliseconds, letting events run
    virtual void arrete() = 0;       // the program is ending
    virtual bool arret() const = 0;
    virtual int profondeur() const = 0;
};

// Counts one level of pumping for as long as it lives.
class NiveauPompe {
public:
    explicit NiveauPompe(int& profondeur) : m_p(profondeur) { ++m_p; }
    ~NiveauPompe() { --m_p; }
    NiveauPompe(const NiveauPompe&) = delete;
    NiveauPompe& operator=(const NiveauPompe&) = delete;

private:
    int& m_p;
};

// The one random source of the game, seeded once.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual int entier(int n) = 0; // uniform in 0 .. n - 1
};

class HasardMelangeur : public Hasard {
public:
    HasardMelangeur() : m_gen(std::random_device{}()) {}
    explicit HasardMelangeur(std::uint64_t graine) : m_gen(graine) {}
    int entier(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_gen); }

private:
    std::mt19937_64 m_gen;
};

// What the game asks of its own window.
class Ecran {
public:
    virtual ~Ecran() = default;
    virtual void montre() = 0;      // show the window
    virtual void focusTirage() = 0; // keyboard focus to the hidden deal button
    virtual void quitte() = 0;      // end the program
};

// The display mode: checked (with the consent dialog) at start-up, and what
// this run switched put back at exit.
class ModeAffichage {
public:
    virtual ~ModeAffichage() = default;
    // False when the user refused the switch: the program ends.
    virtual bool verifieResolution() = 0;
    virtual void restitueResolution() = 0;
};

// The embedded web panes. A navigation returns at once; the page loads on
// its own and nothing looks at the result.
class Navigateur {
public:
    virtual ~Navigateur() = default;
    virtual void navigue(Controle& panneau, const QUrl& adresse) = 0;
};

// Whether the computer has a network connection, asked by the connection
// watch every 20 seconds.
class Connexion {
public:
    virtual ~Connexion() = default;
    virtual bool connecte() = 0;
};

// What the music publishes for the window: its answer to the last piece
// asked for, and how far that piece has played.
struct EtatMusique {
    enum class Issue : std::uint8_t {
        Aucune,       // nothing asked, or stopped since
        Joue,         // the piece plays (or has played to its end)
        Refusee,      // this file cannot be played: `raison`
        Indisponible, // nothing can be played at all (no soundfont, no player): `raison`
    };
    std::uint64_t demande = 0; // the request this answers (see Sequenceur::joue)
    Issue issue = Issue::Aucune;
    int morceau = -1; // the entry asked for, as the request gave it
    QString raison;
    std::int64_t longueur = 0;    // ticks
    std::uint32_t tempo = 500000; // µs per quarter note when the first note sounds
    // Ticks played: 0 at the start, the length once the piece is over.
    std::int64_t position = 0;
};

// The MIDI sequencer, run by a thread of its own. The window posts requests,
// which return at once, and reads what the music publishes; it never waits
// for the music. A request supersedes the ones before it that the music
// has not taken up yet, so a burst of clicks costs one piece.
class Sequenceur {
public:
    virtual ~Sequenceur() = default;
    // Stops what plays, then checks the file at `chemin`, an absolute path
    // given byte for byte (a name need not be UTF-8), and plays it. The
    // answer carries `demande`, a number the window gives each request,
    // and `morceau`, the entry of its list.
    virtual void joue(std::uint64_t demande, int morceau, const QByteArray& chemin) = 0;
    // Stops at once; harmless when nothing plays.
    virtual void arrete() = 0;
    // What the music publishes now.
    virtual EtatMusique etat() const = 0;
    // Called on the music's thread each time it answers a request: the view
    // hands it over to the window's thread. Null: nobody is told.
    virtual void setAvis(std::function<void()> avis) = 0;
};

// Backends that do nothing: a machine without display switching or web
// panes still plays.
class AffichageFixe : public ModeAffichage {
public:
    bool verifieResolution() override { return true; }
    void restitueResolution() override {}
};
class NavigateurMuet : public Navigateur {
public:
    void navigue(Controle&, const QUrl&) override {}
};

struct Services {
    Pompe* pompe = nullptr;
    Hasard* hasard = nullptr;
    Ecran* ecran = nullptr; // may be null in tests
    ModeAffichage* affichage = nullptr;
    Navigateur* navigateur = nullptr;
    Sequenceur* musique = nullptr;
    Connexion* connexion = nullptr;
    QString dossierProgramme; // the program's own folder
    QUrl pagePub0;            // the advertising page of the bottom band
    QUrl pagePub1;            // the advertising page of the right band
    QUrl pageLogo;            // the local logo page
};

} // namespace korvand
