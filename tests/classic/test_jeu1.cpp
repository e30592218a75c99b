// Game 1 played through the window's operations with scripted cards: the
// draws and the money, the hold marks and the automatic hold choice, the
// deal command and the keypad, the card turn, the pay-table example hands.
#include "assets/Images.h"
#include "classic/ChoixGarde.h"
#include "classic/Evaluation.h"
#include "tests/support/Banc.h"
#include "tests/support/Notation.h"
#include "window/Textes.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::cartes;

namespace {

std::vector<int> table(JeuPoker& j) {
    return {j.CartesPosees.begin(), j.CartesPosees.begin() + 5};
}

void marque(JeuPoker& j, std::initializer_list<int> tenues) {
    for (int i = 0; i < 5; ++i)
        j.Jouez[i].setCaption(j.motJeter());
    for (int i : tenues)
        j.Jouez[i].setCaption(j.motGarder());
}

TEST(Tirage, AFullDealWithKnownCards) {
    Banc b;
    b->ParesseNon_Click(); // manual: every card marked REJECT after the first draw
    b.donne({11, 24, 3, 30, 45});
    b->Jouer_Click();
    EXPECT_EQ(table(*b), (std::vector<int>{11, 24, 3, 30, 45}));
    EXPECT_EQ(b->Deal[1].picture(), images::Carte(24));
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_EQ(b->Capital, 199);
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteSecondTirage, true));
    for (auto& j : b->Jouez)
        EXPECT_EQ(j.caption(), QStringLiteral("JETER"));
    // The pair of kings already shows what it is worth.
    EXPECT_EQ(b->Gains.caption(), QStringLiteral("1"));
    EXPECT_EQ(b->MainLabel[PaireRoisOuAs].foreColor(), couleurs::Rouge);

    marque(*b, {0, 1});
    b.donne({12, 25, 38}); // three aces come: kings full of aces
    b->Jouer_Click();
    EXPECT_EQ(table(*b), (std::vector<int>{11, 24, 12, 25, 38}));
    EXPECT_EQ(b->CodeMain, Full);
    EXPECT_EQ(b->NbCartesTirees, 10);
    EXPECT_EQ(b->Gain, 7);
    EXPECT_EQ(b->Capital, 199); // pending until the next deal
    EXPECT_EQ(b->Frequences[Full], 1);
    EXPECT_EQ(b->Fréquence[Full].caption(), QStringLiteral("1"));
    EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(AlerteGagne, true));
    EXPECT_TRUE(b->Doubler.visible());
    EXPECT_FALSE(b->Jouez[2].visible());
    EXPECT_EQ(b->MainLabel[PaireRoisOuAs].foreColor(), couleurs::Blanc);
    EXPECT_EQ(b->MainLabel[Full].foreColor(), couleurs::Rouge);
    EXPECT_TRUE(b->UnSur.caption().isEmpty()); // the panel is emptied after the second draw

    b.donne({0, 14, 29, 44, 7});
    b->Jouer_Click(); // the next deal banks the win, then takes the stake
    EXPECT_EQ(b->Capital, 199 + 7 - 1);
    EXPECT_EQ(b->Gain, 0);
}

TEST(Tirage, CreditChecksAfterALosingDeal) {
    const struct {
        std::int32_t capital;
        int mise;
        int alerte;
        bool indicateurs;
        int miseApres;
    } cas[] = {
        {50, 5, AlerteNouveauTirage, true, 5},
        {6, 5, AlertePlusAssezDeCredit, true, 1}, // 1 left after the stake: bet back to 1
        {5, 5, AlerteCreditEpuise, false, 5},     // the stake took the last credit
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.capital);
        Banc b;
        b->ParesseNon_Click();
        b->Capital = c.capital;
        for (int i = 1; i < c.mise; ++i)
            b->Plus_Click();
        b.donne({0, 14, 29, 44, 7}); // 2c 3d 5h 7s 9c: nothing
        b->Jouer_Click();
        b.donne({4, 18, 32, 47, 10});
        b->Jouer_Click();
        EXPECT_EQ(b->CodeMain, Rien);
        EXPECT_EQ(b->Capital, c.capital - c.mise);
        EXPECT_EQ(b->SSAlertes.caption(), texteAlerte(c.alerte, true));
        EXPECT_EQ(b->Jouez[0].visible(), c.indicateurs);
        EXPECT_EQ(b->Mise, c.miseApres);
        EXPECT_TRUE(b->Gains.caption().isEmpty());
        if (c.miseApres == 1) {
            EXPECT_EQ(b->MainLabel[4].caption(), QStringLiteral("5"));
        }
        if (c.alerte == AlerteCreditEpuise) {
            EXPECT_EQ(b->AutoPlay.backColor(), 0x00656565u); // game over
            b->Jouer_Click();                                // PLAY is refused
            EXPECT_EQ(b->NbCartesTirees, 10);
        }
    }
}

