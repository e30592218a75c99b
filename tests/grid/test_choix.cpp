// The choice of game both ways, and automatic play of game 2.
#include "assets/Images.h"
#include "tests/grid/Jeu2.h"
#include "tests/support/Echantillons.h"
#include "tests/support/GrandLivre.h"
#include "window/Textes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korvand;
using namespace korvand::test;

namespace {

// What a player sees of the layout of each game.
void layoutJeu1(JeuPoker& j) {
    EXPECT_TRUE(j.jeu1Affiche());
    EXPECT_FALSE(j.jeu2Affiche());
    EXPECT_EQ(j.JeuSimple.bevel(), 1);
    EXPECT_EQ(j.Jeu3D.bevel(), 7);
    EXPECT_EQ(j.JeuSimple.pointer(), pointeurs::Interdit);
    EXPECT_EQ(j.Jeu3D.pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(j.SSJeuSimple.backColor(), couleurs::Rouge);
    EXPECT_EQ(j.SSJeu3D.backColor(), couleurs::Noir);
    EXPECT_TRUE(j.JeuSimpleLabel.border());
    EXPECT_FALSE(j.Jeu3DLabel.border());
    EXPECT_EQ(j.SSTirage.top(), 3000);
    EXPECT_EQ(j.SSMises.height(), 3465);
    EXPECT_EQ(j.SSGains.left(), 0);
    EXPECT_EQ(j.SSGains.top(), 630);
    EXPECT_EQ(j.SSGains.width(), 6465);
    EXPECT_EQ(j.SSGains.height(), 3465);
    EXPECT_TRUE(j.SSGains.visible());
    EXPECT_TRUE(j.PourCentLabel.visible());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(j.Pourcentages[i].visible());
        EXPECT_TRUE(j.PourcDéc[i].visible());
        EXPECT_EQ(j.Fréquence[i].left(), 5670);
    }
    EXPECT_EQ(j.FréquenceTitre.left(), 5670);
    // The hold choice is automatic again, whatever it was.
    EXPECT_EQ(j.ParesseOui.bevel(), 0);
    EXPECT_EQ(j.ParesseNon.bevel(), 3);
    EXPECT_TRUE(j.PParesseOui.visible());
    EXPECT_FALSE(j.PParesseNon.visible());
    for (const auto& d : j.Deal)
        EXPECT_EQ(d.picture(), images::DosCarte);
    for (const auto& d : j.Deal2)
        EXPECT_EQ(d.picture(), images::DosCarte);
}

void layoutJeu2(JeuPoker& j) {
    EXPECT_FALSE(j.jeu1Affiche());
    EXPECT_TRUE(j.jeu2Affiche());
    EXPECT_EQ(j.JeuSimple.bevel(), 7);
    EXPECT_EQ(j.Jeu3D.bevel(), 1);
    EXPECT_EQ(j.Jeu3D.pointer(), pointeurs::Interdit);
    EXPECT_EQ(j.JeuSimple.pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(j.SSJeu3D.backColor(), couleurs::Rouge);
    EXPECT_EQ(j.SSJeuSimple.backColor(), couleurs::Noir);
    EXPECT_TRUE(j.Jeu3DLabel.border());
    EXPECT_EQ(j.JeuSimpleLabel.foreColor(), couleurs::TexteBouton);
    EXPECT_EQ(j.SSTirage.top(), 3765);
    EXPECT_EQ(j.SSMises.height(), 4245);
    EXPECT_EQ(j.SSGains.left(), 7275);
    EXPECT_EQ(j.SSGains.top(), 4935);
    EXPECT_EQ(j.SSGains.width(), 3870);
    EXPECT_EQ(j.SSGains.height(), 2880);
    EXPECT_FALSE(j.PourCentLabel.visible());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(j.Pourcentages[i].visible());
        EXPECT_FALSE(j.PourcDéc[i].visible());
        EXPECT_EQ(j.Fréquence[i].left(), 3075);
    }
    EXPECT_EQ(j.FréquenceTitre.left(), 3075);
    // Neither hold choice in game 2.
    for (const Controle* c : {&j.ParesseOui, &j.ParesseNon}) {
        EXPECT_EQ(c->bevel(), 3);
        EXPECT_EQ(c->pointer(), pointeurs::Interdit);
    }
    EXPECT_FALSE(j.PParesseOui.visible());
    EXPECT_FALSE(j.PParesseNon.visible());
}

// Both games start an empty deal at level 1.
void dealVide(JeuPoker& j) {
    EXPECT_EQ(j.NbCartesTirees, 0);
    for (int k = 1; k <= 50; ++k)
        EXPECT_EQ(j.CartesSorties[k], -1);
    EXPECT_EQ(j.SSAlertes.caption(), texteAlerte(AlerteNouveauTirage, true));
    EXPECT_EQ(j.NiveauMise, 1);
    EXPECT_TRUE(lignesJusquA(j, 1));
    EXPECT_TRUE(j.Jouez5.visible());
    EXPECT_FALSE(j.SSConseils5.visible());
    EXPECT_TRUE(j.Gains.caption().isEmpty());
    EXPECT_EQ(j.GainTotal5, 0);
    EXPECT_EQ(j.CodeMain, Rien);
}

TEST(ChoixJeu, BothWaysWithTheLayoutAPlayerSees) {
    Banc b;
    b->ParesseNon_Click(); // manual hold choice before game 2
    b->Jeu3D_Click();
    layoutJeu2(*b);
    dealVide(*b);
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/3162510"));

    // A deal of game 2 at level 3, then back to game 1.
    b.hasard.script(cartes(GrilleDeuxPaires));
    b->Plus5_Click();
    b->Plus5_Click();
    b->Jouer_Click();
    b->Jouer_Click();
    b->Quitte5X5_Click();
    b->JeuSimple_Click();
    layoutJeu1(*b);
    dealVide(*b);
    EXPECT_EQ(b->Mises.caption(), QStringLiteral("1"));
    for (int k = 0; k < 13; ++k)
        EXPECT_TRUE(b->Gains5[k].caption().isEmpty());
}

TEST(ChoixJeu, RefusalsBlinkAndTheChosenGameDoesNothing) {
    const std::vector<std::pair<const char*, std::function<void(Banc&)>>> refus = {
        {"a card choice awaited", [](Banc& b) { b->DoubleEnCours = true; }},
        {"between game 1's draws", [](Banc& b) { b->Jouer_Click(); }},
        {"between game 2's draws", [](Banc& b) { b->NbCartesTirees = 25; }},
        {"game 1's offer", [](Banc& b) { b->Doubler.setVisible(true); }},
        {"game 2's offer", [](Banc& b) { b->Doubler5.setVisible(true); }},
        {"no credit", [](Banc& b) { b->Capital = 0; }},
    };
    for (const auto& [nom, prepare] : refus) {
        SCOPED_TRACE(nom);
        Banc b;
        prepare(b);
        const long avant = b.pompe.attenteTotale();
        b->Jeu3D_Click();
        EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
        EXPECT_TRUE(b->jeu1Affiche());
        EXPECT_EQ(b->Jeu3D.bevel(), 7);
    }
    Banc b;
    const int pompes = b.pompe.pompes();
    b->JeuSimple_Click(); // already chosen: not even a blink
    EXPECT_EQ(b.pompe.pompes(), pompes);
    b->Jeu3D_Click();
    const int pompes2 = b.pompe.pompes();
    b->Jeu3D_Click();
    EXPECT_EQ(b.pompe.pompes(), pompes2);
    b->NbCartesTirees = 25;
    const long avant = b.pompe.attenteTotale();
    b->JeuSimple_Click();
    EXPECT_EQ(b.pompe.attenteTotale() - avant, Clignotement);
    EXPECT_TRUE(b->jeu2Affiche());
}

TEST(ChoixJeu, NoSwitchRunsInsideASwitch) {
    for (bool versJeu2 : {true, false}) {
        SCOPED_TRACE(versJeu2 ? "to game 2" : "to game 1");
        Banc b;
        if (!versJeu2) b->Jeu3D_Click();
        bool injecte = false;
        b.pompe.auPompage(1, [&] {
            ASSERT_TRUE(b->occupe());
            b->Jeu3D_Click();
            b->JeuSimple_Click();
            b->Jouer_Click();
            injecte = true;
        });
        versJeu2 ? b->Jeu3D_Click() : b->JeuSimple_Click();
        ASSERT_TRUE(injecte);
        EXPECT_EQ(b->jeu2Affiche(), versJeu2);
        EXPECT_NE(b->jeu1Affiche(), b->jeu2Affiche());
        EXPECT_EQ(b->NbCartesTirees, 0);
        EXPECT_EQ(b->Capital, 200);
    }
}

TEST(ChoixJeu, Hints) {
    Banc b;
    b->JeuSimple_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[42] + QLatin1Char('\r') + b->Messages[44]);
    EXPECT_EQ(b->NumMessage, 44);
    b->Jeu3D_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[43] + QLatin1Char('\r') + b->Messages[45]);
    EXPECT_EQ(b->NumMessage, 45);
    b->SSLangue_Click(0);
    b->Jeu3D_Click();
    b->Jeu3D_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[143] + QLatin1Char('\r') + b->Messages[144]);
    b->ParesseOui_MouseMove(); // the hold choice is no matter of game 2
    EXPECT_EQ(b->SSMessages.caption(), b->Messages[148]);
}

