// The game-state record: every variable of the main window, in one plain
// structure with no widget behind it. The main window owns the one instance;
// the rules (hand evaluation, hold choice, odds) take it by reference.
//
// Field names are the game's own. Types follow the sizes the game relies on:
// bytes are 8-bit unsigned, counters 16- or 32-bit signed. Every field starts
// zero, empty or false; start-up and the game reset give the start values.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace korvand {

// A card code: 0..51 are 13 x suit + rank (rank 0 the two .. 12 the ace;
// suit 0 clubs, 1 diamonds, 2 hearts, 3 spades); 52 and 53 the two jokers.
using CodeCarte = std::uint8_t;

inline constexpr int Joker1 = 52;
inline constexpr int Joker2 = 53;
inline constexpr int DosDeCarte = 54; // index of the card back in the card pictures

inline constexpr bool estJoker(int code) {
    return code >= Joker1;
}
inline constexpr int rangDe(int code) {
    return code % 13;
}
inline constexpr int couleurDe(int code) {
    return code / 13;
}

// Hand codes (also pay-table rows and probability-panel rows 0..9).
enum CodeMainJeu : int {
    PaireRoisOuAs = 0,
    DeuxPaires = 1,
    Brelan = 2,
    Quinte = 3,
    Couleur = 4,
    Full = 5,
    Carre = 6,
    QuinteFlush = 7,
    QuinteFlushRoyale = 8,
    Poker = 9, // five of a kind
    Rien = 10,
};
inline constexpr int LigneRien = 10;  // panel row 10: nothing
inline constexpr int LigneMieux = 11; // panel row 11: better than the hand on the table

// Language codes as saved in the settings file.
inline constexpr std::uint8_t LangueAucune = 0;
inline constexpr std::uint8_t LangueAnglais = 2;
inline constexpr std::uint8_t LangueFrancais = 3;

// Texts chosen by testing Langue are French unless the code is 0 or 2.
inline constexpr bool estFrancais(std::uint8_t langue) {
    return langue != 0 && langue != 2;
}

struct EtatJeu {
    // --- cards and the hand under evaluation ---
    std::array<std::uint8_t, 51> CartesPosees{};  // table position -> card code (game 1: 0..4, game 2: 0..24)
    std::array<std::int16_t, 51> CartesSorties{}; // cards drawn in this deal by counter value; -1 free
    std::uint8_t NbCartesTirees = 0;              // deal counter: 0, 5 / 25 between draws, 10 / 50 over
    std::uint8_t CaseCliquee = 0;
    std::array<std::uint8_t, 5> Main{};     // the five cards handed to the evaluation (sorted by it)
    std::array<std::uint8_t, 5> Hauteurs{}; // ranks of Main, jokers kept as 52 / 53, sorted
    std::uint8_t CodeMain = 0;              // hand code of the hand last evaluated
    std::int32_t Gain = 0;                  // pending win of game 1
    std::uint8_t NbRois = 0;
    std::uint8_t NbAs = 0;
    std::uint8_t NbPaires = 0; // 0, 1, 2, 3 (three), 4 (full), 6 (four)

    // The evaluation's multiplier on the fixed scale TableGains5. Kept apart
    // from Gain, which is game 1's pending win: game 2 evaluates every line
    // and must not leave a multiplier where game 1 would bank it.
    std::int32_t Multiplicateur = 0;

    // --- money ---
    std::int16_t Mise = 0;                     // unit bet 1..40
    std::int32_t Capital = 0;                  // credit, never negative
    std::array<std::int32_t, 10> TableGains{}; // game-1 pay table by hand code
    bool AffichageImmediat = false;            // true: instant display; false: card-turn animation
    std::int16_t IndiceLigne = 0;
    std::uint8_t NiveauMise = 0; // bet level 1..12 (always 1 in game 1)
    std::int32_t GainTotal5 = 0; // pending win of game 2

    // --- double-or-quit ---
    std::uint8_t HauteurDonneur = 0; // rank of the dealer card, never an ace
    std::uint8_t CouleurDonneur = 0;
    std::uint8_t CarteJoueur = 0;
    std::array<QString, 52> NomsCartes{};
    std::uint8_t CarteChoisie = 0;
    bool DoubleEnCours = false;

    // --- hold choice ---
    std::array<std::int16_t, 5> Gardees{}; // -1 held, 0 not
    std::array<std::uint8_t, 5> PositionsTriees{};
    std::array<std::uint8_t, 5> Couleurs{}; // suit base 0, 13, 26, 39 of each entry of Hauteurs
    std::array<std::int16_t, 25> Conseil5{};
    std::array<std::uint8_t, 5> CasesLigne{};
    std::array<QString, 11> NomMain{};
    std::array<QString, 4> NomsCouleurs{};
    std::array<std::uint8_t, 13> CodeMainLigne{};

    // --- messages ---
    std::uint8_t NumMessage = 0;
    std::array<QString, 202> Messages{}; // 1..71 French, 101..171 English, 0 to show, 201 shown last
    std::int16_t DecalageLangue = 0;     // 0 French, 100 English

    // --- fresh-deal table, by panel row and number of jokers ---
    std::array<std::array<std::uint8_t, 3>, 12> ProbEntiers{};
    std::array<std::array<QString, 3>, 12> ProbMains{};
    std::array<std::array<QString, 3>, 12> ProbDecimales{};

    // --- remaining-deck model of the probability panel ---
    std::uint8_t NbGardees = 0;
    std::uint8_t NbJetees = 0;
    std::uint8_t RestantsCouleur = 0;
    std::array<std::uint8_t, 5> ValeursGardees{};
    std::array<std::array<std::int16_t, 4>, 13> RestantsParCarte{}; // (rank, suit)
    std::array<std::uint8_t, 5> CouleursGardees{};
    std::array<std::int32_t, 12> NbRealisations{};
    bool CouleurPossible = false;
    bool QuintePossible = false;
    std::uint8_t JokersRestants = 0;
    std::uint8_t JokersGardes = 0;
    std::array<std::uint8_t, 13> RestantsAvecJokers{};
    std::array<std::uint8_t, 13> GardeesParValeur{};
    std::array<std::int32_t, 10> Frequences{};
    std::array<std::array<std::uint8_t, 4>, 13> EtatCartes{}; // 1 in the deck, 2 kept, 0 rejected
    double CompteMains = 0;
    std::array<std::int16_t, 13> RestantsParValeur{};
    std::uint8_t MainExemple = 0;
    std::array<std::array<std::int16_t, 4>, 19> TableQF{}; // (straight position, suit)
    std::int16_t NbQF = 0;
    std::int16_t NbQFRoyales = 0;

    // --- deck and language ---
    std::uint8_t NbJokers = 0;
    std::int32_t NbCartesPaquet = 0;
    std::uint8_t Langue = 0;

    // --- music ---
    QString FichierMusique;
    QString TempoMusique;
    QString LongueurMusique;
    QString PositionMusique;
};

} // namespace korvand
