// KORVAND: video poker on one 1024 x 768 table.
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
    AffichageFixe affichage;
    NavigateurMuet navigateur;
    MusiqueMuette musique;

    Services services;
    services.pompe = &pompe;
    services.hasard = &hasard;
    services.affichage = &affichage;
    services.navigateur = &navigateur;
    services.musique = &musique;
    services.dossierProgramme = QCoreApplication::applicationDirPath();
    services.hoteWeb = QStringLiteral("www.korvand.com");

    JeuPoker jeu(services);
    FenetrePoker fenetre(jeu);
    jeu.services().ecran = &fenetre;
    pompe.setFenetre(&fenetre);

    jeu.Form_Load();
    if (jeu.termine()) return 0;
    return QApplication::exec();
}
