// The game's own executable ends cleanly however it is ended, while its
// music is still being prepared. It is started on an X server of the test's
// own (Xvnc at 800 x 600), with a sound server that never answers
// (tests/media/ServeurSonMuet.h), and a click on the consent dialog agrees
// to the switch to 1024 x 768. Once its window shows and the music waits
// inside FluidSynth for the sound server, the game is ended by a signal, by
// its close box, by another program destroying its window, by a window
// manager's force-quit, or by its X server dying. The process must end
// within seconds, without waiting for the music, without a crash, and with
// the display mode put back.
#include "tests/media/OutilsX.h"
#include "tests/media/ServeurSonMuet.h"
#include "tests/media/ServeurX.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

// Rectangles as a reader of a failure wants them.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

using namespace korvand::test;

namespace {

// The middle of the consent dialog's agreement button (140 x 33 pixels at
// 165, 96 in the dialog).
constexpr QPoint BoutonAccord{235, 112};

// The process's first thread, the game's main one, is on its way out or
// gone. The kernel marks each thread of a process that ends as exiting
// (PF_EXITING, include/linux/sched.h) before the files they share are
// closed, the music's connection to the sound server among them.
bool enTrainDeFinir(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray ligne = stat.readAll();
    // After the name in parentheses: the state, then the flags sixth on.
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 7) return true;
    constexpr unsigned long Sortant = 0x4;
    return champs[0] == "Z" || champs[0] == "X" || (champs[6].toULong() & Sortant) != 0;
}

// How long a quit may take, from the player's gesture to the process gone.
// The quit waits a tenth of a second for the music: 0.11 to 0.13 s in the
// release build, 0.13 to 0.3 s under AddressSanitizer on two cores that
// busy loops share. Five seconds hold on any loaded machine with room to
// spare, and a quit that waits for the music fails: behind a sound server
// that never answers, it would wait as long as the quit lets it.
constexpr int QuitteMaxMs = 5000;

// The game, started from a folder of its own (the executable and one piece,
// no web module) on an X server of the test's own (Xvnc at 800 x 600), with
// a sound server that never answers, up to its consent dialog.
class Partie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serveur.nom().isEmpty()) << "Xvnc did not start";
        qputenv("DISPLAY", serveur.nom());
        ASSERT_TRUE(son.pret());
        const QDir app(QStringLiteral(KORVAND_DOSSIER_APP));
        for (const QString& f : {QStringLiteral("korvand"), QStringLiteral("korvand-1.mid")})
            ASSERT_TRUE(QFile::copy(app.filePath(f), QDir(dossier.path()).filePath(f)));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(serveur.nom()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        jeu.setProcessEnvironment(env);
        jeu.setProcessChannelMode(QProcess::SeparateChannels);
        jeu.start(QDir(dossier.path()).filePath(QStringLiteral("korvand")), {});
        ASSERT_TRUE(jeu.waitForStarted(AttenteMaxMs));
        // The consent dialog is the game's first window.
        dialogue = attendFenetreDeClasse("KORVAND", AttenteMaxMs);
        ASSERT_NE(dialogue, 0u) << erreurs();
    }

    // What the game has written on standard error so far.
    std::string erreurs() {
        m_erreurs += jeu.readAllStandardError();
        return m_erreurs.toStdString();
    }

    ServeurX serveur{ServeurX::Genre::Xvnc, {800, 600}};
    const QTemporaryDir prise; // PulseAudio splits its server's address at blanks
    ServeurSonMuet son{QFile::encodeName(prise.path())};
    const QTemporaryDir dossier;
    QProcess jeu;
    std::uint64_t dialogue = 0;

private:
    QByteArray m_erreurs;
};

// A way to end the game once its window shows.
struct Fin {
    const char* nom;
    void (*fait)(qint64 jeu, std::uint64_t fenetre, ServeurX& serveur);
    int statut;        // the game's exit status
    bool ecranDemeure; // the X server is still there to show the mode afterwards
    const char* dit;   // what the game says of the mode on standard error, if anything
};

void PrintTo(const Fin& f, std::ostream* os) {
    *os << f.nom;
}

