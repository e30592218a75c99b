// The main of the widget tests: a QApplication on the offscreen platform,
// with the game's font substitutions, then every test.
#include "window/FenetrePoker.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvand::installeSubstitutionsPolices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
