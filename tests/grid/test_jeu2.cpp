// Game 2 played through the window's operations, with scripted grids.
#include "assets/Images.h"
#include "classic/Evaluation.h"
#include "classic/TablesGains.h"
#include "grid/Lignes.h"
#include "tests/grid/Jeu2.h"
#include "tests/support/MeilleureMain.h"
#include "tests/support/Notation.h"
#include "window/Retournement.h"
#include "window/Textes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace korvand;
using namespace korvand::test;

namespace {

// Plays one full deal of GrilleLignes at a bet of 2 on all twelve lines. It checks each line's
// hand code, name and win, then the total and its digits, and then the same grid at level 3.
TEST(Paiement, EveryPlayedLineItsHandAndItsAmount) {
    Jeu2 b;
    // A bet of 2 on level 12 stakes 2 × 12 = 24, taken from the starting credit of 200 when the
    // deal begins.
    b.mise(2);
    b.niveau(12);
    b.grille(GrilleLignes);
    b.joue();
    ASSERT_EQ(b->NbCartesTirees, 25);
    b.joue(); // no cell down: nothing drawn, every line paid again
    ASSERT_EQ(b->NbCartesTirees, 50);

    const int attendus[12] = {QuinteFlushRoyale, DeuxPaires, Brelan, Rien, Rien, Rien, Brelan, Rien, Rien,
                              PaireRoisOuAs,     Carre,      Quinte};
    const int codes[12] = {attendus[0], attendus[1], attendus[2], attendus[3],  attendus[4],  attendus[5],
                           attendus[6], attendus[7], attendus[9], attendus[10], attendus[11], Couleur};
    std::int64_t total = 0;
    for (int ligne = 1; ligne <= 12; ++ligne) {
        SCOPED_TRACE(ligne);
        // codes[ligne - 1] is the expected hand of line ligne. The ASSERT first proves it from the
        // line's five cards, so a changed fixture fails here rather than in the window checks.
        const int code = codes[ligne - 1];
        ASSERT_EQ(meilleureMain(b.ligne(ligne)), code); // the fixture holds what it says
        // Each line pays the bet times its table multiplier, and the twelve lines summed give
        // 1122.
        const int gain = 2 * TableGains5[code];
        total += gain;
        EXPECT_EQ(b->CodeMainLigne[ligne - 1], code);
        EXPECT_EQ(b->Mains5[ligne - 1].caption(), nomMain(code, true));
        EXPECT_EQ(b->Gains5[ligne - 1].caption(), QString::number(gain));
    }
    EXPECT_EQ(total, 1122);
    EXPECT_EQ(b->Gains5[12].caption(), QStringLiteral("1122"));
    EXPECT_EQ(b->GainTotal5, 1122);
    EXPECT_EQ(b->Gains.caption(), QStringLiteral("1122"));
    // 1122 has four digits, shown as four images. The first sits at 600, which follows the
    // centring rule checked in Affichage: 960 − 120 × (4 − 1).
    EXPECT_EQ(b.chiffresGains(), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(b->GainImage[0].left(), 600);
    EXPECT_EQ(b->Capital, 200 - 24); // pending, not banked
    EXPECT_EQ(b->Gain, 0);           // game 1's pending win is never touched

    // SSLangue_Click(0) switches the texts to English and re-captions the hand labels already
    // shown. The total's label then reads GAINS.
    b->SSLangue_Click(0);
    for (int ligne = 1; ligne <= 12; ++ligne)
        EXPECT_EQ(b->Mains5[ligne - 1].caption(), nomMain(codes[ligne - 1], false));
    EXPECT_EQ(b->Mains5[12].caption(), QStringLiteral("GAINS"));

    // The same grid at level 3: lines 1 to 3 only.
    Jeu2 c;
    c.niveau(3);
    c.grille(GrilleLignes);
    c.joue();
    c.joue();
    EXPECT_EQ(c->Gains5[12].caption(), QString::number(500 + 2 + 3));
    for (int k = 3; k < 12; ++k) {
        EXPECT_TRUE(c->Mains5[k].caption().isEmpty());
        EXPECT_TRUE(c->Gains5[k].caption().isEmpty());
    }
    EXPECT_TRUE(lignesJusquA(*c, 3));
}

// Each case plays a full deal from a given credit, bet and level. It checks the alert, which offer
// shows, and whether level and bet fall back to 1 when what is left cannot pay the next stake.
TEST(FinDeDonne, CreditChecksAfterEachOutcome) {
    const struct {
        const char* nom;
        std::int32_t capital;
        int niveau, mise;
        const char* grille;
        int alerte;
        bool doubler5, jouez5;
        std::int32_t capitalApres;
        int niveauApres, miseApres;
    } cas[] = {
        {"win covering the stake", 200, 1, 1, GrilleRoi, AlerteGagne, true, false, 199, 1, 1},
        {"win below the stake", 210, 12, 10, GrilleDeuxPaires, AlerteGagneMisesAUn, true, false, 90, 12, 10},
        {"loss covering the stake", 200, 2, 5, GrilleRien, AlerteNouveauTirage, false, true, 190, 2, 5},
        {"loss below the stake", 70, 4, 10, GrilleRien, AlertePlusAssezDeCredit, false, false, 30, 1, 1},
        {"loss at no credit", 12, 12, 1, GrilleRien, AlerteCreditEpuise5, false, false, 0, 12, 1},
    };
    // Worked: "loss below the stake" leaves 70 − 4 × 10 = 30, under the next stake of 40, so level
    // and bet drop to 1. "win below the stake" leaves 210 − 120 = 90, and 90 + 20 is still under
    // 120, yet level 12 and bet 10 are kept while the win is pending.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu2 b;
        b->Capital = c.capital;
        b.mise(c.mise);
        b.niveau(c.niveau);
        b.grille(c.grille);
        b.joue();
        b.joue();
        EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(c.alerte, true));
        EXPECT_EQ(b->Doubler5.visible(), c.doubler5);
        EXPECT_EQ(b->Jouez5.visible(), c.jouez5);
        EXPECT_EQ(b->Capital, c.capitalApres);
        EXPECT_EQ(b->NiveauMise, c.niveauApres);
        EXPECT_EQ(b->Mise, c.miseApres);
        // lignesJusquA checks the played-line markers up to the level left after any fall-back.
        EXPECT_TRUE(lignesJusquA(*b, c.niveauApres));
        EXPECT_FALSE(b->SSConseils5.visible());
        for (const auto& d : b->Deal2)
            EXPECT_EQ(d.pointer(), pointeurs::Interdit);
        // Only when the fall-back changed the level: the level, stake and hand-multiplier labels
        // then show the values for a bet of 1.
        if (c.niveauApres == 1 && c.niveau != 1) {
            EXPECT_EQ(b->UnADouze.caption(), QStringLiteral("1"));
            EXPECT_EQ(b->Mises.caption(), QStringLiteral("1"));
            EXPECT_EQ(b->MainLabel[PaireRoisOuAs].caption(), QStringLiteral("1")); // bare multipliers
            EXPECT_EQ(b->MainLabel[Poker].caption(), QStringLiteral("750"));
        }
    }

