// Double-or-quit of game 1 and automatic play, through the window's
// operations with scripted cards.
#include "assets/Images.h"
#include "classic/TablesGains.h"
#include "tests/support/Banc.h"
#include "window/Textes.h"

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;

namespace {

constexpr long Clignotement = 7 * 190;

// Plays a deal that ends on a pair of kings (a win of one unit bet) and
// leaves the double-or-quit offer shown.
void gagne(Banc& b) {
    b.donne({11, 24, 3, 30, 45}); // Kc Kd 5c 6h 8s: the kings are held
    b->Jouer_Click();
    b.donne({0, 14, 29});
    b->Jouer_Click();
    ASSERT_EQ(b->CodeMain, PaireRoisOuAs);
    ASSERT_TRUE(b->Doubler.visible());
}

// DOUBLE with the dealer's card of rank `donneur` (clubs), then the pick of
// position `position` bringing the player's card (rang, couleur).
void double_(Banc& b, int donneur, int position, int rang, int couleur) {
    b.hasard.script({donneur, 0});
    b->Double1X5_Click();
    b.hasard.script({rang, couleur});
    b->Deal_Click(position);
}

TEST(Double, DealerCardFaceUpAndFourBacks) {
    Banc b;
    gagne(b);
    b.hasard.script({5, 2}); // the seven of hearts
    b->Double1X5_Click();
    EXPECT_TRUE(b->DoubleEnCours);
    EXPECT_EQ(b->Deal[0].picture(), images::Carte(31));
    EXPECT_EQ(b->CartesPosees[0], 31);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(b->faceCachee(i));
        EXPECT_EQ(b->Deal[i].pointer(), pointeurs::Cartes);
    }
    EXPECT_FALSE(b->Doubler.visible());
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteChoisisCarte, true));
    EXPECT_EQ(b->AutoPlay.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->MainLabel[PaireRoisOuAs].foreColor(), couleurs::Rouge); // the row stays lit

    // While the pick is awaited: PLAY, AUTO and the settings refuse; a
    // click on the dealer's card blinks.
    for (auto refus :
         std::vector<std::function<void()>>{[&] { b->Jouer_Click(); }, [&] { b->AutoPlay_Click(); },
                                            [&] { b->Plus_Click(); }, [&] { b->NJokerSélection_Click(0); },
                                            [&] { b->ParesseNon_Click(); }, [&] { b->Deal_Click(0); }}) {
        const long avant = b.pompe.attenteTotale();
        refus();
        EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
    }
    EXPECT_TRUE(b->DoubleEnCours);
}

TEST(Double, WinDoublesAndOffersAgain) {
    Banc b;
    gagne(b);
    double_(b, 5, 2, 12, 3); // an ace of spades beats the seven
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_EQ(b->Gain, 2);
    EXPECT_EQ(b->Gains.caption(), QStringLiteral("2"));
    EXPECT_TRUE(b->Doubler.visible());
    EXPECT_EQ(b->Deal[2].picture(), images::Carte(51));
    EXPECT_EQ(b->CartesPosees[2], 51);
    EXPECT_EQ(
        b->SSAlertes.caption(),
        QString::fromUtf8("GAGNE ! AS de Pique est plus fort que 7 de Trèfle. QUITTE, DOUBLE ou JOUER ?"));
    b->SSLangue_Click(0);
    EXPECT_EQ(b->SSAlertes.caption(),
              QStringLiteral("YOU WIN ! ACE of Spades is stronger then 7 of Clubs. QUIT, DOUBLE or PLAY ?"));
    double_(b, 0, 1, 1, 1); // again: a three beats a two
    EXPECT_EQ(b->Gain, 4);
    EXPECT_TRUE(b->faceCachee(2)); // every DOUBLE turns positions 1..4 down again
}

TEST(Double, EqualKeepsTheWin) {
    Banc b;
    gagne(b);
    double_(b, 9, 3, 9, 2); // a jack against a jack of another suit
    EXPECT_EQ(b->Gain, 1);
    EXPECT_TRUE(b->Doubler.visible());
    EXPECT_EQ(b->SSAlertes.caption(),
              QStringLiteral("QUITTE ! VALET de Coeur est égal VALET de Trèfle. QUITTE, DOUBLE ou JOUER ?"));
}