TEST(Tirage, AFirstHandThatPaidIsNotBankedWhenTheDealIsLost) {
    Banc b;
    b->ParesseNon_Click();
    b.donne({11, 24, 3, 30, 45}); // a pair of kings shows 1
    b->Jouer_Click();
    b.donne({0, 14, 29, 44, 7}); // every card rejected: nothing comes
    b->Jouer_Click();
    EXPECT_EQ(b->CodeMain, Rien);
    EXPECT_EQ(b->Gain, 0);
    b->Jouer_Click();
    EXPECT_EQ(b->Capital, 198);
}

TEST(Tirage, NoCardRepeatsWithinADealAndRejectedCardsNeverComeBack) {
    Banc b;
    b->ParesseNon_Click();
    // The source offers cards already out; they are drawn again.
    b.donne({5, 5, 6, 6, 7, 8, 9});
    b->Jouer_Click();
    EXPECT_EQ(table(*b), (std::vector<int>{5, 6, 7, 8, 9}));
    b.donne({5, 6, 9, 10, 11, 11, 12, 13, 14});
    b->Jouer_Click(); // every card rejected
    EXPECT_EQ(table(*b), (std::vector<int>{10, 11, 12, 13, 14}));

    for (int deal = 0; deal < 300; ++deal) {
        b->Jouer_Click();
        if (b->NbCartesTirees != 5) continue;
        std::set<int> vues(b->CartesPosees.begin(), b->CartesPosees.begin() + 5);
        marque(*b, {});
        b->Jouer_Click();
        for (int i = 0; i < 5; ++i)
            vues.insert(b->CartesPosees[i]);
        ASSERT_EQ(vues.size(), 10u);
        b->Quitte1X5_Click();
        if (b->Capital == 0) b->SSRecommence_Click();
    }
}

TEST(Tirage, DecksDealOnlyTheirJokers) {
    for (int jokers : {0, 1, 2}) {
        Banc b;
        b->NJokerSélection_Click(jokers);
        std::set<int> vues;
        for (int deal = 0; deal < 400; ++deal) {
            if (b->Capital < 5) b->SSRecommence_Click();
            b->Quitte1X5_Click();
            b->Jouer_Click();
            b->Jouer_Click();
            for (int i = 0; i < 5; ++i)
                vues.insert(b->CartesPosees[i]);
        }
        EXPECT_EQ(*vues.rbegin(), 51 + jokers) << jokers;
    }
}

TEST(Tirage, SecondDrawWithEveryCardHeldDrawsNothing) {
    Banc b;
    b->ParesseNon_Click();
    b.donne({0, 14, 29, 44, 7});
    b->Jouer_Click();
    marque(*b, {0, 1, 2, 3, 4});
    const int tirages = b.hasard.tirages();
    const long attente = b.pompe.attenteTotale();
    b->Jouer_Click();
    EXPECT_EQ(b.hasard.tirages(), tirages);
    EXPECT_EQ(b.pompe.attenteTotale(), attente); // nothing turned: no pause
    EXPECT_EQ(b->NbCartesTirees, 10);
    EXPECT_EQ(table(*b), (std::vector<int>{0, 14, 29, 44, 7}));
}

TEST(Tirage, InstantDisplayPausesOnlyWhenCardsWereTurnedFaceDown) {
    Banc b;
    b->Jouer_Click(); // the first deal after start-up: every card shows its back already
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    marque(*b, {0, 1, 2, 3, 4});
    b->Jouer_Click(); // nothing rejected: nothing turned, no pause
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    b->Quitte1X5_Click(); // QUITTE shows the backs at once
    b->Jouer_Click();
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    marque(*b, {1, 2, 3, 4});
    b->Jouer_Click(); // one card turned face down: 250 ms
    EXPECT_EQ(b.pompe.attenteTotale(), 250);
    b->Doubler.setVisible(false);
    b->Jouer_Click(); // a new deal turns every face-up card down
    EXPECT_EQ(b.pompe.attenteTotale(), 500);
}

