// Automatic play: AUTO starts a loop inside its own handler that deals again
// and again, with the automatic hold choice and instant display, letting
// window events run between its steps so that STOP can be pressed. It never
// doubles: the next deal collects a win. STOP, an empty credit or the end of
// the program ends it.
#include "window/JeuPoker.h"

#include <QScopedValueRollback>

namespace korvand {

namespace {
constexpr Colorref AutoActifFond = 0x00656565;
constexpr Colorref AutoRepos = 0x000000C0;
constexpr Colorref AutoClignote = 0x000000FF;
constexpr Colorref AutoAuReposFond = 0x0007A7A7;
} // namespace

void JeuPoker::AutoPlay_Click() {
    donneFocus();
    if (DoubleEnCours || Capital == 0) {
        ClignoteAlertes();
        return;
    }
    if (autoPlayEnCours() || occupe()) return;

    AutoPlayTimer.setEnabled(true);
    AutoPlay.setBevel(0);
    AutoPlay.setForeColor(couleurs::Noir);
    AutoPlay.setBackColor(AutoActifFond);
    AutoPlay.setPointer(pointeurs::Interdit);
    AutoPlayStop.setBevel(3);
    AutoPlayStop.setForeColor(AutoRepos);
    AutoPlayStop.setPointer(pointeurs::FlecheHaut);
    for (Controle* c : {&Jouer, &ParesseNon, &ParesseOui, &SSRecommence, &AnnuleConseils5, &Conseils5,
                        &Double5X5, &Quitte5X5, &Quitte1X5, &Double1X5})
        c->setPointer(pointeurs::Interdit);
    for (auto& d : Deal)
        d.setPointer(pointeurs::Interdit);
    for (auto& d : Deal2)
        d.setPointer(pointeurs::Interdit);

    if (JeuSimple.bevel() == 1 && ParesseOui.bevel() == 3) choisitParesse(true, false);

    for (auto& v : SSVitesse)
        v.setPointer(pointeurs::Interdit);
    SSVitesse[0].setBevel(3);
    SSVitesse[1].setBevel(0);
    PSSVitesse[0].setVisible(false);
    PSSVitesse[1].setVisible(true);
    AffichageImmediat = true;

    // AUTO again while the loop that STOP ended is still winding down: that
    // loop carries on, with no second loop inside it.
    if (m_boucleAuto) return;
    {
        const QScopedValueRollback boucle(m_boucleAuto, true);
        for (;;) {
            if (jeu1Affiche()) Tirage1();
            if (jeu2Affiche()) Tirage5();
            // The cells that no played line keeps go face down for the second
            // draw. Only STOP acts in its pumps: nothing may draw, flip or
            // switch under the cells it is turning.
            if (jeu2Affiche() && NbCartesTirees == 25) {
                const Occupation occupation(*this);
                cacheCases(0, true);
            }
            if (m_termine) return;
            if (AutoPlay.bevel() == 3) break;
            m_s.pompe->pompe();
        }
    }
    ClignoteAlertes();
}

void JeuPoker::AutoPlayStop_Click() {
    // STOP is automatic play's own control: it works even while a deal of
    // the loop is being drawn, and the loop notices it at its next check.
    donneFocus();
    if (DoubleEnCours || Capital == 0) {
        ClignoteAlertes();
        return;
    }
    if (AutoPlay.bevel() == 3) return;

    AutoPlay.setPointer(pointeurs::FlecheHaut);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    Jouer.setPointer(pointeurs::FlecheHaut);
    SSRecommence.setPointer(pointeurs::FlecheHaut);
    if (JeuSimple.bevel() == 1) ParesseNon.setPointer(pointeurs::FlecheHaut);
    for (Controle* c :
         {&SSVitesse[0], &AnnuleConseils5, &Conseils5, &Double5X5, &Quitte5X5, &Quitte1X5, &Double1X5})
        c->setPointer(pointeurs::FlecheHaut);
    for (auto& d : Deal)
        d.setPointer(pointeurs::Cartes);
    for (auto& d : Deal2)
        d.setPointer(pointeurs::Cartes);

    AutoPlayTimer.setEnabled(false);
    AutoPlayStop.setBevel(0);
    AutoPlayStop.setForeColor(couleurs::Noir);
    AutoPlay.setBevel(3);
    AutoPlay.setForeColor(AutoRepos);
    AutoPlay.setBackColor(AutoAuReposFond);
}

void JeuPoker::AutoPlayTimer_Timer() {
    AutoPlay.setForeColor(AutoPlay.foreColor() == AutoRepos ? AutoClignote : AutoRepos);
}

void JeuPoker::AutoPlay_MouseMove() {
    if (autoPlayEnCours())
        afficheTexte(52);
    else
        afficheTexte(!DoubleEnCours && Capital > 0 ? 51 : 53);
}

void JeuPoker::AutoPlayStop_MouseMove() {
    if (autoPlayEnCours())
        afficheTexte(55);
    else
        afficheTexte(!DoubleEnCours && Capital > 0 ? 54 : 56);
}

} // namespace korvand
