// The MIDI sequencer on FluidSynth.
//
// One music thread. It owns every FluidSynth object (the settings, the
// synthesizer, the soundfont, the audio output, the player of each piece)
// and makes every call into FluidSynth: loading the library, preparing the
// synthesizer, reading and checking each piece, choosing its instruments,
// starting and deleting its player, freeing everything at the end. The
// window only posts requests (play a piece, stop, end) and reads what the
// thread publishes: the answer to the last piece asked for and how far it
// has played. The window never waits for the music: a request returns at
// once, and a request the thread has not taken up yet is superseded by the
// next one, so a burst of clicks costs one piece.
//
// Rendering. The audio output has a thread of its own that asks for sound
// period after period (FluidSynth's outputs through new_fluid_audio_driver2,
// or our own silent output when no sound device opens); each period is
// rendered by rendPeriode() under the `rendu` lock. The output runs only
// while the music is on: it opens with the first piece, a stop closes it
// (the game then does no music work at all, and a sound server no longer
// lists it as playing), and the next piece opens it again. The player is
// timed by the samples rendered, so its callbacks run only inside that
// rendering: the music thread adds a player and deletes one with `rendu`
// held, so no callback of a player can be running while it is deleted, or
// run after.
// (A player on FluidSynth's own timer thread cannot be deleted safely: the
// deletion frees the piece's tracks before it stops that thread, and a
// callback under way, such as the first of a piece, which sends every note
// of its first chord, reads them after they are freed.)
//
// The output's watch. While an output is open, the music thread wakes every
// half second. An output of FluidSynth's whose thread has rendered nothing
// for two seconds is lost: a sound server killed, restarted or crashed ends
// that thread (FluidSynth's PulseAudio output ends it at its first failed
// write). It is closed, with one line on standard error, and the piece goes
// on at its pace through the first output of the list that opens then, the
// silent one at worst. While the silent output stands in for better ones
// that failed, they are tried again at the start of each piece and every
// few seconds, so that the sound comes back by itself with its server.
// FluidSynth's errors on the output's thread are told from the music
// thread at its next wake, or in the line that tells the loss they caused.
// A sound server that is frozen rather than gone holds the output's thread
// inside its write: the output counts as lost all the same, and closing it
// waits for that thread, so the music thread is held there until the server
// runs again; it then opens an output again and the piece goes on. The
// window does not wait for it, nor does the quit (below).
//
// Instruments. The soundfont's samples are loaded preset by preset, as the
// channels choose them (media/SynthFluid.h): a General MIDI soundfont of
// 150 MB costs the few instruments a piece plays. The music thread gives
// each channel its first instrument before the piece starts, so the samples
// load there, not on the output's thread; afterwards the memory they freed
// is given back to the system.
//
// Quitting. libere() asks the thread to end and waits a tenth of a second
// at most. A thread still inside FluidSynth then (a sound server that does
// not answer, a slow disk) is left to end on its own: it looks at the quit
// between its steps, tries nothing further, and frees what it made.
#include "media/SequenceurFluid.h"

#include "media/BibliothequeFluid.h"
#include "media/Midi.h"
#include "media/SynthFluid.h"
#include "window/Signale.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

