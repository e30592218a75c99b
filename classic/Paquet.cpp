// The deck choice (52 cards with 0, 1 or 2 jokers) and the pay-table example
// hands shown in the message bar.
#include "assets/Images.h"
#include "classic/TablesGains.h"
#include "window/JeuPoker.h"

namespace korvand {

namespace {

constexpr int AucunExemple = 50;

// An example hand for each pay-table row, in display order (row 10: nothing).
constexpr int ExemplesMains[11][5] = {
    {2, 11, 17, 25, 52},  // pair of kings or aces
    {10, 23, 9, 22, 14},  // two pairs
    {10, 23, 36, 12, 13}, // three of a kind
    {7, 21, 22, 36, 50},  // straight
    {13, 16, 17, 20, 21}, // flush
    {10, 23, 11, 24, 50}, // full house
    {12, 25, 38, 51, 4},  // four of a kind
    {25, 13, 14, 15, 16}, // straight flush
    {8, 9, 10, 11, 12},   // royal flush
    {12, 25, 38, 51, 52}, // five of a kind
    {2, 3, 17, 18, 28},   // nothing
};

} // namespace

void JeuPoker::NJokerSélection_Click(int index) {
    if (occupe()) return;
    m_s.pompe->pompe();
    donneFocus();
    if (refuseReglage()) {
        ClignoteAlertes();
        return;
    }
    if (NJokerSélection[index].bevel() == 0) return;

    TableGains = TablesGains[index];
    ecritMultiplicateurs(false);
    for (auto& b : NJokerSélection) {
        b.setBevel(3);
        b.setPointer(pointeurs::FlecheHaut);
        b.setForeColor(couleurs::Blanc);
    }
    NJokerSélection[index].setBevel(0);
    NJokerSélection[index].setPointer(pointeurs::Interdit);
    NJokerSélection[index].setForeColor(couleurs::Jaune);
    NbJokers = static_cast<std::uint8_t>(index);
    NbCartesPaquet = 52 + NbJokers;
    AfficheProbInitiales();

    // Five of a kind needs a joker: without one its row goes dark.
    const Colorref texte = NbJokers == 0 ? couleurs::Noir : couleurs::Blanc;
    Maintitre[Poker].setForeColor(texte);
    MainLabel[Poker].setForeColor(texte);
    if (NbJokers == 0) {
        PourcDéc[Poker].setCaption({});
        Pourcentages[Poker].setCaption({});
        Fractions[Poker].setCaption({});
        Pourcentages[Poker].setBackColor(couleurs::Noir);
        Fractions[Poker].setBackColor(couleurs::Noir);
    }
}

void JeuPoker::NJokerSélection_MouseMove(int index) {
    afficheTexte(62 + index);
}

void JeuPoker::CacheExemple() {
    MainExemple = AucunExemple;
    for (auto& c : CartesMains)
        c.setVisible(false);
}

void JeuPoker::Maintitre_MouseMove(int index) {
    Messages[0].clear();
    AfficheMessage();
    if (index == LigneMieux) {
        CacheExemple();
        return;
    }
    if (index == MainExemple) return;
    MainExemple = static_cast<std::uint8_t>(index);
    for (int k = 0; k < 5; ++k)
        CartesMains[k].setPicture(images::Carte(ExemplesMains[index][k]));
    if (!CartesMains[0].visible())
        for (auto& c : CartesMains)
            c.setVisible(true);
}

void JeuPoker::Maintitre_MouseDown(int) {
    for (auto& c : CartesMains)
        c.setVisible(false);
}

void JeuPoker::MainLabel_MouseMove(int index) {
    CacheExemple();
    Messages[0] = QString::number(std::int64_t(TableGains[index]) * Mise);
    AfficheMessage();
}

} // namespace korvand
