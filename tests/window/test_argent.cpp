// Money: the digit displays and their hints, the unit bet, the new game and
// the pointers of the setting buttons.
#include "assets/Images.h"
#include "tests/support/Banc.h"
#include "window/Argent.h"

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::Banc;

namespace {

// Collects the left edges of the visible slots in slot order and skips hidden ones, so the
// vector's length is the number of digits drawn and a slot left over from a longer value shows up
// as an extra entry.
std::vector<double> gauchesVisibles(const std::array<Controle, 8>& cases) {
    std::vector<double> r;
    for (const auto& c : cases)
        if (c.visible()) r.push_back(c.left());
    return r;
}

// Uses the same visibility filter as gauchesVisibles, so the picture list lines up with the
// positions one for one.
std::vector<int> images(const std::array<Controle, 8>& cases) {
    std::vector<int> r;
    for (const auto& c : cases)
        if (c.visible()) r.push_back(c.picture());
    return r;
}

// Each digit count gives a row centred on 960 with slots 240 apart. For 200, three digits sit at
// 960 - 240, 960 and 960 + 240, which is 720, 960 and 1200; a single digit sits at 960.
TEST(Argent, CreditDigitsAreCentredOnOneSlot) {
    const struct {
        std::int64_t valeur;
        std::vector<double> gauches;
    } cas[] = {
        {0, {960}},
        {200, {720, 960, 1200}},
        {12345678, {120, 360, 600, 840, 1080, 1320, 1560, 1800}},
        // Beyond eight digits the row stays on its eight slots.
        {123456789, {120, 360, 600, 840, 1080, 1320, 1560, 1800}},
        {-5, {960}},
    };
    for (const auto& c : cas) {
        Banc b;
        // Every value in the table fits in 32 bits, so the cast leaves it unchanged.
        b->Capital = static_cast<std::int32_t>(c.valeur);
        b->AfficheCapital();
        EXPECT_EQ(gauchesVisibles(b->CapImage), c.gauches) << c.valeur;
        // All eight slots are placed, used or not, 240 apart.
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(b->CapImage[i].left() - b->CapImage[i - 1].left(), 240);
    }
    Banc b;
    b->Capital = 1207;
    b->AfficheCapital();
    // The credit draws digit d as Chiffre(10 + d): 1207 gives 11, 12, 10 and 17, left to right.
    EXPECT_EQ(images(b->CapImage), (std::vector<int>{images::Chiffre(11), images::Chiffre(12),
                                                     images::Chiffre(10), images::Chiffre(17)}));
    // Nine digits do not fit the eight slots, and every slot shows Chiffre(19), which is digit 9
    // under the 10 + d mapping above.
    b->Capital = 100'000'000;
    b->AfficheCapital();
    EXPECT_EQ(images(b->CapImage), std::vector<int>(8, images::Chiffre(19)));
}

// The winnings use Chiffre(d) with no offset, unlike the credit: 4321 gives 4, 3, 2 and 1. The
// caption only decides whether anything is drawn.
TEST(Argent, WinningsAreHiddenWhileTheirCaptionIsEmpty) {
    Banc b;
    b->Gain = 4321;
    b->Gains.setCaption({});
    b->AfficheGain();
    EXPECT_TRUE(gauchesVisibles(b->GainImage).empty());
    b->Gains.setCaption(QStringLiteral("anything"));
    b->AfficheGain(); // a caption that is not empty draws Gain, not the caption
    EXPECT_EQ(images(b->GainImage), (std::vector<int>{images::Chiffre(4), images::Chiffre(3),
                                                      images::Chiffre(2), images::Chiffre(1)}));
}

// One Banc serves every case in turn, so the drop from 480 back to 7 also checks that the slots
// used by the longer total are hidden again.
TEST(Argent, BetDigits) {
    const struct {
        int total;
        std::vector<double> gauches;
    } cas[] = {{9, {960}}, {10, {840, 1080}}, {480, {760, 960, 1200}}, {7, {960}}};
    Banc b;
    for (const auto& c : cas) { // from three digits back to one too
        b->Mises.setCaption(QString::number(c.total));
        b->AfficheMise();
        std::vector<double> g;
        for (const auto& m : b->MiseImage)
            if (m.visible()) g.push_back(m.left());
        EXPECT_EQ(g, c.gauches) << c.total;
        // The first bet slot uses Chiffre(20 + its digit): 480 gives Chiffre(24) and 10 gives
        // Chiffre(21).
        EXPECT_EQ(b->MiseImage[0].picture(), images::Chiffre(20 + QString::number(c.total)[0].digitValue()));
    }
}

// The hints read the live values. The credit hint shows the starting 200, and the bet hint shows
// the unit bet against its maximum of 40.
TEST(Argent, MoneyHints) {
    Banc b;
    b->ImageCrédit_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8("Votre crédit :  200"));
    b->Mise = 5;
    b->ImageMises_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Votre mise :  5\rMise maximum : 40"));
    b->Gains.setCaption(QStringLiteral("15"));
    b->ImageGains_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Vos gains : 15"));
    // Game 2 in view: the total, the unit bet and the level.
    b->SSAireJeu.setVisible(false);
    b->SSAireJeu5.setVisible(true);
    b->Mise = 2;
    b->NiveauMise = 12;
    // After this click the hints come out in English. With game 2 in view, the bet hint multiplies
    // by the level: 2 x 12 = 24 against 40 x 12 = 480.
    b->SSLangue_Click(0);
    b->ImageMises_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(),
              QStringLiteral("Your bet :  24 ( 2 X  12)\rMaximum bet : 480 (40 X 12)"));
}

