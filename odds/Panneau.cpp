// The probability panel in the window: live counts between the two draws of
// game 1, the fresh-deal table otherwise, the count of each paying hand
// obtained since start-up, and the hints of the panel's labels.
#include "odds/Probabilites.h"
#include "window/JeuPoker.h"

namespace korvand {

namespace {
// Background for the percentage and fraction cells of a row with at least one count, and for every
// row of the fresh-deal table; other rows get black.
constexpr Colorref FondCompte = 0x00404000;

// Row 9 (five of a kind) is left alone without jokers, computed or emptied.
bool ligneAffichee(int ligne, int nbJokers) {
    return ligne != Poker || nbJokers != 0;
}

QString enTeteTable(int nbJokers) {
    // Indexed by the joker count, so nbJokers must be 0, 1 or 2.
    static const char* const totaux[3] = {"?/2598960", "?/2869685", "?/3162510"};
    return QString::fromLatin1(totaux[nbJokers]);
}
} // namespace

void JeuPoker::Probabilités() {
    // With ten cards drawn there are no live counts, so every displayed row is blanked and turned
    // black.
    if (NbCartesTirees == 10) {
        UnSur.setCaption({});
        for (int i = 0; i < 12; ++i) {
            if (!ligneAffichee(i, NbJokers)) continue;
            PourcDéc[i].setCaption({});
            Pourcentages[i].setCaption({});
            Pourcentages[i].setBackColor(couleurs::Noir);
            Fractions[i].setCaption({});
            Fractions[i].setBackColor(couleurs::Noir);
        }
        return;
    }

    Garde garde{};
    for (int i = 0; i < 5; ++i)
        garde[i] = Jouez[i].caption() == motGarder();
    // Rebuilds the model from the table cards on each call, leaves the counts in NbRealisations
    // and returns the number of possible final hands.
    const std::int32_t m = calculeProbabilites(*this, garde);

    UnSur.setCaption(QStringLiteral("?/") + QString::number(m));
    for (int i = 0; i < 12; ++i) {
        if (!ligneAffichee(i, NbJokers)) continue;
        const std::int32_t c = NbRealisations[i];
        const Colorref fond = c >= 1 ? FondCompte : couleurs::Noir;
        Pourcentages[i].setBackColor(fond);
        Fractions[i].setBackColor(fond);
        // For example, c = 1 and m = 47 give floor(2127659.57), so PourcDéc shows "2" and
        // Pourcentages shows ".127659".
        const TextePourcentage t = textePourcentage(c, m);
        PourcDéc[i].setCaption(t.entier);
        Pourcentages[i].setCaption(t.decimales);
        Fractions[i].setCaption(QString::number(c));
    }
}

void JeuPoker::AfficheProbInitiales() {
    UnSur.setCaption(enTeteTable(NbJokers));
    for (int i = 0; i < 12; ++i) {
        if (!ligneAffichee(i, NbJokers)) continue;
        PourcDéc[i].setCaption(QString::number(ProbEntiers[i][NbJokers]));
        Pourcentages[i].setCaption(ProbDecimales[i][NbJokers]);
        Pourcentages[i].setBackColor(FondCompte);
        Fractions[i].setCaption(ProbMains[i][NbJokers]);
        Fractions[i].setBackColor(FondCompte);
    }
}

void JeuPoker::AfficheFréquence() {
    // A hand that pays nothing is not tallied; Frequences keeps running totals by hand code.
    if (CodeMain == Rien) return;
    ++Frequences[CodeMain];
    Fréquence[CodeMain].setCaption(QString::number(Frequences[CodeMain]));
}

void JeuPoker::Fractions_MouseMove(int index) {
    CacheExemple();
    if (NbCartesTirees == 10) {
        Messages[0].clear();
    } else {
        // DecalageLangue is added to the message number to pick its text, which follows the row
        // title and a carriage return.
        NumMessage = 59;
        Messages[0] = Maintitre[index].caption() + QLatin1Char('\r') + Messages[DecalageLangue + 59];
    }
    AfficheMessage();
}

void JeuPoker::Pourcentages_MouseMove(int index) {
    CacheExemple();
    if (NbCartesTirees == 10) {
        Messages[0].clear();
    } else {
        // Five cards drawn selects message 58; any other count below ten selects 61.
        NumMessage = NbCartesTirees == 5 ? 58 : 61;
        Messages[0] = Maintitre[index].caption() + QLatin1Char('\r') + Messages[DecalageLangue + NumMessage];
    }
    AfficheMessage();
}

void JeuPoker::Fréquence_MouseMove(int index) {
    NumMessage = 60;
    Messages[0] = Maintitre[index].caption() + QLatin1Char('\r') + Messages[DecalageLangue + 60];
    AfficheMessage();
}

} // namespace korvand
