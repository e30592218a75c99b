// A storm of commands over the whole window, watched by a money ledger kept
// apart from the game (tests/support/GrandLivre.h).
//
// A seeded random player clicks whatever control it can see (refused
// commands included), hovers, presses Space and the keypad, switches the
// language, the speed, the deck and the game, doubles, starts and stops
// automatic play, starts new games, and also acts in the middle of the
// game's pumps: during automatic play, STOP is often followed at once by
// another command in the same pump. After every command, and at every pump
// outside the busy guard, the table must agree with the ledger, and the
// pumps never nest deep.
#include "tests/support/Banc.h"
#include "tests/support/Echantillons.h"
#include "tests/support/GrandLivre.h"

#include <gtest/gtest.h>

#include <random>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::echantillon;
using korvand::test::GrandLivre;

namespace {

constexpr int ProfondeurMaximum = 4;
constexpr int ToucheEspace = 32;
constexpr int ToucheClavierNum1 = 97;

bool visibleAEcran(const Controle* c) {
    for (; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

class Tempete {
public:
    // `jeu2`: the storm starts with the grid game in view.
    Tempete(std::uint64_t graine, bool jeu2) : m_hasard(graine) {
        b.hasard.melange(graine);
        if (jeu2) b.montreJeu2();
        for (Controle* c : b->tous())
            if (c->onClick && c != &b->Fin) m_cliquables.push_back(c);
        for (Controle* c : b->tous())
            if (c->onMouseMove) m_survolables.push_back(c);
        b.pompe.aChaquePompe([this] { dansLaPompe(); });
        m_livre.observe();
    }

    // Plays until `donnes` deals have started.
    void joue(int donnes) {
        while (m_livre.donnes() < donnes && !::testing::Test::HasFailure())
            agit();
    }

    int donnes() const { return m_livre.donnes(); }
    int doubles() const { return m_livre.doubles(); }
    int pompesObservees() const { return m_observations; }
    int pairesApresStop() const { return m_pairesApresStop; }

private:
    // One command of the player, then a look at the table.
    void agit() {
        // With nothing left to play, the player starts a new game.
        const bool finie = b->Capital == 0 && b->Gains.caption().isEmpty() && !b->DoubleEnCours;
        if (finie && visibleAEcran(&b->SSRecommence) && tire(3) == 0) {
            commande(b->SSRecommence);
            return;
        }
        switch (tire(10)) {
        case 0: // Space, as a real key press and release
            if (visibleAEcran(&b->Tirage)) {
                b->Tirage_KeyDown(ToucheEspace);
                b->Tirage_KeyUp(ToucheEspace);
                apres(nullptr);
            }
            return;
        case 1: // a keypad digit
            b->Form_KeyDown(ToucheClavierNum1 + tire(5));
            apres(nullptr);
            return;
        case 2:
        case 3: { // a hover
            Controle* c = m_survolables[tire(static_cast<int>(m_survolables.size()))];
            if (visibleAEcran(c)) c->onMouseMove();
            apres(nullptr);
            return;
        }
        default:
            break;
        }
        // A click on a control the player can see, the busy ones more often.
        std::vector<Controle*> vus;
        std::vector<double> poids;
        for (Controle* c : m_cliquables)
            if (visibleAEcran(c)) {
                vus.push_back(c);
                poids.push_back(poidsDe(*c));
            }
        std::discrete_distribution<std::size_t> choix(poids.begin(), poids.end());
        commande(*vus[choix(m_hasard)]);
    }

    double poidsDe(const Controle& c) {
        if (&c == &b->Jouer) return 30;
        if (c.nom() == QLatin1String("Deal")) return 4;
        if (&c == &b->Double1X5 || &c == &b->Quitte1X5) return 8;
        if (&c == &b->Double5X5 || &c == &b->Quitte5X5) return 8;
        if (c.nom() == QLatin1String("Deal2")) return 1;
        if (&c == &b->Conseils5 || &c == &b->AnnuleConseils5) return 4;
        if (&c == &b->Plus5 || &c == &b->Moins5) return 1;
        if (&c == &b->AutoPlay) return 0.3;
        if (&c == &b->AutoPlayStop) return 1;
        if (&c == &b->SSRecommence) return 0.2;
        if (&c == &b->AidesOk) return 5;
        if (c.nom() == QLatin1String("SSVitesse")) return 0.5;
        return 0.4;
    }

    void commande(Controle& c) {
        // A new game that is let through starts the ledger again.
        const bool nouvelle = &c == &b->SSRecommence && !b->occupe() && !b->autoPlayEnCours();
        c.onClick();
        apres(nouvelle ? &c : nullptr);
    }

    void apres(const Controle* nouvellePartie) {
        m_livre.observe();
        if (nouvellePartie) m_livre.nouvellePartie();
        m_livre.controle();
    }

    void dansLaPompe() {
        ++m_observations;
        if (b.pompe.profondeur() > ProfondeurMaximum && !::testing::Test::HasFailure())
            ADD_FAILURE() << "pumps nested " << b.pompe.profondeur() << " deep";
        m_livre.observe();
        m_livre.controle();
        if (!b->autoPlayEnCours())
            m_debutAuto = -1;
        else if (m_debutAuto < 0)
            m_debutAuto = m_livre.donnes();
        // Automatic play runs until STOP: the player presses it sooner or
        // later, also when AUTO was itself clicked inside a pump; sooner when
        // a win is shown, to double it, or when the grid waits between its
        // draws, to choose the cells.
        const bool gainOffert = b->Doubler.visible() || b->Doubler5.visible();
        const bool grilleEntreTirages = b->jeu2Affiche() && b->NbCartesTirees == 25;
        const int chance = gainOffert ? 8 : grilleEntreTirages ? 60 : 400;
        if (b->autoPlayEnCours() && (tire(chance) == 0 || m_livre.donnes() - m_debutAuto > 60)) {
            b->AutoPlayStop.onClick();
            apres(nullptr);
            if (gainOffert && tire(2) == 0)
                commande(b->jeu2Affiche() ? b->Double5X5 : b->Double1X5);
            else if (tire(4) != 0)
                apresStop();
        } else if (m_injection < 8 && tire(30) == 0) {
            ++m_injection;
            agit();
            --m_injection;
        }
    }

    // The impatient player's next command right after STOP, in the same
    // pump: any of the commands a player can give, as far as its control
    // can be seen.
    void apresStop() {
        ++m_pairesApresStop;
        const std::vector<Controle*> controles = {
            &b->Jouer,           &b->Deal[tire(5)], &b->Deal2[tire(25)], &b->Double1X5,
            &b->Quitte1X5,       &b->Double5X5,     &b->Quitte5X5,       &b->Plus,
            &b->Moins,           &b->Plus5,         &b->Moins5,          &b->Conseils5,
            &b->AnnuleConseils5, &b->JeuSimple,     &b->Jeu3D,           &b->NJokerSélection[tire(3)],
            &b->SSRecommence};
        const int n = tire(static_cast<int>(controles.size()) + 2);
        if (n == 0) { // Space
            b->Tirage_KeyDown(ToucheEspace);
            b->Tirage_KeyUp(ToucheEspace);
            apres(nullptr);
        } else if (n == 1) { // a keypad digit
            b->Form_KeyDown(ToucheClavierNum1 + tire(5));
            apres(nullptr);
        } else if (Controle* c = controles[static_cast<std::size_t>(n - 2)]; visibleAEcran(c)) {
            commande(*c);
        }
    }

    int tire(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_hasard); }

public:
    Banc b;

private:
    std::mt19937_64 m_hasard;
    std::vector<Controle*> m_cliquables;
    std::vector<Controle*> m_survolables;
    int m_injection = 0;
    int m_observations = 0;
    int m_pairesApresStop = 0;

    GrandLivre m_livre{*b};
    int m_debutAuto = -1;
};

TEST(Tempete, TheLedgerHoldsUnderAStormOfCommands) {
    int pairesApresStop = 0;
    for (bool jeu2 : {false, true})
        for (std::uint64_t graine : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << (jeu2 ? "game 2, seed " : "game 1, seed ") << graine);
            Tempete t(graine, jeu2);
            const int donnes = echantillon(jeu2 ? 1500 : 5000);
            t.joue(donnes);
            EXPECT_GE(t.donnes(), donnes);
            EXPECT_GT(t.doubles(), donnes / 250);
            EXPECT_LE(t.b.pompe.profondeurMax(), ProfondeurMaximum);
            pairesApresStop += t.pairesApresStop();
            RecordProperty("pumps", t.pompesObservees());
        }
    EXPECT_GT(pairesApresStop, 0);
    RecordProperty("pairs after STOP", pairesApresStop);
}

} // namespace
