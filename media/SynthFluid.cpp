#include "media/SynthFluid.h"

#include "window/FichierRegulier.h"
#include "window/Signale.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvand {

namespace {

// The synthesizer's master gain: our pieces then peak about 12 dB below
// full scale (FluidSynth's default, 0.2, leaves them 8 dB quieter).
constexpr double Gain = 0.5;

} // namespace

fluid_settings_t* reglagesSynthe(const Fluid& fl) {
    fluid_settings_t* reglages = fl.new_fluid_settings();
    if (!reglages) return nullptr;
    fl.fluid_settings_setstr(reglages, "player.timing-source", "sample");
    fl.fluid_settings_setnum(reglages, "synth.gain", Gain);
    fl.fluid_settings_setint(reglages, "synth.dynamic-sample-loading", 1);
    // The player would reset the synthesizer again at each end of a piece,
    // choosing the default preset, and loading its samples, on every
    // channel: the reset is done once, before a piece (choisitInstruments).
    fl.fluid_settings_setint(reglages, "player.reset-synth", 0);
    return reglages;
}

int chargeBanqueSons(const Fluid& fl, fluid_synth_t* synth, const QString& chemin, QString& echec) {
    const QByteArray nom = QFile::encodeName(chemin);
    const QString affiche = echappeNom(nom); // printed from its bytes, as a file name
    const int fd = nom.startsWith('/') ? ouvreFichierRegulier(nom.constData(), O_RDONLY) : -1;
    if (fd < 0) {
        if (!nom.startsWith('/') || errno == ENOENT)
            echec = QStringLiteral("soundfont %1 not found").arg(affiche);
        else if (errno == 0)
            echec = QStringLiteral("soundfont %1 is not a regular file").arg(affiche);
        else
            echec = QStringLiteral("soundfont %1 cannot be opened (%2)")
                        .arg(affiche, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    const QByteArray ouvert = "/proc/self/fd/" + QByteArray::number(fd);
    if (fl.fluid_synth_sfload(synth, ouvert.constData(), 0) == FLUID_FAILED) {
        ::close(fd);
        echec = QStringLiteral("soundfont %1 cannot be loaded").arg(affiche);
        return -1;
    }
    return fd;
}

void choisitInstruments(const Fluid& fl, fluid_synth_t* synth, const midi::Lecture& l) {
    fl.fluid_synth_system_reset(synth);
    for (int canal = 0; canal < midi::Canaux; ++canal) {
        if (!(l.canaux & (1u << canal))) {
            fl.fluid_synth_unset_program(synth, canal);
            continue;
        }
        // As the player will send them: the bank, then the program.
        const midi::Instrument& i = l.instruments[static_cast<std::size_t>(canal)];
        if (i.programme < 0) continue; // the reset's own
        if (i.banqueMsb >= 0) fl.fluid_synth_cc(synth, canal, 0, i.banqueMsb);
        if (i.banqueLsb >= 0) fl.fluid_synth_cc(synth, canal, 32, i.banqueLsb);
        fl.fluid_synth_program_change(synth, canal, i.programme);
    }
}

fluid_player_t* nouveauLecteur(const Fluid& fl, fluid_synth_t* synth, const QByteArray& octets) {
    fluid_player_t* lecteur = fl.new_fluid_player(synth);
    if (!lecteur) return nullptr;
    if (fl.fluid_player_add_mem(lecteur, octets.constData(), static_cast<std::size_t>(octets.size())) !=
            FLUID_OK ||
        fl.fluid_player_play(lecteur) != FLUID_OK) {
        fl.delete_fluid_player(lecteur);
        return nullptr;
    }
    return lecteur;
}

int rendsPeriode(const Fluid& fl, fluid_synth_t* synth, int n, float* gauche, float* droite) {
    std::fill_n(gauche, n, 0.f);
    std::fill_n(droite, n, 0.f);
    // Reverb, then chorus, into the same two buffers as the dry sound.
    float* effets[4] = {gauche, droite, gauche, droite};
    float* sec[2] = {gauche, droite};
    return fl.fluid_synth_process(synth, n, 4, effets, 2, sec);
}

} // namespace korvand
