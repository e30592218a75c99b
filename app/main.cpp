// KORVAND: video poker on one 1024 x 768 table.
#include "BanqueSons.h"
#include "media/AdressesWeb.h"
#include "media/AffichageX11.h"
#include "media/AfficheForm.h"
#include "media/ConnexionReseau.h"
#include "media/GardeFin.h"
#include "media/HotePub.h"
#include "media/NavigateurDiffere.h"
#include "media/PreparationWeb.h"
#include "media/SequenceurFluid.h"
#include "media/SurveillantFenetre.h"
#include "media/SurveillantSignaux.h"
#include "window/FenetrePoker.h"
#include "window/JeuPoker.h"
#include "window/PompeQt.h"
#include "window/Signale.h"
#include "window/VueControle.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

using namespace korvand;

namespace {

constexpr int SeuilMappage = 128 * 1024;

} // namespace

int main(int argc, char* argv[]) {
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

    PompeQt pompe;
    HasardMelangeur hasard;
    SequenceurFluid musique(QStringLiteral(KORVAND_SOUNDFONT));
    ConnexionReseau connexion;
    // The web panes: the engine is loaded from its module once a window has
    // painted; each view is made in its pane's widget, found in the consent
    // dialog or in the main window (added below, once they exist).
    const QString dossier = QCoreApplication::applicationDirPath();
    const AdressesWeb pages = adressesWeb(QString::fromLatin1(HotePub), dossier);
    if (!pages.refus.isEmpty()) signale(pages.refus);
    NavigateurDiffere navigateur(NavigateurDiffere::module(dossier, pages.logo), moteurWebPermisIci());
    // Ctrl+C, a kill or the terminal closing end the game as its door does
    // (the quit is given below, once the window exists).
    SurveillantSignaux signaux;
    const std::unique_ptr<ModeAffichage> affichage = modeAffichagePour(navigateur, pages.logo, &signaux);
    if (const auto* x11 = dynamic_cast<const AffichageX11*>(affichage.get()))
        navigateur.ajouteHote([x11](const Controle& c) -> QWidget* {
            return x11->dialogue() ? x11->dialogue()->vue(c) : nullptr;
        });
    // An exit() from now on (Qt's, when its X connection breaks) puts the
    // display mode back first; the end of main() disarms it.
    const GardeFin gardeFin(*affichage, [&musique] { return musique.libere(); });

    Services services;
    services.pompe = &pompe;
    services.hasard = &hasard;
    services.affichage = affichage.get();
    services.navigateur = &navigateur;
    services.musique = &musique;
    services.connexion = &connexion;
    services.dossierProgramme = dossier;
    services.pagePub0 = pages.pub0;
    services.pagePub1 = pages.pub1;
    services.pageLogo = pages.logo;

    JeuPoker jeu(services);
    FenetrePoker fenetre(jeu);
    navigateur.ajouteHote([&fenetre](const Controle& c) -> QWidget* { return fenetre.vue(c); });
    jeu.services().ecran = &fenetre;
    pompe.setFenetre(&fenetre);
    const auto quitte = [&] { fenetre.appelle([&] { jeu.Fin_Click(); }); };
    signaux.setQuitte(quitte);
    // So does another program destroying the window (X11).
    const auto destruction = surveilleDestruction(fenetre, quitte);
    fenetre.ecouteMusique(musique);

    jeu.Form_Load();
    int code = 0;
    if (!jeu.termine()) {      // a refusal of the display switch has ended start-up
        fenetre.synchronise(); // what the last steps of start-up changed (the music)
        code = QApplication::exec();
    }
    // The game has ended, by its quit or by a refusal at start-up, and the
    // display mode is as it was found. The music is given a tenth of a
    // second to end, on either road; a thread that a sound server or a slow disk
    // still holds inside FluidSynth is not waited for: the process ends
    // here, without the destructors that would free what that thread uses.
    if (!musique.libere()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
