// KORVAND: video poker on one 1024 x 768 table.
#include "BanqueSons.h"
#include "app/Cablage.h"
#include "media/GardeFin.h"
#include "media/HotePub.h"
#include "media/PreparationSon.h"
#include "media/PreparationWeb.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

using namespace korvand;

namespace {

constexpr int SeuilMappage = 128 * 1024;

} // namespace

int main(int argc, char* argv[]) {
    // First, while this is the only thread: the environment the music's
    // sound server reads (the game's name in a desktop's mixer).
    prepareSon();
    // Blocks of 128 KiB and more are mapped one by one and given back to
    // the system when freed. glibc raises that threshold each time such a
    // block is freed, and the music frees and loads the samples of its
    // instruments at every change of piece: the next ones would then come
    // from the heap, which their holes keep from shrinking (7 MiB more with
    // a large soundfont after some changes). Setting it keeps it where it is.
    mallopt(M_MMAP_THRESHOLD, SeuilMappage);
    // Before the application object: the windows as the web engine will
    // find them (media/PreparationWeb.h).
    prepareMoteurWeb();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVAND"));
    installeSubstitutionsPolices();

    Cablage jeu({.soundfont = QStringLiteral(KORVAND_SOUNDFONT),
                 .dossier = QCoreApplication::applicationDirPath(),
                 .hotePub = QString::fromLatin1(HotePub)});
    // An exit() from now on (Qt's, when its X connection breaks) puts the
    // display mode back first; the end of main() disarms it.
    const GardeFin gardeFin(jeu.affichage(), [&jeu] { return jeu.musique().libere(); });
    int code = 0;
    if (jeu.demarre()) // else a refusal of the display switch has ended start-up
        code = QApplication::exec();
    // The game has ended, by its quit or by a refusal at start-up, and the
    // display mode is as it was found. The music is given a tenth of a
    // second to end, on either road; a thread that a sound server or a slow disk
    // still holds inside FluidSynth is not waited for: the process ends
    // here, without the destructors that would free what that thread uses.
    if (!jeu.musique().libere()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
