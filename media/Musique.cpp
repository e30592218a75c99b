// Background music: the music button, the piece list and the title's pace.
//
// The pieces are the "*.mid*" files of the program's folder, listed once at
// start-up (FileMid); an entry so named that is not a regular file is
// skipped there with one line on standard error. Each piece is drawn from
// the game's one random source among the entries not refused during this
// run and asked of the sequencer, which runs on a thread of its own: it
// reads and checks the file there and answers (suitMusique). A refused file
// is skipped for the rest of the run with the same line, and another is
// drawn. With nothing left to play the music goes silent (the off look)
// until the player clicks the button again. The button's number, the
// length and the tempo are those of the answer. A one-second timer notices
// the end of a piece and draws the next; the title blinks at the piece's
// tempo while it plays. The window never waits for the music.
#include "window/JeuPoker.h"

#include "assets/Images.h"
#include "window/Signale.h"

#include <QFile>

namespace korvand {

namespace {

// Beats per minute from µs per quarter note, rounded.
QString battementsParMinute(std::uint32_t tempo) {
    if (tempo == 0) return {};
    return QString::number((std::uint64_t{60000000} + tempo / 2) / tempo);
}

void signaleEcart(const QByteArray& chemin, const QString& raison) {
    signale(QStringLiteral("MIDI piece %1 skipped: %2").arg(echappeNom(chemin), raison));
}

} // namespace

void JeuPoker::listeMorceaux() {
    FileMid.lit(m_s.dossierProgramme);
    for (const ListeFichiers::Ecart& e : FileMid.ecarts())
        signaleEcart(e.chemin, e.raison);
}

int JeuPoker::intervalleTitre(std::uint32_t tempo, int actuel) {
    // 54000 / bpm ms with bpm = 60000000 / tempo: 9 tempo / 10000 ms.
    const std::uint64_t dixMillemes = std::uint64_t{9} * tempo;
    std::uint64_t ms = dixMillemes / 10000;
    const std::uint64_t reste = dixMillemes % 10000;
    if (reste > 5000 || (reste == 5000 && ms % 2 == 1)) ++ms;
    return ms < 1 ? actuel : static_cast<int>(ms);
}

bool JeuPoker::musiqueActive() const {
    return SSMusic.picture() == images::MusiqueOn;
}

void JeuPoker::JoueMusic() {
    const QStringList& pieces = FileMid.fichiers();
    m_musiquesRefusees.resize(static_cast<std::size_t>(pieces.size()), false);
    std::vector<int> jouables;
    for (int i = 0; i < pieces.size(); ++i)
        if (!m_musiquesRefusees[static_cast<std::size_t>(i)]) jouables.push_back(i);
    if (jouables.empty()) {
        eteintMusique();
        signale(QStringLiteral("no playable MIDI piece in %1")
                    .arg(echappeNom(QFile::encodeName(FileMid.dossier()))));
        return;
    }
    const int i = jouables[static_cast<std::size_t>(m_s.hasard->entier(static_cast<int>(jouables.size())))];
    FichierMusique = pieces[i];
    // The button shows the number of the piece that plays, once the music
    // says it does.
    SSMusic.setCaption(QString());
    m_morceauOuvert = false;
    m_demandeMusique = ++m_demandesMusique;
    m_morceauDemande = i;
    // The music checks the piece and answers (suitMusique); the window goes on.
    m_s.musique->joue(m_demandeMusique, i, FileMid.chemin(i));
}

void JeuPoker::suitMusique() {
    // An answer to a request since superseded, or to one made before the
    // music was switched off: nothing to do.
    const EtatMusique e = m_s.musique->etat();
    if (e.demande != m_demandeMusique) return;
    switch (e.issue) {
    case EtatMusique::Issue::Aucune:
        return;
    case EtatMusique::Issue::Refusee:
        // This file is skipped for the rest of the run; another is drawn.
        m_musiquesRefusees[static_cast<std::size_t>(m_morceauDemande)] = true;
        signaleEcart(FileMid.chemin(m_morceauDemande), e.raison);
        JoueMusic();
        return;
    case EtatMusique::Issue::Indisponible:
        // Nothing could play, whichever file: one line, and silence.
        eteintMusique();
        signale(QStringLiteral("no music: %1").arg(e.raison));
        return;
    case EtatMusique::Issue::Joue:
        m_morceauOuvert = true;
        SSMusic.setCaption(QString::number(e.morceau + 1));
        LongueurMusique = QString::number(e.longueur);
        TempoMusique = battementsParMinute(e.tempo);
        TitreTimer.setEnabled(true);
        MusicTimer.setEnabled(true);
        TitreTimer.setInterval(intervalleTitre(e.tempo, TitreTimer.interval()));
        return;
    }
}

void JeuPoker::MusicTimer_Timer() {
    // Before the first piece (the consent dialog's wait), while a piece is
    // being checked and after a switch-off nothing plays: nothing to
    // compare.
    if (!m_morceauOuvert) return;
    const EtatMusique e = m_s.musique->etat();
    if (e.demande != m_demandeMusique) return;
    PositionMusique = QString::number(e.position);
    if (PositionMusique != LongueurMusique) return;
    MusicTimer.setEnabled(false);
    TitreTimer.setEnabled(false);
    TitreImage.setPicture(images::Titre1);
    JoueMusic();
}

void JeuPoker::eteintMusique() {
    SSMusic.setCaption(QString());
    SSMusic.setPicture(images::MusiqueOff);
    MusicTimer.setEnabled(false);
    TitreTimer.setEnabled(false);
    TitreImage.setPicture(images::Titre1);
    m_s.musique->arrete();
    m_morceauOuvert = false;
    m_demandeMusique = 0; // no answer awaited
}

void JeuPoker::SSMusic_Click() {
    // No busy guard: the music changes nothing of the game.
    donneFocus();
    if (musiqueActive()) {
        eteintMusique();
        return;
    }
    SSMusic.setPicture(images::MusiqueOn);
    // The player asks again: the files may have been mended meanwhile.
    m_musiquesRefusees.assign(m_musiquesRefusees.size(), false);
    JoueMusic();
}

void JeuPoker::SSMusic_MouseMove() {
    afficheTexte(musiqueActive() ? 70 : 71);
}

} // namespace korvand
