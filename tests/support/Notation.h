// Cards written as in a hand history: rank 2..9, T, J, Q, K, A and suit
// c, d, h, s ("Kc", "Th"); "Jk" is a joker (the first one written is 52, the
// second 53).
#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvand::test {

inline int rangDeLettre(char r) {
    const std::string rangs = "23456789TJQKA";
    const auto p = rangs.find(r);
    if (p == std::string::npos) throw std::invalid_argument(std::string("rank ") + r);
    return static_cast<int>(p);
}

inline int couleurDeLettre(char s) {
    const std::string couleurs = "cdhs";
    const auto p = couleurs.find(s);
    if (p == std::string::npos) throw std::invalid_argument(std::string("suit ") + s);
    return static_cast<int>(p);
}

// "Kc Kd 5h 8s Jk" -> card codes in the order written.
inline std::vector<int> cartes(const std::string& texte) {
    std::istringstream in(texte);
    std::vector<int> r;
    int jokers = 0;
    for (std::string mot; in >> mot;) {
        if (mot == "Jk") {
            r.push_back(52 + jokers++);
        } else {
            if (mot.size() != 2) throw std::invalid_argument(mot);
            r.push_back(13 * couleurDeLettre(mot[1]) + rangDeLettre(mot[0]));
        }
    }
    return r;
}

inline std::array<std::uint8_t, 5> main5(const std::string& texte) {
    const auto v = cartes(texte);
    if (v.size() != 5) throw std::invalid_argument("five cards: " + texte);
    std::array<std::uint8_t, 5> m{};
    for (int i = 0; i < 5; ++i)
        m[i] = static_cast<std::uint8_t>(v[i]);
    return m;
}

} // namespace korvand::test
