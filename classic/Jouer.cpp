// The deal command: a click on the PLAY panel, or the Space key released on
// the hidden deal button that keeps the keyboard focus.
#include "assets/Images.h"
#include "window/JeuPoker.h"

namespace korvand {

namespace {
constexpr int ToucheEspace = 32;
}

void JeuPoker::Jouer_Click() {
    if (autoPlayEnCours() || boucleAuto() || occupe()) return;
    if (DoubleEnCours) {
        ClignoteAlertes();
        return;
    }
    if ((NbCartesTirees == 10 || NbCartesTirees == 50) && Gains.caption().isEmpty() && Capital == 0) {
        ClignoteAlertes();
        return;
    }
    if (!SSAlertes.caption().isEmpty()) SSAlertes.setCaption({});
    {
        Occupation occupation(*this); // a second PLAY must not start a draw meanwhile
        m_s.pompe->pompe();
    }
    if (jeu1Affiche()) Tirage1();
    if (jeu2Affiche()) Tirage5();
}

void JeuPoker::Jouer_MouseDown() {
    // The pictures follow the code 2 alone: with no language saved they are French.
    JouerImage.setPicture(Langue == LangueAnglais ? images::JouerEnfonceEn : images::JouerEnfonceFr);
}

void JeuPoker::Jouer_MouseUp() {
    JouerImage.setPicture(Langue == LangueAnglais ? images::JouerRelacheEn : images::JouerRelacheFr);
}

void JeuPoker::Jouer_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 23);
}

void JeuPoker::Tirage_KeyDown(int keycode, bool repetition) {
    if (keycode == ToucheEspace && !repetition) Jouer_MouseDown();
}

void JeuPoker::Tirage_KeyUp(int keycode, bool repetition) {
    // Only a real release deals: a held key's repeats do nothing.
    if (keycode != ToucheEspace || repetition) return;
    Jouer_MouseUp();
    Jouer_Click();
}

} // namespace korvand