    // The win below the stake: PLAY collects it (110), the bet goes back to
    // 1 on all twelve lines, then the stake of 1 leaves the credit.
    Jeu2 b;
    // Credit 210 at 12 × 10 leaves 90, with 20 pending. PLAY banks the 20, reaching 110, finds 110
    // under 120 and resets to level 1, bet 1. It then takes that stake of 1, leaving 109.
    b->Capital = 210;
    b.mise(10);
    b.niveau(12);
    b.grille(GrilleDeuxPaires);
    b.joue();
    b.joue();
    ASSERT_EQ(b->GainTotal5, 20);
    b.joue();
    EXPECT_EQ(b->Capital, 110 - 1);
    EXPECT_EQ(b->NiveauMise, 1);
    EXPECT_EQ(b->Mise, 1);
    EXPECT_TRUE(lignesJusquA(*b, 1));

    // At no credit the game is over: the look of AUTO, and PLAY refused.
    Jeu2 fin;
    // 12 lines × bet 1 spends the whole credit and GrilleRien pays nothing, so the credit reaches
    // 0.
    fin->Capital = 12;
    fin.niveau(12);
    fin.grille(GrilleRien);
    fin.joue();
    fin.joue();
    EXPECT_EQ(fin->AutoPlay.backColor(), 0x00656565u);
    // PLAY at no credit only blinks: the wait grows by one Clignotement and the counter stays at
    // 50, so no new deal began.
    const long avant = fin.pompe.attenteTotale();
    fin.joue();
    EXPECT_EQ(fin.pompe.attenteTotale() - avant, Clignotement);
    EXPECT_EQ(fin->NbCartesTirees, 50);
}

// A paying first draw shows its win but banks nothing, because the second draw evaluates the lines
// again. Swapping cell 1's king for the scripted queen of clubs breaks row 1's pair, so the win
// vanishes.
TEST(FinDeDonne, AFirstDrawThatPaysIsOnlyAPreview) {
    Jeu2 b;
    b.grille(GrilleRoi);
    b.joue();
    EXPECT_EQ(b->Gains5[12].caption(), QStringLiteral("1"));
    EXPECT_EQ(b->Gains.caption(), QStringLiteral("1"));
    EXPECT_EQ(b.chiffresGains(), std::vector<int>{1});
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteSecondTirage, true));
    b.retourne({1}); // the king of hearts goes
    b.hasard.script(cartes("Qc"));
    b.joue();
    EXPECT_EQ(b->Mains5[0].caption(), nomMain(Rien, true));
    EXPECT_EQ(b->Gains5[12].caption(), QStringLiteral("0"));
    EXPECT_TRUE(b->Gains.caption().isEmpty());
    EXPECT_TRUE(b.chiffresGains().empty());
    EXPECT_EQ(b->GainTotal5, 0);
    b.grille(GrilleRien);
    b.joue();
    EXPECT_EQ(b->Capital, 198); // two stakes, nothing banked
}