TEST(ChoixJeu, MoneyAcrossSwitchesAndNewGames) {
    // A game-2 deal whose last played line pays, collected; then game 1
    // takes exactly its unit bet and banks nothing of game 2.
    Jeu2 b;
    b.mise(2);
    b.niveau(12);
    b.grille(GrilleLignes);
    b.joue();
    b.joue();
    ASSERT_EQ(b->CodeMainLigne[11], Couleur);
    b->Quitte5X5_Click();
    const std::int32_t capital = b->Capital;
    EXPECT_EQ(capital, 200 - 24 + 1122);
    b->JeuSimple_Click();
    EXPECT_EQ(b->Mise, 2);
    b.joue();
    EXPECT_EQ(b->Capital, capital - 2);
    EXPECT_EQ(b->Gain, b->CodeMain == Rien ? 0 : b->Gain);

    // A new game with game 1's win offered, then game 2: 200 and a first
    // deal that takes the stake and banks nothing.
    Banc c;
    c.donne({11, 24, 3, 30, 45}); // a pair of kings, held
    c->Jouer_Click();
    c.donne({0, 14, 29});
    c->Jouer_Click();
    ASSERT_TRUE(c->Doubler.visible());
    c->SSRecommence_Click();
    c->Jeu3D_Click();
    ASSERT_TRUE(c->jeu2Affiche());
    EXPECT_EQ(c->Capital, 200);
    EXPECT_TRUE(c->Gains.caption().isEmpty());
    c->Jouer_Click();
    EXPECT_EQ(c->Capital, 199);
}

