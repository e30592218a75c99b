// What the program arranges for its music's sound output before any thread
// runs.
#pragma once

namespace korvand {

// Call first thing in main(), before any thread starts: it changes the
// environment, which no other thread may read meanwhile.
//
// A desktop's mixer lists the music's stream under the name its client
// gives the sound server. FluidSynth's PulseAudio output (PipeWire's too)
// calls its client "FluidSynth" whatever the program, and the sound
// library reads the environment for properties that override a client's:
// the game's client is named "KORVAND" there. Its stream keeps the name
// FluidSynth gives it ("FluidSynth output"): a stream's own properties
// cannot be overridden that way.
//
// FluidSynth would also set the stream's role ("music", which lets a
// desktop lower or pause it) in the environment each time the output
// opens, on the music thread, while other threads read the environment:
// the sequencer asks it not to (media/SequenceurFluid.cpp), and the role
// is set here instead, once.
//
// A name or a role the user set is kept: PULSE_PROP_OVERRIDE_application.name
// as it is, PULSE_PROP_application.name in place of "KORVAND" (FluidSynth's
// own name would hide it otherwise), PULSE_PROP_media.role as it is.
// PULSE_PROP_OVERRIDE, read after them, wins over all of them.
void prepareSon();

} // namespace korvand