namespace korvand {

namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// The silent output renders 441 frames at a time: 10 ms at 44.1 kHz.
constexpr int PeriodeSilence = 441;
// Behind by more than this (a long stall), the silent output starts its
// clock again rather than rendering the missed periods in one burst.
constexpr auto RetardMax = 1s;
// The distinct FluidSynth messages printed in a run, at most: a dense chord
// may overflow the voices at every period with the same message.
constexpr int MessagesMax = 100;

// The audio outputs' period, in frames. Through a sound server each period
// costs wake-ups of the output's thread, of the sound library's and of the
// server: at FluidSynth's default of 64 frames (1.5 ms at 44.1 kHz) the game
// and its server took 18 to 47 times what the game takes through the silent
// output (scripts/mesure-repos.sh --pulse, on two cores); at 2048 frames,
// still 4 to 5 times with the lightest piece; at 4096 frames (93 ms), about
// twice (1.0 to 3.3 times in 16 runs of 17, once 5.6). The music switched
// on still sounds within 25 ms (make bench): the server plays a new
// stream's first period as soon as it has it. A change of piece comes after
// what the server holds, one period at most. The player is timed by the
// samples rendered, in steps of 64 frames whatever the period, so the
// pieces keep their timing. ALSA's buffer holds two periods.
constexpr int PeriodeSortie = 4096;
constexpr int PeriodesAlsa = 2;
// The watch of an open output: how often the music thread wakes, how long
// an output of FluidSynth's may render nothing before it counts as lost
// (some twenty periods: a loaded machine does not starve a live output that
// long), and how often the better outputs are tried again while the silent
// one stands in for them (a failed try of PulseAudio and ALSA, with no
// server and no card, costs the game 1 to 1.5 ms of processor time).
constexpr auto Veille = 500ms;
constexpr auto SilenceMax = 2s;
constexpr auto EssaiSuivant = 3s;

// The music threads still running, those left at quit included.
std::atomic<int> g_fils{0};

// FluidSynth's log. While the output is being probed, failures are expected
// (no sound server, no sound card): the last error is kept for our own line
// and nothing is printed. Afterwards an error is a real problem: one line,
// once per run for each message. On an output's thread, the errors are kept
// for the music thread (SequenceurFluid::Fil::surveille).
thread_local bool t_preparation = false;
thread_local QString t_derniereErreur;

struct ErreursSortie {
    std::mutex mutex;
    QStringList textes;

    QStringList prends() {
        std::lock_guard verrou(mutex);
        return std::exchange(textes, {});
    }
};
// Set by the output's thread in each period it renders.
thread_local ErreursSortie* t_erreursSortie = nullptr;

void ditFluid(const QString& texte) {
    static std::mutex mutex;
    static QSet<QString> dits;
    {
        std::lock_guard verrou(mutex);
        if (dits.contains(texte) || dits.size() >= MessagesMax) return;
        dits.insert(texte);
    }
    signale(QStringLiteral("fluidsynth: %1").arg(texte));
}

void journalFluid(int niveau, const char* message, void*) {
    if (niveau > FLUID_ERR) return;
    const QString texte = QString::fromLocal8Bit(message);
    if (t_preparation) {
        t_derniereErreur = texte;
        return;
    }
    if (ErreursSortie* e = t_erreursSortie) {
        std::lock_guard verrou(e->mutex);
        if (!e->textes.contains(texte) && e->textes.size() < MessagesMax) e->textes << texte;
        return;
    }
    ditFluid(texte);
}

// The ALSA library prints every failed probe of a card that is not there.
void alsaMuette(const char*, int, const char*, int, const char*, ...) {}

// Our output when no sound device opens: it asks for a period every period,
// in real time, and the sound goes nowhere; the pieces keep their pace.
class SortieMuette {
public:
    SortieMuette(fluid_audio_func_t rendu, void* donnees, double frequence)
        : m_thread([this, rendu, donnees, frequence] {
              ::pthread_setname_np(::pthread_self(), "sortie-muette");
              tourne(rendu, donnees, frequence);
          }) {}
    ~SortieMuette() {
        {
            std::lock_guard verrou(m_mutex);
            m_fin = true;
        }
        m_reveil.notify_all();
        m_thread.join();
    }
    SortieMuette(const SortieMuette&) = delete;
    SortieMuette& operator=(const SortieMuette&) = delete;

private:
    void tourne(fluid_audio_func_t rendu, void* donnees, double frequence) {
        std::vector<float> gauche(PeriodeSilence), droite(PeriodeSilence);
        float* sorties[2] = {gauche.data(), droite.data()};
        const auto periode = std::chrono::duration_cast<Horloge::duration>(
            std::chrono::duration<double>(PeriodeSilence / frequence));
        auto prochaine = Horloge::now();
        std::unique_lock verrou(m_mutex);
        for (;;) {
            prochaine += periode;
            if (m_reveil.wait_until(verrou, prochaine, [this] { return m_fin; })) return;
            verrou.unlock();
            rendu(donnees, PeriodeSilence, 0, nullptr, 2, sorties);
            verrou.lock();
            if (Horloge::now() - prochaine > RetardMax) prochaine = Horloge::now();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_reveil;
    bool m_fin = false;
    std::thread m_thread; // last: it starts once the rest is made
};

} // namespace

struct SequenceurFluid::Fil {
    struct Demande {
        std::uint64_t numero;
        int morceau;
        QByteArray chemin;
    };

