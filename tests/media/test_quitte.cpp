// The game's own executable ends cleanly however it is ended, while its
// music is still being prepared. It is started on an X server of the test's
// own (Xvnc at 800 x 600), with a sound server that never answers
// (tests/media/ServeurSonMuet.h), and a click on the consent dialog agrees
// to the switch to 1024 x 768. Once its window shows and the music waits
// inside FluidSynth for the sound server, the game is ended by a signal, by
// its close box, or by another program destroying its window. The process
// must end without waiting for the music, with status 0 and the display
// mode put back.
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

enum class Fin { Signal, CaseDeFermeture, Destruction };

const char* nom(Fin f) {
    switch (f) {
    case Fin::Signal:
        return "BySignal";
    case Fin::CaseDeFermeture:
        return "ByItsCloseBox";
    case Fin::Destruction:
        break;
    }
    return "ByAnotherProgramDestroyingItsWindow";
}

void PrintTo(Fin f, std::ostream* os) {
    *os << nom(f);
}

class FinEnPreparation : public ::testing::TestWithParam<Fin> {};

TEST_P(FinEnPreparation, TheProcessEndsWithTheModeBackWithoutWaitingForTheMusic) {
    ServeurX serveur(ServeurX::Genre::Xvnc, {800, 600});
    ASSERT_FALSE(serveur.nom().isEmpty()) << "Xvnc did not start";
    qputenv("DISPLAY", serveur.nom());
    const QTemporaryDir prise; // PulseAudio splits its server's address at blanks
    ServeurSonMuet son(QFile::encodeName(prise.path()));
    ASSERT_TRUE(son.pret());

    // The executable and one piece, in a folder of their own (no web module).
    const QTemporaryDir dossier;
    const QDir app(QStringLiteral(KORVAND_DOSSIER_APP));
    for (const QString& f : {QStringLiteral("korvand"), QStringLiteral("korvand-1.mid")})
        ASSERT_TRUE(QFile::copy(app.filePath(f), QDir(dossier.path()).filePath(f)));

    QProcess jeu;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(serveur.nom()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    jeu.setProcessEnvironment(env);
    jeu.setProcessChannelMode(QProcess::SeparateChannels);
    jeu.start(QDir(dossier.path()).filePath(QStringLiteral("korvand")), {});
    ASSERT_TRUE(jeu.waitForStarted(AttenteMaxMs));

    // The consent dialog is the game's first window.
    const std::uint64_t dialogue = attendFenetreDeClasse("KORVAND", AttenteMaxMs);
    ASSERT_NE(dialogue, 0u) << jeu.readAllStandardError().toStdString();
    clique(dialogue, BoutonAccord);
    const std::uint64_t fenetre = attendFenetreNommee("GRENALDOVISTA", AttenteMaxMs);
    ASSERT_NE(fenetre, 0u) << jeu.readAllStandardError().toStdString();
    ASSERT_EQ(crtcsAllumes(serveur.nom()), std::vector<QRect>{QRect(0, 0, 1024, 768)});
    // The music's preparation is inside FluidSynth, waiting for the server;
    // the end comes a tenth of a second later.
    ASSERT_TRUE(son.attendClient(AttenteMaxMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    QElapsedTimer t;
    t.start();
    switch (GetParam()) {
    case Fin::Signal:
        ::kill(static_cast<pid_t>(jeu.processId()), SIGTERM);
        break;
    case Fin::CaseDeFermeture:
        fermeCommeLeGestionnaire(fenetre);
        break;
    case Fin::Destruction:
        detruit(fenetre);
        break;
    }
    // The music's connection to the sound server closes once the process
    // ends, or before, when the music ends first: the quit must not have
    // waited for that.
    ASSERT_TRUE(son.attendDeconnexion(AttenteMaxMs)) << "the game is still running";
    EXPECT_TRUE(enTrainDeFinir(jeu.processId()))
        << "the music let go of the sound server before the game ended";
    ASSERT_TRUE(jeu.waitForFinished(AttenteMaxMs)) << "the game is still running";
    RecordProperty("quit_ms", static_cast<int>(t.elapsed()));
    EXPECT_EQ(jeu.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jeu.exitCode(), 0) << jeu.readAllStandardError().toStdString();
    EXPECT_EQ(crtcsAllumes(serveur.nom()), std::vector<QRect>{QRect(0, 0, 800, 600)});
}

INSTANTIATE_TEST_SUITE_P(Quitte, FinEnPreparation,
                         ::testing::Values(Fin::Signal, Fin::CaseDeFermeture, Fin::Destruction),
                         [](const auto& i) { return std::string(nom(i.param)); });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