void parSignal(qint64 jeu, std::uint64_t, ServeurX&) {
    ::kill(static_cast<pid_t>(jeu), SIGTERM);
}
void parCaseDeFermeture(qint64, std::uint64_t fenetre, ServeurX&) {
    fermeCommeLeGestionnaire(fenetre);
}
void parDestruction(qint64, std::uint64_t fenetre, ServeurX&) {
    detruit(fenetre);
}
void parArretForce(qint64, std::uint64_t fenetre, ServeurX&) {
    tueClient(fenetre);
}
void parMortDuServeur(qint64, std::uint64_t, ServeurX& serveur) {
    serveur.tue();
}

// The player's quits end with status 0. A force-quit and an X server that
// dies break Qt's X connection, and Qt ends the process with status 1; a
// server that has gone cannot be given its mode back, which the game says
// instead of ending inside Xlib.
const Fin Fins[] = {
    {"BySignal", parSignal, 0, true, nullptr},
    {"ByItsCloseBox", parCaseDeFermeture, 0, true, nullptr},
    {"ByAnotherProgramDestroyingItsWindow", parDestruction, 0, true, nullptr},
    {"ByAForceQuitOfItsWindow", parArretForce, 1, true, nullptr},
    {"ByItsXServerDying", parMortDuServeur, 1, false,
     "the display mode found at start-up could not be put back: the connection to the X server is lost"},
};

class FinEnPreparation : public Partie, public ::testing::WithParamInterface<Fin> {};

// Once the game has switched the screen to 1024 x 768 and its music waits
// inside FluidSynth for the sound server, however the game is ended, the
// process ends within seconds, without waiting for the music, with the
// screen at 800 x 600 again.
TEST_P(FinEnPreparation, TheProcessEndsAtOnceWithTheModeBackWithoutWaitingForTheMusic) {
    const Fin& fin = GetParam();
    clique(dialogue, BoutonAccord);
    const std::uint64_t fenetre = attendFenetreNommee("GRENALDOVISTA", AttenteMaxMs);
    ASSERT_NE(fenetre, 0u) << erreurs();
    ASSERT_EQ(crtcsAllumes(serveur.nom()), std::vector<QRect>{QRect(0, 0, 1024, 768)});
    // The music's preparation is inside FluidSynth, waiting for the server;
    // the end comes a tenth of a second later.
    ASSERT_TRUE(son.attendClient(AttenteMaxMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    QElapsedTimer t;
    t.start();
    fin.fait(jeu.processId(), fenetre, serveur);
    // The music's connection to the sound server closes once the process
    // ends, or before, when the music ends first: the quit must not have
    // waited for that.
    ASSERT_TRUE(son.attendDeconnexion(AttenteMaxMs)) << "the game is still running";
    EXPECT_TRUE(enTrainDeFinir(jeu.processId()))
        << "the music let go of the sound server before the game ended";
    ASSERT_TRUE(jeu.waitForFinished(AttenteMaxMs)) << "the game is still running";
    const qint64 duree = t.elapsed();
    RecordProperty("quit_ms", static_cast<int>(duree));
    EXPECT_LT(duree, QuitteMaxMs) << "the quit waited for the music";
    EXPECT_EQ(jeu.exitStatus(), QProcess::NormalExit) << erreurs();
    EXPECT_EQ(jeu.exitCode(), fin.statut) << erreurs();
    if (fin.ecranDemeure) {
        EXPECT_EQ(crtcsAllumes(serveur.nom()), std::vector<QRect>{QRect(0, 0, 800, 600)});
    }
    if (fin.dit) {
        EXPECT_NE(erreurs().find(fin.dit), std::string::npos) << erreurs();
    }
}

INSTANTIATE_TEST_SUITE_P(Quitte, FinEnPreparation, ::testing::ValuesIn(Fins),
                         [](const auto& i) { return std::string(i.param.nom); });

// A force-quit of the consent dialog ends the game as Qt does (status 1)
// before anything was switched: the screen stays as it was.
TEST_F(Partie, AForceQuitOfTheConsentDialogEndsTheGameWithTheScreenUntouched) {
    tueClient(dialogue);
    ASSERT_TRUE(jeu.waitForFinished(AttenteMaxMs)) << "the game is still running";
    EXPECT_EQ(jeu.exitStatus(), QProcess::NormalExit) << erreurs();
    EXPECT_EQ(jeu.exitCode(), 1) << erreurs();
    EXPECT_EQ(crtcsAllumes(serveur.nom()), std::vector<QRect>{QRect(0, 0, 800, 600)});
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
