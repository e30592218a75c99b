// The pay table and the probability panel in the window: the deck choice,
// the live counts between the draws, the fresh-deal table, the hands
// obtained since start-up and the panel's hints.
#include "tests/support/Banc.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::cartes;

namespace {

// Gathers the ten captions in array order, so a whole pay-table column compares as one list.
QStringList captions(const std::array<Controle, 10>& a) {
    QStringList r;
    for (const auto& c : a)
        r << c.caption();
    return r;
}

// Deals `table` with the holds marked by "G" in `garde` ("GG..."), then
// recomputes the panel as a card click does.
void donneEtGarde(Banc& b, const char* table, const char* garde) {
    b->ParesseNon_Click();
    const auto c = cartes(table);
    // Scripts the random source with the parsed cards, so the next Jouer_Click deals exactly those
    // five in that order.
    b.hasard.script(c);
    b->Jouer_Click();
    for (int i = 0; i < 5; ++i)
        b->Jouez[i].setCaption(garde[i] == 'G' ? b->motGarder() : b->motJeter());
    // Recomputes the panel from the Jouez captions alone, as the card click would.
    b->Probabilités();
}

TEST(Paquet, DeckChoiceRewritesThePayTableAndThePanel) {
    Banc b;
    // At start-up every entry of the table carries a leading blank; a deck choice rewrites the
    // captions without it.
    EXPECT_EQ(captions(b->MainLabel),
              (QStringList{" 1", " 2", " 3", " 4", " 5", " 7", " 25", " 70", " 300", " 750"}));
    b->NJokerSélection_Click(1);
    b->NJokerSélection_Click(2);
    EXPECT_EQ(captions(b->MainLabel), (QStringList{"1", "2", "3", "4", "5", "7", "25", "70", "300", "750"}));
    // Two raises before the one-joker choice, so the table that is written is the one for the
    // raised bet and a 53-card deck.
    b->Plus_Click();
    b->Plus_Click();
    b->NJokerSélection_Click(1);
    EXPECT_EQ(b->NbJokers, 1);
    EXPECT_EQ(b->NbCartesPaquet, 53);
    EXPECT_EQ(captions(b->MainLabel),
              (QStringList{"3", "6", "12", "15", "21", "36", "120", "300", "1500", "3000"}));
    // The denominator is every five-card hand of the chosen deck: C(53,5) = 53·52·51·50·49/120 =
    // 2869685.
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/2869685"));
    // The integer percent is truncated: 262956/2869685 is about 9.16%, shown as "9".
    EXPECT_EQ(b->Fractions[0].caption(), QStringLiteral("262956"));
    EXPECT_EQ(b->PourcDéc[0].caption(), QStringLiteral("9"));
    // The chosen deck's button is drawn flat and yellow with the forbidden pointer, and the others
    // stay raised and white.
    EXPECT_EQ(b->NJokerSélection[1].bevel(), 0);
    EXPECT_EQ(b->NJokerSélection[1].foreColor(), couleurs::Jaune);
    EXPECT_EQ(b->NJokerSélection[1].pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->NJokerSélection[2].bevel(), 3);
    EXPECT_EQ(b->NJokerSélection[2].foreColor(), couleurs::Blanc);
}

TEST(Paquet, WithoutJokersRowNineGoesDarkAndComesBack) {
    Banc b;
    b->NJokerSélection_Click(0);
    // Without jokers, C(52,5) = 2598960 hands, and the Poker row has no hands to count.
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/2598960"));
    EXPECT_EQ(b->Maintitre[Poker].foreColor(), couleurs::Noir);
    EXPECT_EQ(b->MainLabel[Poker].foreColor(), couleurs::Noir);
    EXPECT_TRUE(b->Fractions[Poker].caption().isEmpty());
    EXPECT_TRUE(b->PourcDéc[Poker].caption().isEmpty());
    EXPECT_EQ(b->Fractions[Poker].backColor(), couleurs::Noir);
    // A deal without jokers leaves row 9 alone, computing and emptying.
    b->Jouer_Click();
    EXPECT_TRUE(b->Fractions[Poker].caption().isEmpty());
    b->Jouer_Click();
    b->Quitte1X5_Click();
    EXPECT_TRUE(b->Fractions[Poker].caption().isEmpty());
    b->NJokerSélection_Click(2);
    EXPECT_EQ(b->Maintitre[Poker].foreColor(), couleurs::Blanc);
    // Going back to two jokers relights the Poker row and fills its count again.
    EXPECT_EQ(b->Fractions[Poker].caption(), QStringLiteral("78"));
}

TEST(Paquet, RefusalsAndTheChosenDeck) {
    // Each lambda puts the game in a state where a deck change is refused; the refusal keeps two
    // jokers and blinks seven cycles of 190 waited in the pump.
    const std::vector<std::function<void(JeuPoker&)>> refus = {
        [](JeuPoker& j) { j.DoubleEnCours = true; }, [](JeuPoker& j) { j.NbCartesTirees = 5; },
        [](JeuPoker& j) { j.Doubler.setVisible(true); }, [](JeuPoker& j) { j.Capital = 0; }};
    for (const auto& r : refus) {
        // A fresh bench for each refusal, so no state carries over from one case to the next.
        Banc b;
        r(*b);
        b->NJokerSélection_Click(0);
        EXPECT_EQ(b->NbJokers, 2);
        EXPECT_EQ(b.pompe.attenteTotale(), 7 * 190);
    }
    Banc b;
    b->UnSur.setCaption(QStringLiteral("changed"));
    b->NJokerSélection_Click(2); // the chosen deck again: nothing, no blink
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("changed"));
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    for (int i = 0; i < 3; ++i) {
        b->NJokerSélection_MouseMove(i);
        EXPECT_EQ(b->SSMessages.caption(),
                  QStringList({"52 Cartes (Sans Joker)", "52 Cartes + 1 Joker", "52 Cartes + 2 Jokers"})[i]);
    }
}