// pasMise returns the new unit bet, or nullopt when the step is refused. Going up to m + 1 needs a
// credit of (m + 1) x level, so 5 to 6 at level 1 needs 6. Going down from 1 wraps to 40 and needs
// 40 x level, which is 480 at level 12. Going up from 40 wraps to 1 whatever the credit, and any
// other step down needs no credit.
TEST(Argent, UnitBetSteps) {
    const struct {
        int mise, niveau;
        std::int32_t capital;
        bool plus;
        std::optional<int> nouvelle;
    } cas[] = {
        {40, 1, 1, true, 1},             // up from 40 wraps whatever the credit
        {1, 1, 39, false, std::nullopt}, // down from 1 needs 40 x level
        {1, 1, 40, false, 40},
        {5, 1, 0, false, 4}, // down needs no credit
        {5, 1, 5, true, std::nullopt},
        {5, 1, 6, true, 6},
        {1, 12, 23, true, std::nullopt}, // level 12: 2 x 12
        {1, 12, 24, true, 2},
        {1, 12, 479, false, std::nullopt},
        {1, 12, 480, false, 40},
    };
    // All four inputs are streamed on a failure, so the case that broke can be told apart.
    for (const auto& c : cas)
        EXPECT_EQ(pasMise(c.mise, c.niveau, c.capital, c.plus), c.nouvelle)
            << c.mise << " " << c.niveau << " " << c.capital << " " << c.plus;
}

// The pay table follows the unit bet. Row 8 of the default table is 300, and 300 x 2 gives 600.
TEST(Argent, UnitBetButtonsRewriteBetAndPayTable) {
    Banc b;
    b->Plus_Click();
    EXPECT_EQ(b->Mise, 2);
    EXPECT_EQ(b->Mises.caption(), QStringLiteral("2"));
    EXPECT_EQ(b->MiseImage[0].picture(), images::Chiffre(22));
    EXPECT_EQ(b->MainLabel[8].caption(), QStringLiteral("600")); // plain form, no blank
    b->Capital = 2;
    b->Plus_Click(); // 3 cannot be afforded: nothing, no blink
    EXPECT_EQ(b->Mise, 2);
    // A step refused only for lack of credit neither blinks nor pumps. The refusals tested next do
    // blink.
    EXPECT_EQ(b.pompe.attenteTotale(), 0);
    b->Moins_Click();
    b->Moins_Click(); // 1 to 40 needs 40
    EXPECT_EQ(b->Mise, 1);
    // Two clicks down: 2 to 1 is allowed, but 1 to 40 needs 40 against a credit of 2, so the bet
    // stays at 1 and row 0 shows 1 x 1.
    EXPECT_EQ(b->MainLabel[0].caption(), QStringLiteral("1"));
}

