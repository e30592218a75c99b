// The hovers of game 2's line labels and total.
#include "window/Argent.h"
#include "window/JeuPoker.h"

namespace korvand {

namespace {
constexpr int IndiceTotal = 12;
}

void JeuPoker::Mains5_MouseMove(int index) {
    if (index == IndiceTotal) {
        Gains5_MouseMove(index);
        return;
    }
    NumMessage = 29;
    Messages[0] = Messages[DecalageLangue + 29] + formeEspacee(index + 1);
    if (!Mains5[index].caption().isEmpty()) Messages[0] += QLatin1Char('\r') + Mains5[index].caption();
    AfficheMessage();
}

void JeuPoker::Gains5_MouseMove(int index) {
    // The total's label and the GAINS label above it show the total.
    const QString& legende = Gains5[index].caption();
    if (index == IndiceTotal) {
        NumMessage = 28;
        Messages[0] = Messages[DecalageLangue + 28];
    } else {
        NumMessage = 30;
        Messages[0] = Messages[DecalageLangue + 30] + formeEspacee(index + 1);
    }
    if (!legende.isEmpty()) Messages[0] += QLatin1Char('\r') + legende;
    AfficheMessage();
}

} // namespace korvand
