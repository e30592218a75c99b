// The MIDI sequencer on FluidSynth.
//
// Threads. The settings, the synthesizer, the soundfont and the audio
// output are prepared on a thread of their own, so the window never waits
// for them. The preparation starts with the first piece accepted, which the
// start-up asks for once the window is shown, so it does not compete with
// the window's own start either; a folder whose pieces are all refused
// starts no synthesizer and no output at all. A piece asked for meanwhile
// starts as soon as they are ready. Everything they share sits in `Etat`
// under one mutex.
//
// Memory. The soundfont's samples are loaded preset by preset, as the
// channels choose them (media/SynthFluid.h): a General MIDI soundfont of
// 150 MB costs the few instruments a piece plays, and a change of piece
// loads the new ones and frees the others.
//
// Players. Each piece gets a new player on the long-lived synthesizer. The
// player runs on its own timer thread ("player.timing-source" = "system")
// rather than inside the audio thread: a sample-timed player hooks itself
// into a list that the audio thread walks without a lock, so it could not
// be deleted safely while the output runs. The synthesizer's own calls are
// locked (FluidSynth's thread-safe API), so the player's thread may call
// them. The player is handed the bytes the MIDI reader read and checked,
// from memory (FluidSynth copies them): nothing of FluidSynth opens a piece
// by name, so a name swapped for a FIFO after its check can never block
// the player's thread, nor the window that joins it.
//
// Closing stops the player, gives a call of its timer that was already
// under way the time to finish, deletes it, and turns every sound off at
// once so that no note hangs on.
#include "media/SequenceurFluid.h"

#include "media/BibliothequeFluid.h"
#include "media/Midi.h"
#include "media/SynthFluid.h"
#include "window/Signale.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <malloc.h>
#include <unistd.h>

namespace korvand {

namespace {

using namespace std::chrono_literals;

// The player's timer period is 4 ms; a call under way at the stop has long
// finished after this.
constexpr auto DelaiArretLecteur = 12ms;
// How long quitting waits for a preparation that is still running: one
// about to finish frees what it made; one that a sound server or a slow
// disk holds is left to its thread.
constexpr auto AttenteFinPreparation = 100ms;
// The file output wakes every 441 samples (10 ms at 44.1 kHz), not every
// millisecond.
constexpr int PeriodeFichier = 441;

// The preparing threads still running, those left at quit included.
std::atomic<int> g_preparations{0};

// FluidSynth's log. While the output is being probed, failures are expected
// (no sound server, no sound card): the last error is kept for our own line
// and nothing is printed. Afterwards an error is a real problem: one line.
thread_local bool t_preparation = false;
thread_local QString t_derniereErreur;

void journalFluid(int niveau, const char* message, void*) {
    if (niveau > FLUID_ERR) return;
    if (t_preparation) {
        t_derniereErreur = QString::fromLocal8Bit(message);
        return;
    }
    signale(QStringLiteral("fluidsynth: %1").arg(QString::fromLocal8Bit(message)));
}

// The ALSA library prints every failed probe of a card that is not there.
void alsaMuette(const char*, int, const char*, int, const char*, ...) {}

OuvertureMusique refus(const QString& raison, bool lecteurIndisponible) {
    OuvertureMusique o;
    o.raison = raison;
    o.lecteurIndisponible = lecteurIndisponible;
    return o;
}

// The first audio output of `pilotes` that opens, with the ALSA library
// kept quiet meanwhile. Falling back on the file output says once that the
// music cannot be heard.
fluid_audio_driver_t* ouvreSortie(const Fluid& fl, fluid_settings_t* reglages, fluid_synth_t* synth,
                                  const QStringList& pilotes, const std::atomic<bool>& abandonne,
                                  QString& pilote, QString& echec) {
    QStringList essais;
    if (fl.snd_lib_error_set_handler) fl.snd_lib_error_set_handler(alsaMuette);
    fluid_audio_driver_t* sortie = nullptr;
    for (const QString& p : pilotes) {
        if (abandonne) break;
        fl.fluid_settings_setstr(reglages, "audio.driver", p.toLatin1().constData());
        if (p == QLatin1String("file")) {
            fl.fluid_settings_setstr(reglages, "audio.file.name", "/dev/null");
            fl.fluid_settings_setstr(reglages, "audio.file.type", "raw");
            fl.fluid_settings_setint(reglages, "audio.period-size", PeriodeFichier);
        }
        t_derniereErreur.clear();
        sortie = fl.new_fluid_audio_driver(reglages, synth);
        if (sortie) {
            pilote = p;
            break;
        }
        essais << QStringLiteral("%1 (%2)").arg(p, t_derniereErreur);
    }
    if (fl.snd_lib_error_set_handler) fl.snd_lib_error_set_handler(nullptr);
    if (!sortie) {
        echec = QStringLiteral("no audio output: %1").arg(essais.join(QStringLiteral(", ")));
    } else if (pilote == QLatin1String("file")) {
        // Nobody hears it: spare the effects, a third of the work.
        fl.fluid_synth_reverb_on(synth, -1, 0);
        fl.fluid_synth_chorus_on(synth, -1, 0);
        if (!essais.isEmpty())
            signale(QStringLiteral("the music cannot be heard: no sound output (%1)")
                        .arg(essais.join(QStringLiteral(", "))));
    }
    return sortie;
}

} // namespace

struct SequenceurFluid::Etat {
    std::mutex mutex;
    const Fluid* fl = nullptr; // the library, once prepared
    std::condition_variable finPreparation;
    bool preparationFinie = false;
    // The owner is gone: the thread stops at its next step and cleans up.
    std::atomic<bool> abandonne{false};
    QString echec; // why nothing can play, once prepared
    QString pilote;
    fluid_settings_t* reglages = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* sortie = nullptr;
    int banque = -1; // the soundfont's descriptor, read while the synthesizer lives