// Each state here blocks both buttons. Zero credit counts among these blinking refusals, while the
// credit of 2 in the previous test refused without a blink.
TEST(Argent, UnitBetRefusalsBlink) {
    const std::vector<std::function<void(JeuPoker&)>> refus = {
        [](JeuPoker& j) { j.DoubleEnCours = true; },      [](JeuPoker& j) { j.NbCartesTirees = 5; },
        [](JeuPoker& j) { j.NbCartesTirees = 25; },       [](JeuPoker& j) { j.Doubler.setVisible(true); },
        [](JeuPoker& j) { j.Doubler5.setVisible(true); }, [](JeuPoker& j) { j.Capital = 0; },
    };
    for (std::size_t i = 0; i < refus.size(); ++i) {
        for (bool plus : {false, true}) {
            // A fresh bench for each case and direction keeps the pump's total wait at exactly one
            // blink per check.
            Banc b;
            refus[i](*b);
            plus ? b->Plus_Click() : b->Moins_Click();
            EXPECT_EQ(b->Mise, 1) << i;
            EXPECT_EQ(b.pompe.attenteTotale(), 7 * 190) << i;
        }
    }
}

// Hovering recomputes the button's own pointer from pasMise, but only while the bet sits at its
// wrapping edge and no refusal state holds.
TEST(Argent, HoverAdjustsTheButtonsOwnPointer) {
    Banc b;
    b->Capital = 30;
    b->Moins_MouseMove(); // 1 to 40 cannot be afforded
    EXPECT_EQ(b->Moins.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Diminuer votre mise"));
    // Going from 1 to 2 needs a credit of 2, which 30 covers, so the hover that follows happens
    // with the bet at 2.
    b->Plus_Click();
    b->Moins_MouseMove(); // above 1 the pointer is left alone
    EXPECT_EQ(b->Moins.pointer(), pointeurs::Interdit);
    b->Moins_Click();
    b->Capital = 40;
    b->Moins_MouseMove();
    EXPECT_EQ(b->Moins.pointer(), pointeurs::FlecheHaut);

    b->Capital = 1;
    b->Plus_MouseMove();
    EXPECT_EQ(b->Plus.pointer(), pointeurs::Interdit);
    b->NbCartesTirees = 5; // a refusal: no adjustment
    b->Capital = 100;
    b->Plus_MouseMove();
    EXPECT_EQ(b->Plus.pointer(), pointeurs::Interdit);
}

// The first deal sets NbCartesTirees to 5. From then on every setting control listed shows the
// no-drop sign.
TEST(Pointeurs, AfterTheFirstDrawTheSettingsShowTheNoDropSign) {
    Banc b;
    b->Jouer_Click();
    ASSERT_EQ(b->NbCartesTirees, 5);
    for (Controle* c :
         {&b->NJokerSélection[0], &b->NJokerSélection[1], &b->NJokerSélection[2], &b->Jeu3D, &b->JeuSimple,
          &b->Moins, &b->Moins5, &b->ParesseNon, &b->ParesseOui, &b->Plus, &b->Plus5})
        EXPECT_EQ(c->pointer(), pointeurs::Interdit) << c->nom().toStdString();
}

// The game-over look needs both zero credit and an empty winnings caption. With "5" still showing,
// AutoPlay keeps its earlier back colour.
TEST(Pointeurs, GameOverLookOnlyWithoutCreditAndWinnings) {
    Banc b;
    b->NbCartesTirees = 10;
    b->Capital = 0;
    b->Gains.setCaption(QStringLiteral("5")); // a win still to collect
    b->Pointeur12();
    EXPECT_EQ(b->AutoPlay.backColor(), 0x007A7A7Au);
    b->Gains.setCaption({});
    b->Pointeur12();
    EXPECT_EQ(b->AutoPlay.bevel(), 3);
    EXPECT_EQ(b->AutoPlay.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->AutoPlay.foreColor(), 0u);
    EXPECT_EQ(b->AutoPlay.backColor(), 0x00656565u);
    EXPECT_EQ(b->AutoPlayStop.bevel(), 0);
    EXPECT_EQ(b->AutoPlayStop.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->AutoPlayStop.foreColor(), 0x000000C0u);
    EXPECT_FALSE(b->AutoPlayTimer.enabled());
    EXPECT_EQ(b->SSRecommence.pointer(), pointeurs::FlecheHaut);
}

// Each pair of exclusive buttons shows the no-drop sign on the one already selected and the up
// arrow on the other.
TEST(Pointeurs, Pointeur10ByStateOfTheButtons) {
    Banc b;
    b->Pointeur12();
    b->Pointeur10();
    EXPECT_EQ(b->NJokerSélection[2].pointer(), pointeurs::Interdit); // the chosen deck
    EXPECT_EQ(b->NJokerSélection[0].pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(b->ParesseOui.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->ParesseNon.pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(b->JeuSimple.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->Jeu3D.pointer(), pointeurs::FlecheHaut);
    EXPECT_EQ(b->Jouer.pointer(), pointeurs::FlecheHaut);

    // During automatic play: the game in use shows the no-drop sign, the
    // mode buttons are left alone.
    b->ParesseNon.setPointer(pointeurs::Defaut);
    b->AutoPlay.setBevel(0);
    b->Jouer.setPointer(pointeurs::Interdit);
    b->Pointeur10();
    EXPECT_EQ(b->ParesseNon.pointer(), pointeurs::Defaut);
    EXPECT_EQ(b->Jouer.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->JeuSimple.pointer(), pointeurs::Interdit);

    // Game 2 chosen: both mode buttons show the no-drop sign.
    b->AutoPlay.setBevel(3);
    b->JeuSimple.setBevel(7);
    b->Jeu3D.setBevel(1);
    b->Pointeur10();
    EXPECT_EQ(b->ParesseNon.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->ParesseOui.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->Jeu3D.pointer(), pointeurs::Interdit);
    EXPECT_EQ(b->JeuSimple.pointer(), pointeurs::FlecheHaut);
}

// A new game restores the starting record: credit 200, unit bet 1, no cards drawn, every slot from
// 1 to 50 of CartesSorties at -1, and the pay table written with its leading blank.
TEST(NouvellePartie, GivesTheStartingMoneyBack) {
    Banc b;
    b->Capital = 0;
    b->Mise = 7;
    b->NbCartesTirees = 10;
    b->Jouez[2].setCaption(QStringLiteral("GARDER"));
    b->MainLabel[3].setForeColor(couleurs::Rouge); // a lit row
    b->UnSur.setCaption(QStringLiteral("?/16215"));
    b->SSRecommence_Click();
    EXPECT_EQ(b->Capital, 200);
    EXPECT_EQ(b->Mise, 1);
    EXPECT_EQ(b->NbCartesTirees, 0);
    for (int k = 1; k <= 50; ++k)
        EXPECT_EQ(b->CartesSorties[k], -1);
    EXPECT_EQ(b->Jouez[2].caption(), QStringLiteral("JOUEZ"));
    EXPECT_EQ(b->MainLabel[3].foreColor(), couleurs::Blanc);
    EXPECT_EQ(b->MainLabel[0].caption(), QStringLiteral(" 1")); // multipliers with their blank
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/3162510"));
    EXPECT_EQ(b->SSAlertes.caption(),
              QStringLiteral("PREMIER TIRAGE : Cliquez sur JOUER ou pressez la touche 'Space'."));
    b->Jouer_Click(); // PLAY deals again
    EXPECT_EQ(b->NbCartesTirees, 5);
}

// With the backs showing and no draw made, a click on a card has nothing to pick and blinks
// instead.
TEST(NouvellePartie, EndsADoubleAndShowsTheBacks) {
    Banc b;
    b->NbCartesTirees = 10;
    b->DoubleEnCours = true;
    for (auto& j : b->Jouez)
        j.setVisible(false);
    b->Deal[0].setPicture(images::Carte(7));
    b->SSRecommence_Click();
    EXPECT_FALSE(b->DoubleEnCours);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(b->faceCachee(i));
        EXPECT_TRUE(b->Jouez[i].visible());
    }
    const int avant = b.pompe.attenteTotale();
    b->Deal_Click(2); // no card can be picked: a blink
    EXPECT_GT(b.pompe.attenteTotale(), avant);
}

// During automatic play the click does not reset the money. It only moves the focus one step and
// recomputes the pointers.
TEST(NouvellePartie, DuringAutomaticPlayOnlyFocusAndPointers) {
    Banc b;
    b->AutoPlay.setBevel(0);
    b->Capital = 55;
    b->Moins.setPointer(pointeurs::Interdit);
    const int focus = b.ecran.focus;
    b->SSRecommence_Click();
    EXPECT_EQ(b->Capital, 55);
    EXPECT_EQ(b.ecran.focus, focus + 1);
    EXPECT_EQ(b->Moins.pointer(), pointeurs::FlecheHaut);
    b->SSRecommence_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("Non disponible en mode Automatique"));
}

// In game 2 each of the 25 cells turns with a pump of its own. A second click finds cell 0 already
// face down and turns nothing.
TEST(NouvellePartie, GameTwoCellsTurnOnceAndThePanelShowsTheDeck) {
    Banc b;
    b->SSAireJeu.setVisible(false);
    b->SSAireJeu5.setVisible(true);
    for (auto& c : b->Deal2)
        c.setPicture(images::PetiteCarte(3));
    const int avant = b.pompe.pompes();
    b->SSRecommence_Click();
    EXPECT_EQ(b.pompe.pompes() - avant, 25); // each cell in turn
    for (auto& c : b->Deal2)
        EXPECT_EQ(c.picture(), images::DosCarte);
    b->SSRecommence_Click(); // cell 0 already face down: nothing turns
    EXPECT_EQ(b.pompe.pompes() - avant, 25);

    b->NJokerSélection_Click(0);
    b->SSRecommence_Click();
    // Choosing deck 0 changes the odds shown: 2598960 is C(52,5), the five-card hands of a 52-card
    // deck, against C(54,5) = 3162510 for the default deck.
    EXPECT_EQ(b->UnSur.caption(), QStringLiteral("?/2598960"));
}

// The 1 shown after the first draw is not banked. The new game clears it, and the next deal only
// takes the stake, 200 - 1.
TEST(NouvellePartie, AFirstDrawAmountIsNotAPendingWin) {
    Banc b;
    b.donne({11, 24, 3, 30, 45}); // a pair of kings: the first draw shows 1
    b->Jouer_Click();
    ASSERT_EQ(b->NbCartesTirees, 5);
    ASSERT_EQ(b->Gain, 1);
    b->SSRecommence_Click();
    EXPECT_EQ(b->Gain, 0);
    b->Jouer_Click();
    EXPECT_EQ(b->Capital, 199); // 200 less the stake, nothing banked
}

// Both cases build the same offered win of 1. The second also starts the double, so DoubleEnCours
// is true when the new game is asked for.
TEST(NouvellePartie, StartsAtExactly200WithNothingPending) {
    // A win still offered, or one being risked in a double whose pick is
    // awaited, is dropped: the new game shows 200 and the first deal takes
    // the stake and banks nothing.
    const struct {
        const char* nom;
        bool double_;
    } cas[] = {{"win offered", false}, {"double awaiting its pick", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.donne({11, 24, 3, 30, 45}); // a pair of kings, held
        b->Jouer_Click();
        b.donne({0, 14, 29});
        b->Jouer_Click();
        ASSERT_EQ(b->Gain, 1);
        ASSERT_TRUE(b->Doubler.visible());
        if (c.double_) {
            b->Double1X5_Click();
            ASSERT_TRUE(b->DoubleEnCours);
        }
        b->SSRecommence_Click();
        EXPECT_EQ(b->Capital, 200);
        EXPECT_EQ(b->Gain, 0);
        EXPECT_EQ(b->GainTotal5, 0);
        EXPECT_TRUE(b->Gains.caption().isEmpty());
        for (const auto& g : b->GainImage)
            EXPECT_FALSE(g.visible());
        EXPECT_FALSE(b->Doubler.visible());
        EXPECT_FALSE(b->DoubleEnCours);
        // Nothing is pending after the new game, so collecting adds nothing to the 200.
        b->Quitte1X5_Click(); // nothing left to collect
        EXPECT_EQ(b->Capital, 200);
        b->Jouer_Click();
        EXPECT_EQ(b->Capital, 199);
        EXPECT_EQ(b->NbCartesTirees, 5);
    }
}

// In slow display the draw pumps events. The callback fires during that pumping and tries a bet
// step, a new game and a deck change, all of which must be ignored.
TEST(NouvellePartie, BetAndNewGameDoNothingWhileADrawRuns) {
    Banc b;
    b->SSVitesse_Click(0); // slow display: the draw pumps while cards turn
    b.pompe.auPompage(20, [&] {
        b->Plus_Click();
        b->SSRecommence_Click();
        b->NJokerSélection_Click(0);
    });
    // Only the draw itself takes effect: one stake is taken, and the unit bet, the jokers and the
    // card count stay as they were.
    b->Jouer_Click();
    EXPECT_EQ(b->Mise, 1);
    EXPECT_EQ(b->Capital, 199);
    EXPECT_EQ(b->NbJokers, 2);
    EXPECT_EQ(b->NbCartesTirees, 5);
}

} // namespace
