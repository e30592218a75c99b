// Double-or-quit of game 2, with scripted dealer and player cards.
#include "assets/Images.h"
#include "tests/grid/Jeu2.h"
#include "window/Argent.h"
#include "window/Textes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korvand;
using namespace korvand::test;

namespace {

// A deal of GrilleRoi: row 1 holds a pair of kings, the only paying line.
void gagne(Jeu2& b) {
    b.grille(GrilleRoi);
    b.joue();
    b.joue();
    ASSERT_TRUE(b->Doubler5.visible());
}

// DOUBLE with the dealer's card of rank `donneur` (clubs), then the pick of
// cell `cellule` bringing the player's card (rang, couleur).
void double_(Jeu2& b, int donneur, int cellule, int rang, int couleur) {
    b.hasard.script({donneur, 0});
    b->Double5X5_Click();
    b.hasard.script({rang, couleur});
    b->Deal2_Click(cellule);
}

TEST(Double5, DealerOnCellZeroTheOthersDownOnePumpEach) {
    Jeu2 b;
    gagne(b);
    const int pompes = b.pompe.pompes();
    b.hasard.script({5, 2}); // the seven of hearts
    b->Double5X5_Click();
    EXPECT_EQ(b.pompe.pompes() - pompes, 24);
    EXPECT_TRUE(b->DoubleEnCours);
    EXPECT_EQ(b->Deal2[0].picture(), images::PetiteCarte(31));
    EXPECT_EQ(b->CartesPosees[0], 31);
    for (int i = 1; i < 25; ++i) {
        EXPECT_TRUE(b->caseCachee(i));
        EXPECT_EQ(b->Deal2[i].pointer(), pointeurs::Cartes);
    }
    EXPECT_FALSE(b->Doubler5.visible());
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteChoisisCarte, true));
    EXPECT_EQ(b->AutoPlay.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->Jouer.pointer(), pointeurs::Interdit);

    // The dealer's card blinks; the keypad picks nothing in game 2.
    const long avant = b.pompe.attenteTotale();
    b->Deal2_Click(0);
    EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
    b->Form_KeyDown(98);
    EXPECT_TRUE(b->DoubleEnCours);

    b.hasard.script({12, 3}); // the ace of spades, on cell 7
    b->Deal2_Click(7);
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_EQ(b->Deal2[7].picture(), images::PetiteCarte(51));
    EXPECT_EQ(b->CartesPosees[7], 51);
    for (const auto& d : b->Deal2)
        EXPECT_EQ(d.pointer(), pointeurs::Interdit);

    // A later DOUBLE turns only the previous player's card.
    const int encore = b.pompe.pompes();
    b.hasard.script({3, 1});
    b->Double5X5_Click();
    EXPECT_EQ(b.pompe.pompes() - encore, 1);
    EXPECT_TRUE(b->caseCachee(7));
    EXPECT_EQ(b->Deal2[0].picture(), images::PetiteCarte(16));
}

