// The synthesizer as the music sets it up, in routines that the sequencer
// shares with what renders its pieces without an audio output (the tests'
// comparison with FluidSynth's own rendering, the benchmarks): the settings,
// the soundfont, the start of a piece.
#pragma once

#include "media/BibliothequeFluid.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace korvand {

// The settings: the master gain, and the samples of a preset loaded only
// while a channel has that preset ("synth.dynamic-sample-loading"), so that
// a soundfont of 150 MB costs what the pieces play; the player leaves the
// reset of the channels to lancePiece. `sourceTemps` is the
// player's timing source: "system" (its own timer thread) beside an audio
// output, "sample" when the caller renders the samples itself. Null when
// FluidSynth cannot make them.
fluid_settings_t* reglagesSynthe(const Fluid& fl, const char* sourceTemps);

// Loads the soundfont at `chemin`, an absolute path, into `synth`, with no
// preset chosen yet. The file is opened once, through the safe open, and
// FluidSynth reads it through that descriptor (/proc/self/fd/N) whenever it
// loads samples, on whichever thread: a name swapped afterwards, for a FIFO
// or another file, is never read. Returns the descriptor, to be closed once
// `synth` is deleted, or -1 with the reason in `echec`.
int chargeBanqueSons(const Fluid& fl, fluid_synth_t* synth, const QString& chemin, QString& echec);

// Starts a piece, given as the checked bytes of a MIDI file, on `synth`:
// every channel reset, so that no instrument or controller carries over;
// the channels that play no note (bit n of `canaux`: channel n + 1 plays)
// left without a preset, so that nothing is loaded for them; a new player,
// started. Null when the player cannot start.
fluid_player_t* lancePiece(const Fluid& fl, fluid_synth_t* synth, const QByteArray& octets,
                           std::uint16_t canaux);

} // namespace korvand
