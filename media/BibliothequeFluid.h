// The FluidSynth library, loaded when the music is first prepared rather
// than linked into the program: linked, it brings some forty libraries
// (sound servers, SDL, JACK, GLib...) that the loader maps and initialises
// before main() runs, 20 to 40 ms on the path to the window. Loaded by the
// preparing thread, it costs the window nothing.
#pragma once

#include <fluidsynth.h>

#include <QString>

namespace korvand {

// The functions the sequencer calls, under their own names.
#define KORVAND_FONCTIONS_FLUID(X)                                                                           \
    X(new_fluid_settings)                                                                                    \
    X(delete_fluid_settings)                                                                                 \
    X(fluid_settings_setstr)                                                                                 \
    X(fluid_settings_setint)                                                                                 \
    X(fluid_settings_setnum)                                                                                 \
    X(fluid_settings_getnum)                                                                                 \
    X(fluid_settings_getint)                                                                                 \
    X(new_fluid_synth)                                                                                       \
    X(delete_fluid_synth)                                                                                    \
    X(fluid_synth_sfload)                                                                                    \
    X(fluid_synth_system_reset)                                                                              \
    X(fluid_synth_unset_program)                                                                             \
    X(fluid_synth_program_change)                                                                            \
    X(fluid_synth_cc)                                                                                        \
    X(fluid_synth_all_sounds_off)                                                                            \
    X(fluid_synth_reverb_on)                                                                                 \
    X(fluid_synth_chorus_on)                                                                                 \
    X(fluid_synth_process)                                                                                   \
    X(new_fluid_audio_driver2)                                                                               \
    X(delete_fluid_audio_driver)                                                                             \
    X(new_fluid_player)                                                                                      \
    X(delete_fluid_player)                                                                                   \
    X(fluid_player_add_mem)                                                                                  \
    X(fluid_player_play)                                                                                     \
    X(fluid_player_get_status)                                                                               \
    X(fluid_player_get_current_tick)                                                                         \
    X(fluid_set_log_function)

struct Fluid {
#define KORVAND_POINTEUR(f) decltype(&::f) f = nullptr;
    KORVAND_FONCTIONS_FLUID(KORVAND_POINTEUR)
#undef KORVAND_POINTEUR

    // The ALSA library's error printer, which FluidSynth's ALSA output
    // brings along; null when it is not there.
    using ImprimanteAlsa = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*snd_lib_error_set_handler)(ImprimanteAlsa) = nullptr;
};

// The library, loaded once (any thread may ask); null when it cannot be,
// with the reason in `erreur`.
const Fluid* chargeFluid(QString& erreur);

} // namespace korvand
