// The message bar and the hover protocol; the status line and its blink.
#include "window/JeuPoker.h"

#include "window/Textes.h"

#include <QScopedValueRollback>

namespace korvand {

namespace {
constexpr int NbClignotements = 7;
constexpr int DureeNoir = 40;     // ms
constexpr int DureeCouleur = 150; // ms
constexpr Colorref CouleurAlerte = 0x0000C0C0;
} // namespace

void JeuPoker::AfficheMessage() {
    // The bar is rewritten only when the text changed.
    if (Messages[201] == Messages[0]) return;
    Messages[201] = Messages[0];
    SSMessages.setCaption(Messages[0]);
}

void JeuPoker::EffaceMessage(bool cacheExemple) {
    if (cacheExemple) CacheExemple();
    Messages[0].clear();
    AfficheMessage();
}

void JeuPoker::SSAireJeu_MouseMove() {
    CacheExemple();
    int n = 6;
    if ((Jouez[0].caption() == QLatin1String("JOUEZ") && Jouez[0].visible()) ||
        Jouez[0].caption() == QLatin1String("PLAY"))
        n = 1;
    else if (Doubler.visible())
        n = 5;
    afficheTexte(n, true);
}

void JeuPoker::SSAireJeu5_MouseMove() {
    int n = 24;
    if (Jouez5.visible() &&
        (Jouez5.caption() == QLatin1String("JOUEZ") || Jouez5.caption() == QLatin1String("PLAY")))
        n = 1;
    else if (Doubler5.visible())
        n = 5;
    afficheTexte(n, true);
}

void JeuPoker::ecritAlerte(int numero) {
    const bool fr = estFrancais(Langue);
    SSAlertes.setCaption(
        texteAlerte(numero, fr, NomsCartes[CarteJoueur], NomsCartes[13 * CouleurDonneur + HauteurDonneur]));
}

void JeuPoker::ClignoteAlertes() {
    // A refusal: the text flashes seven times; the caption is never touched.
    // Events run meanwhile; a refusal that comes during a blink starts no
    // blink of its own: the one running already says it.
    if (autoPlayEnCours() || m_clignote) return;
    const QScopedValueRollback enCours(m_clignote, true);
    for (int i = 0; i < NbClignotements; ++i) {
        SSAlertes.setForeColor(couleurs::Noir);
        m_s.pompe->attend(DureeNoir);
        SSAlertes.setForeColor(CouleurAlerte);
        m_s.pompe->attend(DureeCouleur);
    }
}

} // namespace korvand
