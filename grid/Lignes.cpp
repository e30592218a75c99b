/*
 * Maps each line of game 2 to its five cells and evaluates one line at a time through the shared
 * hand evaluation, gathering the advised cells between the draws.
 */
#include "grid/Lignes.h"

#include "classic/ChoixGarde.h"
#include "classic/Evaluation.h"
#include "window/Argent.h"

namespace korvand {

int caseDeLigne(int ligne, int k) {
    if (ligne <= 5) return 5 * (ligne - 1) + k;  // rows
    if (ligne <= 10) return (ligne - 6) + 5 * k; // columns
    if (ligne == 11) return 6 * k;               // 0 6 12 18 24
    return 20 - 4 * k;                           // 20 16 12 8 4
}

std::optional<int> pasNiveau(int niveau, int mise, std::int32_t capital, bool plus) {
    return pasReglage(niveau, NiveauMaximum, mise, capital, plus);
}

int evalueLigne(EtatJeu& e, int ligne) {
    for (int k = 0; k < 5; ++k) {
        e.CasesLigne[k] = static_cast<std::uint8_t>(caseDeLigne(ligne, k));
        e.Main[k] = e.CartesPosees[e.CasesLigne[k]];
    }
    Résultat(e, false);
    e.CodeMainLigne[ligne - 1] = e.CodeMain;
    if (e.NbCartesTirees == 25) {
        // False leaves out game 1's extra rules, so a line keeps only the cards of its paying
        // hand.
        completeGardees(e, false);
        for (int k = 0; k < 5; ++k)
            if (e.Gardees[k] != 0) e.Conseil5[e.CasesLigne[k]] = -1;
    }
    return e.Multiplicateur;
}

} // namespace korvand
