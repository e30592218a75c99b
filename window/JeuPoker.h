// The main window of the game, as the game sees it: it owns the game-state
// record and every control, and its operations are the handlers of those
// controls. Everything here is plain C++ over the record and the control
// model (window/Controles.h); the Qt view paints the controls and routes the
// mouse, the keys and the timers to these handlers. Tests call them directly.
//
// The operations are spread over the folders of their subsystem:
// window/ (start-up, messages, language, money, pointers, keyboard),
// classic/ (game 1: draws, holds, deal command, double-or-quit, deck choice,
// automatic play), grid/ (game 2: the grid, its lines and level, draws,
// advice and displays) and odds/ (the probability panel).
#pragma once

#include "window/Controles.h"
#include "window/EtatJeu.h"
#include "window/Services.h"

#include <span>

namespace korvand {

class JeuPoker : public EtatJeu, public Controles {
public:
    explicit JeuPoker(const Services& services);

    // ---- start-up and quit ----
    void Form_Load();
    void Form_QueryUnload();
    void Fin_Click();
    void Fin_MouseMove();
    bool termine() const { return m_termine; }

    // ---- messages and status line ----
    void AfficheMessage();
    void ClignoteAlertes();
    void SSAireJeu_MouseMove();
    void SSAireJeu5_MouseMove();
    void EffaceMessage(bool cacheExemple); // the clearing hover of plain panels

    // ---- language and settings file ----
    void ModifieLangue();
    void SSLangue_Click(int index);
    void SSLangue_MouseMove(int index);

    // ---- help panel, title animation, display speed ----
    void SSRègles_Click();
    void SSRègles_MouseMove();
    void AidesOk_Click();
    void TitreTimer_Timer();
    void SSVitesse_Click(int index);
    void SSVitesse_MouseMove(int index);

    // ---- money displays and bets ----
    void AfficheCapital();
    void AfficheGain();
    void AfficheMise();
    void AfficheUnàDouze();
    void ImageCrédit_MouseMove();
    void ImageGains_MouseMove();
    void ImageMises_MouseMove();
    void Moins_Click();
    void Plus_Click();
    void Moins_MouseMove();
    void Plus_MouseMove();
    void Pointeur10();
    void Pointeur12();

    // ---- game reset and new game ----
    void Initialise();
    void SSRecommence_Click();
    void SSRecommence_MouseMove();

    // ---- keyboard and focus ----
    void Form_Click();
    void Form_KeyDown(int keycode);

    // ---- game 1: draw, holds, deal command ----
    void Tirage1();
    void InitPremierTirage();
    void InitTirage();
    void GardeCartes();
    void Deal_Click(int index);
    void Deal_MouseMove(int index);
    void Jouez_MouseMove(int index);
    void ImageConseils_MouseMove(int index);
    void ParesseOui_Click();
    void ParesseNon_Click();
    void ParesseOui_MouseMove();
    void ParesseNon_MouseMove();
    void Jouer_Click();
    void Jouer_MouseDown();
    void Jouer_MouseUp();
    void Jouer_MouseMove();
    void Tirage_KeyDown(int keycode, bool repetition = false);
    void Tirage_KeyUp(int keycode, bool repetition = false);

    // ---- game 1: double-or-quit ----
    void Double1X5_Click();
    void Double1X5_MouseMove();
    void ChoixCarteQouD();
    void Quitte1X5_Click();
    void Quitte1X5_MouseMove();

    // ---- pay tables, deck choice and example hands ----
    void NJokerSélection_Click(int index);
    void NJokerSélection_MouseMove(int index);
    void Maintitre_MouseMove(int index);
    void Maintitre_MouseDown(int index);
    void MainLabel_MouseMove(int index);
    void CacheExemple();

    // ---- automatic play ----
    void AutoPlay_Click();
    void AutoPlayStop_Click();
    void AutoPlayTimer_Timer();
    void AutoPlay_MouseMove();
    void AutoPlayStop_MouseMove();

    // ---- probability panel ----
    void Probabilités();
    void AfficheProbInitiales();
    void AfficheFréquence();
    void Fractions_MouseMove(int index);
    void Pourcentages_MouseMove(int index);
    void Fréquence_MouseMove(int index);

