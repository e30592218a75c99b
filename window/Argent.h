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

// One click on the unit-bet buttons, once the refusals have passed: the new
// unit bet, or nothing when the step cannot be afforded (a silent no-op).
// Down from 1 wraps to 40 when the credit covers 40 x level; up from 40
// wraps to 1 whatever the credit; any other raise needs the credit.
std::optional<int> pasMise(int mise, int niveau, std::int32_t capital, bool plus);

} // namespace korvand