// CartesSorties is filled from index 1. Slots 1 to 25 hold the first draw in cell order, and 26 to
// 50 hold the second draw's replacements.
TEST(Tirages, CardsOfADeal) {
    Jeu2 b;
    b.joue();
    std::set<int> premieres;
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(b->caseCachee(i));
        EXPECT_EQ(b->Deal2[i].picture(), images::PetiteCarte(b->CartesPosees[i]));
        EXPECT_EQ(b->CartesSorties[i + 1], b->CartesPosees[i]);
        premieres.insert(b->CartesPosees[i]);
    }
    EXPECT_EQ(premieres.size(), 25u);

    // A second draw with no cell down draws nothing and still ends the deal.
    const int tirages = b.hasard.tirages();
    b.joue();
    EXPECT_EQ(b.hasard.tirages(), tirages);
    EXPECT_EQ(b->NbCartesTirees, 50);
    EXPECT_FALSE(b->Mains5[0].caption().isEmpty());

    // Every cell down: 25 new cards, none of the first 25.
    b.joue();
    for (int i = 0; i < 25; ++i)
        b->Deal2_Click(i);
    EXPECT_EQ(b.cachees().size(), 25u);
    std::set<int> avant;
    for (int i = 0; i < 25; ++i)
        avant.insert(b->CartesPosees[i]);
    b.joue();
    // toutes gathers both draws of the deal; 50 distinct cards prove no replacement repeats a card
    // already dealt.
    std::set<int> toutes = avant;
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(avant.count(b->CartesPosees[i]), 0u);
        EXPECT_EQ(b->CartesSorties[26 + i], b->CartesPosees[i]);
        toutes.insert(b->CartesPosees[i]);
    }
    EXPECT_EQ(toutes.size(), 50u);
}

// Each of the 40 deals replaces all 25 cells, so CartesSorties[1..50] must hold 50 distinct cards.
// Over all deals the smallest card seen is 0 and the largest is 51 or 52, depending on the deck
// chosen.
TEST(Tirages, EachDeckDealsOnlyItsOwnCards) {
    // 52 cards: 50 distinct cards and never a joker; 53: the joker 52 only.
    for (int choix : {0, 1}) {
        Jeu2 b;
        b->NJokerSélection_Click(choix);
        std::set<int> vues;
        for (int donne = 0; donne < 40; ++donne) {
            b.joue();
            for (int i = 0; i < 25; ++i)
                b->Deal2_Click(i);
            b.joue();
            std::set<int> dansLaDonne;
            for (int k = 1; k <= 50; ++k) {
                dansLaDonne.insert(b->CartesSorties[k]);
                vues.insert(b->CartesSorties[k]);
            }
            EXPECT_EQ(dansLaDonne.size(), 50u);
            // The credit is put back to 200 after each deal, so every deal starts from the same
            // credit.
            b->Capital = 200;
        }
        EXPECT_EQ(*vues.begin(), 0);
        EXPECT_EQ(*vues.rbegin(), choix == 0 ? 51 : 52);
    }
}

// The script repeats cell 0's card as its second number. The draw for cell 1 must reject it and
// take the next scripted card, which is GrilleRien's own second card, 4h.
TEST(Tirages, ACardAlreadyOutIsDrawnAgain) {
    Jeu2 b;
    auto c = cartes(GrilleRien);
    c.insert(c.begin() + 1, c[0]); // cell 1 first draws cell 0's card again
    b.hasard.script(c);
    b.joue();
    EXPECT_EQ(b->CartesPosees[1], cartes("4h")[0]);
    // Only cell 3 is down, so the second draw places exactly one card, after skipping the scripted
    // ones already out.
    b->Deal2_Click(3);
    b.hasard.script({cartes("2d")[0], cartes("Jh")[0], cartes("As")[0]}); // out already, then new
    b.joue();
    EXPECT_EQ(b->CartesPosees[3], cartes("As")[0]);
}

