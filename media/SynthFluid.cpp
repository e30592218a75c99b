#include "media/SynthFluid.h"

#include "window/FichierRegulier.h"
#include "window/Signale.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvand {

namespace {

// The synthesizer's master gain: our pieces then peak about 12 dB below
// full scale (FluidSynth's default, 0.2, leaves them 8 dB quieter).
constexpr double Gain = 0.5;
constexpr int Canaux = 16;

} // namespace

fluid_settings_t* reglagesSynthe(const Fluid& fl, const char* sourceTemps) {
    fluid_settings_t* reglages = fl.new_fluid_settings();
    if (!reglages) return nullptr;
    fl.fluid_settings_setstr(reglages, "player.timing-source", sourceTemps);
    fl.fluid_settings_setnum(reglages, "synth.gain", Gain);
    fl.fluid_settings_setint(reglages, "synth.dynamic-sample-loading", 1);
    // The player would reset the synthesizer again at each end of a piece,
    // choosing the default preset, and loading its samples, on every
    // channel: the reset is done once, at the start of a piece (lancePiece).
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

fluid_player_t* lancePiece(const Fluid& fl, fluid_synth_t* synth, const QByteArray& octets,
                           std::uint16_t canaux) {
    fl.fluid_synth_system_reset(synth);
    for (int canal = 0; canal < Canaux; ++canal)
        if (!(canaux & (1u << canal))) fl.fluid_synth_unset_program(synth, canal);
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

} // namespace korvand
