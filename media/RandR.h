// Our own connection to an X server, and what the game needs of its RandR
// extension (1.2 or later) on one output: read the mode in force and the
// modes the output can show, set the output's CRTC to another mode, and put
// back what was read. The display is named, so that tests can point it at
// the servers they start themselves.
//
// Every request runs under a temporary X error handler and its result is
// checked: Xlib's default handler would end the program on the first
// protocol error, and a refused switch must leave the game running. So does
// an X server that has gone: every operation then fails, saying that the
// connection is lost, where Xlib would call exit().
#pragma once

#include "media/ChoixMode.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

typedef struct _XDisplay Display; // Xlib's, as Qt declares it too

namespace korvand {

// The output that holds the window (the primary one, else the first
// connected one with a CRTC) as read at one moment, with what it takes to
// set it back exactly.
struct EtatSortie {
    ModeVideo mode;                                      // the CRTC's mode; its size as the CRTC shows it
    std::int64_t couleurs = 0;                           // colour depth of the root window, in bits
    std::uint64_t sortie = 0;                            // the output
    std::uint64_t crtc = 0;                              // its CRTC
    std::int64_t x = 0, y = 0;                           // the CRTC's position on the screen
    int rotation = 1;                                    // the CRTC's rotation and reflection bits
    std::int64_t largeurEcran = 0, hauteurEcran = 0;     // the X screen, in pixels
    std::int64_t largeurEcranMm = 0, hauteurEcranMm = 0; // and in millimetres
    std::vector<ModeVideo> modes;                        // every mode of the output, as listed
};

class RandR {
public:
    // Opens a connection to `nomAffichage` (such as ":5"). An empty name
    // opens nothing: every read then fails.
    explicit RandR(const QByteArray& nomAffichage);
    ~RandR();
    RandR(const RandR&) = delete;
    RandR& operator=(const RandR&) = delete;

    // The output that holds the window, or nothing with the reason in
    // `erreur`: no connection, no RandR 1.2, no output with a CRTC, a mode
    // that cannot be read.
    std::optional<EtatSortie> lit(QString& erreur);

    // Sets the CRTC of `etat` to `mode` at the same position and rotation,
    // and the X screen to the size that holds it and every other lit CRTC,
    // as `xrandr --output ... --mode ...` does; the screen keeps its pixel
    // density. False, with the reason in `erreur`, when the server refuses;
    // the CRTC and the screen are then put back as they were.
    bool appliqueMode(const EtatSortie& etat, const ModeVideo& mode, QString& erreur);

    // Sets the CRTC back to the mode, position and rotation of `origine`,
    // and the X screen back to its size in pixels and millimetres (larger
    // only where another lit CRTC now needs more).
    bool restitue(const EtatSortie& origine, QString& erreur);

private:
    struct Cible;     // a CRTC's wanted configuration and the screen around it
    void metsAJour(); // takes in the screen changes the server announced
    std::optional<EtatSortie> litSortie(QString& erreur);
    bool place(const EtatSortie& etat, const Cible& cible, QString& erreur);
    bool placeCrtc(const EtatSortie& etat, const Cible& cible, QString& erreur);
    bool coupee(QString& erreur) const; // the connection is lost: says so

    Display* m_x = nullptr;
    bool m_coupee = false; // the server has gone
};

} // namespace korvand
