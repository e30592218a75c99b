// The language switch and the settings file; the help panel, the title
// animation and the display speed.
#include "window/JeuPoker.h"

#include "assets/Images.h"
#include "window/Reglages.h"
#include "window/Signale.h"
#include "window/Textes.h"

namespace korvand {

void JeuPoker::SSLangue_Click(int index) {
    donneFocus();
    // ModifieLangue reads this raw index through estFrancais, before the stored value is replaced
    // below.
    Langue = static_cast<std::uint8_t>(index); // 0 reads as English, 1 as French
    ModifieLangue();
    // The language constant, not the button index, is what remains stored and what ecritLangue
    // writes.
    Langue = index == 0 ? LangueAnglais : LangueFrancais;
    // The language is applied first; a settings file that cannot be written
    // only means the choice is not remembered, which is said once a run.
    QString raison;
    if (!ecritLangue(m_s.dossierProgramme, Langue, &raison) && !m_langueNonRetenueSignalee) {
        m_langueNonRetenueSignalee = true;
        signale(QStringLiteral("the language is not remembered for the next start: %1").arg(raison));
    }
}

void JeuPoker::SSLangue_MouseMove(int index) {
    // Both texts are fixed and do not go through Messages, so each button names its language in
    // that language whatever the current one.
    Messages[0] = index == 0 ? QStringLiteral("English language") : QStringLiteral("Langue Française");
    AfficheMessage();
}

void JeuPoker::ModifieLangue() {
    const bool fr = estFrancais(Langue);
    const int choisi = fr ? 1 : 0;
    const int autre = 1 - choisi;

    // With pointers on, the current language's button shows the forbidden pointer.
    choisitOption(SSLangue[choisi], SSLangue[autre], PSSlangue[choisi], PSSlangue[autre]);

    GainsImage.setPicture(fr ? images::GainsFr : images::GainsEn);
    MisesImage.setPicture(fr ? images::MisesFr : images::MisesEn);
    JouerImage.setPicture(fr ? images::JouerRelacheFr : images::JouerRelacheEn);

    const Legendes l = legendes(fr);
    Jouer.setCaption(l.jouer);
    // The hold marks are translated word for word; any other caption stays.
    for (auto& j : Jouez)
        if (const Marque m = marqueDe(j.caption()); m != Marque::Autre) j.setCaption(motDe(m, fr));
    Quitte1X5.setCaption(l.quitte);
    Double1X5.setCaption(l.double_);
    Jouez5.setCaption(l.jouez5);
    Quitte5X5.setCaption(l.quitte);
    Double5X5.setCaption(l.double_);
    Conseils5.setCaption(l.conseils5);
    AnnuleConseils5.setCaption(l.annule5);
    Mains5[12].setCaption(l.mains5Total);
    JeuSimpleLabel.setCaption(l.jeuSimple);
    Jeu3DLabel.setCaption(l.jeu3D);

    for (int s = 0; s < 4; ++s)
        NomsCouleurs[s] = nomCouleur(s, fr);
    for (int c = 0; c < 52; ++c)
        NomsCartes[c] = nomCarte(c, fr);
    for (int m = 0; m <= Rien; ++m)
        NomMain[m] = nomMain(m, fr);

    // Only played lines that already have a caption are renamed: with NiveauMise 3, Mains5[0] to
    // Mains5[2] at most; an empty label stays empty.
    for (int i = 1; i <= NiveauMise; ++i)
        if (!Mains5[i - 1].caption().isEmpty()) Mains5[i - 1].setCaption(NomMain[CodeMainLigne[i - 1]]);

    MainsPayantes.setCaption(l.mainsPayantes);
    for (int ligne : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11})
        Maintitre[ligne].setCaption(titreLigne(ligne, fr));

    DecalageLangue = fr ? 0 : 100;

    // This runs after NomsCartes is rebuilt, so the card names in the alert are in the new
    // language; the dealer's card is found at 13 × suit + rank, e.g. suit 2, rank 5 gives card 31.
    SSAlertes.setCaption(traduitAlerte(SSAlertes.caption(), fr, NomsCartes[CarteJoueur],
                                       NomsCartes[13 * CouleurDonneur + HauteurDonneur], jeu2Affiche()));

    for (int i = 0; i < 6; ++i)
        Aides[i].setCaption(texteAide(i, fr));
}

void JeuPoker::SSRègles_Click() {
    donneFocus();
    Jeu.setVisible(false);
    SSAides.setVisible(true);
}

void JeuPoker::SSRègles_MouseMove() {
    afficheTexte(31);
}

void JeuPoker::AidesOk_Click() {
    SSAides.setVisible(false);
    Jeu.setVisible(true);
    // The focus is given back only after Jeu is shown again, since donneFocus does nothing while
    // Jeu is hidden.
    donneFocus();
}

void JeuPoker::TitreTimer_Timer() {
    // Any picture other than Titre1, including none, switches to Titre1.
    TitreImage.setPicture(TitreImage.picture() == images::Titre1 ? images::Titre2 : images::Titre1);
}

void JeuPoker::SSVitesse_Click(int index) {
    donneFocus();
    // During automatic play the speed stays as it is, although the focus has already been handed
    // back.
    if (autoPlayEnCours()) return;
    const int autre = 1 - index;
    choisitOption(SSVitesse[index], SSVitesse[autre], PSSVitesse[index], PSSVitesse[autre]);
    // Index 1 selects immediate display; index 0 selects the animated one.
    AffichageImmediat = index == 1;
}

void JeuPoker::SSVitesse_MouseMove(int index) {
    afficheTexte(autoPlayEnCours() ? 50 : (index == 0 ? 32 : 33));
}

} // namespace korvand
