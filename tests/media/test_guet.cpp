// The screen watch of the web panes' tests (tests/support/Guet.h) where it
// cannot watch: it says why and ends cleanly, so that a test that needs it
// fails with that reason instead of crashing or hanging.
#include "tests/media/ServeurX.h"
#include "tests/support/Guet.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

using korvand::test::Guet;

namespace {

// A shown window with one pane in it.
struct Fenetre {
    Fenetre() {
        fenetre.resize(200, 100);
        panneau = new QWidget(&fenetre);
        panneau->setGeometry(20, 10, 60, 40);
        fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }
    std::unique_ptr<Guet> guette() const {
        return std::make_unique<Guet>(std::vector<QWidget*>{panneau}, [](const QImage&) { return "seen"; });
    }
    QWidget fenetre;
    QWidget* panneau;
};

// This process's screen has 16 bits a pixel: the shared memory is attached,
// then found unfit, and let go on a connection still open.
TEST(Guet, AScreenOf16BitsIsNotWatched) {
    Fenetre f;
    const auto guet = f.guette();
    EXPECT_FALSE(guet->pret());
    EXPECT_NE(guet->erreur().find("16 bits"), std::string::npos) << guet->erreur();
}

// No file descriptor is left for the one that stops the watch's thread.
TEST(Guet, WithoutADescriptorToStopItItDoesNotStartAndSaysWhy) {
    Fenetre f;
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &avant), 0);
    // Below the lowest free descriptor, every new one is refused.
    const int libre = fcntl(0, F_DUPFD_CLOEXEC, 0);
    ASSERT_GE(libre, 0);
    close(libre);
    rlimit bas = avant;
    bas.rlim_cur = static_cast<rlim_t>(libre);
    // Only while the watch starts: the sanitizers' runtime opens some too.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &bas), 0);
    const auto guet = f.guette();
    setrlimit(RLIMIT_NOFILE, &avant);
    EXPECT_FALSE(guet->pret());
    EXPECT_NE(guet->erreur().find("eventfd"), std::string::npos) << guet->erreur();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // A screen of 16 bits a pixel: the later -screen option stands.
    korvand::test::ServeurX ecran(
        korvand::test::ServeurX::Genre::Xvfb, {320, 200},
        {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x200x16")});
    if (ecran.nom().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", ecran.nom());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