// At slow speed each cell flip shrinks the cell's width and grows it back. The hook samples the
// smallest width seen at every pump.
TEST(Tirages, SlowDisplayTurnsEachCellAndRestoresItsExactSize) {
    Jeu2 b;
    b->SSVitesse_Click(0);
    double plusPetite = LargeurCase;
    b.pompe.aChaquePompe([&] {
        for (const auto& d : b->Deal2)
            plusPetite = std::min(plusPetite, d.width());
    });
    b.joue();
    EXPECT_LT(plusPetite, LargeurCase * 0.2);
    // A flip is Etapes steps down and Etapes steps up, each waiting DureeEtapeCase. The first draw
    // turns each of the 25 cells once.
    const int etapes = 2 * retournement::Etapes;
    EXPECT_EQ(b.pompe.attenteTotale(), 25 * etapes * retournement::DureeEtapeCase);
    for (const auto& d : b->Deal2) {
        EXPECT_EQ(d.width(), LargeurCase);
        EXPECT_EQ(d.height(), HauteurCase);
    }
    // This second draw ends the deal, so the next PLAY starts a new one.
    b.joue();

    // A new deal turns the 25 cells face down, then up: a few seconds in all.
    const long avant = b.pompe.attenteTotale();
    b.joue();
    EXPECT_EQ(b.pompe.attenteTotale() - avant, 50 * etapes * retournement::DureeEtapeCase);

    // At the default speed no flip waits at all, across a first draw, a second draw and a new
    // deal.
    Jeu2 vite;
    vite.joue();
    vite.joue();
    vite.joue();
    EXPECT_EQ(vite.pompe.attenteTotale(), 0);
}

