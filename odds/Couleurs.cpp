// Flushes (row 4) and straight flushes (rows 7 and 8).
//
// A final hand is a flush when its naturals share one suit; the jokers are
// wild. A hand holds at least three naturals, so its suit is fixed by them and
// each hand belongs to one suit. For a suit s that holds every kept natural
// (every suit when no natural is kept), the d cards to draw come from the Ns(s)
// unseen naturals of s and the JR unseen jokers: C(Ns(s) + JR, d) hands. The
// row includes the straight and royal flushes; the driver takes rows 7 and 8
// out of it afterwards.
//
// A straight flush is a straight whose naturals share one suit: the window
// count of Quintes.cpp, suit by suit, with each drawn rank weighing 1 when the
// card of that rank and suit is unseen and 0 otherwise (TableQF). A hand is a
// royal flush exactly when every natural is a ten or higher, that is when its
// counting window is ten-to-ace.
#include "odds/Comptage.h"
#include "odds/Probabilites.h"

#include <algorithm>

namespace korvand {

using namespace comptage;

namespace {

inline constexpr int PositionsQF = 19; // rows of TableQF: 1 the low ace, 2..14, 15..18 two to five again

void ajouteQuintesFlush(EtatJeu& e) {
    const VueModele v = vueModele(e);
    for (int s = 0; s < NbCouleurs; ++s) {
        if (!v.couleurTient(s)) continue;
        PoidsPositions poids{};
        for (int q = 1; q < NbPositions; ++q)
            poids[q] = e.TableQF[q][s];
        for (int t = 0; t <= std::min(v.jr, v.d); ++t) {
            const SommeQuintes q = sommeQuintes(poids, v.rangsGardes, TailleMain - v.jg - t);
            e.NbQF = static_cast<std::int16_t>(e.NbQF + v.facteurJokers(t) * q.basses);
            e.NbQFRoyales = static_cast<std::int16_t>(e.NbQFRoyales + v.facteurJokers(t) * q.royales);
        }
    }
}

} // namespace

void ProbCouleur(EtatJeu& e) {
    const VueModele v = vueModele(e);
    e.CouleurPossible = false;
    Compte couleurs = 0;
    for (int s = 0; s < NbCouleurs; ++s) {
        if (!v.couleurTient(s)) continue;
        e.CouleurPossible = true;
        e.RestantsCouleur = static_cast<std::uint8_t>(v.Ns[s] + v.jr);
        couleurs += binomial(v.Ns[s] + v.jr, v.d);
    }
    if (v.n == TailleMain) couleurs = e.CouleurPossible && e.CodeMain == Couleur;
    e.NbRealisations[Couleur] = static_cast<std::int32_t>(couleurs);
}

void ProbQF(EtatJeu& e) {
    if (e.NbGardees == TailleMain) {
        e.NbRealisations[QuinteFlush] = e.CodeMain == QuinteFlush;
        e.NbRealisations[QuinteFlushRoyale] = e.CodeMain == QuinteFlushRoyale;
        return;
    }
    if (!e.QuintePossible || !e.CouleurPossible) return;
    e.NbQF = 0;
    e.NbQFRoyales = 0;
    for (int s = 0; s < NbCouleurs; ++s) {
        for (int q = 2; q < NbPositions; ++q)
            e.TableQF[q][s] = static_cast<std::int16_t>(e.RestantsParCarte[q - 2][s] - e.JokersRestants);
        e.TableQF[1][s] = e.TableQF[14][s];
        for (int q = NbPositions; q < PositionsQF; ++q)
            e.TableQF[q][s] = e.TableQF[q - 13][s];
    }
    QF0à2(e);
    QF3à4(e);
    e.NbRealisations[QuinteFlush] = e.NbQF;
    e.NbRealisations[QuinteFlushRoyale] = e.NbQFRoyales;
}

void QF0à2(EtatJeu& e) {
    if (e.NbGardees <= 2) ajouteQuintesFlush(e);
}

void QF3à4(EtatJeu& e) {
    if (e.NbGardees == 3 || e.NbGardees == 4) ajouteQuintesFlush(e);
}

} // namespace korvand
