// Money shown with digit pictures, and the steps of the unit bet: pure rules
// that the window's money panel applies.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace korvand {

// The displays have eight digits; the game keeps every amount within them.
inline constexpr std::int32_t ArgentMaximum = 99'999'999;

// The plain form of a number is its decimal text; the spaced form puts a
// blank before a number that is not negative (" 200").
QString formeEspacee(std::int64_t n);

// A row of up to eight digit slots, centred on a single digit placed at 960
// twips: slot 0 at 960 - 120 (n - 1), the others 240 apart, all eight placed.
struct RangeeChiffres {
    int nbChiffres = 0;             // slots shown: 0 .. nbChiffres - 1
    std::array<double, 8> gauche{}; // Left of every slot, in twips
    std::array<int, 8> chiffre{};   // the digit shown by each shown slot
};
// Values beyond the eight digits (or below 0) are shown at the nearest end:
// the row never addresses a ninth slot.
RangeeChiffres rangeeChiffres(std::int64_t valeur);

// One click on the buttons of a setting whose stake is `valeur` x `facteur`
// (the unit bet times the level, or the level times the unit bet), once the
// refusals have passed: the new value, or nothing when the step cannot be
// afforded (a silent no-op). Down from 1 wraps to `maximum` when the credit
// covers maximum x facteur; up from `maximum` wraps to 1 whatever the credit;
// any other raise needs the credit, no step down does.
inline std::optional<int> pasReglage(int valeur, int maximum, int facteur, std::int32_t capital, bool plus) {
    if (plus) {
        if (valeur == maximum) return 1;
        if ((valeur + 1) * facteur > capital) return std::nullopt;
        return valeur + 1;
    }
    if (valeur > 1) return valeur - 1;
    if (maximum * facteur > capital) return std::nullopt;
    return maximum;
}

inline constexpr int MiseMaximum = 40;

// The steps of the unit bet, from 1 to 40 at the level `niveau`.
inline std::optional<int> pasMise(int mise, int niveau, std::int32_t capital, bool plus) {
    return pasReglage(mise, MiseMaximum, niveau, capital, plus);
}

} // namespace korvand