// Each case forces a state by hand: the draw counter, the hovered cell's face, the offers, the
// card choice and automatic play. It then checks the hint, where message 0 means an empty hint.
TEST(Cases, HoversByState) {
    const struct {
        const char* nom;
        int compteur;
        bool cachee, jouez5, doubler5, choix, auto_;
        int cellule, message;
    } cas[] = {
        {"before a deal", 0, true, true, false, false, false, 7, 1},
        {"win offered", 50, false, false, true, false, false, 7, 5},
        {"deal over", 50, false, false, false, false, false, 7, 24},
        {"between draws, face down", 25, true, false, false, false, false, 7, 2},
        {"between draws, face up", 25, false, false, false, false, false, 7, 3},
        {"choice, a cell", 50, true, false, false, true, false, 7, 4},
        {"choice, the dealer's card", 50, false, false, false, true, false, 0, 99},
        {"automatic play", 25, true, false, false, false, true, 7, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu2 b;
        // NbCartesTirees is 0 before a deal, 25 between the draws and 50 once the deal is over.
        b->NbCartesTirees = static_cast<std::uint8_t>(c.compteur);
        b->Deal2[c.cellule].setPicture(c.cachee ? images::DosCarte : images::PetiteCarte(4));
        b->Jouez5.setVisible(c.jouez5);
        b->Doubler5.setVisible(c.doubler5);
        b->DoubleEnCours = c.choix;
        if (c.auto_) b->AutoPlay.setBevel(0);
        b->Deal2_MouseMove(c.cellule);
        EXPECT_EQ(b->SSMessages.caption(), c.message ? b->Messages[c.message] : QString());
        // During automatic play only the shown hint is checked, not NumMessage.
        if (!c.auto_) {
            EXPECT_EQ(b->NumMessage, c.message);
        }
    }
    // Before a deal, hovering a cell gives hint 1, checked here in English.
    Jeu2 b; // in English too
    b->SSLangue_Click(0);
    b->Deal2_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Click on PLAY or press 'Space' key"));
}

// Cells flip only between the two draws. Before a deal and after the second draw, a click only
// blinks and leaves the face as it was.
TEST(Cases, ClicksFlipBetweenTheDrawsAndBlinkOtherwise) {
    Jeu2 b;
    const long avant = b.pompe.attenteTotale();
    b->Deal2_Click(4); // before a deal
    EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
    b.joue();
    // The card under cell 4 is kept so that turning it back up can be checked against the same
    // card.
    const int carte = b->CartesPosees[4];
    b->Deal2_Click(4);
    EXPECT_TRUE(b->caseCachee(4));
    b->Deal2_Click(4);
    EXPECT_EQ(b->Deal2[4].picture(), images::PetiteCarte(carte));
    b->SSVitesse_Click(0); // slow: the flip ends at the cell's size
    b->Deal2_Click(4);
    EXPECT_TRUE(b->caseCachee(4));
    EXPECT_EQ(b->Deal2[4].width(), LargeurCase);
    b->Deal2_Click(4);
    b.joue();
    const long fin = b.pompe.attenteTotale();
    b->Deal2_Click(4); // the deal is over
    EXPECT_EQ(b.pompe.attenteTotale() - fin, Clignotement);
    EXPECT_FALSE(b->caseCachee(4));
}

// The cells advised for a grid: its first draw, then the advice.
std::set<int> conseil(Jeu2& b, const char* grille, int niveau) {
    b.niveau(niveau);
    b.grille(grille);
    b.joue();
    b->Conseils5_Click();
    std::set<int> gardees;
    // The cells left face up are the ones the advice keeps.
    for (int i = 0; i < 25; ++i)
        if (!b->caseCachee(i)) gardees.insert(i);
    return gardees;
}

TEST(Conseils, KeepsWhatThePlayedLinesKeep) {
    {
        Jeu2 b; // level 1, a pair of fives on row 1: the 23 other cells go down
        EXPECT_EQ(
            conseil(b, "5c 5d 8h Jc 2s  6h 3h Ks 4d 9s  Th 9c 8d 3c 4s  7h Ts Ad 4c 6s  9h Jd 2c Kd 7s", 1),
            (std::set<int>{0, 1}));
    }
    {
        Jeu2 b; // nothing held anywhere: all 25 down
        EXPECT_TRUE(conseil(b, GrilleRien, 12).empty());
    }
    {
        Jeu2 b; // a pair on diagonal 12, found back through its own cell order
        EXPECT_EQ(conseil(b, GrillePaireDiagonale, 12), (std::set<int>{8, 16}));
    }
    {
        // A straight on row 1 keeps its five cells; at level 6 the pair of
        // eights of row 3 and the nines of column 1 are kept too.
        Jeu2 b;
        // The grid is read row by row, five cells each. So row 3's eights are cells 11 and 12, and
        // column 1's nines are cells 0 and 20.
        EXPECT_EQ(
            conseil(b, "9c Td Jh Qh Kd  6h 3h Ks 5d 4s  2h 8c 8d 3c 4d  7h 2s Ad 4c 6s  9h Jd 2c Kc 7s", 6),
            (std::set<int>{0, 1, 2, 3, 4, 11, 12, 20}));
    }
}

TEST(Conseils, HoldsOfEachHandWhateverTheHoldChoiceButtonsShow) {
    // Row 1 holds the hand; the other cells are filled from the rest of the
    // deck and lie on no played line (level 1).
    const struct {
        const char* main;
        const char* gardees;
    } cas[] = {
        {"Kc 7d Kh 2s 9c", "Kc Kh"},
        {"Ac Kd 5h 8s Jk", "Ac Jk"},
        {"5d 5c 8d Jd 2d", "5d 5c"}, // game 1 would hold the four diamonds
        {"Ah 5h 9h Jh 2c", ""},      // and the four hearts here
        {"4c 5d 6h 7s Kc", ""},      // and four to a straight
        {"Ac 2d 3h 9s Kc", ""},      // and the ace and the king
        {"9c Jd 2h Jk Jk", "Jk Jk"},
        {"Kc Kd Ah As 3c", "Kc Kd Ah As"},
        {"9c Td Jh Qh Kh", "9c Td Jh Qh Kh"},
    };
    // Each hand is tried with the hold-choice buttons in both states, set through their bevels.
    // The kept cards must be the same either way.
    for (bool paresse : {false, true})
        for (const auto& c : cas) {
            SCOPED_TRACE(testing::Message() << c.main << (paresse ? " automatic" : " manual"));
            const auto main = cartes(c.main);
            std::vector<int> grille(main.begin(), main.end());
            // The grid starts with the hand and is filled with the lowest card numbers not in it,
            // so its 25 cards are always distinct.
            for (int carte = 0; grille.size() < 25; ++carte)
                if (std::find(grille.begin(), grille.end(), carte) == grille.end()) grille.push_back(carte);
            Jeu2 b;
            b->ParesseOui.setBevel(paresse ? 0 : 3);
            b->ParesseNon.setBevel(paresse ? 3 : 0);
            b.hasard.script(grille);
            b.joue();
            b->Conseils5_Click();
            std::set<int> gardees;
            for (int i = 0; i < 25; ++i)
                if (!b->caseCachee(i)) gardees.insert(b->CartesPosees[i]);
            const auto attendu = cartes(c.gardees);
            EXPECT_EQ(gardees, std::set<int>(attendu.begin(), attendu.end()));
        }
}

TEST(Conseils, TwiceCancelAndHandTurnedCells) {
    Jeu2 b;
    // At level 1 on GrilleRoi the advice keeps row 1's pair of kings and turns the other 23 cells
    // down.
    conseil(b, GrilleRoi, 1);
    const auto apres = b.cachees();
    EXPECT_EQ(apres.size(), 23u);
    // A second advice click with nothing left to turn must not pump at all.
    const int pompes = b.pompe.pompes();
    b->Conseils5_Click(); // nothing more to turn
    EXPECT_EQ(b.cachees(), apres);
    EXPECT_EQ(b.pompe.pompes(), pompes);

    b->Deal2_Click(1); // an advised cell turned down by hand stays down
    b->Conseils5_Click();
    EXPECT_TRUE(b->caseCachee(1));

    b->AnnuleConseils5_Click(); // everything comes back, the hand-turned cell too
    EXPECT_TRUE(b.cachees().empty());
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(b->Deal2[i].picture(), images::PetiteCarte(b->CartesPosees[i]));
    // Cancelling draws nothing and takes no stake: the counter stays at 25 and the credit at 199.
    EXPECT_EQ(b->NbCartesTirees, 25);
    EXPECT_EQ(b->Capital, 199);

    // During automatic play neither does anything, and both hint message 50.
    b->Deal2_Click(0);
    // AutoPlay bevel 0 is how these tests put automatic play in force; bevel 3 below ends it.
    b->AutoPlay.setBevel(0);
    b->Conseils5_Click();
    b->AnnuleConseils5_Click();
    EXPECT_EQ(b.cachees(), std::set<int>{0});
    b->Conseils5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[50]);
    b->AnnuleConseils5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[50]);
    b->AutoPlay.setBevel(3);
    b->Conseils5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[25]);
    b->AnnuleConseils5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[26]);
}

