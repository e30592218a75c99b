// The MIDI sequencer on FluidSynth: one long-lived synthesizer with the
// General MIDI soundfont and an audio output, and a new player per piece.
#pragma once

#include "window/Services.h"

#include <QStringList>

#include <memory>
#include <thread>

namespace korvand {

class SequenceurFluid : public Sequenceur {
public:
    // The audio outputs tried in turn. "file" writes raw samples to
    // /dev/null: a machine without sound plays on, silently. No "jack",
    // which may try to start a server.
    static QStringList pilotesParDefaut();

    // Prepares the synthesizer, the soundfont (an absolute path) and the
    // audio output on a thread of its own once a first piece is accepted;
    // the caller never waits.
    explicit SequenceurFluid(const QString& soundfont, const QStringList& pilotes = pilotesParDefaut());
    ~SequenceurFluid() override; // libere()

    OuvertureMusique ouvre(const QByteArray& chemin) override;
    void joue() override;
    std::int64_t position() override;
    void ferme() override;

    // Starts the preparation if need be and waits at most `ms` for it;
    // true when music can play.
    bool attendPreparation(int ms);
    // Whether the preparation has begun: it does with the first piece
    // accepted (or attendPreparation).
    bool preparationLancee() const { return m_lancee; }

    // Closes the piece and frees the synthesizer, the output and the
    // soundfont. A preparation still running is waited for a tenth of a
    // second at most, then left to its thread, which stops at its next step
    // and frees what it made. False then, and at every later call: that
    // thread may still be inside FluidSynth (held by a sound server that
    // does not answer, or a slow disk), and the program should end without
    // running the destructors of the libraries it uses.
    bool libere();
    // The preparing threads still running in the process, those left by
    // libere() included.
    static int preparationsEnCours();
    QString pilote() const;  // the audio output in use, once prepared
    int voixActives() const; // voices sounding now

private:
    // Shared with the preparing thread, which may outlive this object when
    // the preparation hangs at quit.
    struct Etat;
    static void prepare(std::shared_ptr<Etat> etat, QString soundfont, QStringList pilotes);
    void demarrePreparation();
    std::shared_ptr<Etat> m_etat;
    QString m_soundfont;
    QStringList m_pilotes;
    std::thread m_preparation;
    bool m_lancee = false;
    bool m_abandonnee = false;
};

} // namespace korvand