    // ---- music ----
    // Lists the pieces of the program's folder, with one line for each entry
    // named like a piece that is not a regular file.
    void listeMorceaux();
    void JoueMusic();
    // Follows the music's answer to the last piece asked for: plays on,
    // draws another when the file was refused, falls silent when nothing
    // can play. The view calls it on the window's thread whenever the
    // music says it has answered; the answer to an earlier request does
    // nothing.
    void suitMusique();
    void MusicTimer_Timer();
    void SSMusic_Click();
    void SSMusic_MouseMove();
    bool musiqueActive() const; // the music button shows the on picture
    // The title's interval for a piece of `tempo` µs per quarter note:
    // 9 tempo / 10000 ms, halves to even; `actuel` when that is below 1 ms.
    static int intervalleTitre(std::uint32_t tempo, int actuel);

    // ---- connection watch and web panes ----
    bool NetworkStatus(); // the computer has a network connection
    void NonConnectéTimer_Timer();
    void NonConnectéCmd_Click();

    // ---- game 2: grid, lines and bet level ----
    void Moins5_Click();
    void Plus5_Click();
    void Moins5_MouseMove();
    void Plus5_MouseMove();
    void UnADouze_MouseMove();
    void UnADouzeTémoin_MouseMove(int index);

    // ---- game 2: draws and cells ----
    void Tirage5();
    void InitPremierTirage5();
    void Affichecarte5();
    void Deal2_Click(int index);
    void Deal2_MouseMove(int index);

    // ---- game 2: advice ----
    void Conseils5_Click();
    void AnnuleConseils5_Click();
    void Conseils5_MouseMove();
    void AnnuleConseils5_MouseMove();

    // ---- game 2: double-or-quit ----
    void Double5X5_Click();
    void Double5X5_MouseMove();
    void ChoixCarteQouD5();
    void Quitte5X5_Click();
    void Quitte5X5_MouseMove();

    // ---- choice of game ----
    void JeuSimple_Click();
    void Jeu3D_Click();
    void JeuSimple_MouseMove();
    void Jeu3D_MouseMove();

    // ---- game 2: winnings displays and line labels ----
    void AfficheGain5();
    void Mains5_MouseMove(int index);
    void Gains5_MouseMove(int index);

    // ---- states held by the controls, read back as the game reads them ----
    bool autoPlayEnCours() const { return AutoPlay.bevel() == 0; }
    bool modeParesse() const { return ParesseOui.bevel() == 0; } // automatic hold choice on
    bool jeu1Affiche() const { return SSAireJeu.visible(); }
    bool jeu2Affiche() const { return SSAireJeu5.visible(); }
    bool jeu2Choisi() const { return Jeu3D.bevel() == 1; }
    bool aideOuverte() const { return SSAides.visible(); }
    bool faceCachee(int position) const; // Deal(position) shows the card back
    bool caseCachee(int cellule) const;  // Deal2(cellule) shows the card back

    // ---- the busy guard ----
    // While a draw, a card turn or a double is being resolved, the commands
    // that change the game do nothing (hovers, language and help stay live).
    bool occupe() const { return m_occupe > 0; }
    // Automatic play's loop is running: from AUTO until its handler returns,
    // also after STOP while its last pass is still to come. Only the loop
    // deals meanwhile, and no double is opened under it.
    bool boucleAuto() const { return m_boucleAuto; }

    // The mark above a card of game 1: its caption, in either language.
    enum class Marque { Jouez, Garder, Jeter, Autre };
    static Marque marqueDe(const QString& caption);
    static QString motDe(Marque marque, bool francais);
    // Hold, reject and play words of the current language.
    QString motGarder() const { return motDe(Marque::Garder, estFrancais(Langue)); }
    QString motJeter() const { return motDe(Marque::Jeter, estFrancais(Langue)); }
    QString motJouez() const { return motDe(Marque::Jouez, estFrancais(Langue)); }

    Services& services() { return m_s; }

private:
    friend class Occupation;