TEST(Tirage, SlowDisplayTurnsEachCardAndRestoresItsExactSize) {
    Banc b;
    b->SSVitesse_Click(0);
    double plusPetite = 1e9;
    b.pompe.aChaquePompe([&] { plusPetite = std::min(plusPetite, b->Deal[2].width()); });
    b->Jouer_Click();
    EXPECT_LT(plusPetite, 1395 * 0.2); // it shrank to a sliver: 0.94^30
    for (auto& d : b->Deal) {
        EXPECT_EQ(d.width(), 1395);
        EXPECT_EQ(d.height(), 2070);
    }
    EXPECT_GE(b.pompe.attenteTotale(), 5 * 60 * 5); // paced: visible on screen
}

TEST(Tirage, APlayClickDuringADrawChangesNothing) {
    Banc b;
    b->SSVitesse_Click(0);
    b.pompe.auPompage(30, [&] { b->Jouer_Click(); });
    b->Jouer_Click();
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_EQ(b->Capital, 199);
}

// Hands after the first draw and what the automatic choice holds (game 1),
// and what game 2's form of it holds for the same line.
struct Garde1 {
    const char* main;
    const char* jeu1;
    const char* jeu2;
};
const Garde1 gardes[] = {
    {"Kc 7d Kh 2s 9c", "Kc Kh", "Kc Kh"},
    {"Ac Kd 5h 8s Jk", "Ac Jk", "Ac Jk"},
    {"2c 4d 5h Jk Kc", "Jk Kc", "Jk Kc"},
    {"Qc Qd 5h 8s 2c", "Qc Qd", "Qc Qd"},
    {"5d 5c 8d Jd 2d", "5d 8d Jd 2d", "5d 5c"},
    {"Ah 5h 9h Jh 2c", "Ah 5h 9h Jh", ""},
    {"4c 5d 6h 7s Kc", "4c 5d 6h 7s", ""},
    {"4c 5d 6h 7s 9c", "5d 6h 7s 9c", ""},
    {"Ac 2d 3h 4s 9c", "Ac 2d 3h 4s", ""},
    {"2c 8d 9h Th Jk", "8d 9h Th Jk", "Jk"},
    {"3c 6d 7h 8s Jk", "6d 7h 8s Jk", "Jk"},
    {"3c 9h Jk 7s Qd", "Jk", "Jk"},
    {"Ac 2d 3h 9s Kc", "Ac Kc", ""},
    {"Kc Kd Ah As 3c", "Kc Kd Ah As", "Kc Kd Ah As"},
    {"7c 7d 7h 2s 9c", "7c 7d 7h", "7c 7d 7h"},
    {"9c Jd 2h Jk Jk", "Jk Jk", "Jk Jk"},
    {"8c 8d 8h 8s 3c", "8c 8d 8h 8s", "8c 8d 8h 8s"},
    {"9c Td Jh Qh Kh", "9c Td Jh Qh Kh", "9c Td Jh Qh Kh"},
};

std::set<int> tenues(const char* main, bool jeu2) {
    EtatJeu e;
    const auto c = cartes(main);
    for (int i = 0; i < 5; ++i)
        e.CartesPosees[jeu2 ? 10 + i : i] = static_cast<std::uint8_t>(c[i]);
    e.CasesLigne = {10, 11, 12, 13, 14};
    e.NbCartesTirees = jeu2 ? 25 : 5;
    for (int i = 0; i < 5; ++i)
        e.Main[i] = static_cast<std::uint8_t>(c[i]);
    Résultat(e, !jeu2);
    completeGardees(e, !jeu2);
    std::set<int> r;
    for (int i = 0; i < 5; ++i)
        if (e.Gardees[i]) r.insert(c[i]);
    return r;
}

TEST(ChoixGarde, AutomaticHoldsOfTheWorkedHands) {
    for (const auto& g : gardes) {
        SCOPED_TRACE(g.main);
        const auto attendu1 = cartes(g.jeu1);
        const auto attendu2 = cartes(g.jeu2);
        EXPECT_EQ(tenues(g.main, false), std::set<int>(attendu1.begin(), attendu1.end()));
        EXPECT_EQ(tenues(g.main, true), std::set<int>(attendu2.begin(), attendu2.end()));
    }
}