TEST(Double5, Outcomes) {
    const struct {
        const char* nom;
        std::int32_t capital;
        int niveau, mise;
        int donneur, rang; // ranks: 0 the two .. 12 the ace
        std::int32_t gain;
        int alerte;
        bool doubler5;
        std::int32_t capitalApres;
        int niveauApres;
    } cas[] = {
        {"higher", 200, 1, 1, 5, 9, 2, AlerteDoubleGagne, true, 199, 1},
        {"equal", 200, 1, 1, 5, 5, 1, AlerteDoubleEgal, true, 199, 1},
        {"lower, the credit covers the stake", 200, 4, 5, 5, 2, 0, AlerteDoublePerdu, false, 180, 4},
        {"lower, below the stake", 30, 4, 5, 5, 2, 0, AlerteDoublePerduMisesAUn, false, 10, 1},
        {"lower, no credit", 20, 4, 5, 5, 2, 0, AlerteDoublePerduCreditEpuise, false, 0, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu2 b;
        b->Capital = c.capital;
        b.mise(c.mise);
        b.niveau(c.niveau);
        gagne(b);
        const QString total = b->Gains5[12].caption();
        double_(b, c.donneur, 9, c.rang, 2);
        const QString joueur = b->NomsCartes[26 + c.rang];
        const QString donneur = b->NomsCartes[c.donneur];
        EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(c.alerte, true, joueur, donneur));
        EXPECT_EQ(b->GainTotal5, c.gain * (c.gain ? c.mise : 0));
        EXPECT_EQ(b->Doubler5.visible(), c.doubler5);
        EXPECT_FALSE(b->Jouez5.visible()); // until the next deal
        EXPECT_EQ(b->Capital, c.capitalApres);
        EXPECT_EQ(b->NiveauMise, c.niveauApres);
        EXPECT_TRUE(lignesJusquA(*b, c.niveauApres));
        if (c.gain) {
            // The winnings show the doubled win; the grid's total the deal's.
            EXPECT_EQ(b->Gains.caption(), QString::number(b->GainTotal5));
            EXPECT_EQ(b.chiffresGains(), std::vector<int>{int(b->GainTotal5)});
            EXPECT_EQ(b->Gains5[12].caption(), total);
            EXPECT_EQ(b->Mains5[0].caption(), nomMain(PaireRoisOuAs, true));
        } else {
            EXPECT_TRUE(b->Gains.caption().isEmpty());
            EXPECT_TRUE(b.chiffresGains().empty());
            EXPECT_TRUE(b->Gains5[12].caption().isEmpty());
            for (int k = 0; k < 12; ++k) {
                EXPECT_TRUE(b->Mains5[k].caption().isEmpty());
                EXPECT_TRUE(b->Gains5[k].caption().isEmpty());
            }
        }
        if (c.alerte == AlerteDoublePerduMisesAUn) {
            EXPECT_EQ(b->Mise, 1);
            EXPECT_EQ(b->UnADouze.caption(), QStringLiteral("1"));
            EXPECT_EQ(b->MainLabel[Poker].caption(), QStringLiteral("750")); // bare multipliers
        }
        // At no credit the game is over: AUTO, STOP and PLAY say so.
        const bool fini = c.alerte == AlerteDoublePerduCreditEpuise;
        EXPECT_EQ(b->AutoPlay.backColor() == 0x00656565u, fini);
        if (fini) {
            const long avant = b.pompe.attenteTotale();
            b.joue();
            EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
        }
    }
}

TEST(Double5, QuitteCollectsWhatTheDoublesMade) {
    Jeu2 b;
    gagne(b);
    double_(b, 5, 3, 9, 0);
    double_(b, 5, 11, 12, 1);
    ASSERT_EQ(b->GainTotal5, 4);
    b->Quitte5X5_Click();
    EXPECT_EQ(b->Capital, 199 + 4);
    EXPECT_EQ(b->GainTotal5, 0);
    EXPECT_EQ(b->NbCartesTirees, 0);
    EXPECT_FALSE(b->Doubler5.visible());
    EXPECT_TRUE(b->Jouez5.visible());
    EXPECT_EQ(b.cachees().size(), 25u);
    EXPECT_TRUE(b->Gains.caption().isEmpty());
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteNouveauTirage, true));
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/3162510")); // the panel is left alone
}

TEST(Double5, QuitteAnnouncesTheBetBackToOneBeforeSettingIt) {
    Jeu2 b;
    b->Capital = 30;
    b.mise(5);
    b.niveau(4);
    gagne(b); // a stake of 20, a win of 5: 10 + 5 no longer covers 20
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteGagneMisesAUn, true));
    b->Quitte5X5_Click();
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlertePlusAssezDeCredit, true));
    EXPECT_EQ(b->Capital, 15);
    EXPECT_EQ(b->NiveauMise, 1);
    EXPECT_EQ(b->Mise, 1);
    EXPECT_TRUE(lignesJusquA(*b, 1));
}

TEST(Double5, RefusedWhenTheWinWouldPassTheDisplays) {
    const struct {
        std::int32_t capital, gain;
        bool refuse;
    } cas[] = {
        {0, 50'000'000, true},          // the win alone would pass eight digits
        {50'000'000, 25'000'000, true}, // the credit with it would
        {1, 49'999'999, false},         // exactly at the limit
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.gain);
        Jeu2 b;
        gagne(b);
        b->Capital = c.capital;
        b->GainTotal5 = c.gain;
        b->Gains.setCaption(QString::number(c.gain));
        const long avant = b.pompe.attenteTotale();
        b->Double5X5_Click();
        EXPECT_EQ(b.pompe.attenteTotale() - avant, c.refuse ? Clignotement : 0);
        EXPECT_EQ(b->DoubleEnCours, !c.refuse);
        EXPECT_EQ(b->Doubler5.visible(), c.refuse);
        EXPECT_EQ(b->GainTotal5, c.gain);
    }
}

