// Every control of the main window, by the names the game uses, with the
// layout they have when the window is created. Control arrays are std::array
// indexed as the game indexes them.
//
// The picture banks (cards, digits, titles) are not controls here: a picture
// is an id (assets/Images.h), and a control "takes the picture of" a bank
// element by taking its id, so pictures compare by identity as the game
// expects (a card shows its back exactly when its picture is the back's id).
#pragma once

#include "window/Controle.h"

#include <array>
#include <vector>

namespace korvand {

class Controles {
public:
    Controles();
    Controles(const Controles&) = delete;
    Controles& operator=(const Controles&) = delete;

    // The window itself (caption, colour, font, icon, size).
    Controle Fenetre;

    // --- first level ---
    Controle Pub0Pic, Pub0Web; // bottom advertising band
    Controle Jeu;              // the game area, parent of everything below
    Controle SSAides;          // help panel
    std::array<Controle, 6> Aides;
    Controle AidesOk;
    Controle Pub1Pic, Pub1Web; // right advertising band

    // --- connection notice ---
    Controle NonConnectéPic, LogoFondPic, LogoWeb, NonConnectéLbl, NonConnectéCmd;

    // --- message bar and its example hand ---
    Controle SSMessages;
    std::array<Controle, 5> CartesMains;

    // --- title ---
    Controle JeuTitre;
    Controle TitreImage; // element 0 of the title images: the one shown

    // --- deal panel ---
    Controle SSTirage, Jouer, JouerImage, Tirage;

    // --- money panel ---
    Controle SSMises;
    Controle ImageCrédit, CréditImage;
    std::array<Controle, 8> CapImage;
    Controle ImageGains, GainsImage;
    std::array<Controle, 8> GainImage;
    Controle Gains;
    Controle ImageMises, MisesImage;
    std::array<Controle, 3> MiseImage;
    Controle Mises;
    Controle Moins, Plus;
    Controle ImageUnàDouze, UnàDouze;
    std::array<Controle, 2> UnàDouzeImage;
    Controle UnADouze;
    Controle Moins5, Plus5;

    // --- choice of game ---
    Controle SSMenuJeux, SSJeuSimple, JeuSimple, SSJeu3D, Jeu3D, JeuSimpleLabel, Jeu3DLabel;

    // --- menu bar ---
    Controle SSMenu;
    Controle SSMusic; // element 0: the music button
    Controle SSRègles;
    std::array<Controle, 2> SSLangue, PSSlangue;
    Controle ParesseNon, ParesseOui, PParesseNon, PParesseOui;
    std::array<Controle, 2> SSVitesse, PSSVitesse;
    Controle AutoPlay, AutoPlayStop, Fin, SSRecommence;

    // --- deck choice ---
    Controle SSNJokerSélection;
    std::array<Controle, 3> NJokerSélection;

    // --- pay table and probability panel ---
    Controle SSGains, MainsPayantes, Rapport, PourCentLabel, UnSur, FréquenceTitre;
    std::array<Controle, 12> Maintitre;
    std::array<Controle, 10> MainLabel;
    std::array<Controle, 12> Pourcentages, PourcDéc, Fractions;
    std::array<Controle, 10> Fréquence;

    // --- game-1 area ---
    Controle SSAireJeu;
    std::array<Controle, 5> Jouez, ImageConseils, Deal;
    Controle Doubler, Quitte1X5, Double1X5;

    // --- status line ---
    Controle SSAlertes;

    // --- game-2 area ---
    Controle SSAireJeu5, Jouez5;
    Controle SSConseils5, Conseils5, AnnuleConseils5, Image6;
    Controle Doubler5, Quitte5X5, Double5X5;
    std::array<Controle, 13> Mains5, Gains5;
    std::array<Controle, 25> Deal2;
    std::array<Controle, 12> UnADouzeTémoin, UnADouzeLine;

    // --- the picture bank's hidden list of the MIDI pieces ---
    ListeFichiers FileMid{QStringLiteral("*.mid*")};

    // --- timers ---
    Minuterie TitreTimer, AutoPlayTimer, NonConnectéTimer, MusicTimer;

    // Every control, containers before their children; within a container
    // the order runs from the front to the back.
    const std::vector<Controle*>& tous() const { return m_tous; }
    std::vector<Minuterie*> minuteries() {
        return {&TitreTimer, &AutoPlayTimer, &NonConnectéTimer, &MusicTimer};
    }

private:
    void ajoute(Controle& c, Genre genre, const char* nom, int indice, Controle* parent);
    template <std::size_t N>
    void ajoute(std::array<Controle, N>& a, Genre genre, const char* nom, Controle* parent) {
        for (std::size_t i = 0; i < N; ++i)
            ajoute(a[i], genre, nom, static_cast<int>(i), parent);
    }
    void disposeFenetre();
    void disposeMenu();
    void disposeMises();
    void disposeGains();
    void disposeAireJeu();
    void disposeAireJeu5();
    void disposeAides();

    std::vector<Controle*> m_tous;
};

} // namespace korvand