TEST(ChoixGarde, ThroughTheWindowTheMarksFollowTheChoice) {
    Banc b;
    b.donne({3, 16, 29, 42, 11}); // 5c 5d 5h 5s Kc
    b->Jouer_Click();
    EXPECT_EQ(b->CodeMain, Carre);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->Jouez[i].caption(), QStringLiteral("GARDER"));
    EXPECT_EQ(b->Jouez[4].caption(), QStringLiteral("JETER"));
    EXPECT_EQ(b->Jouez[4].backColor(), 0x00607000u);
    EXPECT_EQ(b->Jouez[0].backColor(), 0x00C0C000u);
}

TEST(ChoixGarde, APayingFirstHandIsNeverHeldBelowItself) {
    // Over many hands: whatever replaces the rejected cards, the final hand
    // pays at least what the first hand paid.
    std::mt19937 gen(2024);
    for (int jokers : {0, 1, 2}) {
        std::vector<int> paquet(52 + jokers);
        std::iota(paquet.begin(), paquet.end(), 0);
        int verifiees = 0;
        for (int essai = 0; essai < 60000 && verifiees < 3000; ++essai) {
            std::shuffle(paquet.begin(), paquet.end(), gen);
            EtatJeu e;
            for (int i = 0; i < 5; ++i)
                e.CartesPosees[i] = e.Main[i] = static_cast<std::uint8_t>(paquet[i]);
            e.NbCartesTirees = 5;
            Résultat(e, true);
            const int premier = e.CodeMain;
            if (premier == Rien) continue;
            completeGardees(e, true);
            ++verifiees;
            for (int tirage = 0; tirage < 4; ++tirage) {
                std::array<std::uint8_t, 5> fin{};
                int suivante = 5 + 5 * tirage;
                for (int i = 0; i < 5; ++i)
                    fin[i] = e.Gardees[i] ? e.CartesPosees[i] : static_cast<std::uint8_t>(paquet[suivante++]);
                const int final_ = evalue(fin).codeMain;
                ASSERT_NE(final_, Rien) << "first code " << premier;
                ASSERT_GE(final_, premier);
            }
        }
        EXPECT_EQ(verifiees, 3000);
    }
}

TEST(Garde, ClicksToggleTheMarksBetweenTheDraws) {
    Banc b;
    b->Jouer_Click();
    const QString premiere = b->Jouez[3].caption();
    const QString unSur = b->UnSur.caption();
    b->Fractions[0].setCaption({});
    b->Deal_Click(3);
    EXPECT_NE(b->Jouez[3].caption(), premiere);
    EXPECT_FALSE(b->Fractions[0].caption().isEmpty()); // the panel was computed again
    b->Deal_Click(3);
    EXPECT_EQ(b->Jouez[3].caption(), premiere);
    EXPECT_EQ(b->UnSur.caption(), unSur);
}

TEST(Garde, ClicksOutsideTheDrawsBlink) {
    Banc b;
    b->Deal_Click(1); // before the first deal
    EXPECT_EQ(b.pompe.attenteTotale(), 7 * 190);
    b->Jouer_Click();
    b->Jouer_Click();
    const long avant = b.pompe.attenteTotale();
    b->Deal_Click(1); // after the second draw
    EXPECT_EQ(b.pompe.attenteTotale() - avant, 7 * 190);
}

TEST(Garde, ModeButtons) {
    Banc b;
    b->ParesseNon_Click();
    EXPECT_EQ(b->ParesseNon.bevel(), 0);
    EXPECT_EQ(b->ParesseOui.bevel(), 3);
    EXPECT_TRUE(b->PParesseNon.visible());
    EXPECT_FALSE(b->PParesseOui.visible());
    for (auto& c : b->ImageConseils)
        EXPECT_EQ(c.picture(), images::AmpouleEteinte);
    b->Jouer_Click();
    b->ParesseOui_Click(); // between the draws: refused
    EXPECT_EQ(b->ParesseNon.bevel(), 0);
    EXPECT_EQ(b.pompe.attenteTotale(), 7 * 190);
    for (auto& j : b->Jouez)
        EXPECT_EQ(j.caption(), QStringLiteral("JETER"));
    b->ParesseNon_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8("Sélection Manuelle des cartes"));
    b->Jeu3D.setBevel(1);
    b->ParesseNon_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Non disponible en Jeu 2D"));
}

