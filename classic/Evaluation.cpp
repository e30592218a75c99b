/*
 * Scores five card codes with wild jokers: codes 0 to 51 hold thirteen ranks per suit block, and
 * 52 and 53 are the jokers. evalue sorts the codes, counts kings, aces and natural pairs, then
 * runs the hand tests in a fixed order in which a later match overwrites codeMain. Résultat runs
 * evalue on the game state and copies its findings back. Between draws it also rebuilds which
 * positions are held.
 */
#include "classic/Evaluation.h"

#include <utility>

namespace korvand {

namespace {

bool estRoi(int c) {
    return c == 11 || c == 24 || c == 37 || c == 50;
}
bool estAs(int c) {
    return c == 12 || c == 25 || c == 38 || c == 51;
}
bool estDix(int c) {
    return c == 8 || c == 21 || c == 34 || c == 47;
}
bool estValet(int c) {
    return c == 9 || c == 22 || c == 35 || c == 48;
}
bool estDame(int c) {
    return c == 10 || c == 23 || c == 36 || c == 49;
}

} // namespace

Evaluation evalue(std::array<std::uint8_t, 5> cartes) {
    Evaluation r;
    auto& m = r.main;
    m = cartes;
    // Five distinct codes: any sort gives the order of the exchange sort.
    for (int i = 1; i < 5; ++i)
        for (int j = i; j > 0 && m[j] < m[j - 1]; --j)
            std::swap(m[j], m[j - 1]);

    // Jokers sort last, so a joker in the top slot means at least one joker is present.
    const bool unJokerAuMoins = m[4] >= Joker1;

    // Kings, then aces: two of them, or one with a joker, pay as the pair.
    for (auto c : m) {
        r.nbRois += estRoi(c);
        r.nbAs += estAs(c);
    }
    if (r.nbRois == 2 || (r.nbRois == 1 && unJokerAuMoins)) r.codeMain = PaireRoisOuAs;
    if (r.nbAs == 2 || (r.nbAs == 1 && unJokerAuMoins)) r.codeMain = PaireRoisOuAs;

    // Natural pairs: two naturals thirteen codes apart. The test on m[j]
    // keeps a joker (52) from pairing with the two of spades (39).
    for (int d : {13, 26, 39})
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (m[j] < Joker1 && m[j] - d == m[i]) {
                    // Each same-rank couple counts once, so np is 1 for a pair, 2 for two pairs, 3
                    // for three of a kind (7c 7d 7h gives cd, ch, dh), 4 for a full house and 6
                    // for four of a kind.
                    ++r.nbPaires;
                    r.enPaire |= static_cast<std::uint8_t>((1u << i) | (1u << j));
                }

    const int np = r.nbPaires;
    // The codes are distinct, so 52 in slot 3 means that 53 fills slot 4, and both jokers are
    // present.
    const bool deuxJokers = m[3] == Joker1;
    const bool unSeulJoker = m[3] < Joker1 && m[4] >= Joker1;

    if (np == 2) r.codeMain = DeuxPaires;
    if ((deuxJokers && np == 0) || (np == 1 && unSeulJoker) || (np == 3 && m[3] < Joker1))
        r.codeMain = Brelan;

    // Ranks and suits, sorted by rank; equal ranks keep the lower suit first.
    auto& h = r.hauteurs;
    auto& coul = r.couleurs;
    for (int i = 0; i < 5; ++i) {
        const int c = m[i];
        if (c < Joker1) {
            h[i] = static_cast<std::uint8_t>(c % 13);
            coul[i] = static_cast<std::uint8_t>(c - c % 13);
        } else {
            h[i] = static_cast<std::uint8_t>(c);
            coul[i] = 0;
        }
    }
    for (int i = 1; i < 5; ++i)
        for (int j = i; j > 0 && h[j] < h[j - 1]; --j) {
            std::swap(h[j], h[j - 1]);
            std::swap(coul[j], coul[j - 1]);
        }

    const bool sansPaire = np == 0;
    // The wheel is ranks 0,1,2,3,12. With one joker, four naturals may span at most 4 (5 6 7 9
    // gives 9 - 5 = 4) or form a wheel missing one card. With two jokers, the same holds for three
    // naturals.
    const bool quinte =
        (sansPaire && h[4] - h[0] == 4) || (h[0] == 0 && h[1] == 1 && h[2] == 2 && h[3] == 3 && h[4] == 12) ||
        (h[4] > 51 && sansPaire && h[3] - h[0] <= 4) || (h[4] > 51 && sansPaire && h[3] == 12 && h[2] <= 3) ||
        (h[3] == 52 && sansPaire && h[2] - h[0] <= 4) || (h[3] == 52 && sansPaire && h[2] == 12 && h[1] <= 3);
    if (quinte) r.codeMain = Quinte;

    // Flushes: five naturals of a suit, four and a joker, or three and both jokers.
    for (int s : {0, 13, 26, 39}) {
        const bool a = m[0] >= s && m[4] < s + 13;
        const bool b = m[0] >= s && m[3] < s + 13 && m[4] > 51;
        const bool c = m[0] >= s && m[2] < s + 13 && m[3] == Joker1;
        if (!(a || b || c)) continue;
        if (r.codeMain != Quinte) {
            r.codeMain = Couleur;
        } else {
            // A straight flush whose lowest code is a ten must run to the ace. With one joker a
            // jack-low run also reaches it, and with two jokers a queen-low run does too.
            const int bas = m[0];
            bool royale = estDix(bas);
            if ((b || c) && estValet(bas)) royale = true;
            if (c && estDame(bas)) royale = true;
            r.codeMain = royale ? QuinteFlushRoyale : QuinteFlush;
        }
    }

    // Full house, then four of a kind, then five of a kind overwrite whatever the earlier tests
    // found.
    if (np == 4 || (m[4] > 51 && np == 2)) r.codeMain = Full;
    if ((deuxJokers && np == 1) || (np == 3 && m[3] < Joker1 && m[4] >= Joker1) || (m[4] < Joker1 && np == 6))
        r.codeMain = Carre;
    if ((np == 6 && m[4] > 51) || (deuxJokers && np == 3)) r.codeMain = Poker;
    return r;
}

void Résultat(EtatJeu& e, bool modeParesse) {
    const Evaluation r = evalue(e.Main);
    e.Main = r.main;

    // Marks are rebuilt only in game 1 with the automatic choice at 5 cards drawn, or in game 2 at
    // 25. Otherwise PositionsTriees and Gardees keep their old values.
    const bool marques = (modeParesse && e.NbCartesTirees == 5) || e.NbCartesTirees == 25;
    if (marques) {
        const bool jeu2 = e.NbCartesTirees == 25;
        for (int i = 0; i < 5; ++i) {
            e.Gardees[i] = 0;
            for (int j = 0; j < 5; ++j) {
                const int pos = jeu2 ? e.CasesLigne[j] : j;
                // Maps each sorted card back to where it lies: the cell itself in game 1, or its
                // index along the played line in game 2.
                if (e.CartesPosees[pos] == e.Main[i]) e.PositionsTriees[i] = static_cast<std::uint8_t>(j);
            }
        }
        for (int i = 0; i < 5; ++i)
            if (r.enPaire & (1u << i)) e.Gardees[e.PositionsTriees[i]] = -1;
    }

    e.CodeMain = r.codeMain;
    e.Multiplicateur = TableGains5[r.codeMain];
    e.NbRois = r.nbRois;
    e.NbAs = r.nbAs;
    e.NbPaires = r.nbPaires;
    e.Hauteurs = r.hauteurs;
    e.Couleurs = r.couleurs;
}

} // namespace korvand
