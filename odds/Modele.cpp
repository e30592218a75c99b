// The driver of the probability panel: the remaining-deck model, the counting
// routines in their order, and the corrections that tie the rows together.
#include "odds/Comptage.h"
#include "odds/Probabilites.h"

#include <utility>

namespace korvand {

using namespace comptage;

namespace {

inline constexpr int NaturelsParRang = 4; // naturals of one rank in a deck

std::int32_t somme(const EtatJeu& e, int de, int a) {
    std::int32_t s = 0;
    for (int i = de; i <= a; ++i)
        s += e.NbRealisations[i];
    return s;
}

// The kept cards, naturals as their ranks and jokers as 52 / 53, sorted
// ascending with their suits; equal ranks keep their table order.
void trieGardees(EtatJeu& e) {
    const int n = e.NbGardees;
    for (int i = 0; i < n; ++i)
        if (!estJoker(e.ValeursGardees[i]))
            e.ValeursGardees[i] = static_cast<std::uint8_t>(rangDe(e.ValeursGardees[i]));
    for (int fin = n - 1; fin > 0; --fin)
        for (int i = 0; i < fin; ++i)
            if (e.ValeursGardees[i] > e.ValeursGardees[i + 1]) {
                std::swap(e.ValeursGardees[i], e.ValeursGardees[i + 1]);
                std::swap(e.CouleursGardees[i], e.CouleursGardees[i + 1]);
            }
}

} // namespace

std::int32_t nbMainsPossibles(int nbCartesPaquet, int nbGardees) {
    return static_cast<std::int32_t>(binomial(nbCartesPaquet - TailleMain, TailleMain - nbGardees));
}

void construitModele(EtatJeu& e, const Garde& garde) {
    e.NbGardees = 0;
    e.NbJetees = 0;
    e.RestantsCouleur = 0;
    e.JokersRestants = e.NbJokers;
    e.JokersGardes = 0;
    e.NbRealisations.fill(0);
    for (int r = 0; r < NbRangs; ++r) {
        e.RestantsAvecJokers[r] = static_cast<std::uint8_t>(e.NbJokers + NaturelsParRang);
        e.GardeesParValeur[r] = 0;
        for (int s = 0; s < NbCouleurs; ++s) {
            e.RestantsParCarte[r][s] = static_cast<std::int16_t>(e.NbJokers + 1);
            e.EtatCartes[r][s] = 1;
        }
    }
    for (int i = 0; i < TailleMain; ++i) {
        const int c = e.CartesPosees[i];
        if (estJoker(c)) {
            for (int r = 0; r < NbRangs; ++r) {
                --e.RestantsAvecJokers[r];
                for (auto& parCarte : e.RestantsParCarte[r])
                    --parCarte;
            }
            --e.JokersRestants;
        } else {
            --e.RestantsAvecJokers[rangDe(c)];
            --e.RestantsParCarte[rangDe(c)][couleurDe(c)];
        }
        if (!garde[i]) {
            if (!estJoker(c)) e.EtatCartes[rangDe(c)][couleurDe(c)] = 0;
            ++e.NbJetees;
        } else {
            if (estJoker(c)) {
                ++e.JokersGardes;
            } else {
                e.EtatCartes[rangDe(c)][couleurDe(c)] = 2;
                ++e.GardeesParValeur[rangDe(c)];
            }
            e.ValeursGardees[e.NbGardees] = static_cast<std::uint8_t>(c);
            e.CouleursGardees[e.NbGardees] = static_cast<std::uint8_t>(c / 13);
            ++e.NbGardees;
        }
    }
    for (int r = 0; r < NbRangs; ++r)
        e.RestantsParValeur[r] = static_cast<std::int16_t>(e.RestantsAvecJokers[r] - e.JokersRestants);
    if (e.NbGardees >= 1 && e.NbGardees < TailleMain) trieGardees(e);
}

void compteRealisations(EtatJeu& e, std::int32_t m) {
    e.NbRealisations.fill(0);
    ProbCouleur(e);
    ProbQuinte(e);
    ProbQF(e);
    ProbPoker(e);
    ProbCarré(e);
    ProbFull(e);
    ProbBrelan(e);
    ProbPaires2(e);
    ProbRoiOuAs(e);

    auto& nb = e.NbRealisations;
    // Rows 3 and 4 count the straight and royal flushes too.
    if (e.NbGardees < TailleMain) {
        nb[Quinte] -= nb[QuinteFlush] + nb[QuinteFlushRoyale];
        nb[Couleur] -= nb[QuinteFlush] + nb[QuinteFlushRoyale];
    }

    // The sure-hand rule: holds whose every final hand pays at least three of
    // a kind, or at least the pair of kings or aces, get that row as the rest.
    bool mainAssuree = false;
    if (e.NbGardees >= 3 && e.NbGardees <= 4) {
        for (int r = 0; r < NbRangs; ++r)
            if (e.GardeesParValeur[r] + e.JokersGardes == TailleBrelan) {
                nb[Brelan] = m - somme(e, Quinte, Poker);
                mainAssuree = true;
                break;
            }
    }
    if (e.JokersGardes == JokersMax && e.NbGardees == JokersMax) nb[Brelan] = m - somme(e, Quinte, Poker);
    if (e.NbGardees >= 2 && e.NbGardees <= 4 && e.JokersGardes < JokersMax &&
        (e.GardeesParValeur[As] + e.JokersGardes == TaillePaire ||
         e.GardeesParValeur[Roi] + e.JokersGardes == TaillePaire)) {
        nb[PaireRoisOuAs] = m - somme(e, DeuxPaires, Poker);
        mainAssuree = true;
    }

    if (e.JokersGardes != JokersMax && !mainAssuree) nb[LigneRien] = m - somme(e, PaireRoisOuAs, Poker);
    if (e.CodeMain == Rien)
        nb[LigneMieux] = somme(e, PaireRoisOuAs, Poker);
    else if (e.CodeMain < Poker)
        nb[LigneMieux] = somme(e, e.CodeMain + 1, Poker);
}

std::int32_t calculeProbabilites(EtatJeu& e, const Garde& garde) {
    construitModele(e, garde);
    const std::int32_t m = nbMainsPossibles(e.NbCartesPaquet, e.NbGardees);
    compteRealisations(e, m);
    return m;
}

} // namespace korvand