TEST(AutoPlay5, TheLedgerHoldsOverThousandsOfAutomaticDeals) {
    Jeu2 b;
    b->Capital = 100'000;
    b.mise(5);
    b.niveau(12);
    GrandLivre livre(*b);
    const int donnes = echantillon(2000);
    bool remplaceesVerifiees = false;
    b.pompe.aChaquePompe([&] {
        livre.observe();
        livre.controle();
        EXPECT_FALSE(b->DoubleEnCours);
        EXPECT_EQ(b->Gain, 0);
        // A finished deal replaced exactly the cells no line advised: the
        // second draw started with the advised cells face up.
        if (!b->occupe() && b->NbCartesTirees == 50) {
            for (int i = 0; i < 25; ++i)
                EXPECT_EQ(b->CartesSorties[26 + i] >= 0, b->Conseil5[i] == 0) << "cell " << i;
            remplaceesVerifiees = true;
        }
        if (livre.donnes() >= donnes && b->autoPlayEnCours()) b->AutoPlayStop_Click();
        if (::testing::Test::HasFailure()) b->AutoPlayStop_Click();
    });
    b->AutoPlay_Click();
    EXPECT_GE(livre.donnes(), donnes);
    EXPECT_TRUE(remplaceesVerifiees);
    EXPECT_FALSE(b->autoPlayEnCours());
}

TEST(AutoPlay5, EndsWithNeitherCreditNorWinAndAfterStop) {
    Jeu2 b;
    b->Capital = 12;
    b.niveau(12);
    b.grille(GrilleRien);
    // No cell advised: the second draw replaces them all, with nothing again.
    b.grille("Kh 7c 5s 6d 9d  Ac Qh 7d 5c Qs  8c Qd 6c 2h Tc  Qc 5h Ah 2s 3s  Js 8s 4s 8h As");
    b->AutoPlay_Click();
    EXPECT_FALSE(b->autoPlayEnCours());
    EXPECT_EQ(b->Capital, 0);
    EXPECT_EQ(b->NbCartesTirees, 50);
    EXPECT_EQ(b->AutoPlay.backColor(), 0x00656565u);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteCreditEpuise5, true));

    // STOP between two passes, a deal over: one more draw, the next deal's
    // first, and the loop ends there.
    Jeu2 s;
    int stops = 0;
    s.pompe.aChaquePompe([&] {
        if (!s->occupe() && s->NbCartesTirees == 50 && stops++ == 0) s->AutoPlayStop_Click();
    });
    s->AutoPlay_Click();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(s->autoPlayEnCours());
    EXPECT_EQ(s->NbCartesTirees, 25);
}

