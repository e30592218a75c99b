// The synthesizer as the music sets it up, in routines that the sequencer
// shares with what renders its pieces without an audio output (the tests'
// comparison with FluidSynth's own rendering, the benchmarks): the settings,
// the soundfont, the start of a piece and the rendering of a period.
#pragma once

#include "media/BibliothequeFluid.h"
#include "media/Midi.h"

#include <QByteArray>
#include <QString>

namespace korvand {

// The settings: the master gain; the samples of a preset loaded only while a
// channel has that preset ("synth.dynamic-sample-loading"), so that a
// soundfont of 150 MB costs what the pieces play; the player timed by the
// samples rendered, so that it runs only inside rendsPeriode(); and no
// reset of the synthesizer by the player (choisitInstruments does it).
// Null when FluidSynth cannot make them.
fluid_settings_t* reglagesSynthe(const Fluid& fl);

// Loads the soundfont at `chemin`, an absolute path, into `synth`, with no
// preset chosen yet. The file is opened once, through the safe open, and
// FluidSynth reads it through that descriptor (/proc/self/fd/N) whenever it
// loads samples, on whichever thread: a name swapped afterwards, for a FIFO
// or another file, is never read. Returns the descriptor, to be closed once
// `synth` is deleted, or -1 with the reason in `echec`.
int chargeBanqueSons(const Fluid& fl, fluid_synth_t* synth, const QString& chemin, QString& echec);

// Makes `synth` ready for the piece `l`: every channel reset, so that no
// instrument or controller carries over; the channels that play no note
// left without a preset, so that nothing is loaded for them; the others
// given the instrument they start with. The samples load here, on the
// caller's thread, rather than when the player sends the piece's first
// events; those then find their instrument in place.
void choisitInstruments(const Fluid& fl, fluid_synth_t* synth, const midi::Lecture& l);

// A new player on `synth` for the checked bytes of a MIDI file, started:
// it plays as periods are rendered. Null when it cannot start. Adding a
// player, and deleting one, must not overlap a rendering of `synth`.
fluid_player_t* nouveauLecteur(const Fluid& fl, fluid_synth_t* synth, const QByteArray& octets);

// Renders `n` frames of `synth` into the two buffers, reverb and chorus
// mixed in; the players on `synth` advance by as much.
int rendsPeriode(const Fluid& fl, fluid_synth_t* synth, int n, float* gauche, float* droite);

} // namespace korvand
