/*
 * Holds the game's French and English texts and the lookups that pick one by number and language.
 * remplitMessages copies the numbered hover messages into one table, with French at its number and
 * English 100 further on. texteAlerte builds a status text and puts the player's and dealer's
 * cards into the double-or-quit texts. traduitAlerte takes a status text already shown and
 * rewrites it in the other language by matching it against texteAlerte's output. The name
 * functions turn card, suit, hand and paytable-row codes into words by indexing fixed arrays, and
 * the button captions come as one fixed set for each language.
 */
#include "window/Textes.h"

namespace korvand {

namespace {

// numero is the slot the texts take in remplitMessages' table; numbers missing from the list below
// (34 to 36, 65 to 68) leave their slots empty.
struct Message {
    int numero;
    const char* francais;
    const char* anglais;
};

// An empty English text, as in 38 to 41, gives an empty English slot, the same as a missing
// number.
const Message messages[] = {
    // n, French, English ("\r" is the line break shown in the message bar)
    {1, "Cliquez sur JOUER ou pressez la touche 'Space'", "Click on PLAY or press 'Space' key"},
    {2, "Carte rejetée\rCliquez pour la garder", "Card rejected\rClick on to keep it"},
    {3, "Carte gardée\rCliquez pour la rejeter", "Card kept\rClick to reject it"},
    {4, "Cliquez pour choisir cette carte", "Click on to choose this card"},
    {5, "QUITTE, DOUBLE ou JOUER ?", "QUIT, DOUBLE or PLAY ?"},
    {6, "Aire de jeu à 5 cartes", "5 Card game section"},
    {7, "Cliquez pour encaisser", "Click on to collect"},
    {8, "Cliquez pour risquer", "Click on to risk"},
    {9, "Sélection Automatique des cartes après le premier tirage",
     "Automatic cards selection after first drawing"},
    {10, "Sélection Manuelle des cartes après le premier tirage",
     "Manual cards selection after first drawing"},
    {11, "Carte rejetée au second tirage", "Card rejected at the second drawing"},
    {12, "Carte gardée au second tirage", "Card kept at the second drawing"},
    {13, "Votre crédit : ", "Your credit : "},
    {14, "Vos gains : ", "Your winnings : "},
    {15, "Votre mise : ", "Your bet : "},
    {16, "Mise maximum : 40", "Maximum bet : 40"},
    {17, "Niveau de mise :", "Bet level :"},
    {18, "Mise maximum : 480 (40 X 12)", "Maximum bet : 480 (40 X 12)"},
    {19, "Diminuer votre mise", "To decrease your bet"},
    {20, "Augmenter votre mise", "To Increase your bet"},
    {21, "Diminuer votre niveau de mise", "To decrease the level of your bet"},
    {22, "Augmenter votre niveau de mise", "To Increase the level of your bet"},
    {23, "Tirer les cartes\r(Touche 'Space')", "To display cards\r('Space' key)"},
    {24, "Aire de jeu à 25 cartes", "25 Card game section"},
    {25, "Cliquez pour une sélection automatisée du tirage en cours",
     "Click on for an automatic selection of the current drawing"},
    {26, "Cliquez pour annuler la sélection automatisée du tirage en cours",
     "Click on to cancel the automatic selection of the current drawing"},
    {27, "Niveau de mise N°", "Bet level NO"},
    {28, "Total des gains du tirage en cours", "Winning amount of the current drawing"},
    {29, "Main du niveau de mise N°", "Deal on the bet level NO"},
    {30, "Gains du niveau de mise N°", "Winnings of the bet level NO"},
    {31, "Aides contextuelles", "Help in dealing"},
    {32, "Affichage Lent", "Slow display"},
    {33, "Affichage Immédiat", "Instant display"},
    {37, "Cliquez pour recommencer une partie", "Click on to start a new game"},
    {38, "Cartes traditionnelles", ""},
    {39, "Cartes érotiques", ""},
    {40, "Sélectionnées", ""},
    {41, "Cliquez pour les sélectionner", ""},
    {42, "Jeu traditionnel", "Classic Game"},
    {43, "Jeu 2D", "2D Game"},
    {44, "Sélectionné", "Selected"},
    {45, "Cliquez pour le sélectionner", "Click on to select it"},
    {46, "Sélection Automatique des cartes", "Cards Automatic Selection"},
    {47, "Sélection Manuelle des cartes", "Cards Manual Selection"},
    {48, "Non disponible en Jeu 2D", "Not available in 2D Game"},
    {49, "Réduire", "Iconify"},
    {50, "Non disponible en mode Automatique", "Not available in Automatic mode"},
    {51, "Mode Automatique\rCliquez pour l'activer", "Automatic mode\rClick on to activate it"},
    {52, "Mode Automatique activé\rCliquez sur STOP pour le désactiver",
     "Automatic mode actived\rClick on STOP to desactivate it"},
    {53, "Mode Automatique\rNon disponible", "Automatic mode\rNot available"},
    {54, "Pour activer le mode Automatique\rCliquez sur AUTO",
     "To activate the automatic mode\rClick on AUTO"},
    {55, "Cliquez pour désactiver le mode Automatique", "Click on to desactivate the automatic mode"},
    {56, "Le mode Automatique n'est pas disponible", "The automatic mode is not available"},
    {57, "Cliquez pour quitter KORVAND", "Click on to leave KORVAND"},
    {58, "Pourcentages de réalisations pour le second tirage", "Average of winnings rates at second drawing"},
    {59, "Nombre de mains possibles", "Number of winnings leads"},
    {60, "Nombre de mains déjà tirées", "Number of already displayed leads"},
    {61, "Pourcentages de réalisations pour le premier tirage", "Average of winnings rates at first drawing"},
    {62, "52 Cartes (Sans Joker)", "52 Cards (No Wild)"},
    {63, "52 Cartes + 1 Joker", "52 Cards + 1 Wild"},
    {64, "52 Cartes + 2 Jokers", "52 Cards + 2 Wilds"},
    {69, "Cartes X\rCliquez pour les sélectionner", "X Cards\rClick on to select them"},
    {70, "Musique. Cliquez pour stopper la musique", "Music. Click on to play off the music"},
    {71, "Pas de musique. Cliquez pour activer la musique", "No music. Click on to play on the music"},
};

// A French text and its English twin, picked by a bool in every lookup below.
struct Paire {
    const char* francais;
    const char* anglais;
};

// Status texts 1..14; "%1" and "%2" stand for the player's and the dealer's
// card in the double-or-quit texts.
const Paire alertes[] = {
    {"", ""},
    {"PREMIER TIRAGE : Cliquez sur JOUER ou pressez la touche 'Space'.",
     "FIRST DRAWING : Click on PLAY or press the 'Space' key."},
    {"SECOND TIRAGE : Cliquez sur JOUER ou pressez la touche 'Space'.",
     "SECOND DRAWING : Click on PLAY or press the 'Space' key."},
    {"NOUVEAU TIRAGE : Cliquez sur JOUER ou pressez la touche 'Space'.",
     "NEW DRAWING : Click on PLAY or press the 'Space' key."},
    {"QUITTE pour encaisser, DOUBLE pour risquer, JOUER pour encaisser et rejouer.",
     "QUIT to collect credits, DOUBLE to risk, PLAY to collect credits and play again."},
    {"QUITTE, DOUBLE ou JOUER ? ATTENTION : Mises ramenées à 1.",
     "QUIT, DOUBLE or PLAY ? ATTENTION : Bet back to 1."},
    {"ATTENTION ! Vous n'avez plus assez de crédit. Mises ramenées à 1.",
     "WARNING ! No more credit ! Bet back to 1."},
    {"Crédit épuisé ! Cliquez sur l'icône situé en haut à droite de l'écran pour une nouvelle partie.",
     "No more credit ! Click on the icon up on the right handside of the screen for a new game."},
    {"Crédit épuisé ! Cliquez sur l'icône situé en haut à droite pour une nouvelle partie.",
     "No more credit ! Click on the icon up on the right handside of the screen for a new game."},
    {"Cliquez sur une carte face cachée de votre choix", "Choose a masked card and click on its back."},
    {"GAGNE ! %1 est plus fort que %2. QUITTE, DOUBLE ou JOUER ?",
     "YOU WIN ! %1 is stronger then %2. QUIT, DOUBLE or PLAY ?"},
    {"QUITTE ! %1 est égal %2. QUITTE, DOUBLE ou JOUER ?", "EQUAL ! %1 is equal %2. QUIT, DOUBLE or PLAY ?"},
    {"PERDU ! %1 est moins fort que %2. NOUVEAU TIRAGE.", "YOU LOST ! %1 is beaten by %2. NEW DRAWING."},
    {"PERDU ! ATTENTION ! Pas assez de crédit. Mises ramenées à 1.",
     "YOU LOST ! WARNING ! No more credit ! Bet back to 1."},
    {"PERDU ! Crédit épuisé ! Cliquez sur l'icône situé en haut à droite de l'écran pour une nouvelle "
     "partie.",
     "YOU LOST ! WARNING ! No more credit ! Click on the icon up on the right handside of the screen for a "
     "new "
     "game."},
};

// The help panel's paragraphs, indexed from 0 by texteAide; a "\r" is a line break, so "\r\r"
// leaves a blank line between paragraphs.
const Paire aides[] = {
    {"KORVAND vous propose 2 jeux bien distincts :", "KORVAND : 2 differents games :"},
    {"JEU 1 :\rLe jeu traditonnel de Vidéo Poker connu de tous. Le réflexe prend très vite le dessus sur la "
     "réflexion, mais ce réflexe est-il toujours le bon ? Une section Probabilité est visible en permanence "
     "à l 'écran, et vous indique, quelque soit la qualité et la quantité des cartes gardées, les chances de "
     "réalisation des différentes mains possibles avec 0,1 ou 2 Jokers.\rUne option ('Sélection "
     "Automatique') des cartes est à votre disposition.\r\r",
     "GAME 1 :\rThe traditionnal Video Poker game is well known by everyone. The reflex runs faster than "
     "thoughts but is it always the right one ? A probability section is permanently shown on the screen to "
     "give you some possibilities to play a better game, whatever the card you kept are, and while using 0,1 "
     "or 2 Wilds.\rAn optional Automatic Card Selection is available.\r\r"},
    {"JEU 2 :\rPour ce jeu, c'est la réflexion qui prend le pas sur le réflexe car vous pouvez jouer "
     "horizontalement, verticalement et diagonalement en fonction du niveau de mise (1 à 12).\rQuelles "
     "cartes garder ou jeter après le premier tirage ?\rUne option ('CONSEILS') sur demande, vous proposera "
     "une solution logique qui pourra être annulée ('ANNULE').\r\r",
     "GAME 2 :\rHere is the mind that leads the game, due to the fact you are able to play horizontally, "
     "vertically and diagonally ; depending on the level of your bets. (1 to 12).\rWich card to keep or "
     "reject after first drawing ?\rAn option ('HELP') on request, will help you find a logical solution. It "
     "will be also cancellable ('CANCEL').\r\r"},
    {"REMARQUE :\rPour passer d'un jeu à l'autre, il vous faut terminer le tirage en cours, et encaisser vos "
     "gains éventuels.",
     "CAUTION !\rTo skip from a game to another, you must end the current one and collect your eventual "
     "winnings."},
    {"Laissez-vous guider par les différents messages, en bas et à droite de l'écran, ils vous indiqueront "
     "en temps réel la marche à suivre pour le bon déroulement du jeu.\r\rAu milieu et à droite de l'écran, "
     "vous pourrez lire des messages concernant les différentes fonctions et options du jeu, pour cela il "
     "vous suffit de positionner le curseur de la souris sur ces dernières.\r\r",
     "Timely information is provided down, on the right handside of the screen, to help you find a better "
     "way of playing.\r\r\rOther messages concerning different options and functions are also shown to be "
     "clicking on. They are located in the middle, on the right handside of the screen.\r\r"},
    {"REMARQUE :\rLes 2 dernières options, concernant l'affichage de messages, ont été intégrées afin "
     "d'allèger un fichier d'aide souvent surchargé.",
     "CAUTION !\rThe 2 final options about messages are displayed on the screen in order to lighten some too "
     "often overload data."},
};

// The literals are UTF-8, so accented letters such as "é" only come out right when they are
// decoded this way.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// Every slot is cleared first, so a table filled before keeps nothing from its earlier contents;
// slots 0 and 100, and the slots of unlisted numbers, end up empty.
void remplitMessages(std::array<QString, 202>& table) {
    for (auto& t : table)
        t.clear();
    // Message 13 goes to table[13] as "Votre crédit : " and to table[113] as "Your credit : ". The
    // highest number, 71, reaches slot 171, inside the 202 slots.
    for (const auto& m : messages) {
        table[m.numero] = u8(m.francais);
        table[100 + m.numero] = u8(m.anglais);
    }
}

// Numbers outside the alert range give an empty string, as does the unused entry 0, so a caller
// can pass 0 for no alert.
QString texteAlerte(int numero, bool francais, const QString& p, const QString& d) {
    if (numero < 1 || numero > AlerteDoublePerduCreditEpuise) return {};
    const QString modele = u8(francais ? alertes[numero].francais : alertes[numero].anglais);
    // Only the double-or-quit texts carry %1 and %2: p names the player's card, d the dealer's.
    // The template is copied because replace works in place.
    if (numero >= AlerteDoubleGagne && numero <= AlerteDoublePerdu)
        return QString(modele).replace(QStringLiteral("%1"), p).replace(QStringLiteral("%2"), d);
    return modele;
}

// Matches the text against every alert in the source language and swaps in its twin. A text that
// matches none comes back unchanged.
QString traduitAlerte(const QString& texte, bool versFrancais, const QString& p, const QString& d,
                      bool jeu2) {
    // The source language is always the opposite of the target, so a text already in the target
    // language matches none of the source texts.
    const bool depuisFrancais = !versFrancais;
    const auto source = [&](int n) { return texteAlerte(n, depuisFrancais, p, d); };
    const auto cible = [&](int n) { return texteAlerte(n, versFrancais, p, d); };

    // Each rule tests the text as the rules before it left it.
    QString t = texte;
    // Plain texts without cards must match exactly; once one has matched, t is in the target
    // language and fails the source tests that follow.
    for (int n : {AlerteSecondTirage, AlertePremierTirage, AlerteNouveauTirage, AlerteGagne})
        if (t == source(n)) t = cible(n);

    // The no-credit texts: game 2's French text has no "de l'écran"; the
    // English text is the same for both games, so the game in view decides.
    const int creditEpuise = jeu2 ? AlerteCreditEpuise5 : AlerteCreditEpuise;
    // Either French variant matches. Going to French, the single English text becomes game 2's
    // text when jeu2 is set and game 1's text otherwise.
    if (t == source(AlerteCreditEpuise) || t == source(AlerteCreditEpuise5)) t = cible(creditEpuise);

    if (t == source(AlertePlusAssezDeCredit)) t = cible(AlertePlusAssezDeCredit);
    // The win text holds card names that change from deal to deal, so it is matched by its opening
    // words and rebuilt from p and d: "YOU WIN ! ACE of Spades is stronger..." becomes "GAGNE ! AS
    // de Pique est plus fort..." when p and d name those cards in French.
    if (t.startsWith(versFrancais ? QStringLiteral("YOU WIN") : QStringLiteral("GAGNE")))
        t = cible(AlerteDoubleGagne);
    // The prefix has the "!" so that the French texts opening "QUITTE pour" or "QUITTE, DOUBLE" do
    // not count as the equal text.
    if (t.startsWith(versFrancais ? QStringLiteral("EQUAL !") : QStringLiteral("QUITTE !")))
        t = cible(AlerteDoubleEgal);
    // The two loss texts without cards share the "PERDU" or "YOU LOST" opening, so they are tested
    // first. Without that order, the prefix test would turn them into the plain loss text with
    // card names.
    if (t == source(AlerteDoublePerduCreditEpuise))
        t = cible(AlerteDoublePerduCreditEpuise);
    else if (t == source(AlerteDoublePerduMisesAUn))
        t = cible(AlerteDoublePerduMisesAUn);
    else if (t.startsWith(versFrancais ? QStringLiteral("YOU LOST") : QStringLiteral("PERDU")))
        t = cible(AlerteDoublePerdu);
    // Tested after the prefix rules: no text they produce equals a source text here, so nothing is
    // translated twice.
    if (t == source(AlerteChoisisCarte)) t = cible(AlerteChoisisCarte);
    if (t == source(AlerteGagneMisesAUn)) t = cible(AlerteGagneMisesAUn);
    return t;
}

// couleur 0 to 3 stands for Clubs, Diamonds, Hearts, Spades. The leading space lets nomCarte
// append the suit straight after the rank.
QString nomCouleur(int couleur, bool francais) {
    static const char* const fr[4] = {" de Trèfle", " de Carreau", " de Coeur", " de Pique"};
    static const char* const en[4] = {" of Clubs", " of Diamonds", " of Hearts", " of Spades"};
    return u8(francais ? fr[couleur] : en[couleur]);
}

// code holds suit * 13 + rank. Ranks 0 to 8 print as the numbers 2 to 10 and ranks 9 to 12 as Jack
// to Ace; code 25 gives rank 12 and suit 1, "ACE of Diamonds", and code 15 gives "4 of Diamonds".
QString nomCarte(int code, bool francais) {
    static const char* const figuresFr[4] = {"VALET", "DAME", "ROI", "AS"};
    static const char* const figuresEn[4] = {"JACK", "QUEEN", "KING", "ACE"};
    const int rang = code % 13;
    const QString mot =
        rang <= 8 ? QString::number(rang + 2) : u8((francais ? figuresFr : figuresEn)[rang - 9]);
    return mot + nomCouleur(code / 13, francais);
}

// Hand codes 0 to 10 run from one pair up to five of a kind, with 10 standing for no hand.
QString nomMain(int code, bool francais) {
    static const Paire noms[11] = {
        {"1 PAIRE", "1 PAIR"}, {"2 PAIRES", "2 PAIRS"}, {"BRELAN", "3 of KIND"}, {"QUINTE", "Straight"},
        {"COULEUR", "FLUSH"},  {"FULL", "FULL"},        {"CARRE", "4 of KIND"},  {"Q.F.", "S.FLUSH"},
        {"Q.F.R.", "R.FLUSH"}, {"POKER", "5 of KIND"},  {"RIEN", "NOTHING"},
    };
    return u8(francais ? noms[code].francais : noms[code].anglais);
}

// Twelve paytable rows, each with a leading space, ending with "nothing" and "better hand".
QString titreLigne(int ligne, bool francais) {
    static const Paire titres[12] = {
        {" 1 PAIRE ROI OU AS", " 1 PAIR of KINGS or ACES"},
        {" 2 PAIRES", " 2 PAIRS"},
        {" BRELAN", " 3 OF KIND"},
        {" QUINTE", " STRAIGHT"},
        {" COULEUR", " FLUSH"},
        {" FULL", " FULL HOUSE"},
        {" CARRE", " 4 OF KIND"},
        {" QUINTE FLUSH", " STRAIGHT FLUSH"},
        {" QUINTE FLUSH ROYALE", " ROYAL FLUSH"},
        {" POKER", " 5 OF KIND"},
        {" RIEN", " NOTHING"},
        {" MIEUX", " BETTER HAND"},
    };
    return u8(francais ? titres[ligne].francais : titres[ligne].anglais);
}

// element 0 is the heading and 1 to 5 the paragraphs of the aides table.
QString texteAide(int element, bool francais) {
    return u8(francais ? aides[element].francais : aides[element].anglais);
}

// The ten captions come in a fixed order that the Legendes fields follow. English uses "PLAY" for
// both "JOUER" and "JOUEZ", and only the French game captions start with a space.
Legendes legendes(bool francais) {
    if (francais)
        return {u8("JOUER"),  u8("QUITTE"), u8("DOUBLE"), u8("JOUEZ"),  u8("CONSEILS"),
                u8("ANNULE"), u8("GAINS"),  u8(" JEU 1"), u8(" JEU 2"), u8("MAINS PAYANTES")};
    return {u8("PLAY"),   u8("QUIT"),  u8("DOUBLE"), u8("PLAY"),   u8("HELP"),
            u8("CANCEL"), u8("GAINS"), u8("GAME 1"), u8("GAME 2"), u8("WINNER HANDS")};
}

} // namespace korvand
