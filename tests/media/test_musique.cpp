// The music of the main window with a sequencer double: the piece list, the
// draw, the end of a piece, the button, its hint, the refusals, the quit,
// and the title's pace.
#include "assets/Images.h"
#include "tests/support/Banc.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvand;
using korvand::test::Banc;
using korvand::test::SequenceurTest;

namespace {

// A bench whose program folder has a blank in its name, with the pieces a
// test puts there before the start-up.
class Musique : public ::testing::Test {
protected:
    // Start-up, then the music's answers.
    void demarre(const QStringList& pieces) {
        for (const QString& p : pieces)
            b.ajouteMorceau(p);
        b->Form_Load();
        b.musique.repondTout();
    }
    QByteArray chemin(const QString& nom) const {
        return QFile::encodeName(QDir(m_dossier.path()).filePath(nom));
    }
    QStringList lignesErreur(const std::string& sortie) const {
        return QString::fromStdString(sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dossier{QDir::tempPath() + QStringLiteral("/korvand musique XXXXXX")};
    Banc b{false, m_dossier.path()};
};

void fichierVide(const QString& chemin) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Entries named like pieces that are not regular files, and why each is
// skipped, in the order of their names.
const struct {
    const char* nom;
    const char* raison;
} Etranges[] = {
    {"g.mid", "not a regular file (a folder)"},
    {"h.mid", "not a regular file (a FIFO)"},
    {"j.mid", "a link that leads nowhere"},
    {"k.mid", "a loop of links"},
    {"l.mid", "a loop of links"},
    {"m.mid", "not a regular file (a device)"},
};

void creeEtranges(const QDir& dossier) {
    const auto lien = [&dossier](const char* cible, const char* nom) {
        ASSERT_EQ(::symlink(cible, QFile::encodeName(dossier.filePath(QString::fromLatin1(nom))).constData()),
                  0);
    };
    ASSERT_TRUE(dossier.mkdir(QStringLiteral("g.mid")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.filePath(QStringLiteral("h.mid"))).constData(), 0600), 0);
    lien("absent", "j.mid");
    lien("l.mid", "k.mid");
    lien("k.mid", "l.mid");
    lien("/dev/null", "m.mid");
}

// ---- the piece list ----

TEST(ListeFichiers, RegularFilesMatchingThePatternByNameWithAbsolutePaths) {
    QTemporaryDir d;
    const QDir dossier(d.path());
    for (const char* nom : {"b.mid", "A.MID", "c.midi", "d.mi", "e.txt", "f.mid.bak", ".cachee.mid"})
        fichierVide(dossier.filePath(QString::fromLatin1(nom)));
    creeEtranges(dossier);
    ASSERT_TRUE(
        QFile::link(dossier.filePath(QStringLiteral("b.mid")), dossier.filePath(QStringLiteral("i.mid"))));
    // A name that is not UTF-8 is listed with its bytes.
    const QByteArray brut = QFile::encodeName(d.path()) + "/n\xe9.mid";
    ::close(::open(brut.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));

    ListeFichiers l(QStringLiteral("*.mid*"));
    l.lit(d.path());
    EXPECT_EQ(l.fichiers(), QStringList({QStringLiteral("A.MID"), QStringLiteral("b.mid"),
                                         QStringLiteral("c.midi"), QStringLiteral("f.mid.bak"),
                                         QStringLiteral("i.mid"), QFile::decodeName("n\xe9.mid")}));
    EXPECT_EQ(l.chemin(1), QFile::encodeName(dossier.filePath(QStringLiteral("b.mid"))));
    EXPECT_EQ(l.chemin(5), brut);

    ASSERT_EQ(l.ecarts().size(), std::size(Etranges));
    for (std::size_t i = 0; i < std::size(Etranges); ++i) {
        SCOPED_TRACE(Etranges[i].nom);
        EXPECT_EQ(l.ecarts()[i].chemin,
                  QFile::encodeName(dossier.filePath(QString::fromLatin1(Etranges[i].nom))));
        EXPECT_EQ(l.ecarts()[i].raison, QString::fromLatin1(Etranges[i].raison));
    }
}

TEST_F(Musique, EachEntrySkippedByTheListGetsOneLineWithItsReason) {
    creeEtranges(QDir(m_dossier.path()));
    b.ajouteMorceau(QStringLiteral("a.mid"));
    testing::internal::CaptureStderr();
    b->Form_Load();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lignes.size(), static_cast<qsizetype>(std::size(Etranges)));
    for (std::size_t i = 0; i < std::size(Etranges); ++i)
        EXPECT_EQ(lignes[static_cast<qsizetype>(i)],
                  QStringLiteral("korvand: MIDI piece %1 skipped: %2")
                      .arg(QFile::decodeName(chemin(QString::fromLatin1(Etranges[i].nom))),
                           QString::fromLatin1(Etranges[i].raison)));
    EXPECT_EQ(b.musique.ouvertures, QList<QByteArray>{chemin(QStringLiteral("a.mid"))});
}

TEST_F(Musique, ANameThatIsNotUtf8IsPlayedFromItsBytesAndReportedEscaped) {
    const QByteArray brut = "pi\xe8"
                            "ce\xff.mid"; // Latin-1, as an old folder may hold
    b.ajouteMorceauBrut(brut);
    b.ajouteMorceauBrut("z.mid", SequenceurTest::refuse(QStringLiteral("truncated header")));
    b.hasard.script({0});
    b->Form_Load();
    b.musique.repondTout();
    EXPECT_EQ(b.musique.ouvertures, QList<QByteArray>{QFile::encodeName(m_dossier.path()) + '/' + brut});
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("1"));

