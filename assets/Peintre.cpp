// Placeholder painter: grey boxes of the natural sizes, until the real
// pictures are drawn.
#include "assets/Peintre.h"

#include "assets/Images.h"

#include <QColor>
#include <QHash>

namespace korvand::assets {

QSize tailleNaturelle(int id) {
    using namespace images;
    if (id >= 0 && id <= DosCarte) return {88, 133};
    if (id >= PetiteCarte(0) && id <= PetiteCarte(53)) return {57, 79};
    if (id >= Chiffre(0) && id <= Chiffre(29)) return {16, 22};
    switch (id) {
    case GainsFr: case GainsEn: return {102, 16};
    case MisesFr: case MisesEn: return {58, 16};
    case CreditTitre: return {75, 16};
    case UnADouzeTitre: return {100, 15};
    case CadreArgent: return {138, 52};
    case JouerRelacheFr: case JouerRelacheEn: case JouerEnfonceFr: case JouerEnfonceEn: return {132, 64};
    case Titre1: case Titre2: return {165, 24};
    case MusiqueOn: case MusiqueOff: return {28, 28};
    case DosPaquet: return {30, 34};
    case JeuSimpleIcone: case Jeu3DIcone: return {41, 46};
    case TriangleGauche: case TriangleDroit: return {22, 22};
    case TriangleGauche5: case TriangleDroit5: return {22, 20};
    case Livres: case DrapeauUS: case DrapeauFR: case AmpouleEteinte: case AmpouleAllumee: case Ver:
    case Lapin: case Porte: case Explosion: case PointeurCartes: case IconeFenetre: return {32, 32};
    default: return {};
    }
}

const QPixmap& image(int id) {
    static QHash<int, QPixmap> cache;
    auto it = cache.find(id);
    if (it != cache.end()) return *it;
    QPixmap p;
    const QSize s = tailleNaturelle(id);
    if (s.isValid()) {
        p = QPixmap(s);
        p.fill(QColor(0x80, 0x80, 0x80));
    }
    return *cache.insert(id, p);
}

} // namespace korvand::assets