TEST(Garde, CardHintsCarryTheKeypadKey) {
    Banc b;
    b->Jouer_Click();
    b->Jouez[2].setCaption(QStringLiteral("JETER"));
    b->Deal_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(),
              QString::fromUtf8("Carte rejetée\rCliquez pour la garder\r(Touche '3')"));
    b->SSLangue_Click(0);
    b->Deal_MouseMove(2);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Card rejected\rClick on to keep it\r('3' key)"));
    b->DoubleEnCours = true;
    b->Deal_MouseMove(0); // the dealer's card: the bar is emptied
    EXPECT_TRUE(b->SSMessages.caption().isEmpty());
    b->Deal_MouseMove(4);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Click on to choose this card\r('5' key)"));
    b->SSLangue_Click(1);
    b->Deal_MouseMove(4); // French during the double: no key hint
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Cliquez pour choisir cette carte"));
}

TEST(Jouer, RefusalsAndPictures) {
    Banc b;
    b->Jouer_MouseDown();
    EXPECT_EQ(b->JouerImage.picture(), images::JouerEnfonceFr);
    b->Jouer_MouseUp();
    EXPECT_EQ(b->JouerImage.picture(), images::JouerRelacheFr);
    b->SSLangue_Click(0);
    b->Tirage_KeyDown(32);
    EXPECT_EQ(b->JouerImage.picture(), images::JouerEnfonceEn);
    b->Tirage_KeyUp(32);
    EXPECT_EQ(b->JouerImage.picture(), images::JouerRelacheEn);
    EXPECT_EQ(b->NbCartesTirees, 5); // Space released: one draw

    b->Tirage_KeyUp(32, true); // a repeat of a held key does not deal
    EXPECT_EQ(b->NbCartesTirees, 5);
    b->Tirage_KeyUp(65); // another key does nothing
    EXPECT_EQ(b->NbCartesTirees, 5);

    b->AutoPlay.setBevel(0); // during automatic play PLAY does nothing, silently
    b->Jouer_Click();
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    b->AutoPlay.setBevel(3);

    b->DoubleEnCours = true;
    b->Jouer_Click();
    EXPECT_EQ(b->NbCartesTirees, 5);
    EXPECT_EQ(b.pompe.attenteTotale(), 7 * 190);
}

TEST(Clavier, KeypadTogglesAndPicks) {
    Banc b;
    b->Form_KeyDown(99); // before the first deal: nothing, no blink
    EXPECT_EQ(b->Jouez[2].caption(), QStringLiteral("JOUEZ"));
    b->Jouer_Click();
    const QString premiere = b->Jouez[2].caption();
    b->Form_KeyDown(99); // keypad 3
    EXPECT_NE(b->Jouez[2].caption(), premiere);
    b->Form_KeyDown(99);
    EXPECT_EQ(b->Jouez[2].caption(), premiere);
    b->Form_KeyDown(51); // the digit row's 3 is no keypad key
    EXPECT_EQ(b->Jouez[2].caption(), premiere);
    b->Jouer_Click();
    const QString apres = b->Jouez[2].caption();
    const long avant = b.pompe.attenteTotale();
    b->Form_KeyDown(99); // after the second draw: nothing, no blink
    EXPECT_EQ(b->Jouez[2].caption(), apres);
    EXPECT_EQ(b.pompe.attenteTotale(), avant);
}

TEST(Exemples, EachRowShowsAHandOfThatRow) {
    Banc b;
    b->Jeu.onMouseMove(); // a hover that hides the example first
    for (int ligne = 0; ligne <= 10; ++ligne) {
        b->Maintitre_MouseMove(ligne);
        EXPECT_TRUE(b->CartesMains[0].visible());
        std::array<std::uint8_t, 5> main{};
        for (int k = 0; k < 5; ++k)
            main[k] = static_cast<std::uint8_t>(b->CartesMains[k].picture());
        EXPECT_EQ(evalue(main).codeMain, ligne);
    }
}

TEST(Exemples, HidingAndShowing) {
    Banc b;
    b->Maintitre_MouseMove(0); // right after start-up row 0 counts as shown
    EXPECT_FALSE(b->CartesMains[0].visible());
    b->Maintitre_MouseMove(3);
    EXPECT_TRUE(b->CartesMains[0].visible());
    b->Maintitre_MouseDown(3);
    EXPECT_FALSE(b->CartesMains[0].visible());
    b->Maintitre_MouseMove(3); // the same row: nothing reloaded
    EXPECT_FALSE(b->CartesMains[0].visible());
    b->Maintitre_MouseMove(11);
    EXPECT_EQ(b->MainExemple, 50);
    b->Plus_Click();
    b->Plus_Click();
    b->MainLabel_MouseMove(4); // the amount alone: 5 x 3
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("15"));
}

} // namespace
