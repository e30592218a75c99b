// Test support for the probability panel: the reference count by enumeration
// (every draw, each final hand evaluated), and the panel state of a table
// written in hand-history notation.
#pragma once

#include "classic/Evaluation.h"
#include "odds/Probabilites.h"
#include "tests/support/Notation.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvand::test {

using Lignes = std::array<std::int32_t, 12>; // panel rows 0..11

inline bool estMieux(int code, int codeTable) {
    if (code == Rien) return false;
    return codeTable == Rien || code > codeTable;
}

// Counts, for five table cards, a hold and a deck of 52 + nbJokers cards,
// every final hand (the kept cards plus each set of 5 - kept cards drawn from
// the unseen ones) by its evaluated code: rows 0..9 the codes, 10 nothing, 11
// better than the hand on the table.
class Enumeration {
public:
    Enumeration(const std::array<std::uint8_t, 5>& table, const Garde& garde, int nbJokers) {
        std::array<bool, 54> posee{};
        for (int i = 0; i < 5; ++i) {
            posee[table[i]] = true;
            if (garde[i]) m_main[m_nbGardees++] = table[i];
        }
        for (int c = 0; c < 52 + nbJokers; ++c)
            if (!posee[c]) m_inconnues.push_back(static_cast<std::uint8_t>(c));
        m_codeTable = evalue(table).codeMain;
    }

    Lignes compte() {
        m_parCode.fill(0);
        parcourt(m_nbGardees, 0);
        Lignes l{};
        for (int code = 0; code <= Rien; ++code) {
            l[code] = m_parCode[code];
            if (estMieux(code, m_codeTable)) l[LigneMieux] += m_parCode[code];
        }
        return l;
    }

private:
    void parcourt(int position, std::size_t debut) {
        if (position == 5) {
            ++m_parCode[evalue(m_main).codeMain];
            return;
        }
        const std::size_t fin = m_inconnues.size() - static_cast<std::size_t>(4 - position);
        for (std::size_t i = debut; i < fin; ++i) {
            m_main[position] = m_inconnues[i];
            parcourt(position + 1, i + 1);
        }
    }

    std::array<std::uint8_t, 5> m_main{};
    int m_nbGardees = 0;
    std::vector<std::uint8_t> m_inconnues;
    std::array<std::int32_t, 11> m_parCode{};
    int m_codeTable = Rien;
};

// "GG..G": G marks a kept position.
inline Garde garde(const std::string& marques) {
    if (marques.size() != 5) throw std::invalid_argument("hold: " + marques);
    Garde g{};
    for (int i = 0; i < 5; ++i)
        g[i] = marques[i] == 'G';
    return g;
}

// The record as the game leaves it between the draws: the deck, the five
// cards on the table and their code.
inline EtatJeu etatTable(const std::array<std::uint8_t, 5>& table, int nbJokers) {
    EtatJeu e;
    e.NbJokers = static_cast<std::uint8_t>(nbJokers);
    e.NbCartesPaquet = 52 + nbJokers;
    for (int i = 0; i < 5; ++i)
        e.CartesPosees[i] = table[i];
    e.CodeMain = evalue(table).codeMain;
    return e;
}

inline Lignes enumere(const std::array<std::uint8_t, 5>& table, const Garde& g, int nbJokers) {
    return Enumeration(table, g, nbJokers).compte();
}

inline Lignes calcule(const std::array<std::uint8_t, 5>& table, const Garde& g, int nbJokers) {
    EtatJeu e = etatTable(table, nbJokers);
    calculeProbabilites(e, g);
    return e.NbRealisations;
}

} // namespace korvand::test
