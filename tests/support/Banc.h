// A test bench for the main window's operations: the game with doubles of
// its platform services, started in a temporary program folder.
//   - the pump makes every wait instant, counts what it was asked, and can
//     run a scripted action on a given pump (a click in the middle of a draw);
//   - the random source deals the cards a test scripts, then a seeded mix;
//   - the screen counts what the game asked of it;
//   - the display double answers as scripted and logs its calls in order;
//   - the sequencer answers each piece as a test scripts it, once the test
//     lets the answer come (as the music's thread would, later), in the same
//     log;
//   - the web panes record every navigation, also in that log, and the
//     connection is what the test sets.
#pragma once

#include "tests/media/NavigateurEnregistreur.h"
#include "window/JeuPoker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace korvand::test {

class PompeInstantanee : public Pompe {
public:
    void pompe() override {
        if (m_arret) return;
        const NiveauPompe niveau(m_profondeur);
        m_profondeurMax = std::max(m_profondeurMax, m_profondeur);
        ++m_pompes;
        if (auto it = m_actions.find(m_pompes); it != m_actions.end()) {
            auto action = std::move(it->second);
            m_actions.erase(it);
            action();
        }
        if (m_chaquePompe) m_chaquePompe();
    }
    void attend(int ms) override {
        if (m_arret) return;
        m_attente += ms;
        pompe();
    }
    void arrete() override { m_arret = true; }
    bool arret() const override { return m_arret; }
    int profondeur() const override { return m_profondeur; }
    int profondeurMax() const { return m_profondeurMax; }

    // Runs `action` inside the n-th pump from now.
    void auPompage(int n, std::function<void()> action) { m_actions[m_pompes + n] = std::move(action); }
    // Runs `action` inside every pump.
    void aChaquePompe(std::function<void()> action) { m_chaquePompe = std::move(action); }

    int pompes() const { return m_pompes; }
    long attenteTotale() const { return m_attente; }

private:
    bool m_arret = false;
    int m_profondeur = 0;
    int m_profondeurMax = 0;
    int m_pompes = 0;
    long m_attente = 0;
    std::map<int, std::function<void()>> m_actions;
    std::function<void()> m_chaquePompe;
};

class HasardScripte : public Hasard {
public:
    explicit HasardScripte(std::uint64_t graine = 1) : m_suite(graine) {}
    int entier(int n) override {
        ++m_tirages;
        if (!m_script.empty()) {
            const int v = m_script.front();
            m_script.pop_front();
            return v % n;
        }
        return m_suite.entier(n);
    }
    // The next values the source gives, in order.
    void script(std::initializer_list<int> valeurs) { m_script.insert(m_script.end(), valeurs); }
    void script(const std::vector<int>& valeurs) {
        m_script.insert(m_script.end(), valeurs.begin(), valeurs.end());
    }
    // Another seeded mix after the script, for tests that want many deals.
    void melange(std::uint64_t graine) { m_suite = HasardMelangeur(graine); }
    int tirages() const { return m_tirages; }
    bool epuise() const { return m_script.empty(); }

private:
    std::deque<int> m_script;
    HasardMelangeur m_suite;
    int m_tirages = 0;
};

class EcranTest : public Ecran {
public:
    void montre() override { ++montrees; }
    void focusTirage() override { ++focus; }
    void quitte() override { ++quittes; }
    int montrees = 0;
    int focus = 0;
    int quittes = 0;
};

// Calls of the platform doubles, in order, where their order matters (the quit).
struct JournalAppels {
    QStringList appels;
};

class CompteurAffichage : public ModeAffichage {
public:
    bool verifieResolution() override {
        ++verifications;
        if (journal) journal->appels << QStringLiteral("verifieResolution");
        return reponse;
    }
    void restitueResolution() override {
        ++restitutions;
        if (journal) journal->appels << QStringLiteral("restitueResolution");
    }
    int verifications = 0;
    int restitutions = 0;
    bool reponse = true; // what the user answers to the consent dialog
    JournalAppels* journal = nullptr;
};

// A sequencer that answers each request as scripted (by bare file name; a
// file without a script is refused), in order as the test calls repond(),
// as the music's thread answers after the window has gone on, never inside
// joue() itself. It plays up to the position a test sets.
class SequenceurTest : public Sequenceur {
public:
    struct Reponse {
        EtatMusique::Issue issue = EtatMusique::Issue::Joue;
        QString raison;
        std::int64_t longueur = 1920;
        std::uint32_t tempo = 500000;
    };
    static Reponse accepte(std::int64_t longueur = 1920, std::uint32_t tempo = 500000) {
        return {EtatMusique::Issue::Joue, {}, longueur, tempo};
    }
    static Reponse refuse(const QString& raison, bool indisponible = false) {
        return {indisponible ? EtatMusique::Issue::Indisponible : EtatMusique::Issue::Refusee, raison, 0,
                500000};
    }