TEST(AutoPlay5, AChangeOfGameBetweenPassesPlaysTheOtherGame) {
    Jeu2 b;
    bool change = false;
    int donnesJeu1 = 0;
    b.pompe.aChaquePompe([&] {
        if (b->occupe()) return;
        // Between two passes, a deal over with nothing offered.
        if (!change && b->NbCartesTirees == 50 && !b->Doubler5.visible()) {
            b->JeuSimple_Click();
            change = b->jeu1Affiche();
        } else if (change && b->NbCartesTirees == 5) {
            ++donnesJeu1;
            b->AutoPlayStop_Click();
        }
    });
    b->AutoPlay_Click();
    EXPECT_TRUE(change);
    EXPECT_EQ(donnesJeu1, 1);
    EXPECT_TRUE(b->jeu1Affiche());
    EXPECT_TRUE(b->modeParesse());
}

TEST(AutoPlay5, StartedBetweenTheDrawsKeepsThePlayersCells) {
    Jeu2 b;
    b.grille(GrilleRien);
    b.joue();
    b.retourne({3, 4}); // the player's own choice, not the advice
    int premierePasse = 0;
    b.pompe.aChaquePompe([&] {
        if (b->occupe() || premierePasse) return;
        if (b->NbCartesTirees == 50) {
            premierePasse = 1;
            for (int i = 0; i < 25; ++i)
                EXPECT_EQ(b->CartesSorties[26 + i] >= 0, i == 3 || i == 4) << i;
            b->AutoPlayStop_Click();
        }
    });
    b->AutoPlay_Click();
    EXPECT_EQ(premierePasse, 1);
}

// Every command a player can give to the table, by name: the deal, a card
// or a cell, the double and its offer, the settings, the advice, the game
// buttons, the deck and a new game.
const std::vector<std::pair<const char*, std::function<void(JeuPoker&)>>>& commandesDuJoueur() {
    static const std::vector<std::pair<const char*, std::function<void(JeuPoker&)>>> c = {
        {"PLAY", [](JeuPoker& j) { j.Jouer_Click(); }},
        {"Space",
         [](JeuPoker& j) {
             j.Tirage_KeyDown(32);
             j.Tirage_KeyUp(32);
         }},
        {"card 1", [](JeuPoker& j) { j.Deal_Click(1); }},
        {"keypad 2", [](JeuPoker& j) { j.Form_KeyDown(98); }},
        {"cell 0", [](JeuPoker& j) { j.Deal2_Click(0); }},
        {"cell 24", [](JeuPoker& j) { j.Deal2_Click(24); }},
        {"DOUBLE 1", [](JeuPoker& j) { j.Double1X5_Click(); }},
        {"QUITTE 1", [](JeuPoker& j) { j.Quitte1X5_Click(); }},
        {"DOUBLE 2", [](JeuPoker& j) { j.Double5X5_Click(); }},
        {"QUITTE 2", [](JeuPoker& j) { j.Quitte5X5_Click(); }},
        {"bet +", [](JeuPoker& j) { j.Plus_Click(); }},
        {"bet -", [](JeuPoker& j) { j.Moins_Click(); }},
        {"level +", [](JeuPoker& j) { j.Plus5_Click(); }},
        {"level -", [](JeuPoker& j) { j.Moins5_Click(); }},
        {"advice", [](JeuPoker& j) { j.Conseils5_Click(); }},
        {"cancel", [](JeuPoker& j) { j.AnnuleConseils5_Click(); }},
        {"game 1", [](JeuPoker& j) { j.JeuSimple_Click(); }},
        {"game 2", [](JeuPoker& j) { j.Jeu3D_Click(); }},
        {"deck", [](JeuPoker& j) { j.NJokerSélection_Click(0); }},
        {"NEW GAME", [](JeuPoker& j) { j.SSRecommence_Click(); }},
    };
    return c;
}

