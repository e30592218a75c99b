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

    // Starts preparing the synthesizer, the soundfont (an absolute path)
    // and the audio output on a thread of its own; the caller never waits.
    explicit SequenceurFluid(const QString& soundfont, const QStringList& pilotes = pilotesParDefaut());
    ~SequenceurFluid() override; // waits about a second at most

    OuvertureMusique ouvre(const QByteArray& chemin) override;
    void joue() override;
    std::int64_t position() override;
    void ferme() override;

    // Starts the preparation if need be and waits at most `ms` for it;
    // true when music can play.
    bool attendPreparation(int ms);
    // Whether the preparation has begun: it does with the first piece
    // accepted (or attendPreparation).
    bool preparationLancee() const { return m_preparation.joinable(); }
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
};

} // namespace korvand
