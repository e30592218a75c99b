/*
 * Answers whether the computer is connected: connecte loads Qt's default network-information
 * backend once, reads its reachability and passes it to estConnecte, which settles on reachability
 * alone unless it is Unknown, in which case it judges the interface states that
 * interfacesDuSysteme collects.
 */
#include "media/ConnexionReseau.h"

namespace korvand {

bool estConnecte(QNetworkInformation::Reachability joignabilite, const QList<EtatInterface>& interfaces) {
    using R = QNetworkInformation::Reachability;
    switch (joignabilite) {
    case R::Local:
    case R::Site:
    case R::Online:
        return true;
    case R::Disconnected:
        return false;
    case R::Unknown:
        break;
    }
    // Both flags must be set: the masked comparison rejects an interface that is up but not
    // running, or running but not up.
    const auto actif = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const EtatInterface& i : interfaces) {
        // An interface counts once it has one address other than loopback and link-local; the
        // other interfaces are not looked at.
        if ((i.drapeaux & actif) != actif || i.drapeaux.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QHostAddress& a : i.adresses)
            if (!a.isLoopback() && !a.isLinkLocal()) return true;
    }
    return false;
}

QList<EtatInterface> interfacesDuSysteme() {
    QList<EtatInterface> etats;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        EtatInterface e{i.flags(), {}};
        for (const QNetworkAddressEntry& a : i.addressEntries())
            e.adresses.append(a.ip());
        etats.append(e);
    }
    return etats;
}

bool ConnexionReseau::connecte() {
    // The flag is set before the load, so the load is tried once even if it fails; later calls
    // only read instance(), which may stay null.
    if (!m_backendCharge) {
        m_backendCharge = true;
        QNetworkInformation::loadDefaultBackend();
    }
    auto joignabilite = QNetworkInformation::Reachability::Unknown;
    if (const QNetworkInformation* info = QNetworkInformation::instance())
        joignabilite = info->reachability();
    // A known reachability decides without the interfaces, so they are listed only when the
    // backend cannot tell.
    if (joignabilite != QNetworkInformation::Reachability::Unknown) return estConnecte(joignabilite, {});
    return estConnecte(joignabilite, interfacesDuSysteme());
}

} // namespace korvand