    // Refused now: its one line shows the bytes escaped.
    b.musique.reponses[brut] = SequenceurTest::refuse(QStringLiteral("not a MIDI file"));
    b.hasard.script({0, 0});
    b.musique.positionCourante = 1920;
    testing::internal::CaptureStderr();
    b->MusicTimer.onTimer();
    b.musique.repondTout();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lignes.size(), 3) << lignes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("korvand: MIDI piece %1/pi\\xe8ce\\xff.mid skipped: not a MIDI file")
                             .arg(m_dossier.path()));
}

TEST_F(Musique, AReportOfAPieceStaysOneInertLineWhateverItsName) {
    const QString nom = QStringLiteral("a\nkorvand: forged\x1b[31m\r.mid");
    b.ajouteMorceau(nom, SequenceurTest::refuse(QStringLiteral("not a MIDI file")));
    testing::internal::CaptureStderr();
    b->Form_Load();
    b.musique.repondTout();
    const std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sortie.find('\x1b'), std::string::npos);
    EXPECT_EQ(sortie.find('\r'), std::string::npos);
    const QStringList lignes = lignesErreur(sortie);
    ASSERT_EQ(lignes.size(), 2); // the piece, then nothing left to play
    EXPECT_EQ(
        lignes[0],
        QStringLiteral("korvand: MIDI piece %1/a\\nkorvand: forged\\x1b[31m\\r.mid skipped: not a MIDI file")
            .arg(m_dossier.path()));
}

TEST_F(Musique, TheListComesFromTheProgramFolderWhateverTheCurrentOne) {
    QTemporaryDir ailleurs;
    fichierVide(QDir(ailleurs.path()).filePath(QStringLiteral("ailleurs.mid")));
    const QString avant = QDir::currentPath();
    QDir::setCurrent(ailleurs.path()); // started from another folder
    demarre({QStringLiteral("ici.mid")});
    QDir::setCurrent(avant);
    EXPECT_EQ(b->FileMid.fichiers(), QStringList{QStringLiteral("ici.mid")});
    EXPECT_EQ(b.musique.ouvertures, QList<QByteArray>{chemin(QStringLiteral("ici.mid"))});
}

// ---- start-up, the draw and the end of a piece ----

