// A storm of commands over the whole window, watched by a money ledger kept
// apart from the game (tests/support/GrandLivre.h).
//
// A seeded random player clicks whatever control it can see (refused
// commands included), hovers, presses Space and the keypad, switches the
// language, the speed, the deck and the game, doubles, starts and stops
// automatic play, starts new games, and also acts in the middle of the
// game's pumps. After every command, and at every pump outside the busy
// guard, the table must agree with the ledger, and the pumps never nest deep.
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
        // later, also when AUTO was itself clicked inside a pump.
        if (b->autoPlayEnCours() && (tire(400) == 0 || m_livre.donnes() - m_debutAuto > 60)) {
            b->AutoPlayStop.onClick();
            apres(nullptr);
        } else if (m_injection < 8 && tire(30) == 0) {
            ++m_injection;
            agit();
            --m_injection;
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

    GrandLivre m_livre{*b};
    int m_debutAuto = -1;
};

TEST(Tempete, TheLedgerHoldsUnderAStormOfCommands) {
    for (bool jeu2 : {false, true})
        for (std::uint64_t graine : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << (jeu2 ? "game 2, seed " : "game 1, seed ") << graine);
            Tempete t(graine, jeu2);
            const int donnes = echantillon(jeu2 ? 1500 : 5000);
            t.joue(donnes);
            EXPECT_GE(t.donnes(), donnes);
            EXPECT_GT(t.doubles(), donnes / 250);
            EXPECT_LE(t.b.pompe.profondeurMax(), ProfondeurMaximum);
            RecordProperty("pumps", t.pompesObservees());
        }
}

} // namespace
