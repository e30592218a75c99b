// The layout of the main window as it is created: kinds, places and sizes in
// twips, captions, colours, fonts and pictures. Start-up and the game then
// change visibility, captions, colours, pictures, bevels, pointers and a few
// positions; nothing is created or destroyed after this.
#include "window/Controles.h"

#include "grid/Lignes.h"

#include "assets/Images.h"

namespace korvand {

namespace {

// Every font of the layout is bold; Times1425 and Times1426 differ only by a hundredth of a point
// and serve different controls.
const Police Arial975{"Arial", 9.75, true};
const Police Arial12{"Arial", 12, true};
const Police Arial18{"Arial", 18, true};
const Police Arial1426{"Arial", 14.26, true};
const Police Arial2025{"Arial", 20.25, true};
const Police Times12{"Times New Roman", 12, true};
const Police Times1425{"Times New Roman", 14.25, true};
const Police Times1426{"Times New Roman", 14.26, true};
const Police Times15{"Times New Roman", 15, true};
const Police Times24{"Times New Roman", 24, true};
const Police SansSerif825{"MS Sans Serif", 8.25, true};
const Police Serif825{"MS Serif", 8.25, true};
const Police System975{"System", 9.75, true};
const Police Courier12{"Courier", 12, true};

// Colours the layout leaves to the toolkit: the face of a 3-D button, and
// the felt behind the game-choice pictures.
constexpr Colorref FaceBouton = 0x00C0C0C0;
constexpr Colorref Tapis = 0x00305A20;

constexpr Colorref TitrePanneau = 0x0000C0C0;  // header text of the pay table
constexpr Colorref SarcelleFonce = 0x00404000; // count and percentage cells

// Pay-table rows, by hand code 0..9 (code 0 at the bottom), then rows 10 and 11.
constexpr double HautLignes[12] = {2610, 2355, 2100, 1845, 1590, 1335, 1085, 825, 570, 315, 2885, 3135};
// Each row is as tall as the usual step between row tops (2610 − 2355 = 255), so the bordered
// labels of neighbouring rows meet; the steps from code 5 to 6 and from 6 to 7 are 250 and 260,
// and row 10 lies 275 below row 0.
constexpr double HauteurLigne = 255;

// Sets every text property of a label in one call; its colours, font and alignment replace the
// defaults that ajoute has just set, so it must follow ajoute.
void etiquette(Controle& c, double l, double t, double w, double h, const QString& texte, Colorref fore,
               Colorref back, const Police& police, Alignement a, bool cadre) {
    c.setGeometrie(l, t, w, h);
    c.setCaption(texte);
    c.setForeColor(fore);
    c.setBackColor(back);
    c.setPolice(police);
    c.setAlignement(a);
    c.setBorder(cadre);
}

void image(Controle& c, double l, double t, double w, double h, int picture) {
    c.setGeometrie(l, t, w, h);
    c.setPicture(picture);
}

// The common shape of the layout's buttons: place, 3-D relief and pointer; callers add captions
// and pictures themselves.
void bouton(Controle& c, double l, double t, double w, double h, int bevel, int pointer) {
    c.setGeometrie(l, t, w, h);
    c.setBevel(bevel);
    c.setPointer(pointer);
}

// A button of the double-or-quit and advice panels: a caption in Times New
// Roman 14.25 pt bold, usable (pointer 10).
void boutonTexte(Controle& c, double l, double t, double w, double h, int bevel, const char* texte,
                 Colorref fore) {
    bouton(c, l, t, w, h, bevel, pointeurs::FlecheHaut);
    c.setCaption(QString::fromUtf8(texte));
    c.setForeColor(fore);
    c.setPolice(Times1425);
}

} // namespace

// The order matters: disposeFenetre creates every container (SSMenu, SSMises, SSGains, SSAireJeu,
// SSAireJeu5, SSAides) that the later steps use as parents, so each parent enters m_tous before
// its children.
Controles::Controles() {
    disposeFenetre();
    disposeMenu();
    disposeMises();
    disposeGains();
    disposeAireJeu();
    disposeAireJeu5();
    disposeAides();
}

// Gives a control its identity and the defaults: bold Arial 9.75, black text, the button face for
// 3-D and push buttons and black for the rest, left alignment for labels and centred text
// otherwise. Every call here comes before the control's own settings, which a later call would
// reset. m_tous keeps the controls in the order they are added.
void Controles::ajoute(Controle& c, Genre genre, const char* nom, int indice, Controle* parent) {
    c.definit(genre, QString::fromUtf8(nom), indice, parent);
    c.setPolice(Arial975);
    c.setForeColor(couleurs::Noir);
    c.setBackColor(genre == Genre::Bouton3D || genre == Genre::BoutonPoussoir ? FaceBouton : couleurs::Noir);
    c.setAlignement(genre == Genre::Etiquette ? Alignement::Gauche : Alignement::Centre);
    m_tous.push_back(&c);
}

void Controles::disposeFenetre() {
    ajoute(Fenetre, Genre::Fenetre, "JeuPoker", -1, nullptr);
    Fenetre.setCaption(QStringLiteral("GRENALDOVISTA"));
    Fenetre.setPicture(images::IconeFenetre);
    // 15360 by 11520 twips is 1024 by 768 pixels at 15 twips to the pixel.
    Fenetre.setGeometrie(0, 0, 15360, 11520);

    // First level, front to back: the help panel lies over the game area,
    // which lies over the two advertising bands.
    ajoute(SSAides, Genre::Panneau3D, "SSAides", -1, &Fenetre);
    SSAides.setGeometrie(-960, 9000, 12015, 8655);
    SSAides.setBackColor(0x00404040);
    SSAides.setBevel(3);
    SSAides.setVisible(false);

    ajoute(Jeu, Genre::Panneau3D, "Jeu", -1, &Fenetre);
    // The game area overlaps the right band by 60 twips (11940 to 12000) and the lower band by 15
    // (8685 to 8700); since it is added earlier, it lies over both.
    Jeu.setGeometrie(0, 0, 12000, 8700);

    ajoute(Pub1Pic, Genre::BoitePhoto, "Pub1Pic", -1, &Fenetre);
    Pub1Pic.setGeometrie(11940, 0, 3405, 11805);
    ajoute(Pub1Web, Genre::PanneauWeb, "Pub1Web", -1, &Pub1Pic);
    Pub1Web.setGeometrie(285, 0, 3360, 11805);

    ajoute(Pub0Pic, Genre::BoitePhoto, "Pub0Pic", -1, &Fenetre);
    Pub0Pic.setGeometrie(0, 8685, 12000, 2325);
    ajoute(Pub0Web, Genre::PanneauWeb, "Pub0Web", -1, &Pub0Pic);
    Pub0Web.setGeometrie(0, 210, 12240, 2355);

    // Children of the game area, front to back.
    ajoute(NonConnectéPic, Genre::BoitePhoto, "NonConnectéPic", -1, &Jeu);
    // The offline notice starts hidden, with its logo, message and OK button as children;
    // NonConnectéTimer, set below, runs every 20000 ms from the start.
    NonConnectéPic.setGeometrie(5160, 2280, 7095, 3615);
    NonConnectéPic.setBorder(true);
    NonConnectéPic.setVisible(false);
    ajoute(LogoFondPic, Genre::BoitePhoto, "LogoFondPic", -1, &NonConnectéPic);
    LogoFondPic.setGeometrie(2040, 360, 3000, 570);
    LogoFondPic.setBackColor(couleurs::Rouge);
    ajoute(LogoWeb, Genre::PanneauWeb, "LogoWeb", -1, &LogoFondPic);
    LogoWeb.setGeometrie(0, 0, 3390, 900);
    ajoute(NonConnectéLbl, Genre::Etiquette, "NonConnectéLbl", -1, &NonConnectéPic);
    etiquette(NonConnectéLbl, 600, 1440, 5775, 375,
              QStringLiteral(" Vous devez être connecté à internet pour utiliser ce logiciel"),
              couleurs::Blanc, couleurs::Noir, Arial975, Alignement::Centre, false);
    ajoute(NonConnectéCmd, Genre::BoutonPoussoir, "NonConnectéCmd", -1, &NonConnectéPic);
    NonConnectéCmd.setGeometrie(2640, 2280, 1695, 615);
    NonConnectéCmd.setCaption(QStringLiteral("OK"));

    ajoute(SSMessages, Genre::Panneau3D, "SSMessages", -1, &Jeu);
    SSMessages.setGeometrie(8655, 2910, 3345, 1170);
    SSMessages.setForeColor(couleurs::Rouge);
    SSMessages.setPolice(System975);
    SSMessages.setBevel(1);
    {
        // Five hand thumbnails spaced 630 twips apart, each 600 wide, leave 30 between neighbours;
        // the last ends at 2625 + 600 = 3225, inside the panel's 3345. They replace the button
        // face with black and start hidden.
        const double gauche[5] = {105, 735, 1365, 1995, 2625};
        ajoute(CartesMains, Genre::Bouton3D, "CartesMains", &SSMessages);
        for (int i = 0; i < 5; ++i) {
            bouton(CartesMains[i], gauche[i], 90, 600, 975, 0, pointeurs::Defaut);
            CartesMains[i].setBackColor(couleurs::Noir);
            CartesMains[i].setAjustePicture(true);
            CartesMains[i].setVisible(false);
        }
    }

    ajoute(JeuTitre, Genre::Panneau3D, "JeuTitre", -1, &Jeu);
    JeuTitre.setGeometrie(0, 0, 3765, 645);
    JeuTitre.setBevel(1);
    ajoute(TitreImage, Genre::Image, "TitreImage", 0, &JeuTitre);
    image(TitreImage, 645, 165, 2475, 360, images::Aucune);

    ajoute(SSTirage, Genre::Panneau3D, "SSTirage", -1, &Jeu);
    SSTirage.setGeometrie(6525, 3000, 2085, 1050);
    SSTirage.setBackColor(0x00707070);
    SSTirage.setBevel(1);
    ajoute(Jouer, Genre::Panneau3D, "Jouer", -1, &SSTirage);
    Jouer.setGeometrie(45, 45, 1980, 960);
    Jouer.setBackColor(0x00004080);
    Jouer.setPointer(pointeurs::FlecheHaut);
    ajoute(JouerImage, Genre::Image, "JouerImage", 0, &Jouer);
    image(JouerImage, 0, 0, 1980, 960, images::JouerRelacheFr);
    JouerImage.setEnabled(false); // clicks reach the panel beneath
    // The hidden deal button lies behind the PLAY panel and keeps the focus.
    ajoute(Tirage, Genre::Bouton3D, "Tirage", -1, &SSTirage);
    // Jouer covers 45 to 2025 across and 45 to 1005 down, so this 570 by 360 button at the same
    // corner is hidden entirely behind it.
    bouton(Tirage, 45, 45, 570, 360, 0, pointeurs::Defaut);

    ajoute(SSMises, Genre::Panneau3D, "SSMises", -1, &Jeu);
    SSMises.setGeometrie(6465, 630, 2190, 3465);
    SSMises.setBevel(2);

    ajoute(SSMenuJeux, Genre::Panneau3D, "SSMenuJeux", -1, &Jeu);
    SSMenuJeux.setGeometrie(8655, 630, 3360, 2280);
    SSMenuJeux.setBackColor(0x00404080);
    SSMenuJeux.setBevel(1);
    ajoute(SSJeuSimple, Genre::Panneau3D, "SSJeuSimple", -1, &SSMenuJeux);
    SSJeuSimple.setGeometrie(135, 135, 1500, 1500);
    SSJeuSimple.setBackColor(couleurs::Rouge);
    SSJeuSimple.setBevel(2);
    ajoute(JeuSimple, Genre::Bouton3D, "JeuSimple", -1, &SSJeuSimple);
    // Game 1 starts as the chosen one: its frame is red, its button flat (bevel 1) with pointer 12
    // and its label white and bordered, while game 2 keeps a raised button (bevel 7), the usable
    // pointer and an unbordered black label.
    bouton(JeuSimple, 90, 90, 1305, 1305, 1, pointeurs::Interdit);
    JeuSimple.setPicture(images::JeuSimpleIcone);
    JeuSimple.setBackColor(Tapis);
    ajoute(SSJeu3D, Genre::Panneau3D, "SSJeu3D", -1, &SSMenuJeux);
    SSJeu3D.setGeometrie(1725, 135, 1500, 1500);
    SSJeu3D.setBevel(2);
    ajoute(Jeu3D, Genre::Bouton3D, "Jeu3D", -1, &SSJeu3D);
    bouton(Jeu3D, 90, 90, 1305, 1305, 7, pointeurs::FlecheHaut);
    Jeu3D.setPicture(images::Jeu3DIcone);
    Jeu3D.setBackColor(Tapis);
    ajoute(JeuSimpleLabel, Genre::Etiquette, "JeuSimpleLabel", -1, &SSMenuJeux);
    etiquette(JeuSimpleLabel, 270, 1810, 1185, 345, QStringLiteral("JEU 1"), couleurs::Blanc, 0x00404080,
              Times12, Alignement::Centre, true);
    ajoute(Jeu3DLabel, Genre::Etiquette, "Jeu3DLabel", -1, &SSMenuJeux);
    etiquette(Jeu3DLabel, 1890, 1810, 1185, 345, QStringLiteral("JEU 2"), couleurs::Noir, 0x00404080, Times12,
              Alignement::Centre, false);

    ajoute(SSMenu, Genre::Panneau3D, "SSMenu", -1, &Jeu);
    SSMenu.setGeometrie(5430, 0, 6585, 630);
    SSMenu.setBackColor(couleurs::Gris);
    SSMenu.setBevel(1);

    ajoute(SSNJokerSélection, Genre::Panneau3D, "SSNJokerSélection", -1, &Jeu);
    SSNJokerSélection.setGeometrie(3765, 0, 1665, 630);
    SSNJokerSélection.setBackColor(0x00404040);
    SSNJokerSélection.setBevel(1);
    ajoute(NJokerSélection, Genre::Bouton3D, "NJokerSélection", &SSNJokerSélection);
    for (int i = 0; i < 3; ++i) {
        auto& b = NJokerSélection[i];
        const bool choisi = i == 2; // the 54-card deck
        // Lefts 30, 555 and 1080 with width 540 make neighbours overlap by 15 twips; the chosen
        // deck is drawn pressed (bevel 0) in yellow with pointer 12, the other two raised (bevel
        // 3) and usable. Captions read 52, 53 and 54.
        bouton(b, 30 + 525 * i, 30, 540, 570, choisi ? 0 : 3,
               choisi ? pointeurs::Interdit : pointeurs::FlecheHaut);
        b.setCaption(QString::number(52 + i));
        b.setPolice(Arial18);
        b.setForeColor(choisi ? couleurs::Jaune : couleurs::Blanc);
        b.setBackColor(0x00404040);
        b.setPicture(images::DosPaquet);
        b.setReliefEnfonce(true);
    }

    ajoute(SSGains, Genre::Panneau3D, "SSGains", -1, &Jeu);
    SSGains.setGeometrie(0, 630, 6480, 3465);
    SSGains.setBevel(2);

    ajoute(SSAireJeu, Genre::Panneau3D, "SSAireJeu", -1, &Jeu);
    SSAireJeu.setGeometrie(0, 4080, 12000, 3795);
    SSAireJeu.setBevel(2);

    ajoute(SSAlertes, Genre::Panneau3D, "SSAlertes", -1, &Jeu);
    SSAlertes.setGeometrie(6465, 7890, 5535, 825);
    SSAlertes.setForeColor(couleurs::Jaune);
    SSAlertes.setPolice(Times12);
    SSAlertes.setBevel(2);

    ajoute(SSAireJeu5, Genre::Panneau3D, "SSAireJeu5", -1, &Jeu);
    SSAireJeu5.setGeometrie(0, 630, 6465, 8100);
    SSAireJeu5.setBevel(2);
    SSAireJeu5.setVisible(false);

    // Intervals in milliseconds: the title timer every 500, automatic play every 400 but stopped
    // until started, the offline timer every 20000 and the music timer every 1000.
    TitreTimer.setInterval(500);
    TitreTimer.setEnabled(true);
    AutoPlayTimer.setInterval(400);
    AutoPlayTimer.setEnabled(false);
    NonConnectéTimer.setInterval(20000);
    NonConnectéTimer.setEnabled(true);
    MusicTimer.setInterval(1000);
    MusicTimer.setEnabled(true);
}

void Controles::disposeMenu() {
    // Eleven buttons and the AUTO panel, all at upper edge 30 and 570 high;
    // each option light (90 x 90, upper edge 45) lies in front of its button.
    const auto icone = [&](Controle& b, const char* nom, int indice, double gauche, int picture, int bevel,
                           int pointer) {
        ajoute(b, Genre::Bouton3D, nom, indice, &SSMenu);
        bouton(b, gauche, 30, 540, 570, bevel, pointer);
        b.setPicture(picture);
        b.setReliefEnfonce(true);
    };
    // Each option light sits 15 or 30 twips right of its button's left edge, is disabled, and is
    // added before the buttons, so it lies in front of them.
    const auto lumiere = [&](Controle& t, const char* nom, int indice, double gauche, bool visible) {
        ajoute(t, Genre::Temoin, nom, indice, &SSMenu);
        t.setGeometrie(gauche, 45, 90, 90);
        t.setForeColor(couleurs::Rouge);
        t.setBackColor(couleurs::Rouge);
        t.setEnabled(false);
        t.setVisible(visible);
    };

    lumiere(PSSlangue[0], "PSSlangue", 0, 1065, false);
    lumiere(PSSlangue[1], "PSSlangue", 1, 1590, false);
    // For the Paresse and Vitesse pairs, the light that starts visible belongs to the button drawn
    // pressed (bevel 0) with pointer 12; both language lights start hidden.
    lumiere(PParesseNon, "PParesseNon", -1, 2115, false);
    lumiere(PParesseOui, "PParesseOui", -1, 2640, true);
    lumiere(PSSVitesse[0], "PSSVitesse", 0, 3165, false);
    lumiere(PSSVitesse[1], "PSSVitesse", 1, 3690, true);

    icone(SSMusic, "SSMusic", 0, 15, images::MusiqueOn, 3, pointeurs::FlecheHaut);
    SSMusic.setCaption(QStringLiteral("1"));
    SSMusic.setPolice(Arial12);
    icone(SSRègles, "SSRègles", -1, 525, images::Livres, 3, pointeurs::FlecheHaut);
    // Neither language flag gets the usable pointer, though SSLangue[0] starts pressed.
    icone(SSLangue[0], "SSLangue", 0, 1050, images::DrapeauUS, 0, pointeurs::Defaut);
    icone(SSLangue[1], "SSLangue", 1, 1560, images::DrapeauFR, 3, pointeurs::Defaut);
    icone(ParesseNon, "ParesseNon", -1, 2100, images::AmpouleEteinte, 3, pointeurs::FlecheHaut);
    icone(ParesseOui, "ParesseOui", -1, 2625, images::AmpouleAllumee, 0, pointeurs::Interdit);
    icone(SSVitesse[0], "SSVitesse", 0, 3150, images::Ver, 3, pointeurs::FlecheHaut);
    icone(SSVitesse[1], "SSVitesse", 1, 3675, images::Lapin, 0, pointeurs::Interdit);

    ajoute(AutoPlay, Genre::Panneau3D, "AutoPlay", -1, &SSMenu);
    // AUTO starts raised (bevel 3), so automatic play starts off, as does AutoPlayTimer; STOP
    // starts pressed (bevel 0) with pointer 12.
    bouton(AutoPlay, 4200, 30, 660, 570, 3, pointeurs::FlecheHaut);
    AutoPlay.setCaption(QStringLiteral("AUTO"));
    AutoPlay.setForeColor(0x000000C0);
    AutoPlay.setBackColor(0x007A7A7A);
    AutoPlay.setReliefEnfonce(true);

    ajoute(AutoPlayStop, Genre::Bouton3D, "AutoPlayStop", -1, &SSMenu);
    bouton(AutoPlayStop, 4845, 30, 660, 570, 0, pointeurs::Interdit);
    AutoPlayStop.setCaption(QStringLiteral("STOP"));
    AutoPlayStop.setReliefEnfonce(true);

    icone(Fin, "Fin", -1, 5490, images::Porte, 3, pointeurs::FlecheHaut);
    // The row ends with this button at 6015 + 540 = 6555, inside the 6585-wide bar.
    icone(SSRecommence, "SSRecommence", -1, 6015, images::Explosion, 3, pointeurs::FlecheHaut);
}

void Controles::disposeMises() {
    // Digit slots and title pictures lie in front of the four frames.
    ajoute(CréditImage, Genre::Image, "CréditImage", -1, &SSMises);
    image(CréditImage, 510, 105, 1125, 240, images::CreditTitre);
    ajoute(CapImage, Genre::Image, "CapImage", &SSMises);
    // The CapImage and GainImage digit slots all start at left 0, hidden and without a picture;
    // MiseImage's three slots step 240 from 720 and start visible.
    for (auto& c : CapImage) {
        image(c, 0, 375, 240, 330, images::Aucune);
        c.setVisible(false);
    }
    ajoute(GainsImage, Genre::Image, "GainsImage", 0, &SSMises);
    image(GainsImage, 315, 870, 1530, 240, images::GainsFr);
    ajoute(GainImage, Genre::Image, "GainImage", &SSMises);
    for (auto& c : GainImage) {
        image(c, 0, 1140, 240, 330, images::Aucune);
        c.setVisible(false);
    }
    ajoute(MisesImage, Genre::Image, "MisesImage", 0, &SSMises);
    image(MisesImage, 660, 1635, 870, 240, images::MisesFr);
    ajoute(MiseImage, Genre::Image, "MiseImage", &SSMises);
    for (int i = 0; i < 3; ++i)
        image(MiseImage[i], 720 + 240 * i, 1900, 240, 330, images::Aucune);
    ajoute(UnàDouze, Genre::Image, "UnàDouze", -1, &SSMises);
    image(UnàDouze, 300, 2415, 1500, 225, images::UnADouzeTitre);
    ajoute(UnàDouzeImage, Genre::Image, "UnàDouzeImage", &SSMises);
    for (int i = 0; i < 2; ++i)
        image(UnàDouzeImage[i], 840 + 240 * i, 2670, 240, 330, images::Aucune);

    // The level as text: black on the black frame, so it does not show.
    ajoute(UnADouze, Genre::Etiquette, "UnADouze", -1, &SSMises);
    etiquette(UnADouze, 735, 2385, 705, 480, QStringLiteral("1"), couleurs::Noir, couleurs::Noir, Times24,
              Alignement::Centre, false);
    UnADouze.setTransparent(true);
    // Hidden value labels: the pending win and the total bet as text.
    ajoute(Gains, Genre::Etiquette, "Gains", -1, &SSMises);
    Gains.setGeometrie(135, 960, 1920, 480);
    Gains.setVisible(false);
    Gains.setEnabled(false);
    ajoute(Mises, Genre::Etiquette, "Mises", -1, &SSMises);
    // Mises starts at "1", the same value UnADouze holds.
    Mises.setGeometrie(735, 1680, 705, 480);
    Mises.setCaption(QStringLiteral("1"));
    Mises.setVisible(false);
    Mises.setEnabled(false);

    // Added last, the four frames lie behind the digits and titles; their tops step 765 (60, 825,
    // 1590, 2355) while each is 780 tall, so neighbouring frames overlap by 15.
    ajoute(ImageCrédit, Genre::Image, "ImageCrédit", -1, &SSMises);
    image(ImageCrédit, 60, 60, 2070, 780, images::CadreArgent);
    ajoute(ImageGains, Genre::Image, "ImageGains", -1, &SSMises);
    image(ImageGains, 60, 825, 2070, 780, images::CadreArgent);
    ajoute(ImageMises, Genre::Image, "ImageMises", -1, &SSMises);
    image(ImageMises, 60, 1590, 2070, 780, images::CadreArgent);
    ajoute(ImageUnàDouze, Genre::Image, "ImageUnàDouze", -1, &SSMises);
    image(ImageUnàDouze, 60, 2355, 2070, 780, images::CadreArgent);

    const auto fleche = [&](Controle& b, const char* nom, double l, double t, int picture) {
        ajoute(b, Genre::Bouton3D, nom, -1, &SSMises);
        bouton(b, l, t, 405, 375, 1, pointeurs::FlecheHaut);
        b.setPicture(picture);
    };
    // The single arrows sit on the row of the bet digits (top 1905 against 1900), the 5-step
    // arrows on the row of the UnàDouzeImage digits (2670), one at each side.
    fleche(Moins, "Moins", 135, 1905, images::TriangleGauche);
    fleche(Plus, "Plus", 1635, 1905, images::TriangleDroit);
    fleche(Moins5, "Moins5", 135, 2670, images::TriangleGauche5);
    fleche(Plus5, "Plus5", 1635, 2670, images::TriangleDroit5);
}

void Controles::disposeGains() {
    // A grid of labels; every label has a border but the integer percentages.
    ajoute(PourcDéc, Genre::Etiquette, "PourcDéc", &SSGains); // in front of Pourcentages
    // Each decimal label sits inside its percentage cell: row 0 starts at 2610 + 30 = 2640 and
    // ends at 2835, within the cell's 2610 to 2865, and spans 3105 to 3405 inside 3075 to 4155.
    // Row 11 is moved up to +25 and drawn in red.
    for (int i = 0; i < 12; ++i)
        etiquette(PourcDéc[i], 3105, HautLignes[i] + (i == 11 ? 25 : 30), 300, 195, {},
                  i == 11 ? couleurs::Rouge : couleurs::Blanc, couleurs::Noir, SansSerif825,
                  Alignement::Droite, false);

    ajoute(MainsPayantes, Genre::Etiquette, "MainsPayantes", -1, &SSGains);
    // The header row uses the same column edges as the grid below: 60–2460, 2460–3075, 3075–4155,
    // 4155–5670 and 5670–6405.
    etiquette(MainsPayantes, 60, 60, 2400, 255, QStringLiteral("MAINS PAYANTES"), TitrePanneau,
              couleurs::Noir, SansSerif825, Alignement::Centre, true);
    ajoute(Rapport, Genre::Etiquette, "Rapport", -1, &SSGains);
    etiquette(Rapport, 2460, 60, 615, 255, QStringLiteral("$$$"), TitrePanneau, couleurs::Noir, SansSerif825,
              Alignement::Centre, true);
    ajoute(PourCentLabel, Genre::Etiquette, "PourCentLabel", -1, &SSGains);
    etiquette(PourCentLabel, 3075, 60, 1080, 255, QStringLiteral("%"), TitrePanneau, SarcelleFonce, Serif825,
              Alignement::Centre, true);
    ajoute(UnSur, Genre::Etiquette, "UnSur", -1, &SSGains);
    etiquette(UnSur, 4155, 60, 1515, 255, QStringLiteral("?/3162510"), TitrePanneau, SarcelleFonce,
              SansSerif825, Alignement::Droite, true);
    ajoute(FréquenceTitre, Genre::Etiquette, "FréquenceTitre", -1, &SSGains);
    etiquette(FréquenceTitre, 5670, 60, 735, 255, QStringLiteral("STATS"), TitrePanneau, couleurs::Noir,
              SansSerif825, Alignement::Centre, true);

    static const char* const noms[12] = {" 1 PAIRE ROI OU AS",
                                         " 2 PAIRES",
                                         " BRELAN",
                                         " QUINTE",
                                         " COULEUR",
                                         " FULL",
                                         " CARRE",
                                         " QUINTE FLUSH",
                                         " QUINTE FLUSH ROYALE",
                                         " POKER",
                                         " RIEN",
                                         " MIEUX"};
    ajoute(Maintitre, Genre::Etiquette, "Maintitre", &SSGains);
    for (int i = 0; i < 12; ++i) {
        const bool basDuPanneau = i >= 10; // rows 10 and 11 cover the first two columns
        // Rows 10 and 11 span 3030 twips, from 60 to 3090, taking the name and pay columns; code
        // rows span only the name column, up to 2460.
        etiquette(Maintitre[i], 60, HautLignes[i], basDuPanneau ? 3030 : 2400, HauteurLigne,
                  QString::fromUtf8(noms[i]), couleurs::Blanc, basDuPanneau ? SarcelleFonce : couleurs::Noir,
                  SansSerif825, Alignement::Gauche, true);
    }
    ajoute(MainLabel, Genre::Etiquette, "MainLabel", &SSGains);
    // Pay and frequency cells exist only for the ten hand codes 0 to 9; rows 10 and 11 have
    // percentages and fractions but neither of these.
    for (int i = 0; i < 10; ++i)
        etiquette(MainLabel[i], 2460, HautLignes[i], 615, HauteurLigne, {}, couleurs::Blanc, couleurs::Noir,
                  SansSerif825, Alignement::Droite, true);
    ajoute(Pourcentages, Genre::Etiquette, "Pourcentages", &SSGains);
    ajoute(Fractions, Genre::Etiquette, "Fractions", &SSGains);
    for (int i = 0; i < 12; ++i) {
        // Row 11 is red in both columns, as its decimal label is.
        const Colorref texte = i == 11 ? couleurs::Rouge : couleurs::Blanc;
        etiquette(Pourcentages[i], 3075, HautLignes[i], 1080, HauteurLigne, {}, texte, SarcelleFonce,
                  SansSerif825, Alignement::Droite, true);
        etiquette(Fractions[i], 4155, HautLignes[i], 1515, HauteurLigne, {}, texte, SarcelleFonce,
                  SansSerif825, Alignement::Droite, true);
    }
    ajoute(Fréquence, Genre::Etiquette, "Fréquence", &SSGains);
    for (int i = 0; i < 10; ++i)
        etiquette(Fréquence[i], 5670, HautLignes[i], 735, HauteurLigne, {}, couleurs::Blanc, couleurs::Noir,
                  SansSerif825, Alignement::Droite, true);
}

void Controles::disposeAireJeu() {
    // Indicators step 2325, their own width, so they meet end to end; cards step about the same
    // (2330, 2320, then 2325), each 1395 wide, the first 450 right of its indicator.
    const double gaucheJouez[5] = {195, 2520, 4845, 7170, 9495};
    const double gaucheCarte[5] = {645, 2975, 5295, 7620, 9945};

    ajoute(Jouez, Genre::Panneau3D, "Jouez", &SSAireJeu);
    for (int i = 0; i < 5; ++i) {
        Jouez[i].setGeometrie(gaucheJouez[i], 45, 2325, 510);
        Jouez[i].setCaption(QStringLiteral("JOUEZ"));
        Jouez[i].setBackColor(0x00808000);
        Jouez[i].setPolice(Times1426);
        Jouez[i].setBevel(2);
        // Each advice bulb is a child of its indicator, spanning 1800 to 2280 across from −15
        // down, so it rides at the indicator's right end.
        ajoute(ImageConseils[i], Genre::Image, "ImageConseils", i, &Jouez[i]);
        image(ImageConseils[i], 1800, -15, 480, 480, images::AmpouleAllumee);
    }

    // The double-or-quit offer lies behind the middle indicators and is shown
    // only while they are hidden.
    ajoute(Doubler, Genre::Panneau3D, "Doubler", -1, &SSAireJeu);
    // Doubler spans 3690 to 8340, overlapping indicators 1 to 3 (2520 to 9495); since it is added
    // after them, it lies behind.
    Doubler.setGeometrie(3690, 45, 4650, 510);
    Doubler.setBackColor(0x00400000);
    Doubler.setBevel(2);
    Doubler.setVisible(false);
    ajoute(Quitte1X5, Genre::Bouton3D, "Quitte1X5", -1, &Doubler);
    boutonTexte(Quitte1X5, 300, 90, 1800, 330, 2, "QUITTE", couleurs::Noir);
    ajoute(Double1X5, Genre::Bouton3D, "Double1X5", -1, &Doubler);
    boutonTexte(Double1X5, 2580, 90, 1800, 330, 2, "DOUBLE", couleurs::Rouge);

    ajoute(Deal, Genre::Bouton3D, "Deal", &SSAireJeu);
    for (int i = 0; i < 5; ++i) {
        // The five cards of game 1 keep the card pointer with the card-hand icon; their black face
        // replaces the button face that ajoute set, and pictures shrink to fit.
        bouton(Deal[i], gaucheCarte[i], 1065, 1395, 2070, 1, pointeurs::Cartes);
        Deal[i].setIconePointeur(true);
        Deal[i].setBackColor(couleurs::Noir);
        Deal[i].setAjustePicture(true);
    }
}

void Controles::disposeAireJeu5() {
    ajoute(Jouez5, Genre::Panneau3D, "Jouez5", -1, &SSAireJeu5);
    // Jouez5 is added before the two panels that share its rectangle, so it lies in front of them;
    // both panels start hidden.
    Jouez5.setGeometrie(315, 90, 3300, 420);
    Jouez5.setCaption(QStringLiteral("JOUEZ"));
    Jouez5.setBackColor(0x00808000);
    Jouez5.setPolice(Arial1426);
    Jouez5.setBevel(1);

    // The advice and double-or-quit panels lie at the PLAY prompt's place.
    const auto panneauCache = [&](Controle& p, const char* nom) {
        ajoute(p, Genre::Panneau3D, nom, -1, &SSAireJeu5);
        p.setGeometrie(315, 90, 3300, 420);
        p.setBackColor(0x00400000);
        p.setBevel(1);
        p.setVisible(false);
    };
    panneauCache(SSConseils5, "SSConseils5");
    ajoute(Conseils5, Genre::Bouton3D, "Conseils5", -1, &SSConseils5);
    boutonTexte(Conseils5, 45, 45, 1590, 330, 2, "CONSEILS", couleurs::Rouge);
    ajoute(AnnuleConseils5, Genre::Bouton3D, "AnnuleConseils5", -1, &SSConseils5);
    boutonTexte(AnnuleConseils5, 1905, 45, 1350, 330, 2, "ANNULE", couleurs::Noir);
    ajoute(Image6, Genre::Image, "Image6", -1, &SSConseils5);
    image(Image6, 1530, -60, 480, 480, images::Aucune);

    panneauCache(Doubler5, "Doubler5");
    ajoute(Quitte5X5, Genre::Bouton3D, "Quitte5X5", -1, &Doubler5);
    // QUITTE ends at 1845, exactly where DOUBLE begins; DOUBLE ends at 3255, inside the 3300-wide
    // panel.
    boutonTexte(Quitte5X5, 45, 45, 1800, 330, 1, "QUITTE", couleurs::Noir);
    ajoute(Double5X5, Genre::Bouton3D, "Double5X5", -1, &Doubler5);
    boutonTexte(Double5X5, 1845, 45, 1410, 330, 1, "DOUBLE", couleurs::Rouge);

    const double gaucheColonne[5] = {315, 1320, 2325, 3330, 4335};
    const double hautRangee[5] = {750, 2085, 3420, 4755, 6090};
    ajoute(Deal2, Genre::Bouton3D, "Deal2", &SSAireJeu5);
    for (int i = 0; i < 25; ++i) {
        // Cell i lies in row i / 5 and column i % 5: cell 7 is row 1, column 2, at (2325, 2085).
        // Columns step 1005 and rows 1335; only cell 0 is moved 20 twips right, to 335.
        const double gauche = i == 0 ? 335 : gaucheColonne[i % 5];
        bouton(Deal2[i], gauche, hautRangee[i / 5], LargeurCase, HauteurCase, 2, pointeurs::Cartes);
        // Cell 3 and every cell of rows 1 and 2 (cells 5 to 14) start without the card-hand icon;
        // the other cells carry it.
        Deal2[i].setIconePointeur(!(i == 3 || (i >= 5 && i <= 14)));
        Deal2[i].setBackColor(couleurs::Noir);
        // The large card back shows whole, at the size of the small cards,
        // and a card shrinks with its cell as it turns.
        Deal2[i].setAjustePicture(true);
    }

    // Line labels: the hand name and the win of each line, then the total.
    const double mainsGauche[12] = {5400, 5400, 5400, 5400, 5400, 315, 1320, 2325, 3330, 4335, 5400, 5400};
    // Label k belongs to line k: 0 to 4 sit right of the five rows at left 5400, 5 to 9 under the
    // five columns at the columns' left edges, 10 at the lower right and 11 at the upper right,
    // where the two diagonals end.
    const double mainsHaut[12] = {1155, 2490, 3825, 5140, 6480, 7475, 7475, 7475, 7475, 7475, 7475, 135};
    // Each win label lies about 255 below its hand label (1155 + 255 = 1410), one row height, so
    // each pair stacks.
    const double gainsHaut[12] = {1410, 2740, 4080, 5400, 6735, 7745, 7745, 7745, 7745, 7745, 7745, 390};
    ajoute(Mains5, Genre::Etiquette, "Mains5", &SSAireJeu5);
    ajoute(Gains5, Genre::Etiquette, "Gains5", &SSAireJeu5);
    for (int k = 0; k < 12; ++k) {
        etiquette(Mains5[k], mainsGauche[k], mainsHaut[k], 960, 255, k == 0 ? QStringLiteral("0") : QString(),
                  couleurs::Blanc, 0x00FF0000, SansSerif825, Alignement::Centre, true);
        etiquette(Gains5[k], mainsGauche[k], gainsHaut[k], 960, 255,
                  k == 0 ? QStringLiteral("RIEN") : QString(), couleurs::Jaune, 0x00605000, SansSerif825,
                  Alignement::Centre, true);
        Mains5[k].setVisible(k == 0);
        Gains5[k].setVisible(k == 0);
    }
    // Element 12 of each array is the total: a GAINS title and its value, placed at 3645, right of
    // the PLAY prompt's end at 3615.
    etiquette(Mains5[12], 3645, 90, 900, 405, QStringLiteral("GAINS"), 0x0080FFFF, 0x00605000, Times15,
              Alignement::Centre, true);
    etiquette(Gains5[12], 4545, 90, 825, 405, {}, couleurs::Blanc, couleurs::Noir, Times15,
              Alignement::Centre, true);

    const double temoinGauche[12] = {105, 105, 105, 105, 105, 705, 1710, 2715, 3720, 4635, 0, 0};
    const double temoinHaut[12] = {1275, 2610, 3945, 5280, 6615, 510, 510, 510, 510, 510, 510, 7380};
    ajoute(UnADouzeTémoin, Genre::Etiquette, "UnADouzeTémoin", &SSAireJeu5);
    for (int k = 0; k < 12; ++k)
        etiquette(UnADouzeTémoin[k], temoinGauche[k], temoinHaut[k], k < 9 ? 195 : 360, 240,
                  QString::number(k + 1), couleurs::Noir, k == 0 ? couleurs::Jaune : couleurs::Gris,
                  Courier12, Alignement::Centre, true);

    // The line shapes: a line control keeps its end points as left/top and
    // the offset to the second point as width/height.
    ajoute(UnADouzeLine, Genre::Ligne, "UnADouzeLine", &SSAireJeu5);
    const auto trait = [](Controle& l, double x1, double y1, double x2, double y2) {
        // A line from (450, 7260) to (5430, 600) gets height 600 − 7260 = −6660: a negative offset
        // means the second point lies above the first. Row lines get height 0 and column lines
        // width 0.
        l.setGeometrie(x1, y1, x2 - x1, y2 - y1);
        l.setForeColor(couleurs::Jaune);
        l.setEpaisseurTrait(16);
    };
    const double y[5] = {1395, 2730, 4065, 5400, 6735};
    const double x[5] = {810, 1785, 2790, 3795, 4800};
    for (int k = 0; k < 5; ++k) {
        // Row lines run across all columns from 330 to 5370 at each row's y; column lines run from
        // 810 to 7410 down each column.
        trait(UnADouzeLine[k], 330, y[k], 5370, y[k]);
        trait(UnADouzeLine[5 + k], x[k], 810, x[k], 7410);
    }
    trait(UnADouzeLine[10], 450, 900, 5460, 7515);
    trait(UnADouzeLine[11], 450, 7260, 5430, 600);
    for (int k = 1; k < 12; ++k)
        UnADouzeLine[k].setVisible(false);
}

void Controles::disposeAides() {
    struct Bande {
        double haut, hauteur;
        Colorref texte, fond;
    };
    // Bands follow each other down the panel, each starting after the previous one ends (360 + 300
    // = 660 before 900, 900 + 1755 = 2655 before 2910); the last ends at 6780 + 795 = 7575, above
    // the OK button at 7800. Captions start empty.
    const Bande bandes[6] = {
        {360, 300, couleurs::Noir, 0x00C0C0C0},        {900, 1755, couleurs::Jaune, 0x00404080},
        {2910, 1275, 0x0000FF00, 0x00404080},          {4440, 555, couleurs::Noir, 0x00C0C0C0},
        {5250, 1275, couleurs::Rouge, couleurs::Noir}, {6780, 795, couleurs::Noir, 0x00C0C0C0},
    };
    ajoute(Aides, Genre::Etiquette, "Aides", &SSAides);
    for (int i = 0; i < 6; ++i)
        etiquette(Aides[i], 150, bandes[i].haut, 11605, bandes[i].hauteur, {}, bandes[i].texte,
                  bandes[i].fond, Arial975, Alignement::Gauche, true);
    ajoute(AidesOk, Genre::Bouton3D, "AidesOk", -1, &SSAides);
    // OK ends at 10680 + 975 = 11655, inside the bands' right edge at 150 + 11605 = 11755.
    bouton(AidesOk, 10680, 7800, 975, 615, 2, pointeurs::FlecheHaut);
    AidesOk.setCaption(QStringLiteral("OK"));
    AidesOk.setPolice(Arial2025);
}

} // namespace korvand