TEST_F(Musique, StartUpPlaysTheDrawnEntryThroughItsAbsolutePath) {
    const QStringList pieces = {QStringLiteral("a b.mid"), QStringLiteral("c\"d.mid"),
                                QStringLiteral("é.mid")};
    for (int i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        Banc banc(false, m_dossier.path());
        for (const QString& p : pieces)
            banc.ajouteMorceau(p, SequenceurTest::accepte(1920 + i, 625000));
        banc.hasard.script({i});
        banc->Form_Load();
        EXPECT_EQ(banc->SSMusic.caption(), QString()); // until the music answers
        ASSERT_TRUE(banc.musique.repond());
        EXPECT_EQ(banc->SSMusic.caption(), QString::number(i + 1));
        EXPECT_EQ(banc->SSMusic.picture(), images::MusiqueOn);
        EXPECT_EQ(banc->FichierMusique, pieces[i]);
        EXPECT_EQ(banc.musique.ouvertures, QList<QByteArray>{chemin(pieces[i])}); // verbatim, quotes and all
        // After the display check and the two bands: the request, then the
        // answer read.
        EXPECT_EQ(banc.journal.appels.mid(3), QStringList({QStringLiteral("joue"), QStringLiteral("etat")}));
        EXPECT_EQ(banc->LongueurMusique, QString::number(1920 + i));
        EXPECT_EQ(banc->TempoMusique, QStringLiteral("96"));
        EXPECT_TRUE(banc->MusicTimer.enabled());
        EXPECT_TRUE(banc->TitreTimer.enabled());
        EXPECT_EQ(banc->TitreTimer.interval(), 562);
    }
}

TEST_F(Musique, ATickBeforeTheFirstPieceOrWhileOffCallsNothing) {
    b.ajouteMorceau(QStringLiteral("a.mid"));
    b->MusicTimer.onTimer(); // the consent dialog's wait: nothing open yet
    EXPECT_TRUE(b.journal.appels.isEmpty());
    EXPECT_TRUE(b->PositionMusique.isEmpty());

    b->Form_Load();
    b->SSMusic_Click(); // off
    b.journal.appels.clear();
    b.musique.positionCourante = 1920; // even at the piece's length
    b->MusicTimer.onTimer();
    EXPECT_TRUE(b.journal.appels.isEmpty());
    EXPECT_EQ(b.musique.ouvertures.size(), 1);
}

TEST_F(Musique, TheEndOfAPieceDrawsTheNextFromTheWholeList) {
    demarre({QStringLiteral("a.mid"), QStringLiteral("b.mid")});
    b.musique.positionCourante = 1000; // under way
    b->TitreTimer.onTimer();
    b->MusicTimer.onTimer();
    EXPECT_EQ(b->PositionMusique, QStringLiteral("1000"));
    EXPECT_EQ(b.musique.ouvertures.size(), 1);
    EXPECT_EQ(b->TitreImage.picture(), images::Titre1);
    b->TitreTimer.onTimer();

    const int tirages = b.hasard.tirages();
    b.hasard.script({0});
    b.musique.positionCourante = 1920; // done
    b->MusicTimer.onTimer();
    EXPECT_EQ(b->TitreImage.picture(), images::Titre1); // the title starts again from its first frame
    EXPECT_EQ(b.hasard.tirages(), tirages + 1);
    EXPECT_EQ(b.musique.ouvertures.size(), 2);
    EXPECT_EQ(b.musique.ouvertures.last(), chemin(QStringLiteral("a.mid")));
    b->MusicTimer.onTimer(); // the next piece not answered yet: nothing to compare
    EXPECT_EQ(b.musique.ouvertures.size(), 2);
    ASSERT_TRUE(b.musique.repond());
    EXPECT_TRUE(b->MusicTimer.enabled());
    EXPECT_TRUE(b->TitreTimer.enabled());
}

TEST_F(Musique, AOneFileListPlaysItsPieceAgainUnderTheSameNumber) {
    demarre({QStringLiteral("seul.mid")});
    b.ajouteMorceau(QStringLiteral("arrive.mid")); // added during the run: not played in it
    b.musique.positionCourante = 1920;
    for (int fin = 0; fin < 3; ++fin) {
        b->MusicTimer.onTimer();
        b.musique.repond();
    }
    EXPECT_EQ(b.musique.ouvertures, QList<QByteArray>(4, chemin(QStringLiteral("seul.mid"))));
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("1"));
}

