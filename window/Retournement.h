// Turning a card over. In slow display the card shrinks towards its upper
// left corner in 30 steps of 0.94, each letting window events run, takes its
// new picture, then grows back in 30 steps and is set back to its exact
// size; in instant display only the picture changes.
#pragma once

namespace korvand::retournement {

inline constexpr int Etapes = 30;
inline constexpr double Facteur = 0.94;

// Pumping alone takes no visible time on today's machines, so each step
// waits a little. Game 1's five cards read well at 5 ms a step, about 0.3 s
// a card. A deal of the grid turns up to 50 cells (25 face down at its
// start, 25 face up): at 1 ms a step a cell turns in about 0.06 s and a
// whole slow deal takes a few seconds.
inline constexpr int DureeEtapeCarte = 5; // ms
inline constexpr int DureeEtapeCase = 1;  // ms

} // namespace korvand::retournement
