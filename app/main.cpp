// KORVAND: video poker on one 1024 x 768 table.
#include "BanqueSons.h"
#include "media/AffichageX11.h"
#include "media/SequenceurFluid.h"
#include "media/SurveillantSignaux.h"
#include "window/FenetrePoker.h"
#include "window/JeuPoker.h"
#include "window/PompeQt.h"

#include <QApplication>

using namespace korvand;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVAND"));
    installeSubstitutionsPolices();

    PompeQt pompe;
    HasardMelangeur hasard;
    NavigateurMuet navigateur;
    SequenceurFluid musique(QStringLiteral(KORVAND_SOUNDFONT));
    // Ctrl+C, a kill or the terminal closing end the game as its door does
    // (the quit is given below, once the window exists).
    SurveillantSignaux signaux;
    const std::unique_ptr<ModeAffichage> affichage =
        modeAffichagePour(navigateur, QCoreApplication::applicationDirPath(), &signaux);

    Services services;
    services.pompe = &pompe;
    services.hasard = &hasard;
    services.affichage = affichage.get();
    services.navigateur = &navigateur;
    services.musique = &musique;
    services.dossierProgramme = QCoreApplication::applicationDirPath();
    services.hoteWeb = QStringLiteral("www.korvand.com");

    JeuPoker jeu(services);
    FenetrePoker fenetre(jeu);
    jeu.services().ecran = &fenetre;
    pompe.setFenetre(&fenetre);
    signaux.setQuitte([&] { fenetre.appelle([&] { jeu.Fin_Click(); }); });

    jeu.Form_Load();
    if (jeu.termine()) return 0;
    fenetre.synchronise(); // what the last steps of start-up changed (the music)
    return QApplication::exec();
}