TEST(Double, LossWithCreditLeft) {
    Banc b;
    gagne(b);
    double_(b, 11, 4, 0, 0); // a two against a king
    EXPECT_EQ(b->Gain, 0);
    EXPECT_TRUE(b->Gains.caption().isEmpty());
    EXPECT_FALSE(b->Doubler.visible());
    EXPECT_EQ(b->MainLabel[PaireRoisOuAs].foreColor(), couleurs::Blanc);
    EXPECT_EQ(b->SSAlertes.caption(),
              QString::fromUtf8("PERDU ! 2 de Trèfle est moins fort que ROI de Trèfle. NOUVEAU TIRAGE."));
    EXPECT_EQ(b->Capital, 199);
    b->Jouer_Click(); // the next PLAY deals
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_EQ(b->Capital, 198);
}

TEST(Double, LossBelowTheStakeBringsTheBetBackToOne) {
    Banc b;
    b->Capital = 10;
    for (int i = 0; i < 6; ++i)
        b->Plus_Click(); // unit bet 7
    gagne(b);
    ASSERT_EQ(b->Capital, 3);
    double_(b, 11, 1, 0, 0);
    EXPECT_EQ(b->Mise, 1);
    EXPECT_EQ(b->Mises.caption(), QStringLiteral("1"));
    EXPECT_EQ(b->MainLabel[4].caption(), QStringLiteral("5"));
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteDoublePerduMisesAUn, true));
}

TEST(Double, LossWithNoCreditEndsTheGame) {
    Banc b;
    b->Capital = 1;
    gagne(b);
    ASSERT_EQ(b->Capital, 0);
    double_(b, 11, 1, 0, 0);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteDoublePerduCreditEpuise, true));
    EXPECT_EQ(b->AutoPlay.backColor(), 0x00656565u); // the game-over look
    EXPECT_EQ(b->AutoPlay.pointer(), pointeurs::Interdit);
    const long avant = b.pompe.attenteTotale();
    b->AutoPlay_Click(); // AUTO refused
    b->Jouer_Click();    // PLAY refused: only a new game helps
    EXPECT_EQ(b.pompe.attenteTotale() - avant, 2 * Clignotement);
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_EQ(b->NbCartesTirees, 10);
    b->SSLangue_Click(0);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteDoublePerduCreditEpuise, false));
}

TEST(Double, QuitCollectsAndRestoresTheFreshTable) {
    Banc b;
    gagne(b);
    double_(b, 5, 2, 12, 3);
    b->Quitte1X5_Click();
    EXPECT_EQ(b->Capital, 199 + 2);
    EXPECT_EQ(b->Gain, 0);
    EXPECT_EQ(b->NbCartesTirees, 0);
    EXPECT_FALSE(b->Doubler.visible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(b->faceCachee(i));
        EXPECT_TRUE(b->Jouez[i].visible());
    }
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/3162510"));
    EXPECT_EQ(b->Fractions[1].caption(), QStringLiteral("123552"));
    EXPECT_EQ(b->Fractions[1].backColor(), 0x00404000u);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteNouveauTirage, true));
}

TEST(Double, DealerIsNeverAnAceAndThePlayerNeverGetsTheDealersCard) {
    Banc b;
    b->Gain = 1;
    b->NbCartesTirees = 10;
    for (int essai = 0; essai < 3000; ++essai) {
        b->Gain = 1;
        b->Double1X5_Click();
        ASSERT_LT(b->HauteurDonneur, 12);
        const int donneur = 13 * b->CouleurDonneur + b->HauteurDonneur;
        b->Deal_Click(1 + essai % 4);
        ASSERT_NE(b->CarteJoueur, donneur);
        ASSERT_LT(b->CarteJoueur, 52);
    }
}

TEST(Double, KeypadPicksDuringADouble) {
    Banc b;
    gagne(b);
    b.hasard.script({5, 0});
    b->Double1X5_Click();
    b->Form_KeyDown(97); // key 1: the dealer's card, nothing
    EXPECT_TRUE(b->DoubleEnCours);
    b.hasard.script({12, 0});
    b->Form_KeyDown(100); // key 4 picks position 3
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_EQ(b->Deal[3].picture(), images::Carte(12));
}

TEST(Double, RefusedWhenTheWinWouldPassTheDisplays) {
    Banc b;
    gagne(b);
    b->Gain = 50'000'000;
    const long avant = b.pompe.attenteTotale();
    b->Double1X5_Click();
    EXPECT_FALSE(b->DoubleEnCours);
    EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
    b->Gain = 49'999'999;
    b->Capital = 2;
    b->Double1X5_Click(); // 2 + 99,999,998 would pass too
    EXPECT_FALSE(b->DoubleEnCours);
    b->Capital = 1;
    b->Double1X5_Click();
    EXPECT_TRUE(b->DoubleEnCours);
}