TEST(Double5, HintsAndAutomaticPlay) {
    Jeu2 b;
    gagne(b);
    b->Double5X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[8]);
    b->Quitte5X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[7]);
    b->AutoPlay.setBevel(0); // while automatic play runs neither does anything
    b->Double5X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[50]);
    b->Quitte5X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[50]);
    b->Double5X5_Click();
    b->Quitte5X5_Click();
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_TRUE(b->Doubler5.visible());
    EXPECT_EQ(b->Capital, 199);
}

// Every command that could take the win, deal or pick, as impatient clicks.
void impatience(Jeu2& b) {
    ASSERT_TRUE(b->occupe());
    b->Jouer_Click();
    b->Quitte5X5_Click();
    b->Double5X5_Click();
    b->Deal2_Click(5);
    b->JeuSimple_Click();
}

TEST(Double5, NothingGetsInWhileTheDoubleOrQuitteRuns) {
    const struct {
        const char* nom;
        bool lente;
        std::function<void(Jeu2&)> action;
        int pompe;
        bool attendu; // the pick is awaited afterwards
    } cas[] = {
        {"DOUBLE turning the cells", false,
         [](Jeu2& b) {
             b.hasard.script({5, 0});
             b->Double5X5_Click();
         },
         5, true},
        {"the picked card turning", true,
         [](Jeu2& b) {
             b.hasard.script({5, 0});
             b->Double5X5_Click();
             b.hasard.script({9, 2});
             b->Deal2_Click(9);
         },
         24 + 30, false},
        {"QUITTE turning the cells", false, [](Jeu2& b) { b->Quitte5X5_Click(); }, 3, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu2 b;
        gagne(b);
        if (c.lente) b->SSVitesse_Click(0);
        bool injecte = false;
        b.pompe.auPompage(c.pompe, [&] {
            impatience(b);
            injecte = true;
        });
        c.action(b);
        ASSERT_TRUE(injecte);
        EXPECT_EQ(b->DoubleEnCours, c.attendu);
        EXPECT_TRUE(b->jeu2Affiche());
        EXPECT_FALSE(b->jeu1Affiche());
        if (c.attendu) {
            // DOUBLE ends as it began: every cell but the dealer's down.
            EXPECT_EQ(b.cachees().size(), 24u);
            EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteChoisisCarte, true));
            EXPECT_EQ(b->Capital, 199);
        } else if (b->NbCartesTirees == 50) {
            // The pick applied to the win as it was: doubled, still pending.
            EXPECT_EQ(b->GainTotal5, 2);
            EXPECT_EQ(b->Capital, 199);
        } else {
            // QUITTE collected once and dealt nothing.
            EXPECT_EQ(b->NbCartesTirees, 0);
            EXPECT_EQ(b->Capital, 200);
            EXPECT_EQ(b.cachees().size(), 25u);
        }
    }
}

TEST(Double5, ANewGameLeavesNothingPending) {
    for (bool pioche : {false, true}) {
        SCOPED_TRACE(pioche ? "during the pick" : "with the offer shown");
        Jeu2 b;
        gagne(b);
        if (pioche) b->Double5X5_Click();
        b->SSRecommence_Click();
        EXPECT_EQ(b->Capital, 200);
        EXPECT_EQ(b->GainTotal5, 0);
        EXPECT_FALSE(b->DoubleEnCours);
        EXPECT_FALSE(b->Doubler5.visible());
        EXPECT_TRUE(b->Gains.caption().isEmpty());
        // The choice of game 1 has nothing to erase, and its first deal
        // takes the unit bet and banks nothing.
        b->JeuSimple_Click();
        ASSERT_TRUE(b->jeu1Affiche());
        b.joue();
        EXPECT_EQ(b->Capital, 199);
    }
}

} // namespace
