// An evaluation of poker hands written apart from the game's own: the best
// natural hand over every card each joker can stand for, by brute force. The
// tests grade the game's hands against it.
#pragma once

#include "window/EtatJeu.h"

#include <algorithm>
#include <array>
#include <bit>

namespace korvand::test {

// Hand codes from worst to best.
inline constexpr std::array<int, 11> OrdreDesMains = {Rien,        PaireRoisOuAs,     DeuxPaires, Brelan,
                                                      Quinte,      Couleur,           Full,       Carre,
                                                      QuinteFlush, QuinteFlushRoyale, Poker};

constexpr std::array<int, 11> forceDesCodes() {
    std::array<int, 11> f{};
    for (int i = 0; i < 11; ++i)
        f[OrdreDesMains[i]] = i;
    return f;
}
inline constexpr std::array<int, 11> ForceDuCode = forceDesCodes();

// Five natural cards, repeats allowed (a joker may stand for a card already
// in the hand).
inline int evalueNaturelle(const std::array<int, 5>& cartes) {
    std::array<int, 13> parRang{};
    unsigned rangs = 0;
    bool couleur = true;
    for (int c : cartes) {
        ++parRang[c % 13];
        rangs |= 1u << (c % 13);
        couleur = couleur && c / 13 == cartes[0] / 13;
    }
    int plus = 0, paires = 0;
    for (int n : parRang) {
        plus = n > plus ? n : plus;
        paires += n == 2;
    }
    const bool suite =
        std::popcount(rangs) == 5 && ((rangs >> std::countr_zero(rangs)) == 0x1F || rangs == 0x100F);
    if (plus == 5) return Poker;
    if (suite && couleur) return std::countr_zero(rangs) == 8 ? QuinteFlushRoyale : QuinteFlush;
    if (plus == 4) return Carre;
    if (plus == 3 && paires == 1) return Full;
    if (couleur) return Couleur;
    if (suite) return Quinte;
    if (plus == 3) return Brelan;
    if (paires == 2) return DeuxPaires;
    if (paires == 1 && (parRang[11] == 2 || parRang[12] == 2)) return PaireRoisOuAs;
    return Rien;
}

// The best hand over every substitution of the jokers, in any order.
inline int meilleureMain(const std::array<int, 5>& main) {
    std::array<int, 5> m = main;
    std::sort(m.begin(), m.end());
    int jokers = 0;
    for (int& c : m)
        if (c >= Joker1) ++jokers;
    if (jokers == 0) return evalueNaturelle(m);
    // Jokers last, once sorted.
    int meilleure = Rien;
    auto garde = [&](int code) {
        if (ForceDuCode[code] > ForceDuCode[meilleure]) meilleure = code;
    };
    for (int a = 0; a < 52; ++a) {
        m[5 - jokers] = a;
        if (jokers == 1) {
            garde(evalueNaturelle(m));
        } else {
            for (int b = a; b < 52; ++b) {
                m[4] = b;
                garde(evalueNaturelle(m));
            }
        }
    }
    return meilleure;
}

} // namespace korvand::test
