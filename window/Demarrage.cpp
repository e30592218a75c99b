// Start-up and quit.
#include "window/JeuPoker.h"

#include "assets/Images.h"
#include "odds/Probabilites.h"
#include "window/Reglages.h"
#include "window/Textes.h"

#include <QDir>

namespace korvand {

void JeuPoker::Form_Load() {
    // The MIDI pieces, listed once, from the program's own folder where
    // they ship, whatever folder the program was started from.
    listeMorceaux();

    // The display mode first: a screen too low asks for a switch to
    // 1024 x 768. A refusal ends the program here, before anything is
    // shown, switched or started: there is nothing to close or restore.
    if (!m_s.affichage->verifieResolution()) {
        m_termine = true;
        m_s.pompe->arrete();
        return;
    }

    Fenetre.setWidth(15360);
    Fenetre.setHeight(11520);
    Pub0Pic.setTop(8700);
    Pub1Pic.setLeft(11940);

    // The advertising pages load in the background; nothing waits for them.
    m_s.navigateur->navigue(Pub0Web, m_s.pagePub0);
    m_s.navigateur->navigue(Pub1Web, m_s.pagePub1);

    // Connection notice centred in the window, in single precision.
    NonConnectéPic.setLeft(
        (static_cast<float>(Fenetre.width()) - static_cast<float>(NonConnectéPic.width())) / 2);
    NonConnectéPic.setTop(
        (static_cast<float>(Fenetre.height()) - static_cast<float>(NonConnectéPic.height())) / 2);

    // Old picture files, only in the program's own folder: the player may
    // have started us from a folder of their own pictures.
    supprimeImagesAnciennes(m_s.dossierProgramme);

    SSAides.setTop(4500 - SSAides.height() / 2);
    SSAides.setLeft(6000 - SSAides.width() / 2);

    QDir::setCurrent(m_s.dossierProgramme);

    // The saved language. With none saved (no file, an empty file, or a
    // byte other than 2 or 3) the window speaks French, its own language,
    // through the same switch, so every name and help text is filled; the
    // file is written only when the player picks a language.
    Langue = litLangue(m_s.dossierProgramme);
    if (Langue != LangueAnglais && Langue != LangueFrancais) Langue = LangueFrancais;
    ModifieLangue();

    for (auto& c : Deal2)
        c.setPicture(images::DosCarte);
    for (auto& c : Deal)
        c.setPicture(images::DosCarte);
    AffichageImmediat = true;
    remplitMessages(Messages);

    NbJokers = 2;
    Initialise();
    NbCartesPaquet = 52 + NbJokers;

    if (m_s.ecran) m_s.ecran->montre();

    remplitTableInitiale(*this);
    AfficheProbInitiales(); // its header and backgrounds are those of the layout

    SSMusic.setPicture(images::MusiqueOn);
    JoueMusic();
}

void JeuPoker::Form_QueryUnload() {
    Fin_Click();
}

void JeuPoker::Fin_Click() {
    // Runs once, however the window is closed and whatever is under way; the
    // loops that pump events see the pump stopped and wind down. The display
    // mode comes back first: nothing of the music can delay it.
    if (m_termine) return;
    m_termine = true;
    m_s.affichage->restitueResolution();
    m_s.musique->arrete();
    m_s.pompe->arrete();
    if (m_s.ecran) m_s.ecran->quitte();
}

void JeuPoker::Fin_MouseMove() {
    afficheTexte(57);
}

} // namespace korvand
