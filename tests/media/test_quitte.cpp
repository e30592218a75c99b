// The game's own executable quits at once while the music is still being
// prepared: started on an X server of the test's own, with its sound server
// one that never answers (tests/media/ServeurSonMuet.h), it is asked to quit
// a tenth of a second after its window has shown, by a signal and by its
// close box, and the process must end promptly and cleanly.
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

using namespace korvand::test;

namespace {

constexpr int DemarrageMs = 30000; // the game's start, sanitizers included

enum class Quitte { Signal, CaseDeFermeture };

class QuitteEnPreparation : public ::testing::TestWithParam<Quitte> {};

TEST_P(QuitteEnPreparation, TheProcessEndsPromptlyWhileASoundServerHoldsTheMusic) {
    ServeurX serveur(ServeurX::Genre::Xvfb, {1024, 768});
    ASSERT_FALSE(serveur.nom().isEmpty());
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
    ASSERT_TRUE(jeu.waitForStarted());

    qputenv("DISPLAY", serveur.nom());
    QElapsedTimer attente;
    attente.start();
    std::uint64_t fenetre = 0;
    while (!(fenetre = fenetreMontree("GRENALDOVISTA")) && attente.elapsed() < DemarrageMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(fenetre, 0u) << jeu.readAllStandardError().toStdString();
    // The music's preparation is inside FluidSynth, waiting for the server.
    ASSERT_TRUE(son.attendClient(DemarrageMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    QElapsedTimer t;
    t.start();
    if (GetParam() == Quitte::Signal) {
        ::kill(static_cast<pid_t>(jeu.processId()), SIGTERM);
    } else {
        fermeCommeLeGestionnaire(fenetre);
    }
    const bool fini = jeu.waitForFinished(10000);
    const qint64 duree = t.elapsed();
    ASSERT_TRUE(fini) << "the game is still running";
    RecordProperty("quit_ms", static_cast<int>(duree));
    EXPECT_EQ(jeu.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jeu.exitCode(), 0);
    // Asked for 0.5 s; the margin is for a loaded machine.
    EXPECT_LT(duree, 900) << jeu.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Quitte, QuitteEnPreparation,
                         ::testing::Values(Quitte::Signal, Quitte::CaseDeFermeture), [](const auto& i) {
                             return std::string(i.param == Quitte::Signal ? "BySignal" : "ByItsCloseBox");
                         });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