TEST(Niveau, ButtonsStepAndWrapWithTheirLines) {
    const struct {
        int niveau, mise;
        std::int32_t capital;
        bool plus;
        int attendu;
    } cas[] = {
        {1, 40, 479, false, 1},  {1, 40, 480, false, 12}, {12, 40, 40, true, 1},
        {12, 1, 200, false, 11}, {4, 10, 45, true, 4},    {4, 10, 45, false, 3},
    };
    // Worked: minus wraps 1 → 12, which at bet 40 needs 480, so a credit of 479 refuses it and 480
    // allows it. Plus from 4 → 5 at bet 10 needs 50 > 45 and is refused, while 4 → 3 needs only
    // 30.
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.niveau << " " << c.mise << " " << c.capital << " " << c.plus);
        Jeu2 b;
        // The credit is raised first so that setting the case's bet and level is never refused;
        // the case's credit is applied afterwards.
        b->Capital = 480;
        b.mise(c.mise);
        b.niveau(c.niveau);
        b->Capital = c.capital;
        const int pompes = b.pompe.pompes();
        c.plus ? b->Plus5_Click() : b->Moins5_Click();
        EXPECT_EQ(b.pompe.pompes(), pompes); // a step refused for the credit is silent
        EXPECT_EQ(b->NiveauMise, c.attendu);
        EXPECT_TRUE(lignesJusquA(*b, c.attendu));
        EXPECT_EQ(b->UnADouze.caption(), QString::number(c.attendu));
        EXPECT_EQ(b->Mises.caption(), QString::number(c.attendu * c.mise));
    }
}

TEST(Niveau, RefusedAtTheWrongMomentAndOutOfGameTwo) {
    const std::vector<std::pair<const char*, std::function<void(Jeu2&)>>> refus = {
        {"between the draws", [](Jeu2& b) { b.joue(); }},
        {"a card choice awaited", [](Jeu2& b) { b->DoubleEnCours = true; }},
        {"the offer of game 2", [](Jeu2& b) { b->Doubler5.setVisible(true); }},
        {"the offer of game 1", [](Jeu2& b) { b->Doubler.setVisible(true); }},
        {"no credit", [](Jeu2& b) { b->Capital = 0; }},
    };
    for (const auto& [nom, prepare] : refus) {
        SCOPED_TRACE(nom);
        Jeu2 b;
        prepare(b);
        // Each refused state blinks once per button press, hence two Clignotement waits, and the
        // level stays 1.
        const long avant = b.pompe.attenteTotale();
        b->Plus5_Click();
        b->Moins5_Click();
        EXPECT_EQ(b.pompe.attenteTotale() - avant, 2 * Clignotement);
        EXPECT_EQ(b->NiveauMise, 1);
    }
    Banc jeu1; // in game 1 the level row lies under the deal panel
    jeu1->Moins5_Click();
    jeu1->Plus5_Click();
    EXPECT_EQ(jeu1->NiveauMise, 1);
    // In game 1 neither button blinks or changes the level.
    EXPECT_EQ(jeu1.pompe.attenteTotale(), 0);
}

