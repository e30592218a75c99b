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
#include "classic/Evaluation.h"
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
    // `jeu2`: the storm starts with the grid game in view.
    Tempete(std::uint64_t graine, bool jeu2) : m_hasard(graine) {
        b.hasard.melange(graine);
        if (jeu2) b.montreJeu2();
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

    // The counter's values between the draws and at the end of a deal.
    struct Phases {
        int entre, fin;
    };
    static Phases phases(bool jeu2) { return jeu2 ? Phases{25, 50} : Phases{5, 10}; }

    // The card shown at a position of the game in view, or -1 for a back.
    int carteMontree(bool jeu2, int position) {
        const int image = jeu2 ? b->Deal2[position].picture() - images::PetiteCarte(0)
                               : b->Deal[position].picture() - images::Carte(0);
        return image >= 0 && image < 54 ? image : -1;
    }

    // Follows the deal counter and the cards shown; updates the ledger.
    void observe() {
        const bool jeu2 = b->jeu2Affiche();
        const int n = b->NbCartesTirees;
        const Phases p = phases(jeu2);
        const Phases avant = phases(m_jeu2);
        const bool memeJeu = jeu2 == m_jeu2;
        if (m_compteur == avant.fin && !(memeJeu && n == p.fin)) { // the win joins the credit
            m_credit = std::min<std::int64_t>(m_credit + m_attente, ArgentMaximum);
            m_attente = 0;
        }
        const bool premierTirage = n >= 1 && n <= p.entre;
        if (premierTirage && !(memeJeu && m_compteur >= 1 && m_compteur <= avant.entre)) { // a deal starts
            m_credit -= b->NiveauMise * b->Mise;
            ++m_donnes;
            if (b->autoPlayEnCours() && m_debutAuto < 0) m_debutAuto = m_donnes;
        }
        if (!b->autoPlayEnCours()) m_debutAuto = -1;
        if (n == p.fin && !(memeJeu && m_compteur == p.fin)) m_finATraiter = true;
        if (n > p.fin) ADD_FAILURE() << "counter " << n;
        m_compteur = n;
        m_jeu2 = jeu2;

        if (b->occupe()) return;
        if (m_finATraiter) {
            m_finATraiter = false;
            finDeDonne(jeu2);
        }
        if (n == p.entre) cartesDistinctes(jeu2);
        if (b->DoubleEnCours && !m_pioche) {
            m_pioche = true;
            m_donneur = carteMontree(jeu2, 0);
            EXPECT_TRUE(m_donneur >= 0 && m_donneur < 52 && rangDe(m_donneur) != 12) << m_donneur;
        } else if (!b->DoubleEnCours && m_pioche) {
            m_pioche = false;
            const int joueur = b->CarteChoisie >= 1 ? carteMontree(jeu2, b->CarteChoisie) : -1;
            if (joueur >= 0) {
                ++m_doubles;
                EXPECT_TRUE(joueur < 52 && joueur != m_donneur) << joueur;
                if (rangDe(joueur) > rangDe(m_donneur)) m_attente *= 2;
                if (rangDe(joueur) < rangDe(m_donneur)) m_attente = 0;
            }
        }
    }

    // The cards of the deal: distinct, within the deck, each shown where it
    // was dealt.
    void cartesDistinctes(bool jeu2) {
        const int positions = jeu2 ? 25 : 5;
        std::set<int> vues;
        for (int i = 0; i < positions; ++i) {
            const int carte = b->CartesPosees[i];
            EXPECT_LT(carte, b->NbCartesPaquet);
            const int montree = carteMontree(jeu2, i);
            if (montree >= 0) {
                EXPECT_EQ(montree, carte) << "position " << i;
            }
            vues.insert(carte);
        }
        EXPECT_EQ(static_cast<int>(vues.size()), positions);
    }

    // The cells of a grid line, from its geometry: rows, columns, the
    // diagonal from the upper left corner, the one from the bottom left.
    static int caseLigne(int ligne, int k) {
        if (ligne <= 5) return 5 * (ligne - 1) + k;
        if (ligne <= 10) return 5 * k + ligne - 6;
        return ligne == 11 ? 6 * k : 5 * (4 - k) + k;
    }

    void finDeDonne(bool jeu2) {
        cartesDistinctes(jeu2);
        if (!jeu2) {
            std::array<int, 5> main{};
            for (int i = 0; i < 5; ++i)
                main[i] = b->CartesPosees[i];
            const int code = meilleureMain(main);
            EXPECT_EQ(b->CodeMain, code);
            m_attente = code == Rien ? 0 : std::int64_t(TablesGains[b->NbJokers][code]) * b->Mise;
            m_stats += code != Rien;
            return;
        }
        m_attente = 0;
        for (int ligne = 1; ligne <= b->NiveauMise; ++ligne) {
            std::array<int, 5> main{};
            for (int k = 0; k < 5; ++k)
                main[k] = b->CartesPosees[caseLigne(ligne, k)];
            const int code = meilleureMain(main);
            EXPECT_EQ(b->CodeMainLigne[ligne - 1], code) << "line " << ligne;
            const std::int64_t gain = std::int64_t(TableGains5[code]) * b->Mise;
            EXPECT_EQ(b->Gains5[ligne - 1].caption(), QString::number(gain)) << "line " << ligne;
            m_attente += gain;
            m_stats += code != Rien;
        }
        EXPECT_EQ(b->Gains5[12].caption(), QString::number(m_attente));
    }

    void controle() {
        // The first fault is the one to read: no flood after it.
        if (b->occupe() || ::testing::Test::HasFailure()) return;
        const bool jeu2 = b->jeu2Affiche();
        EXPECT_NE(jeu2, b->jeu1Affiche()); // one game area at a time
        EXPECT_GE(b->Capital, 0);
        EXPECT_EQ(b->Capital, m_credit);
        EXPECT_EQ(litRangee(b->CapImage.data(), 8, 1), std::min<std::int64_t>(b->Capital, ArgentMaximum));
        const std::int64_t enAttente = jeu2 ? b->GainTotal5 : b->Gain;
        if (jeu2) {
            EXPECT_EQ(b->Gain, 0); // game 2 never writes game 1's pending win
        }
        if (b->Gains.caption().isEmpty()) {
            for (const auto& g : b->GainImage)
                EXPECT_FALSE(g.visible());
        } else {
            EXPECT_EQ(b->Gains.caption(), QString::number(enAttente));
            EXPECT_EQ(litRangee(b->GainImage.data(), 8, 0), enAttente);
        }
        // Only a win the ledger knows of is shown as pending after a deal.
        if (b->NbCartesTirees == phases(jeu2).fin && !b->DoubleEnCours && !m_pioche) {
            EXPECT_EQ(enAttente, m_attente);
        }
        EXPECT_EQ(b->Mises.caption(), QString::number(b->NiveauMise * b->Mise));
        EXPECT_EQ(litRangee(b->MiseImage.data(), 3, 2), b->NiveauMise * b->Mise);
        EXPECT_EQ(litRangee(b->UnàDouzeImage.data(), 2, 2), b->NiveauMise);
        // STATS count the paying hands of finished deals only: every paying
        // line of a grid's second draw.
        int stats = 0;
        for (int f : b->Frequences)
            stats += f;
        EXPECT_EQ(stats, m_stats);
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
    bool m_jeu2 = false;
    bool m_finATraiter = false;
    int m_stats = 0;
    bool m_pioche = false; // a double awaits its pick
    int m_donneur = -1;
    int m_donnes = 0;
    int m_doubles = 0;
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
            if (!jeu2) {
                EXPECT_GT(t.doubles(), donnes / 250);
            }
            EXPECT_LE(t.b.pompe.profondeurMax(), ProfondeurMaximum);
            RecordProperty("pumps", t.pompesObservees());
        }
}

} // namespace
