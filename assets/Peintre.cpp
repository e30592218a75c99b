// The picture of every id: its natural size, the painter that draws it, and
// the cache that keeps each picture once painted.
#include "assets/Peintre.h"

#include "assets/Dessin.h"
#include "assets/Images.h"

#include <unordered_map>

namespace korvand::assets {

// Range tests come first because cards, small cards and digits are computed ids rather than enum
// members: 0..54 are the full cards including the back, 100..153 the small cards, and 200..229 the
// three sets of ten digits.
QSize tailleNaturelle(int id) {
    using namespace images;
    // The back, DosCarte = 54, falls in this range, so it has the same size as a face card.
    if (id >= 0 && id <= DosCarte) return {88, 133};
    if (id >= PetiteCarte(0) && id <= PetiteCarte(53)) return {57, 79};
    if (id >= Chiffre(0) && id <= Chiffre(29)) return {16, 22};
    switch (id) {
    case GainsFr:
    case GainsEn:
        return {102, 16};
    case MisesFr:
    case MisesEn:
        return {58, 16};
    case CreditTitre:
        return {75, 16};
    case UnADouzeTitre:
        return {100, 15};
    case CadreArgent:
        return {138, 52};
    case FondAccord:
        return {320, 138};
    case JouerRelacheFr:
    case JouerRelacheEn:
    case JouerEnfonceFr:
    case JouerEnfonceEn:
        return {132, 64};
    case Titre1:
    case Titre2:
        return {165, 24};
    case MusiqueOn:
    case MusiqueOff:
        return {28, 28};
    case DosPaquet:
        return {30, 34};
    case JeuSimpleIcone:
    case Jeu3DIcone:
        return {41, 46};
    case TriangleGauche:
    case TriangleDroit:
        return {22, 22};
    case TriangleGauche5:
    case TriangleDroit5:
        return {22, 20};
    case Livres:
    case DrapeauUS:
    case DrapeauFR:
    case AmpouleEteinte:
    case AmpouleAllumee:
    case Ver:
    case Lapin:
    case Porte:
    case Explosion:
    case PointeurCartes:
    case IconeFenetre:
        return {32, 32};
    default:
        // A default QSize is invalid, and image() relies on that to leave an unknown id's entry
        // null instead of painting it.
        return {};
    }
}

namespace {

QImage peint(int id) {
    using namespace images;
    // Unlike the size test, this range stops before DosCarte, because the back has its own painter
    // on the next line.
    if (id >= 0 && id < DosCarte) return dessin::peintCarte(id);
    if (id == DosCarte) return dessin::peintDosCarte();
    if (id >= PetiteCarte(0) && id <= PetiteCarte(53)) return dessin::peintPetiteCarte(id - PetiteCarte(0));
    if (id >= Chiffre(0) && id <= Chiffre(29)) {
        // Example: id 213 gives i = 13, so set 1 (light blue) and digit 3.
        const int i = id - Chiffre(0);
        return dessin::peintChiffre(i / 10, i % 10);
    }
    switch (id) {
    case DosPaquet:
        return dessin::peintDosPaquet();
    case JeuSimpleIcone:
        return dessin::peintJeuSimple();
    case Jeu3DIcone:
        return dessin::peintJeu3D();
    case GainsFr:
    case GainsEn:
    case MisesFr:
    case MisesEn:
    case CreditTitre:
    case UnADouzeTitre:
    case CadreArgent:
    case FondAccord:
    case JouerRelacheFr:
    case JouerRelacheEn:
    case JouerEnfonceFr:
    case JouerEnfonceEn:
    case Titre1:
    case Titre2:
        return dessin::peintAfficheur(id);
    default:
        // peint is only reached from image() after tailleNaturelle accepted the id, so what lands
        // here is one of the icons, triangles, the pointer or the window icon.
        return dessin::peintIcone(id);
    }
}

} // namespace

const QPixmap& image(int id) {
    // Node-based, so that a reference handed out stays valid while more
    // pictures are painted and added.
    static std::unordered_map<int, QPixmap> cache;
    // The first request for an id inserts a null pixmap and sets nouvelle. An unknown id keeps
    // that null entry, so later requests return it without trying again.
    auto [it, nouvelle] = cache.try_emplace(id);
    // Painting happens once per id, on first use, and the result is converted to a QPixmap, which
    // is why a QGuiApplication must exist by then.
    if (nouvelle && tailleNaturelle(id).isValid()) it->second = QPixmap::fromImage(peint(id));
    return it->second;
}

} // namespace korvand::assets