TEST(Niveau, DigitsHoversAndPointers) {
    Jeu2 b;
    b.niveau(9);
    // A one-digit level shows a single image at 960. Two digits move to 840 and 1080, 240 apart.
    EXPECT_EQ(b->UnàDouzeImage[0].left(), 960);
    EXPECT_FALSE(b->UnàDouzeImage[1].visible());
    b->Plus5_Click();
    EXPECT_EQ(b->UnàDouzeImage[0].left(), 840);
    EXPECT_EQ(b->UnàDouzeImage[1].left(), 1080);
    EXPECT_TRUE(b->UnàDouzeImage[1].visible());
    EXPECT_EQ(b->UnàDouzeImage[0].picture(), images::Chiffre(21));
    EXPECT_EQ(b->UnàDouzeImage[1].picture(), images::Chiffre(20));
    b->Moins5_Click();
    EXPECT_EQ(b->UnàDouzeImage[0].left(), 960);
    EXPECT_FALSE(b->UnàDouzeImage[1].visible());

    b.niveau(5);
    b->UnADouze_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Niveau de mise : 5"));
    // Indicator index k names level k + 1. It is "selected" when k + 1 is at most the current
    // level, 5.
    b->UnADouzeTémoin_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8("Niveau de mise N° 3\r Sélectionné"));
    b->UnADouzeTémoin_MouseMove(6);
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8("Niveau de mise N° 7\r Non sélectionné"));
    b->SSLangue_Click(0);
    b->UnADouzeTémoin_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Bet level NO 3\r Selected"));
    b->UnADouzeTémoin_MouseMove(6);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Bet level NO 7\r No selected"));

    // Pointers follow what a click could do, only at the wrapping ends.
    Jeu2 p;
    // Minus at level 1 wraps to 12, so the pointer forbids it while 12 × 1 exceeds the credit.
    p->Capital = 11;
    p->Moins5_MouseMove();
    EXPECT_EQ(p->Moins5.pointer(), pointeurs::Interdit); // 12 x 1 > 11
    EXPECT_EQ(p->SSMessages.caption(), p->Messages[21]);
    p->Capital = 12;
    p->Moins5_MouseMove();
    EXPECT_EQ(p->Moins5.pointer(), pointeurs::FlecheHaut);
    p->Capital = 1;
    p->Plus5_MouseMove();
    EXPECT_EQ(p->Plus5.pointer(), pointeurs::Interdit); // 2 x 1 > 1
    EXPECT_EQ(p->SSMessages.caption(), p->Messages[22]);
    p->Capital = 2;
    p->Plus5_MouseMove();
    EXPECT_EQ(p->Plus5.pointer(), pointeurs::FlecheHaut);
    p->AutoPlay.setBevel(0); // the hint stays during automatic play
    p->Plus5_MouseMove();
    EXPECT_EQ(p->SSMessages.caption(), p->Messages[22]);
}

TEST(Affichage, LabelHoversAndTheWinningsDigits) {
    Jeu2 b;
    b.mise(10);
    b.niveau(3);
    b.grille(GrilleDeuxPaires);
    b.joue();
    b.joue();
    b->SSLangue_Click(0);
    // A line label's hint is the level text with the line number, then the caption after \r. The
    // total label, index 12, uses Messages[128] instead.
    b->Gains5_MouseMove(0);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Winnings of the bet level NO 1\r20"));
    b->Mains5_MouseMove(0);
    EXPECT_EQ(b->SSMessages.caption(),
              b->Messages[129] + QStringLiteral(" 1\r") + nomMain(DeuxPaires, false));
    b->Gains5_MouseMove(12);
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[128] + QStringLiteral("\r20"));
    b->Mains5_MouseMove(12); // the GAINS label shows the total's caption
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[128] + QStringLiteral("\r20"));
    b->Gains5_MouseMove(7); // a line not played: no caption
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[130] + QStringLiteral(" 8"));

    b.joue(); // a new deal empties every label
    b->Gains5[12].setCaption({});
    b->Gains5_MouseMove(12);
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[128]);

    // n digits are 240 apart and start at 960 − 120 × (n − 1). For example, 480 has three digits,
    // placed from 720 to 1200.
    const struct {
        std::int32_t total;
        std::vector<double> gauches;
    } rangees[] = {
        {7, {960}}, {480, {720, 960, 1200}}, {12345678, {120, 360, 600, 840, 1080, 1320, 1560, 1800}}};
    for (const auto& r : rangees) {
        b->GainTotal5 = r.total;
        b->Gains.setCaption(QString::number(r.total));
        b->AfficheGain5();
        std::vector<double> gauches;
        for (const auto& g : b->GainImage)
            if (g.visible()) gauches.push_back(g.left());
        EXPECT_EQ(gauches, r.gauches) << r.total;
    }
}

} // namespace