    // ---- between the window and the music thread, under `mutex` ----
    mutable std::mutex mutex;
    std::condition_variable reveil; // a request, or the end
    std::condition_variable finie;  // the thread has ended
    std::optional<Demande> demande; // the last piece asked for, not taken up yet
    bool arret = false;             // a stop asked for, not taken up yet
    bool termine = false;           // the thread has ended
    EtatMusique publie;             // the answer; the position is read from below
    bool preparationLancee = false;
    QString pilote;
    // The end, asked for; also read without the mutex between the steps of
    // the work.
    std::atomic<bool> fin{false};

    // Who is told of an answer: called under its own mutex, so that once
    // setAvis() has returned nothing calls the old one any more.
    std::mutex mutexAvis;
    std::function<void()> avis;

    // ---- the rendering: the output's thread and the music thread ----
    std::mutex rendu; // held while a period renders, and while a player is added or deleted
    fluid_player_t* lecteur = nullptr;
    std::atomic<std::int64_t> tick{0};
    std::atomic<bool> fini{false}; // the player has played the whole piece
    std::atomic<float> crete{0.f};
    std::atomic<std::uint64_t> periodes{0}; // rendered since the start
    ErreursSortie erreursSortie;            // FluidSynth's, on the output's thread

    // ---- the music thread's own ----
    QString soundfont;
    QStringList pilotes;
    const Fluid* fl = nullptr;
    bool prepare = false;   // the preparation was made (and `echec` tells whether it failed)
    QString echec;          // why nothing can play
    bool ditMuette = false; // "the music cannot be heard" was said
    fluid_settings_t* reglages = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* sortie = nullptr;
    std::unique_ptr<SortieMuette> silence;
    qsizetype rang = -1; // the output in use, in `pilotes`
    int banque = -1;     // the soundfont's descriptor, read while the synthesizer lives
    // The watch: when it wakes next; the periods rendered when it last saw
    // them change, and when; when the better outputs are tried next.
    Horloge::time_point veille;
    std::uint64_t periodesVues = 0;
    Horloge::time_point vues;
    Horloge::time_point essai;
    QStringList erreursVues; // FluidSynth's on the output's thread, not told yet

