// Connection watch: every 20 seconds the window asks whether the computer is
// connected; when it is not, the notice comes up over the game area with the
// logo page, at every such check, until the player dismisses it with OK. The
// notice blocks nothing and no variable keeps the state: its visibility is
// the only trace.
#include "window/JeuPoker.h"

namespace korvand {

bool JeuPoker::NetworkStatus() {
    return m_s.connexion->connecte();
}

void JeuPoker::NonConnectéTimer_Timer() {
    if (NetworkStatus()) return; // a notice already shown stays
    m_s.navigateur->navigue(LogoWeb, m_s.pageLogo);
    NonConnectéPic.setVisible(true);
}

void JeuPoker::NonConnectéCmd_Click() {
    // Only hides: the keyboard focus stays where it is.
    NonConnectéPic.setVisible(false);
}

} // namespace korvand