namespace {

// Every command that changes the game, as impatient clicks and keys.
void toutesLesCommandes(Jeu2& b) {
    b->Jouer_Click();
    b->Tirage_KeyUp(32);
    b->Plus_Click();
    b->Moins_Click();
    b->Plus5_Click();
    b->Moins5_Click();
    b->Deal2_Click(7);
    b->Conseils5_Click();
    b->AnnuleConseils5_Click();
    b->NJokerSélection_Click(0);
    b->SSRecommence_Click();
}

// Slow speed makes every draw, flip, advice and cancel pump. At the given pump every command is
// fired, and afterwards the deal must be exactly where the action alone would leave it.
TEST(Occupation, CommandsDuringDrawsFlipsAndTheAdviceDoNothing) {
    const struct {
        const char* nom;
        std::function<void(Jeu2&)> avant; // brings the deal where the action starts
        std::function<void(Jeu2&)> action;
        int pompe; // the pump of the action the commands come in
        int compteur;
    } cas[] = {
        {"first draw", [](Jeu2&) {}, [](Jeu2& b) { b.joue(); }, 700, 25},
        {"second draw",
         [](Jeu2& b) {
             b.joue();
             b.retourne({0, 7, 24});
         },
         [](Jeu2& b) { b.joue(); }, 100, 50},
        {"a flip", [](Jeu2& b) { b.joue(); }, [](Jeu2& b) { b->Deal2_Click(12); }, 30, 25},
        {"the advice", [](Jeu2& b) { b.joue(); }, [](Jeu2& b) { b->Conseils5_Click(); }, 3, 25},
        {"the cancel",
         [](Jeu2& b) {
             b.joue();
             b->Conseils5_Click();
         },
         [](Jeu2& b) { b->AnnuleConseils5_Click(); }, 3, 25},
        {"a new deal turning the grid down",
         [](Jeu2& b) {
             b.joue();
             b.joue();
         },
         [](Jeu2& b) { b.joue(); }, 200, 25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu2 b;
        b.mise(3);
        b.niveau(2);
        b->SSVitesse_Click(0); // slow: draws and flips pump all the time
        c.avant(b);
        const std::int32_t capital = b->Capital;
        const int compteur = b->NbCartesTirees;
        const std::int32_t gagne = compteur == 50 ? b->GainTotal5 : 0; // the next deal collects it
        bool injecte = false;
        b.pompe.auPompage(c.pompe, [&] {
            // The commands must arrive while the window is still busy, so occupe() has to be true
            // at that pump.
            ASSERT_TRUE(b->occupe());
            toutesLesCommandes(b);
            injecte = true;
        });
        c.action(b);
        ASSERT_TRUE(injecte);
        EXPECT_EQ(b->NbCartesTirees, c.compteur);
        // The stake of a deal that starts here is the one of its start.
        const int mise = compteur == 25 ? 0 : 2 * 3;
        EXPECT_EQ(b->Capital, capital + gagne - mise);
        EXPECT_EQ(b->Mise, 3);
        EXPECT_EQ(b->NiveauMise, 2);
        EXPECT_EQ(b->NbJokers, 2);
        for (int ligne = 1; ligne <= 2; ++ligne)
            EXPECT_EQ(b->Gains5[ligne - 1].caption(),
                      QString::number(3 * TableGains5[b->CodeMainLigne[ligne - 1]]));
        // Every cell must end at full width, showing either its back or its own card, so no flip
        // was left halfway.
        for (int i = 0; i < 25; ++i) {
            const int image = b->Deal2[i].picture();
            EXPECT_TRUE(image == images::DosCarte || image == images::PetiteCarte(b->CartesPosees[i])) << i;
            EXPECT_EQ(b->Deal2[i].width(), LargeurCase);
        }
        // Nothing was drawn twice.
        std::set<int> sorties;
        // Negative entries are skipped; every other card drawn in the deal must appear only once.
        for (int k = 1; k <= b->NbCartesTirees; ++k)
            if (b->CartesSorties[k] >= 0) {
                EXPECT_TRUE(sorties.insert(b->CartesSorties[k]).second);
            }
    }
}

// Starting a new game turns each face-up cell down, one pump per cell. A PLAY fired during that
// loop must not deal.
TEST(NouvellePartie, TurnsEveryFaceUpCellAndNothingInsideItsLoop) {
    Jeu2 b;
    b.joue();
    b->Deal2_Click(0); // cell 0 down: the others must turn all the same
    const int pompes = b.pompe.pompes();
    b.pompe.auPompage(5, [&] { b.joue(); }); // PLAY in the middle of the loop
    b->SSRecommence_Click();
    EXPECT_EQ(b.pompe.pompes() - pompes, 24); // one pump for each cell it turned
    EXPECT_EQ(b.cachees().size(), 25u);
    EXPECT_EQ(b->NbCartesTirees, 0);
    // The credit is back at 200: the new game does not keep the first deal's stake taken.
    EXPECT_EQ(b->Capital, 200);
    EXPECT_TRUE(b->Jouez5.visible());
    EXPECT_FALSE(b->SSConseils5.visible());
    b->SSRecommence_Click(); // right after another: nothing to turn
    EXPECT_EQ(b.pompe.pompes() - pompes, 24);
}

} // namespace