// ---- the button and its hint ----

TEST_F(Musique, SwitchingOffSilencesAndSwitchingOnPlaysANewlyDrawnPiece) {
    demarre({QStringLiteral("a.mid"), QStringLiteral("b.mid")});
    const int focus = b.ecran.focus;
    b->SSMusic_Click();
    EXPECT_EQ(b.ecran.focus, focus + 1);
    EXPECT_EQ(b->SSMusic.caption(), QString());
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    EXPECT_FALSE(b->MusicTimer.enabled());
    EXPECT_FALSE(b->TitreTimer.enabled());
    EXPECT_EQ(b->TitreImage.picture(), images::Titre1);
    EXPECT_EQ(b.journal.appels.last(), QStringLiteral("arrete"));

    const int tirages = b.hasard.tirages();
    b.hasard.script({1});
    b.journal.appels.clear();
    b->SSMusic_Click();
    EXPECT_EQ(b.ecran.focus, focus + 2);
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOn);
    ASSERT_TRUE(b.musique.repond());
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("2"));
    EXPECT_EQ(b.hasard.tirages(), tirages + 1);
    EXPECT_EQ(b.journal.appels, QStringList({QStringLiteral("joue"), QStringLiteral("etat")}));
    EXPECT_TRUE(b->MusicTimer.enabled());
    EXPECT_TRUE(b->TitreTimer.enabled());
}

TEST_F(Musique, TheButtonWorksInTheMiddleOfADraw) {
    demarre({QStringLiteral("a.mid")});
    b->SSVitesse_Click(0); // slow display: the deal pumps events
    bool occupe = false;
    b.pompe.auPompage(3, [&] {
        occupe = b->occupe();
        b->SSMusic_Click();
    });
    b->Jouer_Click();
    EXPECT_TRUE(occupe);
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    EXPECT_EQ(b->NbCartesTirees, 5);
}

TEST_F(Musique, TheHintTellsTheStateInTheCurrentLanguage) {
    demarre({QStringLiteral("a.mid")});
    const struct {
        bool active;
        int langue; // SSLangue: 0 English, 1 French
        const char* texte;
    } cas[] = {
        {true, 1, "Musique. Cliquez pour stopper la musique"},
        {false, 1, "Pas de musique. Cliquez pour activer la musique"},
        {true, 0, "Music. Click on to play off the music"},
        {false, 0, "No music. Click on to play on the music"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        b->SSLangue_Click(c.langue);
        if (b->musiqueActive() != c.active) b->SSMusic_Click();
        b->SSMusic_MouseMove();
        EXPECT_EQ(b->SSMessages.caption(), QString::fromUtf8(c.texte));
        EXPECT_EQ(b->NumMessage, c.active ? 70 : 71);
    }
    b->AutoPlay.setBevel(0); // automatic play does not blank this hint
    b->SSMusic_MouseMove();
    EXPECT_EQ(b->SSMessages.caption(), QStringLiteral("No music. Click on to play on the music"));
}

// ---- refusals and the silent state ----

TEST_F(Musique, ARefusedFileIsSkippedForTheRestOfTheRun) {
    b.ajouteMorceau(QStringLiteral("a.mid"), SequenceurTest::refuse(QStringLiteral("not a MIDI file")));
    b.ajouteMorceau(QStringLiteral("b.mid"));
    b.hasard.script({0, 0});
    testing::internal::CaptureStderr();
    b->Form_Load();
    b.musique.repondTout();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    EXPECT_EQ(b.musique.ouvertures,
              QList<QByteArray>({chemin(QStringLiteral("a.mid")), chemin(QStringLiteral("b.mid"))}));
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("2")); // its number in the whole list
    EXPECT_EQ(b->FichierMusique, QStringLiteral("b.mid"));
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOn);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_TRUE(lignes[0].contains(QFile::decodeName(chemin(QStringLiteral("a.mid")))));
    EXPECT_TRUE(lignes[0].contains(QStringLiteral("not a MIDI file")));

    // Later draws are among the others only.
    b.musique.positionCourante = 1920;
    for (int fin = 0; fin < 3; ++fin) {
        b->MusicTimer.onTimer();
        b.musique.repondTout();
    }
    EXPECT_EQ(b.musique.ouvertures.mid(2), QList<QByteArray>(3, chemin(QStringLiteral("b.mid"))));
}