TEST(Panneau, WorkedExampleBetweenTheDraws) {
    Banc b;
    b->NJokerSélection_Click(0);
    // Holding the two aces leaves three cards to draw from the 47 unseen: C(47,3) = 47·46·45/6 =
    // 16215.
    donneEtGarde(b, "As Ah 7d 4c 9s", "GG...");
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/16215"));
    // Rows with a zero count show an empty decimal part and background 0. The others split the
    // percent: 11559/16215 = 71.285846% shows as "71" and ".285846".
    const struct {
        int ligne;
        const char *fraction, *entier, *decimales;
        Colorref fond;
    } lignes[] = {
        {0, "11559", "71", ".285846", 0x00404000},
        {1, "2592", "15", ".985198", 0x00404000},
        {2, "1854", "11", ".433857", 0x00404000},
        {3, "0", "0", "", 0},
        {5, "165", "1", ".017576", 0x00404000},
        {6, "45", "0", ".277520", 0x00404000},
        {10, "0", "0", "", 0},
        {11, "4656", "28", ".714153", 0x00404000},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.ligne);
        EXPECT_EQ(b->Fractions[l.ligne].caption(), QString::fromLatin1(l.fraction));
        EXPECT_EQ(b->PourcDéc[l.ligne].caption(), QString::fromLatin1(l.entier));
        EXPECT_EQ(b->Pourcentages[l.ligne].caption(), QString::fromLatin1(l.decimales));
        EXPECT_EQ(b->Fractions[l.ligne].backColor(), l.fond);
        EXPECT_EQ(b->Pourcentages[l.ligne].backColor(), l.fond);
    }
}

TEST(Panneau, FiveKeptAndTheOtherLanguagesHoldWord) {
    Banc b;
    // With all five held only the dealt hand can come, so its row reads 1 out of 1, "100" and no
    // decimals.
    donneEtGarde(b, "Tc Jc Qc Kc Ac", "GGGGG");
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/1"));
    EXPECT_EQ(b->Fractions[QuinteFlushRoyale].caption(), QStringLiteral("1"));
    EXPECT_EQ(b->PourcDéc[QuinteFlushRoyale].caption(), QStringLiteral("100"));
    EXPECT_TRUE(b->Pourcentages[QuinteFlushRoyale].caption().isEmpty());
    // Rows that cannot be reached are blacked out.
    EXPECT_EQ(b->Fractions[QuinteFlush].backColor(), couleurs::Noir);
    // The other language's hold word counts as rejected.
    for (auto& j : b->Jouez)
        j.setCaption(QStringLiteral("HOLD"));
    b->Probabilités();
    // With every card rejected, five are drawn from the 49 left in the 54-card default deck:
    // C(49,5) = 1906884.
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/1906884"));
}

TEST(Panneau, EmptiedAfterTheSecondDrawAndHandsCounted) {
    Banc b;
    // The bench deals cards by index; the hand is held at the first draw, and the second call
    // supplies the three replacements.
    b.donne({11, 24, 3, 30, 45}); // a pair of kings, held
    b->Jouer_Click();
    b.donne({0, 14, 29});
    b->Jouer_Click();
    // Once the second draw ends there is nothing left to predict, so the whole panel is emptied
    // and darkened.
    EXPECT_TRUE(b->UnSur.caption().isEmpty());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(b->Fractions[i].caption().isEmpty());
        EXPECT_EQ(b->Fractions[i].backColor(), couleurs::Noir);
    }
    EXPECT_EQ(b->Frequences[PaireRoisOuAs], 1); // once, by the second draw only
    EXPECT_EQ(b->Fréquence[PaireRoisOuAs].caption(), QStringLiteral("1"));
    EXPECT_TRUE(b->Fréquence[DeuxPaires].caption().isEmpty());
    b->SSRecommence_Click(); // a new game keeps the counts
    EXPECT_EQ(b->Fréquence[PaireRoisOuAs].caption(), QStringLiteral("1"));
}

TEST(Panneau, Hints) {
    Banc b;
    b->Maintitre_MouseMove(3); // an example hand is shown
    b->Fréquence_MouseMove(0); // the STATS hint leaves it shown
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8(" 1 PAIRE ROI OU AS\rNombre de mains déjà tirées"));
    EXPECT_TRUE(b->CartesMains[0].visible());
    b->Fractions_MouseMove(0);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral(" 1 PAIRE ROI OU AS\rNombre de mains possibles"));
    EXPECT_FALSE(b->CartesMains[0].visible());
    b->Pourcentages_MouseMove(2); // before a deal: the first draw's message
    EXPECT_EQ(b->SSMessages.caption(),
              QString::fromUtf8(" BRELAN\rPourcentages de réalisations pour le premier tirage"));
    b->Jouer_Click();
    // Switches to English, so the next hint comes from the English texts.
    b->SSLangue_Click(0);
    b->Pourcentages_MouseMove(2); // between the draws: the second draw's
    EXPECT_EQ(b->SSMessages.caption(),
              QStringLiteral(" 3 OF KIND\rAverage of winnings rates at second drawing"));
    b->Jouer_Click();
    b->Fractions_MouseMove(2); // the deal over: the counts clear the bar
    EXPECT_TRUE(b->SSMessages.caption().isEmpty());
    b->Fréquence_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral(" 3 OF KIND\rNumber of already displayed leads"));
}

} // namespace