    void tourne();
    void joueMorceau(const Demande& d);
    void prepareSynthe();
    void ouvreSortie();
    qsizetype essaieSorties(qsizetype jusqua, QStringList& essais);
    void adopte(qsizetype choisi);
    void essaieMieux();
    void surveille();
    void perdSortie();
    void fermeSortie();
    // The silent output stands in for better ones that failed.
    bool enRepli() const { return silence && rang > 0; }
    void arreteLecteur();
    void detruit();
    // A request or the end has come since the one under way was taken up.
    bool remplacee() const {
        std::lock_guard verrou(mutex);
        return fin || demande || arret;
    }
    void reponds(const Demande& d, EtatMusique::Issue issue, const QString& raison,
                 const midi::Lecture& l = {});
    static int rendPeriode(void* donnees, int n, int nfx, float* fx[], int nout, float* out[]);
};

// ---- the music thread ----

void SequenceurFluid::Fil::tourne() {
    for (;;) {
        std::optional<Demande> d;
        {
            std::unique_lock verrou(mutex);
            const auto attendue = [this] { return fin || demande || arret; };
            if (sortie || silence) {
                // The output's watch at its time, even while requests come
                // one after another: a request waits for the next turn.
                reveil.wait_until(verrou, veille, attendue);
                if (!fin && Horloge::now() >= veille) {
                    verrou.unlock();
                    surveille();
                    continue;
                }
            } else {
                reveil.wait(verrou, attendue);
            }
            if (fin) break;
            d = std::exchange(demande, std::nullopt);
            arret = false;
        }
        // A stop, or another piece: what plays stops first.
        arreteLecteur();
        if (d) {
            joueMorceau(*d);
        } else {
            // Nothing to play until the next piece: no output either.
            fermeSortie();
            std::lock_guard verrou(mutex);
            publie.issue = EtatMusique::Issue::Aucune;
        }
    }
    detruit();
    {
        std::lock_guard verrou(mutex);
        termine = true;
    }
    finie.notify_all();
}

void SequenceurFluid::Fil::joueMorceau(const Demande& d) {
    if (prepare && !echec.isEmpty()) {
        reponds(d, EtatMusique::Issue::Indisponible, echec);
        return;
    }
    QByteArray octets;
    const midi::Lecture l = midi::lisFichier(d.chemin, octets);
    if (!l.acceptee) {
        reponds(d, EtatMusique::Issue::Refusee, l.raison);
        return;
    }
    if (!prepare) prepareSynthe();
    if (fin) return;
    if (!echec.isEmpty()) {
        reponds(d, EtatMusique::Issue::Indisponible, echec);
        return;
    }
    // A piece asked for meanwhile would stop this one at once: spare its
    // instruments.
    if (remplacee()) return;
    choisitInstruments(*fl, synth, l);
    if (remplacee()) return;
    // The output opens with the first piece, and again after each stop.
    if (!sortie && !silence) {
        ouvreSortie();
        if (fin) return;
        if (!echec.isEmpty()) {
            reponds(d, EtatMusique::Issue::Indisponible, echec);
            detruit();
            return;
        }
    } else if (enRepli()) {
        essaieMieux();
        if (fin) return;
    }
    // A stop or another piece asked for while the output opened (a sound
    // server may take its time to answer): this piece would stop at once.
    if (remplacee()) return;
    {
        std::lock_guard verrou(rendu);
        lecteur = nouveauLecteur(*fl, synth, octets);
        tick = 0;
        fini = false;
    }
    if (!lecteur) {
        reponds(d, EtatMusique::Issue::Refusee, QStringLiteral("FluidSynth's player cannot start it"));
        return;
    }
    reponds(d, EtatMusique::Issue::Joue, {}, l);
    // The instruments of the last piece were freed as this one's came in:
    // the allocator gives their memory back (some megabytes).
    ::malloc_trim(0);
}

void SequenceurFluid::Fil::reponds(const Demande& d, EtatMusique::Issue issue, const QString& raison,
                                   const midi::Lecture& l) {
    {
        std::lock_guard verrou(mutex);
        publie = EtatMusique{d.numero, issue, d.morceau, raison, l.longueur, l.tempo, 0};
    }
    std::lock_guard verrou(mutexAvis);
    if (avis) avis();
}

// Between its steps it looks whether the end was asked for, and then stops;
// detruit() frees what it made.
void SequenceurFluid::Fil::prepareSynthe() {
    {
        std::lock_guard verrou(mutex);
        preparationLancee = true;
    }
    fl = chargeFluid(echec);
    if (fl && !fin) {
        static std::once_flag journal;
        std::call_once(journal, [this] {
            for (int niveau : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fl->fluid_set_log_function(niveau, journalFluid, nullptr);
        });
        t_preparation = true;
        reglages = reglagesSynthe(*fl);
        if (reglages) {
            fl->fluid_settings_setint(reglages, "audio.period-size", PeriodeSortie);
            fl->fluid_settings_setint(reglages, "audio.periods", PeriodesAlsa);
            // FluidSynth would set the stream's role in the environment,
            // on this thread, each time it opens its PulseAudio output:
            // the program sets it once, before any thread starts
            // (media/PreparationSon.h).
            fl->fluid_settings_setstr(reglages, "audio.pulseaudio.media-role", "");
            synth = fl->new_fluid_synth(reglages);
        }
        if (!synth) {
            echec = QStringLiteral("the synthesizer cannot start");
        } else if (!fin) {
            t_derniereErreur.clear();
            banque = chargeBanqueSons(*fl, synth, soundfont, echec);
            if (banque < 0 && !t_derniereErreur.isEmpty())
                echec += QStringLiteral(" (%1)").arg(t_derniereErreur);
        }
        t_preparation = false;
    }
    prepare = true;
    if (!echec.isEmpty()) detruit(); // nothing will play
}

// The first audio output of `pilotes` that opens. Falling back on the
// silent output says once a run that the music cannot be heard.
void SequenceurFluid::Fil::ouvreSortie() {
    QStringList essais;
    const qsizetype choisi = essaieSorties(pilotes.size(), essais);
    if (fin) return;
    if (choisi < 0) {
        echec = QStringLiteral("no audio output: %1").arg(essais.join(QStringLiteral(", ")));
        return;
    }
    adopte(choisi);
    if (silence && !essais.isEmpty() && !ditMuette) {
        ditMuette = true;
        signale(QStringLiteral("the music cannot be heard: no sound output (%1)")
                    .arg(essais.join(QStringLiteral(", "))));
    }
}

// Opens the first of the outputs of `pilotes` before `jusqua` that opens,
// with the ALSA library and FluidSynth's log kept quiet meanwhile: the
// failures of the outputs tried are expected; each is added to `essais`.
// Its index, or -1.
qsizetype SequenceurFluid::Fil::essaieSorties(qsizetype jusqua, QStringList& essais) {
    t_preparation = true;
    if (fl->snd_lib_error_set_handler) fl->snd_lib_error_set_handler(alsaMuette);
    qsizetype choisi = -1;
    for (qsizetype i = 0; i < jusqua && !fin; ++i) {
        const QString& p = pilotes[i];
        if (p == QLatin1String(Silence)) {
            double frequence = 44100;
            fl->fluid_settings_getnum(reglages, "synth.sample-rate", &frequence);
            silence = std::make_unique<SortieMuette>(rendPeriode, this, frequence);
            choisi = i;
            break;
        }
        fl->fluid_settings_setstr(reglages, "audio.driver", p.toLatin1().constData());
        t_derniereErreur.clear();
        sortie = fl->new_fluid_audio_driver2(reglages, rendPeriode, this);
        if (sortie) {
            choisi = i;
            break;
        }
        essais << QStringLiteral("%1 (%2)").arg(p, t_derniereErreur);
    }
    if (fl->snd_lib_error_set_handler) fl->snd_lib_error_set_handler(nullptr);
    t_preparation = false;
    return choisi;
}

// The output `choisi`, just opened, is the one in use: published, watched
// from now on, and given the effects when someone hears it.
void SequenceurFluid::Fil::adopte(qsizetype choisi) {
    rang = choisi;
    {
        std::lock_guard verrou(mutex);
        pilote = pilotes[choisi];
    }
    const auto maintenant = Horloge::now();
    veille = maintenant + Veille;
    periodesVues = periodes;
    vues = maintenant;
    essai = maintenant + EssaiSuivant;
    // Nobody hears the silent output: it spares the effects, a third of the
    // work. An output opened later, once a sound server is there, has them.
    int reverb = 1, chorus = 1;
    fl->fluid_settings_getint(reglages, "synth.reverb.active", &reverb);
    fl->fluid_settings_getint(reglages, "synth.chorus.active", &chorus);
    fl->fluid_synth_reverb_on(synth, -1, silence ? 0 : reverb);
    fl->fluid_synth_chorus_on(synth, -1, silence ? 0 : chorus);
}

// While the silent output stands in for them, the better outputs again;
// the silent one plays on meanwhile, and stops once one of them opens.
void SequenceurFluid::Fil::essaieMieux() {
    QStringList essais;
    const qsizetype choisi = essaieSorties(rang, essais);
    if (choisi < 0) {
        essai = Horloge::now() + EssaiSuivant;
        return;
    }
    silence.reset();
    adopte(choisi);
}

// The music thread's watch of the open output, every `Veille`.
// The errors of the output's thread are told once it has rendered again
// since they came; those of an output that stopped after them are kept for
// the line that tells its loss.
void SequenceurFluid::Fil::surveille() {
    const auto maintenant = Horloge::now();
    veille = maintenant + Veille;
    const QStringList anciennes = std::exchange(erreursVues, erreursSortie.prends());
    if (const std::uint64_t n = periodes; n != periodesVues) {
        periodesVues = n;
        vues = maintenant;
        for (const QString& e : anciennes)
            ditFluid(e);
    } else {
        erreursVues = anciennes + erreursVues;
        if (sortie && maintenant - vues >= SilenceMax) {
            perdSortie();
            return;
        }
    }
    if (enRepli() && maintenant >= essai) essaieMieux();
}

// The output renders no more: closed, and the piece goes on through the
// first output that opens now. Closing it waits for its thread, which a
// frozen sound server holds until it runs again.
void SequenceurFluid::Fil::perdSortie() {
    const QStringList erreurs = std::exchange(erreursVues, {}) + erreursSortie.prends();
    const QString pourquoi =
        erreurs.isEmpty() ? QStringLiteral("nothing rendered for %1 s")
                                .arg(std::chrono::duration_cast<std::chrono::seconds>(SilenceMax).count())
                          : erreurs.join(QStringLiteral("; "));
    signale(
        QStringLiteral("the music lost its sound output (%1: %2); it goes on through the next one that opens")
            .arg(pilotes[rang], pourquoi));
    fermeSortie();
    if (fin) return;
    ouvreSortie();
    if (fin || echec.isEmpty()) return;
    // No output at all: the piece cannot go on, nor any other.
    detruit();
    bool jouait = false;
    {
        std::lock_guard verrou(mutex);
        jouait = publie.issue == EtatMusique::Issue::Joue;
        if (jouait) {
            publie.issue = EtatMusique::Issue::Indisponible;
            publie.raison = echec;
        }
    }
    std::lock_guard verrou(mutexAvis);
    if (jouait && avis) avis();
}

// Its thread renders with the synthesizer: it is stopped without `rendu`
// held, which that thread takes for each period.
void SequenceurFluid::Fil::fermeSortie() {
    silence.reset();
    if (sortie) fl->delete_fluid_audio_driver(sortie);
    sortie = nullptr;
    rang = -1;
    crete = 0;
    for (const QString& e : std::exchange(erreursVues, {}) + erreursSortie.prends())
        ditFluid(e);
}

void SequenceurFluid::Fil::arreteLecteur() {
    {
        std::lock_guard verrou(rendu);
        if (lecteur) fl->delete_fluid_player(lecteur);
        lecteur = nullptr;
        tick = 0;
        fini = false;
    }
    // Every sound off at once: no note hangs on.
    if (synth) fl->fluid_synth_all_sounds_off(synth, -1);
}

void SequenceurFluid::Fil::detruit() {
    arreteLecteur();
    fermeSortie(); // first: its thread renders with the synthesizer
    if (synth) fl->delete_fluid_synth(synth);
    if (reglages) fl->delete_fluid_settings(reglages);
    if (banque >= 0) ::close(banque);
    synth = nullptr;
    reglages = nullptr;
    banque = -1;
}

// ---- the output's thread ----

int SequenceurFluid::Fil::rendPeriode(void* donnees, int n, int, float*[], int nout, float* out[]) {
    auto* f = static_cast<Fil*>(donnees);
    t_erreursSortie = &f->erreursSortie;
    if (nout < 2) return FLUID_FAILED;
    std::lock_guard verrou(f->rendu);
    const int r = rendsPeriode(*f->fl, f->synth, n, out[0], out[1]);
    if (f->lecteur) {
        if (f->fl->fluid_player_get_status(f->lecteur) == FLUID_PLAYER_DONE) f->fini = true;
        f->tick = f->fl->fluid_player_get_current_tick(f->lecteur);
    }
    float c = 0;
    for (int i = 0; i < n; ++i)
        c = std::max({c, std::abs(out[0][i]), std::abs(out[1][i])});
    f->crete = c;
    ++f->periodes;
    return r;
}

// ---- the window's side ----

QStringList SequenceurFluid::pilotesParDefaut() {
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa"), QLatin1String(Silence)};
}

SequenceurFluid::SequenceurFluid(const QString& soundfont, const QStringList& pilotes)
    : m_fil(std::make_shared<Fil>()) {
    m_fil->soundfont = soundfont;
    m_fil->pilotes = pilotes;
    ++g_fils;
    m_thread = std::thread([fil = m_fil] {
        // As the system's tools show it, beside FluidSynth's "pulse-audio".
        ::pthread_setname_np(::pthread_self(), "musique");
        fil->tourne();
        --g_fils;
    });
}

SequenceurFluid::~SequenceurFluid() {
    libere();
}

void SequenceurFluid::joue(std::uint64_t demande, int morceau, const QByteArray& chemin) {
    {
        std::lock_guard verrou(m_fil->mutex);
        m_fil->demande = Fil::Demande{demande, morceau, chemin};
        m_fil->arret = false;
    }
    m_fil->reveil.notify_all();
}

void SequenceurFluid::arrete() {
    {
        std::lock_guard verrou(m_fil->mutex);
        m_fil->demande.reset();
        m_fil->arret = true;
    }
    m_fil->reveil.notify_all();
}

EtatMusique SequenceurFluid::etat() const {
    EtatMusique e;
    {
        std::lock_guard verrou(m_fil->mutex);
        e = m_fil->publie;
    }
    // Read after the answer: a piece that starts resets them first.
    if (e.issue == EtatMusique::Issue::Joue)
        e.position = m_fil->fini ? e.longueur : std::min<std::int64_t>(m_fil->tick, e.longueur);
    return e;
}

void SequenceurFluid::setAvis(std::function<void()> avis) {
    std::lock_guard verrou(m_fil->mutexAvis);
    m_fil->avis = std::move(avis);
}

bool SequenceurFluid::libere(std::chrono::milliseconds attente) {
    if (!m_thread.joinable()) return !m_abandonne;
    setAvis({});
    std::unique_lock verrou(m_fil->mutex);
    m_fil->fin = true;
    m_fil->reveil.notify_all();
    if (!m_fil->finie.wait_for(verrou, attente, [this] { return m_fil->termine; })) {
        verrou.unlock();
        m_thread.detach();
        m_abandonne = true;
        return false;
    }
    verrou.unlock();
    m_thread.join();
    return true;
}

bool SequenceurFluid::preparationLancee() const {
    std::lock_guard verrou(m_fil->mutex);
    return m_fil->preparationLancee;
}

QString SequenceurFluid::pilote() const {
    std::lock_guard verrou(m_fil->mutex);
    return m_fil->pilote;
}

float SequenceurFluid::crete() const {
    return m_fil->crete;
}

std::uint64_t SequenceurFluid::periodes() const {
    return m_fil->periodes;
}

int SequenceurFluid::filsEnCours() {
    return g_fils;
}

} // namespace korvand