TEST_F(Musique, WithEveryFileBadTheMusicFallsSilentUntilAClick) {
    for (const char* nom : {"a.mid", "b.mid", "c.mid"})
        b.ajouteMorceau(QString::fromLatin1(nom), SequenceurTest::refuse(QStringLiteral("truncated header")));
    testing::internal::CaptureStderr();
    b->Form_Load();
    b.musique.repondTout();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    EXPECT_EQ(b.musique.ouvertures.size(), 3); // each file once
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_TRUE(lignes[3].contains(QStringLiteral("no playable MIDI piece in ") + m_dossier.path()));
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    EXPECT_EQ(b->SSMusic.caption(), QString());
    EXPECT_FALSE(b->MusicTimer.enabled());
    EXPECT_FALSE(b->TitreTimer.enabled());
    EXPECT_EQ(b->TitreImage.picture(), images::Titre1);
    EXPECT_EQ(b.journal.appels.last(), QStringLiteral("arrete"));

    for (int seconde = 0; seconde < 5; ++seconde)
        b->MusicTimer.onTimer();
    EXPECT_EQ(b.musique.ouvertures.size(), 3); // no retry by the timer
    b->SSMusic_MouseMove();
    EXPECT_EQ(b->NumMessage, 71);

    b->SSMusic_Click(); // the player asks again: every file is tried again
    b.musique.repondTout();
    EXPECT_EQ(b.musique.ouvertures.size(), 6);
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
}

TEST_F(Musique, AnEmptyListFallsSilentWithoutAskingTheRandomSource) {
    testing::internal::CaptureStderr();
    b->Form_Load();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    EXPECT_EQ(b.hasard.tirages(), 0);
    EXPECT_TRUE(b.musique.ouvertures.isEmpty());
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    EXPECT_EQ(lignes.size(), 1);
    b->SSMusic_Click();
    EXPECT_EQ(b.hasard.tirages(), 0);
}

TEST_F(Musique, APlayerThatCannotPlayAnythingSaysSoOnce) {
    for (const char* nom : {"a.mid", "b.mid", "c.mid"})
        b.ajouteMorceau(QString::fromLatin1(nom),
                        SequenceurTest::refuse(QStringLiteral("soundfont /x.sf2 not found"), true));
    testing::internal::CaptureStderr();
    b->Form_Load();
    b.musique.repondTout();
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    EXPECT_EQ(b.musique.ouvertures.size(), 1);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_TRUE(lignes[0].contains(QStringLiteral("soundfont /x.sf2 not found")));
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    b->SSMusic_Click(); // no file was blamed: a click tries again
    EXPECT_EQ(b.musique.ouvertures.size(), 2);
}

// ---- answers that come later ----

// The music answers on its own thread, after the window has gone on: the
// window follows the answer to its last request only.
TEST_F(Musique, TheWindowFollowsOnlyTheAnswerToItsLastRequest) {
    b.hasard.script({0, 1});
    b.ajouteMorceau(QStringLiteral("a.mid"));
    b.ajouteMorceau(QStringLiteral("b.mid"));
    b->Form_Load();
    // Asked for, not answered: nothing shows yet, nothing is compared.
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOn);
    EXPECT_EQ(b->SSMusic.caption(), QString());
    b.musique.positionCourante = 1920;
    b->MusicTimer.onTimer();
    EXPECT_TRUE(b->PositionMusique.isEmpty());

    b->SSMusic_Click(); // off, then on again: a.mid is superseded by b.mid
    b->SSMusic_Click();
    ASSERT_EQ(b.musique.ouvertures,
              QList<QByteArray>({chemin(QStringLiteral("a.mid")), chemin(QStringLiteral("b.mid"))}));
    ASSERT_TRUE(b.musique.repond()); // a.mid's answer, late
    EXPECT_EQ(b->SSMusic.caption(), QString());
    EXPECT_TRUE(b->LongueurMusique.isEmpty());
    b->MusicTimer.onTimer(); // nothing plays yet for the window
    EXPECT_EQ(b.musique.ouvertures.size(), 2);

    b.musique.reponses["b.mid"] = SequenceurTest::accepte(960, 625000);
    ASSERT_TRUE(b.musique.repond()); // b.mid's
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("2"));
    EXPECT_EQ(b->LongueurMusique, QStringLiteral("1920")); // the answer scripted when it was asked
    EXPECT_TRUE(b->MusicTimer.enabled());
    EXPECT_TRUE(b->TitreTimer.enabled());
}

