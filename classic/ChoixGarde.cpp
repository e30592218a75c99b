#include "classic/ChoixGarde.h"

namespace korvand {

namespace {

constexpr int rangAs = 12;
constexpr int rangRoi = 11;

bool estCode(int c, int rang) {
    return c < Joker1 && c % 13 == rang;
}

void garde(EtatJeu& e, int trie) {
    e.Gardees[e.PositionsTriees[trie]] = -1;
}

// Four to a flush, or three and a joker: that suit is held, the other
// naturals rejected, a joker stays held.
bool quatreACouleur(EtatJeu& e) {
    const bool joker = e.Main[4] > 51;
    for (int s : {0, 13, 26, 39}) {
        int n = 0;
        for (auto c : e.Main)
            n += (c >= s && c < s + 13);
        if (n == 4 || (n == 3 && joker)) {
            for (int i = 0; i < 5; ++i) {
                const int c = e.Main[i];
                if (c >= s && c < s + 13)
                    e.Gardees[e.PositionsTriees[i]] = -1;
                else if (c < Joker1)
                    e.Gardees[e.PositionsTriees[i]] = 0;
            }
            return true;
        }
    }
    return false;
}

// Four to a straight, on the ranks in rank order; the last test that holds
// decides, so the higher of two runs wins.
bool quatreAQuinte(EtatJeu& e) {
    const auto& h = e.Hauteurs;
    int garder[5] = {0, 0, 0, 0, 0}; // by rank-sorted entry: 1 hold, 0 reject
    bool trouve = false;
    const auto choisit = [&](std::initializer_list<int> tenus) {
        for (int& g : garder)
            g = 0;
        for (int k : tenus)
            garder[k] = 1;
        trouve = true;
    };
    if (h[4] < Joker1) {
        if (h[3] - h[0] < 5) choisit({0, 1, 2, 3});
        if (h[4] - h[1] < 5) choisit({1, 2, 3, 4});
        if (h[4] == rangAs && h[2] < 4) choisit({0, 1, 2, 4});
    } else {
        if (h[2] - h[0] < 5) choisit({0, 1, 2, 4});
        if (h[3] - h[1] < 5) choisit({1, 2, 3, 4});
    }
    if (!trouve) return false;

    // Positions found again in rank order; a joker keeps its position.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 5; ++j)
            if (e.CartesPosees[j] == e.Couleurs[k] + e.Hauteurs[k])
                e.PositionsTriees[k] = static_cast<std::uint8_t>(j);
    for (int k = 0; k < 5; ++k)
        e.Gardees[e.PositionsTriees[k]] = garder[k] ? -1 : 0;
    return true;
}

} // namespace

void completeGardees(EtatJeu& e, bool paresse) {
    const bool unJoker = e.Main[4] > 51;

    if (e.Main[3] == Joker1) {
        garde(e, 3);
        garde(e, 4);
    }
    if (unJoker) garde(e, 4);

    if (e.CodeMain == PaireRoisOuAs) {
        bool asTenus = false;
        if (e.NbAs == 2 || (e.NbAs == 1 && unJoker))
            for (int i = 0; i < 4; ++i)
                if (estCode(e.Main[i], rangAs)) {
                    garde(e, i);
                    asTenus = true;
                }
        if (!asTenus && (e.NbRois == 2 || (e.NbRois == 1 && unJoker)))
            for (int i = 0; i < 4; ++i)
                if (estCode(e.Main[i], rangRoi)) garde(e, i);
    }

    switch (e.CodeMain) {
    case Quinte:
    case Couleur:
    case QuinteFlush:
    case QuinteFlushRoyale:
    case Poker:
        e.Gardees.fill(-1);
        return;
    default:
        break;
    }

    if (!paresse || e.CodeMain != Rien) return;
    if (quatreACouleur(e)) return;
    if (e.NbPaires != 0) return;
    if (quatreAQuinte(e)) return;
    for (int i = 0; i < 5; ++i)
        if (estCode(e.Main[i], rangAs) || estCode(e.Main[i], rangRoi)) garde(e, i);
}

} // namespace korvand