TEST(Double, NothingCollectsTheWinWhileThePickedCardTurns) {
    Banc b;
    gagne(b);
    b->SSVitesse_Click(0); // slow display: the pick animates
    b.hasard.script({11, 0});
    b->Double1X5_Click();
    b.pompe.auPompage(10, [&] {
        b->Jouer_Click(); // would collect the old win before the loss
        b->Quitte1X5_Click();
        b->Double1X5_Click();
        b->Deal_Click(2);
    });
    b.hasard.script({0, 0});
    b->Deal_Click(1);
    EXPECT_EQ(b->Gain, 0);
    EXPECT_EQ(b->Capital, 199);
    EXPECT_EQ(b->NbCartesTirees, 10);
    EXPECT_EQ(b->Deal[1].width(), 1395);
}

TEST(Double, HoverHints) {
    Banc b;
    b->Double1X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Cliquez pour risquer"));
    b->Quitte1X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Cliquez pour encaisser"));
    b->AutoPlay.setBevel(0);
    b->Quitte1X5_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Non disponible en mode Automatique"));
}

// ---- automatic play ----

TEST(AutoPlay, PlaysUntilStopAndNeverDoubles) {
    Banc b;
    b->ParesseNon_Click();
    b->SSVitesse_Click(0);
    int passes = 0;
    bool doubleVu = false;
    b.pompe.aChaquePompe([&] {
        doubleVu = doubleVu || b->DoubleEnCours;
        if (b->NbCartesTirees == 10 && ++passes == 200) b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_FALSE(doubleVu);
    EXPECT_GT(b->Frequences[PaireRoisOuAs], 0);
    // Automatic play forced the automatic hold choice and instant display,
    // and leaves them so.
    EXPECT_TRUE(b->modeParesse());
    EXPECT_TRUE(b->AffichageImmediat);
    EXPECT_EQ(b->SSVitesse[1].bevel(), 0);
    EXPECT_EQ(b->AutoPlay.backColor(), 0x0007A7A7u);
    EXPECT_EQ(b->AutoPlayStop.bevel(), 0);
    EXPECT_FALSE(b->AutoPlayTimer.enabled());
}

TEST(AutoPlay, LedgerOverALongRun) {
    Banc b;
    int parties = 0;
    std::int64_t encaisse = 0, enAttente = 0;
    int compteur = 10;
    bool juste = true;
    b.pompe.aChaquePompe([&] {
        const int n = b->NbCartesTirees;
        if (n < compteur) { // a new deal: the stake taken, the pending win banked
            ++parties;
            encaisse += enAttente;
            enAttente = 0;
        }
        if (n == 10) // the last pump of the deal sees its final hand
            enAttente = b->CodeMain == Rien ? 0 : TablesGains[2][b->CodeMain] * b->Mise;
        compteur = n;
        juste = juste && b->Capital == 200 - parties + encaisse && b->Capital >= 0;
        if (parties == 3000 && n == 10) b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_TRUE(juste);
    EXPECT_GE(parties, 3000);
}

TEST(AutoPlay, EndsByItselfWhenTheCreditRunsOut) {
    Banc b;
    b->Capital = 3;
    // Three deals that pay nothing: 2c 3d 5h 7s 9c, every card rejected,
    // then 4c 6c 8d Th Qs.
    for (int deal = 0; deal < 3; ++deal)
        b.donne({0, 14, 29, 44, 7, 4, 19, 34, 49, 2});
    b->AutoPlay_Click(); // returns only when automatic play has ended
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_EQ(b->Capital, 0);
    EXPECT_EQ(b->AutoPlay.backColor(), 0x00656565u);
    EXPECT_EQ(b->AutoPlay.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteCreditEpuise, true));
}

TEST(AutoPlay, RefusedWithoutCreditOrDuringADouble) {
    Banc b;
    b->Capital = 0;
    b->AutoPlay_Click();
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_EQ(b.pompe.attenteTotale(), Clignotement);
    b->Capital = 200;
    b->DoubleEnCours = true;
    b->AutoPlay_Click();
    EXPECT_FALSE(b->autoPlayEnCours());
}

TEST(AutoPlay, StartedBetweenTheDrawsFinishesTheDealWithTheMarksShown) {
    Banc b;
    b->ParesseNon_Click();
    b.donne({0, 14, 29, 44, 7});
    b->Jouer_Click();
    for (int i = 0; i < 5; ++i)
        b->Jouez[i].setCaption(QStringLiteral("GARDER"));
    bool premierePasse = true;
    b.pompe.aChaquePompe([&] {
        if (premierePasse && b->NbCartesTirees == 10) {
            premierePasse = false;
            // The first pass was the second draw of the held cards.
            EXPECT_EQ(b->CartesPosees[3], 44);
            b->AutoPlayStop_Click();
        }
    });
    b->AutoPlay_Click();
    EXPECT_FALSE(premierePasse);
}

TEST(AutoPlay, StartedOnAWinCollectsItWithTheNextDeal) {
    Banc b;
    gagne(b);
    b.pompe.aChaquePompe([&] {
        if (b->NbCartesTirees >= 1 && b->NbCartesTirees <= 5) b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_EQ(b->Capital, 199 + 1 - 1);
}

TEST(AutoPlay, ControlsItBlocksRefuseAndHintMessageFifty) {
    Banc b;
    b.pompe.auPompage(3, [&] {
        EXPECT_TRUE(b->autoPlayEnCours());
        const long avant = b.pompe.attenteTotale();
        b->Deal_Click(1);
        b->SSVitesse_Click(0);
        b->ParesseNon_Click();
        b->Double1X5_Click();
        b->SSRecommence_Click();
        EXPECT_EQ(b.pompe.attenteTotale(), avant); // no blink during automatic play
        EXPECT_TRUE(b->AffichageImmediat);
        EXPECT_TRUE(b->modeParesse());
        b->Jouer_MouseMove();
        EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Non disponible en mode Automatique"));
        b->AutoPlay_MouseMove();
        EXPECT_EQ(b->SSMessages.caption(),
                  QString::fromUtf8("Mode Automatique activé\rCliquez sur STOP pour le désactiver"));
        b->AutoPlay_Click(); // a second AUTO returns at once
        b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_FALSE(b->autoPlayEnCours());
}

TEST(AutoPlay, StopThenAutoBetweenTwoPassesKeepsOneLoopRunning) {
    // An impatient player clicks STOP and AUTO again and again: the loop that
    // STOP was ending carries on, and no loop ever runs inside another.
    Banc b;
    int paires = 0;
    b.pompe.aChaquePompe([&] {
        if (b->occupe() || paires >= 400) return;
        ++paires;
        b->AutoPlayStop_Click();
        b->AutoPlay_Click();
        if (paires == 400) b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_EQ(paires, 400);
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_LE(b.pompe.profondeurMax(), 3);
    EXPECT_EQ(b->AutoPlay.backColor(), 0x0007A7A7u); // at rest
}

TEST(AutoPlay, TimerBlinksTheCaption) {
    Banc b;
    b->AutoPlay.setForeColor(0x000000C0);
    b->AutoPlayTimer.onTimer();
    EXPECT_EQ(b->AutoPlay.foreColor(), 0x000000FFu);
    b->AutoPlayTimer.onTimer();
    EXPECT_EQ(b->AutoPlay.foreColor(), 0x000000C0u);
    b->AutoPlay.setForeColor(0);
    b->AutoPlayTimer.onTimer();
    EXPECT_EQ(b->AutoPlay.foreColor(), 0x000000C0u);
}

TEST(AutoPlay, ClosingTheWindowEndsTheLoopAndQuitsOnce) {
    Banc b;
    // The start-up's silent music stopped the sequencer already.
    const int arrets = b.musique.arrets;
    b.pompe.auPompage(500, [&] { b->Form_QueryUnload(); });
    b->AutoPlay_Click();
    EXPECT_TRUE(b->termine());
    EXPECT_EQ(b.ecran.quittes, 1);
    EXPECT_EQ(b.musique.arrets, arrets + 1);
    EXPECT_EQ(b.affichage.restitutions, 1);
}

TEST(AutoPlay, Hints) {
    Banc b;
    b->AutoPlay_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Mode Automatique\rCliquez pour l'activer"));
    b->AutoPlayStop_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Pour activer le mode Automatique\rCliquez sur AUTO"));
    b->Capital = 0;
    b->AutoPlay_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Mode Automatique\rNon disponible"));
    b->AutoPlayStop_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Le mode Automatique n'est pas disponible"));
}

} // namespace