TEST_F(Musique, AnAnswerThatComesAfterTheSwitchOffChangesNothing) {
    b.ajouteMorceau(QStringLiteral("a.mid"));
    b->Form_Load();
    b->SSMusic_Click(); // off before the music has answered
    ASSERT_TRUE(b.musique.repond());
    EXPECT_EQ(b->SSMusic.picture(), images::MusiqueOff);
    EXPECT_EQ(b->SSMusic.caption(), QString());
    EXPECT_FALSE(b->MusicTimer.enabled());
    EXPECT_FALSE(b->TitreTimer.enabled());
    b.musique.positionCourante = 1920;
    b->MusicTimer.onTimer();
    EXPECT_EQ(b.musique.ouvertures.size(), 1);
}

TEST_F(Musique, ARefusalAnsweredLateStillDrawsAnotherPiece) {
    b.ajouteMorceau(QStringLiteral("a.mid"), SequenceurTest::refuse(QStringLiteral("not a MIDI file")));
    b.ajouteMorceau(QStringLiteral("b.mid"));
    b.hasard.script({0, 0});
    testing::internal::CaptureStderr();
    b->Form_Load();
    ASSERT_TRUE(b.musique.repond()); // a.mid refused: b.mid is asked for
    const QStringList lignes = lignesErreur(testing::internal::GetCapturedStderr());
    EXPECT_EQ(lignes.size(), 1);
    EXPECT_EQ(b.musique.ouvertures,
              QList<QByteArray>({chemin(QStringLiteral("a.mid")), chemin(QStringLiteral("b.mid"))}));
    b->suitMusique(); // told twice of the same answer: nothing more
    EXPECT_EQ(b.musique.ouvertures.size(), 2);
    ASSERT_TRUE(b.musique.repond());
    EXPECT_EQ(b->SSMusic.caption(), QStringLiteral("2"));
}

// ---- quit ----

// The display mode comes back first: the music cannot delay it.
TEST_F(Musique, QuitRestoresTheDisplayModeThenStopsTheMusicOnce) {
    demarre({QStringLiteral("a.mid")});
    b.journal.appels.clear();
    b->Form_QueryUnload();
    b->Fin_Click();
    EXPECT_EQ(b.journal.appels,
              QStringList({QStringLiteral("restitueResolution"), QStringLiteral("arrete")}));
}

// ---- the title's pace ----

TEST(IntervalleTitre, NineTenThousandthsOfTheTempoHalvesToEven) {
    const struct {
        std::uint32_t tempo;
        int intervalle;
    } cas[] = {
        {500000, 450},     {625000, 562}, {515000, 464}, {505000, 454}, {416666, 375},
        {16777215, 15099}, {5556, 5},     {5555, 5},     {1112, 1},     {1111, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(JeuPoker::intervalleTitre(c.tempo, 777), c.intervalle) << c.tempo;
    for (std::uint32_t tempo : {0u, 1u, 555u}) // below 1 ms: the interval stays
        EXPECT_EQ(JeuPoker::intervalleTitre(tempo, 777), 777) << tempo;
}

TEST_F(Musique, ATempoTooFastForTheTimerLeavesTheIntervalAsItWas) {
    b.ajouteMorceau(QStringLiteral("a.mid"), SequenceurTest::accepte(1920, 0));
    b->Form_Load();
    EXPECT_EQ(b->TitreTimer.interval(), 500);
    EXPECT_TRUE(b->TitreTimer.enabled());
    EXPECT_EQ(b->TempoMusique, QString());
}

} // namespace
