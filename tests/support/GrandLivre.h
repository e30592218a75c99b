// A money ledger kept apart from the game, for tests that play many deals.
//
// It follows the deal counter, the bet and the cards shown, never the game's
// own money arithmetic:
//   - the credit is 200 at a new game, less a stake (level x unit bet)
//     whenever a deal draws its first card, plus the pending win (capped at
//     the eight digits) whenever the counter leaves the end of a deal;
//   - the pending win is recomputed from the cards on the table by the
//     evaluation written apart from the game's (tests/support/MeilleureMain.h),
//     line by line in the grid game, and doubled, kept or lost by the ranks
//     of the two cards a double shows;
//   - STATS rise by the paying hands of finished deals only;
//   - a double is opened only on a finished deal, and a finished deal that
//     no double has touched shows every card it holds.
// `observe` runs at every pump and after every command; `controle` checks the
// table against the ledger outside the busy guard.
#pragma once

#include "assets/Images.h"
#include "classic/Evaluation.h"
#include "classic/TablesGains.h"
#include "tests/support/MeilleureMain.h"
#include "window/Argent.h"
#include "window/JeuPoker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvand::test {

// The number a row of digit pictures shows, or -1 when a slot holds
// something else than a digit of its set.
inline std::int64_t litRangee(const Controle* cases, int n, int serie) {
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

class GrandLivre {
public:
    explicit GrandLivre(JeuPoker& j)
        : m_j(j), m_credit(j.Capital), m_compteur(j.NbCartesTirees), m_jeu2(j.jeu2Affiche()) {}

    // A new game let through: 200 credits and nothing pending.
    void nouvellePartie() {
        m_credit = 200;
        m_attente = 0;
        m_pioche = false;
        m_doubleOuvert = false;
        EXPECT_EQ(m_j.Capital, 200);
    }

    int donnes() const { return m_donnes; }
    int doubles() const { return m_doubles; }
    std::int64_t credit() const { return m_credit; }
    std::int64_t attente() const { return m_attente; }

public:
    // The counter's values between the draws and at the end of a deal.
    struct Phases {
        int entre, fin;
    };
    static Phases phases(bool jeu2) { return jeu2 ? Phases{25, 50} : Phases{5, 10}; }

    // The card shown at a position of the game in view, or -1 for a back.
    int carteMontree(bool jeu2, int position) {
        const int image = jeu2 ? m_j.Deal2[position].picture() - images::PetiteCarte(0)
                               : m_j.Deal[position].picture() - images::Carte(0);
        return image >= 0 && image < 54 ? image : -1;
    }

    // Follows the deal counter and the cards shown; updates the ledger.
    void observe() {
        // In the middle of a change of game neither area is shown.
        if (m_j.jeu1Affiche() == m_j.jeu2Affiche()) return;
        const bool jeu2 = m_j.jeu2Affiche();
        const int n = m_j.NbCartesTirees;
        const Phases p = phases(jeu2);
        const Phases avant = phases(m_jeu2);
        const bool memeJeu = jeu2 == m_jeu2;
        if (m_compteur == avant.fin && !(memeJeu && n == p.fin)) { // the win joins the credit
            m_credit = std::min<std::int64_t>(m_credit + m_attente, ArgentMaximum);
            m_attente = 0;
        }
        const bool premierTirage = n >= 1 && n <= p.entre;
        if (premierTirage && !(memeJeu && m_compteur >= 1 && m_compteur <= avant.entre)) { // a deal starts
            m_credit -= m_j.NiveauMise * m_j.Mise;
            ++m_donnes;
            m_doubleOuvert = false;
        }
        if (n == p.fin && !(memeJeu && m_compteur == p.fin)) m_finATraiter = true;
        if (n > p.fin) ADD_FAILURE() << "counter " << n;
        m_compteur = n;
        m_jeu2 = jeu2;

        if (m_j.occupe()) return;
        if (m_finATraiter) {
            m_finATraiter = false;
            finDeDonne(jeu2);
        }
        if (n == p.entre) cartesDistinctes(jeu2);
        if (m_j.DoubleEnCours && !m_pioche) {
            m_pioche = true;
            m_doubleOuvert = true;
            m_donneur = carteMontree(jeu2, 0);
            EXPECT_TRUE(m_donneur >= 0 && m_donneur < 52 && rangDe(m_donneur) != 12) << m_donneur;
        } else if (!m_j.DoubleEnCours && m_pioche) {
            m_pioche = false;
            const int joueur = m_j.CarteChoisie >= 1 ? carteMontree(jeu2, m_j.CarteChoisie) : -1;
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
            const int carte = m_j.CartesPosees[i];
            EXPECT_LT(carte, m_j.NbCartesPaquet);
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
                main[i] = m_j.CartesPosees[i];
            const int code = meilleureMain(main);
            EXPECT_EQ(m_j.CodeMain, code);
            m_attente = code == Rien ? 0 : std::int64_t(TablesGains[m_j.NbJokers][code]) * m_j.Mise;
            m_stats += code != Rien;
            return;
        }
        m_attente = 0;
        for (int ligne = 1; ligne <= m_j.NiveauMise; ++ligne) {
            std::array<int, 5> main{};
            for (int k = 0; k < 5; ++k)
                main[k] = m_j.CartesPosees[caseLigne(ligne, k)];
            const int code = meilleureMain(main);
            EXPECT_EQ(m_j.CodeMainLigne[ligne - 1], code) << "line " << ligne;
            const std::int64_t gain = std::int64_t(TableGains5[code]) * m_j.Mise;
            EXPECT_EQ(m_j.Gains5[ligne - 1].caption(), QString::number(gain)) << "line " << ligne;
            m_attente += gain;
            m_stats += code != Rien;
        }
        EXPECT_EQ(m_j.Gains5[12].caption(), QString::number(m_attente));
    }

    void controle() {
        // The first fault is the one to read: no flood after it.
        if (m_j.occupe() || ::testing::Test::HasFailure()) return;
        const bool jeu2 = m_j.jeu2Affiche();
        EXPECT_NE(jeu2, m_j.jeu1Affiche()); // one game area at a time
        EXPECT_GE(m_j.Capital, 0);
        EXPECT_EQ(m_j.Capital, m_credit);
        EXPECT_EQ(litRangee(m_j.CapImage.data(), 8, 1), std::min<std::int64_t>(m_j.Capital, ArgentMaximum));
        const std::int64_t enAttente = jeu2 ? m_j.GainTotal5 : m_j.Gain;
        if (jeu2) {
            EXPECT_EQ(m_j.Gain, 0); // game 2 never writes game 1's pending win
        }
        if (m_j.Gains.caption().isEmpty()) {
            for (const auto& g : m_j.GainImage)
                EXPECT_FALSE(g.visible());
        } else {
            EXPECT_EQ(m_j.Gains.caption(), QString::number(enAttente));
            EXPECT_EQ(litRangee(m_j.GainImage.data(), 8, 0), enAttente);
        }
        // Only a win the ledger knows of is shown as pending after a deal.
        const bool finie = m_j.NbCartesTirees == phases(jeu2).fin;
        if (finie && !m_j.DoubleEnCours && !m_pioche) {
            EXPECT_EQ(enAttente, m_attente);
        }
        if (m_j.DoubleEnCours) {
            EXPECT_TRUE(finie) << "a double open at counter " << int(m_j.NbCartesTirees);
        }
        if (finie && !m_doubleOuvert) {
            for (int i = 0; i < (jeu2 ? 25 : 5); ++i) {
                EXPECT_EQ(carteMontree(jeu2, i), m_j.CartesPosees[i])
                    << "position " << i << " of a finished deal";
            }
        }
        EXPECT_EQ(m_j.Mises.caption(), QString::number(m_j.NiveauMise * m_j.Mise));
        EXPECT_EQ(litRangee(m_j.MiseImage.data(), 3, 2), m_j.NiveauMise * m_j.Mise);
        EXPECT_EQ(litRangee(m_j.UnàDouzeImage.data(), 2, 2), m_j.NiveauMise);
        // STATS count the paying hands of finished deals only: every paying
        // line of a grid's second draw.
        int stats = 0;
        for (int f : m_j.Frequences)
            stats += f;
        EXPECT_EQ(stats, m_stats);
    }

private:
    JeuPoker& m_j;
    std::int64_t m_credit;
    std::int64_t m_attente = 0; // the win the next deal or QUITTE collects
    int m_compteur;
    bool m_jeu2;
    bool m_finATraiter = false;
    int m_stats = 0;
    bool m_pioche = false;       // a double awaits its pick
    bool m_doubleOuvert = false; // a double was opened on this deal
    int m_donneur = -1;
    int m_donnes = 0;
    int m_doubles = 0;
};

} // namespace korvand::test