    void joue(std::uint64_t demande, int morceau, const QByteArray& chemin) override {
        note(QStringLiteral("joue"));
        ouvertures << chemin;
        const auto it = reponses.find(chemin.mid(chemin.lastIndexOf('/') + 1));
        const Reponse r = it != reponses.end() ? it->second : refuse(QStringLiteral("not a MIDI file"));
        m_attente.push_back(EtatMusique{demande, r.issue, morceau, r.raison, r.longueur, r.tempo, 0});
    }
    void arrete() override {
        note(QStringLiteral("arrete"));
        ++arrets;
        m_etat.issue = EtatMusique::Issue::Aucune;
    }
    EtatMusique etat() const override {
        note(QStringLiteral("etat"));
        EtatMusique e = m_etat;
        if (e.issue == EtatMusique::Issue::Joue) e.position = positionCourante;
        return e;
    }
    void setAvis(std::function<void()> avis) override { m_avis = std::move(avis); }

    // Publishes the answer to the earliest request not answered yet and
    // tells the window; false when there is none.
    bool repond() {
        if (m_attente.empty()) return false;
        m_etat = m_attente.front();
        m_attente.pop_front();
        if (m_avis) m_avis();
        return true;
    }
    // Answers until nothing is left to answer, the requests that answers
    // bring (another piece after a refusal) included.
    void repondTout() {
        while (repond()) {
        }
    }

    std::map<QByteArray, Reponse> reponses; // by bare file name
    QList<QByteArray> ouvertures;           // the paths asked for, as given
    std::int64_t positionCourante = 0;
    int arrets = 0;
    JournalAppels* journal = nullptr;

private:
    void note(const QString& appel) const {
        if (journal) journal->appels << appel;
    }
    EtatMusique m_etat;
    std::deque<EtatMusique> m_attente;
    std::function<void()> m_avis;
};

// Web panes: every navigation in order, also in the shared log; a test can
// look at the game as each one is asked.
class JournalNavigateur : public NavigateurEnregistreur {
public:
    void navigue(Controle& panneau, const QUrl& adresse) override {
        NavigateurEnregistreur::navigue(panneau, adresse);
        if (journal) journal->appels << QStringLiteral("navigue ") + panneau.nom();
        if (aChaqueNavigation) aChaqueNavigation();
    }
    JournalAppels* journal = nullptr;
    std::function<void()> aChaqueNavigation;
};

// The network connection as a test sets it; counts the questions.
class ConnexionReglable : public Connexion {
public:
    bool connecte() override {
        ++questions;
        return enLigne;
    }
    bool enLigne = true;
    int questions = 0;
};

struct Banc {
    // `dossierProgramme`: the program's folder when not the bench's own.
    explicit Banc(bool demarre = true, const QString& dossierProgramme = {}) {
        affichage.journal = &journal;
        musique.journal = &journal;
        navigateur.journal = &journal;
        services.pompe = &pompe;
        services.hasard = &hasard;
        services.ecran = &ecran;
        services.affichage = &affichage;
        services.navigateur = &navigateur;
        services.musique = &musique;
        services.connexion = &connexion;
        services.dossierProgramme = dossierProgramme.isEmpty() ? dossier.path() : dossierProgramme;
        services.pagePub0 = QUrl(QStringLiteral("https://pub.example.invalid/pub0.htm"));
        services.pagePub1 = QUrl(QStringLiteral("https://pub.example.invalid/pub1.htm"));
        services.pageLogo = QUrl::fromLocalFile(QDir(services.dossierProgramme).filePath("logovex200.htm"));
        jeu = std::make_unique<JeuPoker>(services);
        // The music's answers reach the window at once (or when a test
        // releases them): the view would post them to its thread.
        musique.setAvis([this] { jeu->suitMusique(); });
        if (demarre) jeu->Form_Load();
    }

    JeuPoker& operator*() { return *jeu; }
    JeuPoker* operator->() { return jeu.get(); }

    // The five cards the next deal will bring, in position order (game 2:
    // the 25 cells of a first draw, in cell order).
    void donne(std::initializer_list<int> cartes) { hasard.script(cartes); }

    // Game 2 chosen, as the player chooses it.
    void montreJeu2() { jeu->Jeu3D_Click(); }

    // A piece in the program's folder (an empty file: the sequencer double
    // reads nothing) and the sequencer's answer to it.
    void ajouteMorceau(const QString& nom,
                       const SequenceurTest::Reponse& reponse = SequenceurTest::accepte()) {
        ajouteMorceauBrut(QFile::encodeName(nom), reponse);
    }
    // A name given byte for byte, which need not be UTF-8.
    void ajouteMorceauBrut(const QByteArray& nom,
                           const SequenceurTest::Reponse& reponse = SequenceurTest::accepte()) {
        const QByteArray chemin = QFile::encodeName(services.dossierProgramme) + '/' + nom;
        ::close(::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        musique.reponses[nom] = reponse;
    }

    QTemporaryDir dossier;
    JournalAppels journal;
    PompeInstantanee pompe;
    HasardScripte hasard;
    EcranTest ecran;
    CompteurAffichage affichage;
    JournalNavigateur navigateur;
    SequenceurTest musique;
    ConnexionReglable connexion;
    Services services;
    std::unique_ptr<JeuPoker> jeu;
};

} // namespace korvand::test