TEST(AutoPlay5, NothingButStopActsInsideTheLoopsTurnDown) {
    // The loop turns the cells no line keeps face down, one pump a cell. A
    // player presses STOP there, then anything else: the turn-down goes on
    // to its end over the deal it started, and the deal waits between its
    // draws for the player.
    for (const auto& [nom, commande] : commandesDuJoueur()) {
        SCOPED_TRACE(nom);
        Jeu2 b;
        b.grille(GrilleRien); // no line keeps a cell: all 25 go down
        bool injecte = false;
        b.pompe.aChaquePompe([&, &commande = commande] {
            // The third cell of the turn-down just went down.
            if (injecte || b->NbCartesTirees != 25 || !b->caseCachee(2) || b->caseCachee(3)) return;
            injecte = true;
            b->AutoPlayStop_Click();
            commande(*b);
        });
        b->AutoPlay_Click();
        ASSERT_TRUE(injecte);
        EXPECT_TRUE(b->jeu2Affiche());
        EXPECT_EQ(b->NbCartesTirees, 25);
        EXPECT_EQ(b->Capital, 199);
        EXPECT_EQ(b->Mise, 1);
        EXPECT_EQ(b->NiveauMise, 1);
        EXPECT_EQ(b->NbJokers, 2);
        EXPECT_FALSE(b->DoubleEnCours);
        EXPECT_EQ(b.cachees().size(), 25u);

        // The player completes the deal: every cell shows its new card.
        b.joue();
        EXPECT_EQ(b->NbCartesTirees, 50);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(b->Deal2[i].picture(), images::PetiteCarte(b->CartesPosees[i])) << "cell " << i;
    }
}

TEST(AutoPlay, NothingButTheLoopDealsOrCollectsOnItsLastPass) {
    // A pass ends on a win; in the pump that ends it the player presses STOP,
    // then a command. The loop's one more pass deals the next deal, which
    // collects the win at the bet it had: no double is ever opened under it,
    // no deal of the player's starts or ends under it, and the win stays
    // offered until then, so that nothing else can change.
    const std::vector<std::pair<const char*, std::function<void(JeuPoker&, bool)>>> commandes = {
        {"DOUBLE, a pick, QUITTE",
         [](JeuPoker& j, bool jeu2) {
             (jeu2 ? j.Double5X5_Click() : j.Double1X5_Click());
             EXPECT_FALSE(j.DoubleEnCours);
             (jeu2 ? j.Deal2_Click(1) : j.Deal_Click(1));
             j.Form_KeyDown(98); // keypad 2
             (jeu2 ? j.Quitte5X5_Click() : j.Quitte1X5_Click());
         }},
        {"PLAY", [](JeuPoker& j, bool) { j.Jouer_Click(); }},
        {"Space",
         [](JeuPoker& j, bool) {
             j.Tirage_KeyDown(32);
             j.Tirage_KeyUp(32);
         }},
        {"QUITTE, then bet +",
         [](JeuPoker& j, bool jeu2) {
             (jeu2 ? j.Quitte5X5_Click() : j.Quitte1X5_Click());
             j.Plus_Click();
         }},
    };
    for (const auto& [nom, commande] : commandes)
        for (bool jeu2 : {false, true}) {
            SCOPED_TRACE(testing::Message() << nom << (jeu2 ? ", game 2" : ", game 1"));
            Banc b;
            if (jeu2) {
                b.montreJeu2();
                b.hasard.script(cartes(GrilleRoi)); // row 1 keeps its two kings
            } else {
                b.donne({11, 24, 3, 30, 45, 0, 14, 29}); // the kings held, then a pair of kings
            }
            const int fin = jeu2 ? 50 : 10;
            std::int64_t attendu = -1;
            b.pompe.aChaquePompe([&, &commande = commande] {
                if (attendu >= 0 || b->occupe() || b->NbCartesTirees != fin) return;
                const std::int32_t gain = jeu2 ? b->GainTotal5 : b->Gain;
                ASSERT_GT(gain, 0);
                attendu = std::int64_t(b->Capital) + gain - 1; // collected by the next deal's stake of 1
                b->AutoPlayStop_Click();
                commande(*b, jeu2);
            });
            b->AutoPlay_Click();
            ASSERT_GE(attendu, 0);
            EXPECT_FALSE(b->autoPlayEnCours());
            EXPECT_FALSE(b->DoubleEnCours);
            EXPECT_EQ(b->NbCartesTirees, jeu2 ? 25 : 5);
            EXPECT_EQ(b->Capital, attendu);
            EXPECT_EQ(b->Mise, 1);

            // The player completes the deal by hand.
            b->Jouer_Click();
            EXPECT_EQ(b->NbCartesTirees, fin);
            for (int i = 0; i < (jeu2 ? 25 : 5); ++i) {
                const int image =
                    jeu2 ? images::PetiteCarte(b->CartesPosees[i]) : images::Carte(b->CartesPosees[i]);
                EXPECT_EQ((jeu2 ? b->Deal2[i] : b->Deal[i]).picture(), image) << "position " << i;
            }
        }
}

} // namespace
