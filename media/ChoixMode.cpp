/*
 * Pure choices over lists of modes: they read no display and change nothing.
 */
#include "media/ChoixMode.h"

namespace korvand {

std::optional<ModeVideo> modeLePlusProche(const std::vector<ModeVideo>& modes, std::int64_t largeur,
                                          std::int64_t hauteur, std::int64_t frequence) {
    std::optional<ModeVideo> meilleur;
    std::int64_t ecartMeilleur = 0;
    for (const ModeVideo& m : modes) {
        if (m.largeur != largeur || m.hauteur != hauteur) continue;
        if (frequence <= 0) return m;
        const std::int64_t ecart =
            m.frequence > frequence ? m.frequence - frequence : frequence - m.frequence;
        // For example, with 60000 and 75000 listed and 70000 asked, the gaps are 10000 and 5000,
        // so 75000 wins. The strict < keeps the earlier mode on equal gaps.
        if (!meilleur || ecart < ecartMeilleur) {
            meilleur = m;
            ecartMeilleur = ecart;
        }
    }
    return meilleur;
}

ChoixMode choisitMode(const ModeVideo& depart, const std::vector<ModeVideo>& modes) {
    if (depart.hauteur >= HauteurJeu) return {Decision::RienADemander, {}};
    const auto cible = modeLePlusProche(modes, LargeurJeu, HauteurJeu, depart.frequence);
    if (!cible) return {Decision::Impossible, {}};
    return {Decision::Demander, *cible};
}

} // namespace korvand
