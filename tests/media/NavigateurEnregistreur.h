// A web-pane double that records every page a pane is sent to, in order.
#pragma once

#include "window/Services.h"

#include <QUrl>

#include <utility>
#include <vector>

namespace korvand::test {

class NavigateurEnregistreur : public Navigateur {
public:
    void navigue(Controle& panneau, const QUrl& adresse) override { visites.push_back({&panneau, adresse}); }
    std::vector<std::pair<Controle*, QUrl>> visites;
};

} // namespace korvand::test
