// Whether the computer has a network connection, asked of the system
// without sending anything: Qt's network-information backend (NetworkManager
// over D-Bus on Debian), and when it cannot tell, the network interfaces.
#pragma once

#include "window/Services.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInformation>
#include <QNetworkInterface>

namespace korvand {

// What the decision reads of one network interface.
struct EtatInterface {
    QNetworkInterface::InterfaceFlags drapeaux;
    QList<QHostAddress> adresses;
};

// The decision. Reachability Local, Site or Online means connected and
// Disconnected means not; Unknown (or no backend) falls back to the
// interfaces: connected when one is up and running, is not the loopback, and
// has an address that is neither loopback nor link-local.
bool estConnecte(QNetworkInformation::Reachability joignabilite, const QList<EtatInterface>& interfaces);

// The interfaces of this computer.
QList<EtatInterface> interfacesDuSysteme();

class ConnexionReseau : public Connexion {
public:
    // Loads the backend at the first question, not at start-up.
    bool connecte() override;

private:
    bool m_backendCharge = false;
};

} // namespace korvand
