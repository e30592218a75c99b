// The MIDI sequencer on FluidSynth, run by one music thread that owns every
// FluidSynth object and makes every call into FluidSynth but the rendering
// (see SequenceurFluid.cpp).
#pragma once

#include "window/Services.h"

#include <QStringList>

#include <chrono>

#include <memory>
#include <thread>

namespace korvand {

class SequenceurFluid : public Sequenceur {
public:
    // The audio outputs tried in turn: PulseAudio (also PipeWire's), ALSA,
    // then "silence", our own output that plays in real time into nothing,
    // so that a machine without sound plays on. No "jack", which may try to
    // start a server.
    static QStringList pilotesParDefaut();
    static constexpr const char* Silence = "silence";

    // Starts the music thread. It prepares the synthesizer, the soundfont
    // (an absolute path) and the audio output once a first piece is
    // accepted: a folder whose pieces are all refused starts none of them.
    explicit SequenceurFluid(const QString& soundfont, const QStringList& pilotes = pilotesParDefaut());
    ~SequenceurFluid() override; // libere()

    void joue(std::uint64_t demande, int morceau, const QByteArray& chemin) override;
    void arrete() override;
    EtatMusique etat() const override;
    void setAvis(std::function<void()> avis) override;

    // How long the quit waits for the music thread.
    static constexpr std::chrono::milliseconds AttenteFin{100};

    // Ends the music: nobody is told anything after it returns; the thread
    // stops the piece, frees the output, the synthesizer and the soundfont,
    // and ends. It is waited for `attente` at most (the quit's tenth of a
    // second; a test may wait longer). False when it is still at work then:
    // inside FluidSynth, held by a sound server that does not answer or by a
    // slow disk, it frees what it made and ends on its own once it comes
    // back; meanwhile the program should end without running the destructors
    // of the libraries it uses. False at every later call then.
    bool libere(std::chrono::milliseconds attente = AttenteFin);

    // What the music thread publishes besides the answers (for tests and
    // benchmarks; the window needs none of it).
    bool preparationLancee() const; // the synthesizer's preparation has begun
    QString pilote() const;         // the audio output in use, once prepared
    float crete() const;            // the peak of the last period rendered
    std::uint64_t periodes() const; // the periods rendered since the start, by every output
    // The music threads still running in the process, those that libere()
    // left behind included.
    static int filsEnCours();

private:
    // Shared with the music thread, which may outlive this object at quit.
    struct Fil;
    std::shared_ptr<Fil> m_fil;
    std::thread m_thread;
    bool m_abandonne = false;
};

} // namespace korvand
