// Picture ids. A control shows a picture by holding its id; two controls show
// "the same picture" exactly when they hold the same id. The pixels behind an
// id are drawn by our own code (assets/Peintre.*), at the natural size below.
#pragma once

namespace korvand::images {

inline constexpr int Aucune = -1;

// Card pictures, 88 x 133: the card code 0..53, and the card back at 54.
inline constexpr int Carte(int code) {
    return code;
}
inline constexpr int DosCarte = 54;

// Small card pictures of the grid, 57 x 79, by card code 0..53.
inline constexpr int PetiteCarte(int code) {
    return 100 + code;
}

// Digits, 16 x 22: set 0 red (winnings), 1 light blue (credit), 2 beige (bet
// and level); the picture of digit d in set s is Chiffre(10 * s + d).
inline constexpr int Chiffre(int i) {
    return 200 + i;
}

enum : int {
    // money-panel titles
    GainsFr = 300, // GAINS, red, 102 x 16
    GainsEn,       // WINNINGS, red, 102 x 16
    MisesFr,       // MISES, beige, 58 x 16
    MisesEn,       // BET, beige, 58 x 16
    CreditTitre,   // CREDIT, light blue, 75 x 16
    UnADouzeTitre, // 1/12, beige, 100 x 15
    CadreArgent,   // black box with a teal border, 138 x 52

    // the PLAY panel, 132 x 64, green letters on black
    JouerRelacheFr, // JOUER in a brown frame
    JouerRelacheEn, // PLAY in a brown frame
    JouerEnfonceFr, // JOUER, pressed, without frame
    JouerEnfonceEn, // PLAY, pressed, without frame

    // title animation frames, 165 x 24
    Titre1,
    Titre2,

    // menu-bar icons, 32 x 32 unless said
    MusiqueOn,      // musical notes, 28 x 28
    MusiqueOff,     // a crossed-out loudspeaker, 28 x 28
    Livres,         // a pile of books (help)
    DrapeauUS,      // map of the United States with its flag
    DrapeauFR,      // map of France with its flag
    AmpouleEteinte, // an unlit bulb (manual hold choice)
    AmpouleAllumee, // a lit bulb (automatic hold choice)
    Ver,            // a worm (slow display)
    Lapin,          // a rabbit (instant display)
    Porte,          // a door with an arrow going out (quit)
    Explosion,      // an explosion (new game)

    DosPaquet,       // card back behind the deck buttons' captions, 30 x 34
    JeuSimpleIcone,  // a row of five card backs, 41 x 46
    Jeu3DIcone,      // a 5 x 5 grid of card backs, 41 x 46
    TriangleGauche,  // 22 x 22
    TriangleDroit,   // 22 x 22
    TriangleGauche5, // 22 x 20
    TriangleDroit5,  // 22 x 20

    PointeurCartes, // the card pointer: a hand of five cards over a blue tag reading POKER, 32 x 32
    IconeFenetre,   // a hand holding playing cards, 32 x 32
};

// Background of the display-mode consent dialog: a black field framed by
// three bands of 2 pixels, white outside, then dark grey, then grey; 320 x 138.
inline constexpr int FondAccord = 400;

} // namespace korvand::images