    void branche(); // wires every control event to its handler
    // The hover protocol: message n of the current language into the bar;
    // `videEnAuto`: the empty text instead while automatic play runs.
    void afficheTexte(int n, bool videEnAuto = false);
    // The look of a chosen option button: pressed, its light on, the other raised.
    void choisitOption(Controle& choisi, Controle& autre, Controle& lumiereChoisie, Controle& lumiereAutre,
                       bool avecPointeurs = true);
    void basculeMarque(int position); // HOLD <-> REJECT between the draws, and the panel again
    void cliqueMise(bool plus);
    void cliqueParesse(bool automatique);
    void ecritAlerte(int numero); // a status text of the catalogue, in the current language
    void donneFocus();
    void eteintLigneGains(); // puts out the lit pay-table row
    void ecritMultiplicateurs(bool espace);
    // The card turn, animated in slow display at `dureeEtape` ms a step
    // (window/Retournement.h); `pompeApresImage`: events run once more as
    // soon as the new picture is set.
    void tourneCarte(Controle& carte, int picture, int dureeEtape, bool pompeApresImage = false);
    void animeCarte(Controle& carte, bool retrecit, int dureeEtape);
    void changeMise(int nouvelleMise); // the bet rewritten everywhere
    bool refuseReglage() const;        // the common refusals of the setting buttons
    // A setting button's hover: its text, and its pointer tells whether its
    // click could step now (see pasReglage).
    void survolReglage(Controle& bouton, int texte, int valeur, int maximum, int facteur, bool plus);
    void miseAUn();                // bet back to 1, game 2's lines 2 to 12 put away
    void afficheLignes();          // game 2's lines 1 .. NiveauMise shown, the others hidden
    void videLignes5();            // game 2's line labels and total emptied
    void changeNiveau(int niveau); // the level rewritten everywhere
    void cliqueNiveau(bool plus);
    void tourneCase(int cellule, int picture, bool pompeApresImage = false);
    // The face-up cells from `premiere` on turned face down at once, one pump
    // each; with `saufConseillees`, only those no played line keeps (the
    // advice followed).
    void cacheCases(int premiere, bool saufConseillees = false);
    // The credit checks after a loss: game over at 0 credit, the bet back to
    // 1 when the credit no longer covers the stake, else play on; each case
    // writes its status text. Returns the case that held.
    enum class Credit { Epuise, MisesAUn, Suffisant };
    Credit controleCredit(int alerteEpuise, int alerteMisesAUn, int alerteSuite);
    void afficheGains(std::int64_t valeur);          // the winnings digits, hidden while Gains is empty
    void encaisse(std::int32_t& gain);               // a game's pending win into the credit (capped), then 0
    bool dejaSortie(int carte, int nbSorties) const; // among CartesSorties(1 .. nbSorties)
    void libereCartesSorties(int nbSorties);         // CartesSorties(1 .. nbSorties) free again
    void choisitParesse(bool automatique, bool avecPointeurs);
    void tireCarte(int position);
    // The double-or-quit of both games: the refusals (true when the click
    // stops: while automatic play's loop runs or while busy, silently; past
    // the eight digits, with the blink); the start, the other cards to pick
    // and the dealer's card (never an ace, returned); the player's card
    // (returns its rank).
    bool refuseDouble(std::int64_t gain);
    // The refusals of QUITTE in both games (true when the click stops):
    // silently while busy or once STOP has ended automatic play but not yet
    // its loop; while AUTO is pressed, after the pointers are set again.
    bool refuseQuitte();
    int debutDouble(std::span<Controle> cartes);
    int tireCarteJoueur();
    // The pick of either game: the pointers and the state as the card is
    // chosen, then the outcome on the game's pending win and its offer panel.
    void debutChoixCarte(std::span<Controle> cartes);
    void issueDouble(int rang, std::int32_t& gain, Controle& offre);
    // The common refusals of the two game buttons; true when the click stops.
    bool refuseChoixJeu(const Controle& bouton);
    void survolChoixJeu(const Controle& bouton, int nomJeu); // hover: the game's name (message nomJeu)
    // Music: the off look (also the silent state), the sequencer closed.
    void eteintMusique();

    Services m_s;
    int m_occupe = 0;
    bool m_clignote = false;   // the status line is blinking
    bool m_boucleAuto = false; // automatic play's loop is running
    bool m_termine = false;
    bool m_langueNonRetenueSignalee = false; // the settings file's refusal was said
    // Music: the pieces refused during this run, by entry of FileMid; the
    // last request (0 when none is awaited) and its entry; the requests made
    // so far; whether the music said the piece asked for plays.
    std::vector<bool> m_musiquesRefusees;
    std::uint64_t m_demandeMusique = 0;
    int m_morceauDemande = -1;
    std::uint64_t m_demandesMusique = 0;
    bool m_morceauOuvert = false;
};

// Marks the game busy for as long as it lives.
class Occupation {
public:
    explicit Occupation(JeuPoker& j) : m_j(j) { ++m_j.m_occupe; }
    ~Occupation() { --m_j.m_occupe; }
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    JeuPoker& m_j;
};

} // namespace korvand
