// The display mode on X11, through RandR on a connection of our own to the
// display that Qt uses.
//
// At start-up `verifieResolution` reads the mode of the output that holds
// the window. A screen less than 768 pixels high that has a 1024 x 768 mode
// is offered the switch through the consent dialog; agreement switches it
// (a temporary change: nothing is stored as the user's setting), refusal
// ends the program. At exit `restitueResolution` puts back the mode, position
// and rotation of the output and the screen's size, if and only if this run
// switched them. Whatever cannot be known or done is said in one line on
// standard error, and the game goes on.
#pragma once

#include "media/RandR.h"
#include "window/Services.h"

#include <QByteArray>
#include <QUrl>

#include <memory>
#include <optional>

namespace korvand {

class AfficheForm;
class SurveillantSignaux;

class AffichageX11 : public ModeAffichage {
public:
    // `signaux`, when given, makes a signal during the consent wait a refusal.
    AffichageX11(const QByteArray& nomAffichage, Navigateur& navigateur, QUrl pageLogo,
                 SurveillantSignaux* signaux = nullptr);
    ~AffichageX11() override;

    bool verifieResolution() override;
    void restitueResolution() override;

    // Switches the output to a mode of width x height at the refresh rate
    // given (in millihertz; the nearest one the output has). A 0 keeps the
    // value in force; four zeros do nothing. The colour
    // depth cannot change on X: a depth other than the one in force is
    // refused. True when the mode is in force afterwards.
    bool ChangeRes(std::int64_t largeur, std::int64_t hauteur, std::int64_t couleurs, std::int64_t frequence);

    // The consent dialog, once it was needed; null before.
    AfficheForm* dialogue() const { return m_dialogue.get(); }

    // The mode found at start-up, and the one this run last applied and has
    // not put back yet.
    const std::optional<EtatSortie>& origine() const { return m_origine; }
    const std::optional<ModeVideo>& actuel() const { return m_actuel; }

private:
    bool attendAccord();
    void MemoriseRes(const ModeVideo& mode);

    RandR m_randr;
    Navigateur& m_navigateur;
    QUrl m_pageLogo; // for the consent dialog's logo pane
    SurveillantSignaux* m_signaux;
    std::unique_ptr<AfficheForm> m_dialogue;
    std::optional<EtatSortie> m_origine; // the output as found at start-up
    std::optional<ModeVideo> m_actuel;   // the mode this run last applied
};

// The display-mode backend for the Qt platform in use: RandR on X11
// ("xcb"); elsewhere (Wayland, offscreen) the mode cannot be known, which
// is said on standard error, and nothing is ever switched.
std::unique_ptr<ModeAffichage> modeAffichagePour(Navigateur& navigateur, const QUrl& pageLogo,
                                                 SurveillantSignaux* signaux);

} // namespace korvand