    // The piece.
    bool ouvert = false;
    bool jeuDemande = false;
    bool injouable = false;   // accepted, but the player could not start it
    QByteArray octets;        // the bytes that were checked
    std::uint16_t canaux = 0; // the channels that play a note
    std::int64_t longueur = 0;
    fluid_player_t* lecteur = nullptr;
    bool memoireRendue = false; // the freed memory was given back since the start

    // With the mutex held.
    void demarre() {
        jeuDemande = false;
        lecteur = lancePiece(*fl, synth, octets, canaux);
        memoireRendue = false;
        injouable = !lecteur;
    }
    void arreteLecteur() {
        if (!lecteur) return;
        fl->fluid_player_stop(lecteur);
        fl->fluid_player_join(lecteur);
        std::this_thread::sleep_for(DelaiArretLecteur);
        fl->delete_fluid_player(lecteur);
        lecteur = nullptr;
    }
    void detruit() {
        if (sortie) fl->delete_fluid_audio_driver(sortie);
        if (synth) fl->delete_fluid_synth(synth);
        if (reglages) fl->delete_fluid_settings(reglages);
        if (banque >= 0) ::close(banque);
        sortie = nullptr;
        synth = nullptr;
        reglages = nullptr;
        banque = -1;
    }
};

// The preparation, on its own thread. Between its steps it looks whether
// it was abandoned, and then stops.
void SequenceurFluid::prepare(std::shared_ptr<Etat> etat, QString soundfont, QStringList pilotes) {
    QString echec;
    const Fluid* fl = chargeFluid(echec);
    fluid_settings_t* reglages = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* sortie = nullptr;
    int banque = -1;
    QString pilote;
    if (fl && !etat->abandonne) {
        static std::once_flag journal;
        std::call_once(journal, [fl] {
            for (int niveau : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fl->fluid_set_log_function(niveau, journalFluid, nullptr);
        });
        t_preparation = true;
        reglages = reglagesSynthe(*fl, "system");
        if (reglages) synth = fl->new_fluid_synth(reglages);
        if (!synth) {
            echec = QStringLiteral("the synthesizer cannot start");
        } else if (!etat->abandonne) {
            t_derniereErreur.clear();
            banque = chargeBanqueSons(*fl, synth, soundfont, echec);
            if (banque < 0 && !t_derniereErreur.isEmpty())
                echec += QStringLiteral(" (%1)").arg(t_derniereErreur);
            else if (banque >= 0)
                sortie = ouvreSortie(*fl, reglages, synth, pilotes, etat->abandonne, pilote, echec);
        }
        t_preparation = false;
    }

    std::lock_guard verrou(etat->mutex);
    etat->fl = fl;
    etat->reglages = reglages;
    etat->synth = synth;
    etat->sortie = sortie;
    etat->banque = banque;
    etat->echec = echec;
    etat->pilote = pilote;
    etat->preparationFinie = true;
    if (etat->abandonne) {
        etat->detruit();
        return;
    }
    if (!echec.isEmpty())
        etat->detruit(); // nothing will play
    else if (etat->ouvert && etat->jeuDemande)
        etat->demarre();
    etat->finPreparation.notify_all();
}

QStringList SequenceurFluid::pilotesParDefaut() {
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa"), QStringLiteral("file")};
}

SequenceurFluid::SequenceurFluid(const QString& soundfont, const QStringList& pilotes)
    : m_etat(std::make_shared<Etat>()), m_soundfont(soundfont), m_pilotes(pilotes) {}

int SequenceurFluid::preparationsEnCours() {
    return g_preparations;
}

void SequenceurFluid::demarrePreparation() {
    if (m_lancee) return;
    m_lancee = true;
    ++g_preparations;
    m_preparation = std::thread([etat = m_etat, soundfont = m_soundfont, pilotes = m_pilotes]() mutable {
        prepare(std::move(etat), std::move(soundfont), std::move(pilotes));
        --g_preparations;
    });
}

bool SequenceurFluid::libere() {
    ferme();
    if (!m_preparation.joinable()) return !m_abandonnee;
    std::unique_lock verrou(m_etat->mutex);
    if (!m_etat->finPreparation.wait_for(verrou, AttenteFinPreparation,
                                         [this] { return m_etat->preparationFinie; })) {
        m_etat->abandonne = true;
        verrou.unlock();
        m_preparation.detach();
        m_abandonnee = true;
        return false;
    }
    verrou.unlock();
    m_preparation.join();
    m_etat->detruit();
    return true;
}

SequenceurFluid::~SequenceurFluid() {
    libere();
}

OuvertureMusique SequenceurFluid::ouvre(const QByteArray& chemin) {
    ferme();
    {
        std::lock_guard verrou(m_etat->mutex);
        if (m_etat->preparationFinie && !m_etat->echec.isEmpty()) return refus(m_etat->echec, true);
    }
    QByteArray octets;
    const midi::Lecture l = midi::lisFichier(chemin, octets);
    if (!l.acceptee) return refus(l.raison, false);
    demarrePreparation(); // a piece will play

    std::lock_guard verrou(m_etat->mutex);
    m_etat->ouvert = true;
    m_etat->injouable = false;
    m_etat->octets = octets;
    m_etat->canaux = l.canaux;
    m_etat->longueur = l.longueur;
    OuvertureMusique o;
    o.acceptee = true;
    o.longueur = l.longueur;
    o.tempo = l.tempo;
    return o;
}

void SequenceurFluid::joue() {
    std::lock_guard verrou(m_etat->mutex);
    Etat& e = *m_etat;
    if (!e.ouvert || e.lecteur) return;
    if (!e.preparationFinie) {
        e.jeuDemande = true; // starts when the synthesizer is ready
        return;
    }
    if (e.echec.isEmpty()) e.demarre();
}

std::int64_t SequenceurFluid::position() {
    std::lock_guard verrou(m_etat->mutex);
    Etat& e = *m_etat;
    if (!e.ouvert) return 0;
    // A piece that cannot play counts as played, so the game moves on (and
    // the next open says why).
    if (e.injouable || (e.preparationFinie && !e.echec.isEmpty())) return e.longueur;
    if (!e.lecteur) return 0;
    if (e.fl->fluid_player_get_status(e.lecteur) == FLUID_PLAYER_DONE) return e.longueur;
    const std::int64_t tick = e.fl->fluid_player_get_current_tick(e.lecteur);
    if (tick > 0 && !e.memoireRendue) {
        // Under way, the piece has chosen its instruments: the samples of
        // the last piece and of the presets the reset chose are freed, and
        // the allocator gives their memory back (some megabytes).
        e.memoireRendue = true;
        ::malloc_trim(0);
    }
    // Past its last event the player goes on "playing" until every voice
    // has died away and two seconds more: the piece itself is over.
    return std::min<std::int64_t>(tick, e.longueur);
}

void SequenceurFluid::ferme() {
    std::lock_guard verrou(m_etat->mutex);
    Etat& e = *m_etat;
    e.ouvert = false;
    e.jeuDemande = false;
    e.injouable = false;
    e.arreteLecteur();
    if (e.synth) e.fl->fluid_synth_all_sounds_off(e.synth, -1);
}

bool SequenceurFluid::attendPreparation(int ms) {
    demarrePreparation();
    std::unique_lock verrou(m_etat->mutex);
    m_etat->finPreparation.wait_for(verrou, std::chrono::milliseconds(ms),
                                    [this] { return m_etat->preparationFinie; });
    return m_etat->preparationFinie && m_etat->echec.isEmpty();
}

QString SequenceurFluid::pilote() const {
    std::lock_guard verrou(m_etat->mutex);
    return m_etat->pilote;
}

int SequenceurFluid::voixActives() const {
    std::lock_guard verrou(m_etat->mutex);
    return m_etat->synth ? m_etat->fl->fluid_synth_get_active_voice_count(m_etat->synth) : 0;
}

} // namespace korvand
