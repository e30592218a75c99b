// The fresh-deal table: before the first draw the panel shows, for each deck,
// how many of its five-card hands make each row, with the share in percent.
// The values are stored data: the counts of every hand of the deck by its
// best hand with the jokers wild, and their percentage texts by the panel's
// own rule (textePourcentage).
#include "odds/Probabilites.h"

#include <array>
#include <cstdint>

namespace korvand {

namespace {

struct LigneInitiale {
    std::int32_t mains;
    std::uint8_t entier;
    const char* decimales;
};

inline constexpr int NbLignes = 12;
inline constexpr int NbPaquets = 3; // 0, 1 or 2 jokers

// By number of jokers (C(52, 5), C(53, 5), C(54, 5) hands), then by panel row:
// the hand codes 0..9, 10 nothing, 11 any paying hand.
constexpr std::array<std::array<LigneInitiale, NbLignes>, NbPaquets> TableInitiale = {{
    {{
        {168960, 6, ".501061"},
        {123552, 4, ".753901"},
        {54912, 2, ".112845"},
        {10200, 0, ".392464"},
        {5108, 0, ".196540"},
        {3744, 0, ".144057"},
        {624, 0, ".024009"},
        {36, 0, ".001385"},
        {4, 0, ".000153"},
        {0, 0, ""},
        {2231820, 85, ".873580"},
        {367140, 14, ".126419"},
    }},
    {{
        {262956, 9, ".163235"},
        {123552, 4, ".305420"},
        {137280, 4, ".783800"},
        {20532, 0, ".715479"},
        {7804, 0, ".271946"},
        {6552, 0, ".228317"},
        {3120, 0, ".108722"},
        {180, 0, ".006272"},
        {24, 0, ".000836"},
        {13, 0, ".000453"},
        {2307672, 80, ".415515"},
        {562013, 19, ".584484"},
    }},
    {{
        {356952, 11, ".286984"},
        {123552, 3, ".906770"},
        {232968, 7, ".366553"},
        {34704, 1, ".097356"},
        {11388, 0, ".360093"},
        {9360, 0, ".295967"},
        {9360, 0, ".295967"},
        {540, 0, ".017075"},
        {84, 0, ".002656"},
        {78, 0, ".002466"},
        {2383524, 75, ".368109"},
        {778986, 24, ".631890"},
    }},
}};

} // namespace

void remplitTableInitiale(EtatJeu& e) {
    for (int j = 0; j < NbPaquets; ++j)
        for (int ligne = 0; ligne < NbLignes; ++ligne) {
            const LigneInitiale& l = TableInitiale[j][ligne];
            e.ProbMains[ligne][j] = QString::number(l.mains);
            e.ProbEntiers[ligne][j] = l.entier;
            e.ProbDecimales[ligne][j] = QString::fromLatin1(l.decimales);
        }
}

} // namespace korvand
