// A storm of commands over the whole window, watched by a money ledger kept
// apart from the game.
//
// A seeded random player clicks whatever control it can see (refused
// commands included), hovers, presses Space and the keypad, switches the
// language, the speed and the deck, doubles, starts and stops automatic
// play, starts new games, and also acts in the middle of the game's pumps.
// After every command, and at every pump outside the busy guard:
//   - the credit is never negative and equals the ledger: 200 at a new game,
//     less a stake (level x unit bet) whenever a deal draws its first card,
//     plus the pending win whenever the counter leaves the end of a deal;
//   - the pending win is recomputed from the cards on the table by an
//     evaluation written apart from the game's, and doubled, kept or lost by
//     the ranks of the two cards a double shows;
//   - the digit rows show what the record holds, the cards of a deal are
//     distinct and within the deck, and the pumps never nest deep.
// The observer reads the game's counter, the cards shown and the bet, never
// the game's own money arithmetic.
#include "assets/Images.h"
#include "classic/TablesGains.h"
#include "tests/support/Banc.h"
#include "tests/support/Echantillons.h"
#include "tests/support/MeilleureMain.h"
#include "window/Argent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::echantillon;
using korvand::test::meilleureMain;

namespace {

constexpr int ProfondeurMaximum = 4;
constexpr int ToucheEspace = 32;
constexpr int ToucheClavierNum1 = 97;

// The number a row of digit pictures shows, or -1 when a slot holds
// something else than a digit of its set.
std::int64_t litRangee(const Controle* cases, int n, int serie) {
    std::int64_t v = 0;
    bool vide = true;
    for (int i = 0; i < n; ++i) {
        if (!cases[i].visible()) continue;
        const int d = cases[i].picture() - images::Chiffre(10 * serie);
        if (d < 0 || d > 9) return -1;
        v = 10 * v + d;
        vide = false;
    }
    return vide ? -1 : v;
}

bool visibleAEcran(const Controle* c) {
    for (; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

class Tempete {
public:
    explicit Tempete(std::uint64_t graine) : m_hasard(graine) {
        b.hasard.melange(graine);
        for (Controle* c : b->tous())
            if (c->onClick && c != &b->Fin) m_cliquables.push_back(c);
        for (Controle* c : b->tous())
            if (c->onMouseMove) m_survolables.push_back(c);
        b.pompe.aChaquePompe([this] { dansLaPompe(); });
        observe();
    }

    // Plays until `donnes` deals have started.
    void joue(int donnes) {
        while (m_donnes < donnes && !::testing::Test::HasFailure())
            agit();
    }

    int donnes() const { return m_donnes; }
    int doubles() const { return m_doubles; }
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
        observe();
        if (nouvellePartie) {
            m_credit = 200;
            m_attente = 0;
            m_pioche = false;
            EXPECT_EQ(b->Capital, 200);
        }
        controle();
    }

    void dansLaPompe() {
        ++m_observations;
        if (b.pompe.profondeur() > ProfondeurMaximum && !::testing::Test::HasFailure())
            ADD_FAILURE() << "pumps nested " << b.pompe.profondeur() << " deep";
        observe();
        controle();
        // Automatic play runs until STOP: the player presses it sooner or
        // later, also when AUTO was itself clicked inside a pump.
        if (b->autoPlayEnCours() && (tire(400) == 0 || m_donnes - m_debutAuto > 60)) {
            b->AutoPlayStop.onClick();
            apres(nullptr);
        } else if (m_injection < 8 && tire(30) == 0) {
            ++m_injection;
            agit();
            --m_injection;
        }
    }

    // Follows the deal counter and the cards shown; updates the ledger.
    void observe() {
        const int n = b->NbCartesTirees;
        const int fin = 10;
        const int premier = 5;
        if (m_compteur == fin && n != fin) { // the win joins the credit
            m_credit = std::min<std::int64_t>(m_credit + m_attente, ArgentMaximum);
            m_attente = 0;
        }
        const bool premierTirage = n >= 1 && n <= premier;
        if (premierTirage && !(m_compteur >= 1 && m_compteur <= premier)) { // a deal starts
            m_credit -= b->NiveauMise * b->Mise;
            ++m_donnes;
            if (b->autoPlayEnCours() && m_debutAuto < 0) m_debutAuto = m_donnes;
        }
        if (!b->autoPlayEnCours()) m_debutAuto = -1;
        if (n == fin && m_compteur != fin) m_finATraiter = true;
        m_compteur = n;

        if (b->occupe()) return;
        if (m_finATraiter) {
            m_finATraiter = false;
            finDeDonne();
        }
        if (n == premier) cartesDistinctes();
        if (b->DoubleEnCours && !m_pioche) {
            m_pioche = true;
            m_donneur = b->Deal[0].picture();
            EXPECT_TRUE(m_donneur >= 0 && m_donneur < 52 && rangDe(m_donneur) != 12) << m_donneur;
        } else if (!b->DoubleEnCours && m_pioche) {
            m_pioche = false;
            const int joueur = b->Deal[b->CarteChoisie].picture();
            if (b->CarteChoisie >= 1 && joueur >= 0 && joueur < 52) {
                ++m_doubles;
                EXPECT_NE(joueur, m_donneur);
                if (rangDe(joueur) > rangDe(m_donneur)) m_attente *= 2;
                if (rangDe(joueur) < rangDe(m_donneur)) m_attente = 0;
            }
        }
    }

    std::array<int, 5> cartesDistinctes() {
        std::array<int, 5> main{};
        std::set<int> vues;
        for (int i = 0; i < 5; ++i) {
            main[i] = b->Deal[i].picture();
            EXPECT_TRUE(main[i] >= 0 && main[i] < b->NbCartesPaquet) << "card " << main[i];
            EXPECT_EQ(main[i], b->CartesPosees[i]);
            vues.insert(main[i]);
        }
        EXPECT_EQ(vues.size(), 5u);
        return main;
    }

    void finDeDonne() {
        const std::array<int, 5> main = cartesDistinctes();
        const int code = meilleureMain(main);
        EXPECT_EQ(b->CodeMain, code) << main[0] << ' ' << main[1] << ' ' << main[2] << ' ' << main[3] << ' '
                                     << main[4];
        m_attente = code == Rien ? 0 : std::int64_t(TablesGains[b->NbJokers][code]) * b->Mise;
    }

    void controle() {
        // The first fault is the one to read: no flood after it.
        if (b->occupe() || ::testing::Test::HasFailure()) return;
        EXPECT_GE(b->Capital, 0);
        EXPECT_EQ(b->Capital, m_credit);
        EXPECT_EQ(litRangee(b->CapImage.data(), 8, 1), std::min<std::int64_t>(b->Capital, ArgentMaximum));
        if (b->Gains.caption().isEmpty()) {
            for (const auto& g : b->GainImage)
                EXPECT_FALSE(g.visible());
        } else {
            EXPECT_EQ(b->Gains.caption(), QString::number(b->Gain));
            EXPECT_EQ(litRangee(b->GainImage.data(), 8, 0), b->Gain);
        }
        // Only a win the ledger knows of is shown as pending after a deal.
        if (b->NbCartesTirees == 10 && !b->DoubleEnCours && !m_pioche) {
            EXPECT_EQ(b->Gain, m_attente);
        }
        EXPECT_EQ(b->Mises.caption(), QString::number(b->NiveauMise * b->Mise));
        EXPECT_EQ(litRangee(b->MiseImage.data(), 3, 2), b->NiveauMise * b->Mise);
        EXPECT_EQ(litRangee(b->UnàDouzeImage.data(), 2, 2), b->NiveauMise);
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

    // The ledger.
    std::int64_t m_credit = 200;
    std::int64_t m_attente = 0; // the win the next deal or QUITTE collects
    int m_compteur = 0;
    bool m_finATraiter = false;
    bool m_pioche = false; // a double awaits its pick
    int m_donneur = -1;
    int m_donnes = 0;
    int m_doubles = 0;
    int m_debutAuto = -1;
};

TEST(Tempete, TheLedgerHoldsUnderAStormOfCommands) {
    for (std::uint64_t graine : {1u, 2u, 3u}) {
        SCOPED_TRACE(graine);
        Tempete t(graine);
        const int donnes = echantillon(5000);
        t.joue(donnes);
        EXPECT_GE(t.donnes(), donnes);
        EXPECT_GT(t.doubles(), donnes / 250);
        EXPECT_LE(t.b.pompe.profondeurMax(), ProfondeurMaximum);
        RecordProperty("pumps", t.pompesObservees());
    }
}

} // namespace
