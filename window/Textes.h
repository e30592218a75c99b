// The texts of the game in both languages: the message table of the hover
// hints, the status-line texts and their translation, the names of cards,
// suits and hands, the captions that follow the language and the help texts.
// Plain data and pure functions; the window writes them into its controls.
#pragma once

#include <QString>

#include <array>

namespace korvand {

// Fills the message table: entries 1..71 French, 101..171 English; every
// other entry empty (entry 0 the text to show, 201 the text shown last).
void remplitMessages(std::array<QString, 202>& messages);

// The status-line texts, by their number.
enum Alerte : int {
    AlertePremierTirage = 1,
    AlerteSecondTirage = 2,
    AlerteNouveauTirage = 3,
    AlerteGagne = 4,
    AlerteGagneMisesAUn = 5,     // game 2: a win that no longer covers the stake
    AlertePlusAssezDeCredit = 6, // bet back to 1
    AlerteCreditEpuise = 7,      // game 1
    AlerteCreditEpuise5 = 8,     // game 2
    AlerteChoisisCarte = 9,
    AlerteDoubleGagne = 10,
    AlerteDoubleEgal = 11,
    AlerteDoublePerdu = 12,
    AlerteDoublePerduMisesAUn = 13,
    AlerteDoublePerduCreditEpuise = 14,
};

// The status text `numero` in French or English. The double-or-quit texts
// 10 to 12 take the names of the player's card p and the dealer's card d.
QString texteAlerte(int numero, bool francais, const QString& p = {}, const QString& d = {});

// The status text rewritten in the language switched to, by the translation
// rules in their order; a text no rule knows comes back unchanged. p and d
// are the card names of the last double in the new language. `jeu2` tells
// which game's no-credit text an English text stands for.
QString traduitAlerte(const QString& texte, bool versFrancais, const QString& p, const QString& d, bool jeu2);

// Names in the current language.
QString nomCouleur(int couleur, bool francais); // suit suffix: " de Trèfle", " of Clubs"
QString nomCarte(int code, bool francais);      // "VALET de Pique", "JACK of Spades"
QString nomMain(int code, bool francais);       // short hand name of game 2's lines, 10 = nothing
QString titreLigne(int ligne, bool francais);   // pay-table and panel row 0..11, with its leading blank
QString texteAide(int element, bool francais);  // the six help texts

// Captions that the language switch rewrites.
struct Legendes {
    QString jouer, quitte, double_, jouez5, conseils5, annule5, mains5Total, jeuSimple, jeu3D, mainsPayantes;
};
Legendes legendes(bool francais);

} // namespace korvand
