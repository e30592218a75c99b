// One control of the main window, as the game sees it.
//
// Many states of the game are held by the controls themselves: automatic
// play runs while the AUTO panel shows the pressed look, a card is face down
// while it shows the card back, a card is held while its indicator reads
// HOLD. The rules read those states back. So every property that the game
// writes or reads lives here, in plain C++, and the Qt view only paints it:
// the window's operations can run, and be tested, without a widget.
//
// Positions and sizes are kept in twips (15 to the pixel), relative to the
// container, exactly as the layout gives them; the view rounds once when it
// places the widget. Colours are COLORREF values, 0x00BBGGRR.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace korvand {

using Colorref = std::uint32_t;

// COLORREF values that come back often.
namespace couleurs {
inline constexpr Colorref Noir = 0x00000000;
inline constexpr Colorref Blanc = 0x00FFFFFF;
inline constexpr Colorref Rouge = 0x000000FF;
inline constexpr Colorref Jaune = 0x0000FFFF;
inline constexpr Colorref Gris = 0x00808080;
inline constexpr Colorref TexteBouton = 0x80000012; // the desktop's button-text colour
} // namespace couleurs

// Mouse pointers by the toolkit's numbers.
namespace pointeurs {
inline constexpr int Defaut = 0;
inline constexpr int FlecheHaut = 10; // the control can be used now
inline constexpr int Interdit = 12;   // not now, or the option already chosen
inline constexpr int Cartes = 99;     // the custom card pointer
} // namespace pointeurs

enum class Genre {
    Fenetre,
    Panneau3D,
    Bouton3D,
    Etiquette,
    Image,
    Temoin, // the small red square of an option button
    BoitePhoto,
    BoutonPoussoir,
    Ligne,
    PanneauWeb,
};

enum class Alignement { Gauche, Centre, Droite };

struct Police {
    QString face;
    double points = 0;
    bool gras = false;
};

class Controle {
public:
    // Bits of what changed since the view last painted this control.
    enum Changement : std::uint32_t {
        Geometrie = 1u << 0,
        Visibilite = 1u << 1,
        Texte = 1u << 2,
        Couleurs = 1u << 3,
        Relief = 1u << 4,
        Pointeur = 1u << 5,
        Image = 1u << 6,
        Cadre = 1u << 7,
        Fonte = 1u << 8,
    };

    Controle() = default;
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;

    // --- identity, set once by the layout ---
    Genre genre() const { return m_genre; }
    const QString& nom() const { return m_nom; }
    int indice() const { return m_indice; } // element of a control array, -1 otherwise
    Controle* parent() const { return m_parent; }
    void definit(Genre genre, QString nom, int indice, Controle* parent);

    // --- geometry in twips ---
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v) { change(m_left, v, Geometrie); }
    void setTop(double v) { change(m_top, v, Geometrie); }
    void setWidth(double v) { change(m_width, v, Geometrie); }
    void setHeight(double v) { change(m_height, v, Geometrie); }
    void setGeometrie(double left, double top, double width, double height);

    // --- look ---
    bool visible() const { return m_visible; }
    void setVisible(bool v) { change(m_visible, v, Visibilite); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v) { change(m_enabled, v, Visibilite); }
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v) { change(m_caption, v, Texte); }
    Colorref foreColor() const { return m_fore; }
    void setForeColor(Colorref v) { change(m_fore, v, Couleurs); }
    Colorref backColor() const { return m_back; }
    void setBackColor(Colorref v) { change(m_back, v, Couleurs); }
    int bevel() const { return m_bevel; } // 3-D look: 0 flat / pressed, larger raised
    void setBevel(int v) { change(m_bevel, v, Relief); }
    int pointer() const { return m_pointer; }
    void setPointer(int v) { change(m_pointer, v, Pointeur); }
    bool iconePointeur() const { return m_iconePointeur; } // carries the card-hand icon
    void setIconePointeur(bool v) { change(m_iconePointeur, v, Pointeur); }
    int picture() const { return m_picture; } // a picture id (assets/Images.h), -1 none
    void setPicture(int v) { change(m_picture, v, Image); }
    bool border() const { return m_border; }
    void setBorder(bool v) { change(m_border, v, Cadre); }
    bool transparent() const { return m_transparent; } // a label without background
    void setTransparent(bool v) { change(m_transparent, v, Couleurs); }
    const Police& police() const { return m_police; }
    void setPolice(const Police& v);
    Alignement alignement() const { return m_alignement; }
    void setAlignement(Alignement v) { change(m_alignement, v, Texte); }
    // Pictures larger than the control are shrunk to fit instead of clipped.
    bool ajustePicture() const { return m_ajuste; }
    void setAjustePicture(bool v) { change(m_ajuste, v, Image); }
    // Bevel 0 is drawn as a pressed button rather than as a flat surface.
    bool reliefEnfonce() const { return m_enfonce; }
    void setReliefEnfonce(bool v) { change(m_enfonce, v, Relief); }
    int epaisseurTrait() const { return m_trait; } // width of a line, in pixels
    void setEpaisseurTrait(int v) { change(m_trait, v, Geometrie); }

    // --- events, wired by the window's operations; the view calls them ---
    std::function<void()> onClick;
    std::function<void()> onMouseMove;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

    // --- change tracking for the view ---
    std::uint32_t changements() const { return m_changements; }
    void effaceChangements() { m_changements = 0; }

private:
    template <typename T> void change(T& champ, const T& valeur, Changement bit) {
        if (champ == valeur) return;
        champ = valeur;
        m_changements |= bit;
    }

    Genre m_genre = Genre::Panneau3D;
    QString m_nom;
    int m_indice = -1;
    Controle* m_parent = nullptr;

    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_caption;
    Colorref m_fore = couleurs::Noir;
    Colorref m_back = couleurs::Noir;
    int m_bevel = 0;
    int m_pointer = pointeurs::Defaut;
    bool m_iconePointeur = false;
    int m_picture = -1;
    bool m_border = false;
    bool m_transparent = false;
    Police m_police;
    Alignement m_alignement = Alignement::Centre;
    bool m_ajuste = false;
    bool m_enfonce = false;
    int m_trait = 1;
    std::uint32_t m_changements = ~0u;
};

// The hidden list of the files of a folder that match a pattern, as the
// file list of the picture bank keeps the MIDI pieces. Read once; the list
// keeps its folder, so each entry's path does not depend on the current
// directory. Names are kept as the bytes the folder holds: a name that is
// not UTF-8 is listed, and opened, like any other.
class ListeFichiers {
public:
    // An entry named like a file of the list that is not one.
    struct Ecart {
        QByteArray chemin; // absolute
        QString raison;
    };

    explicit ListeFichiers(QString motif) : m_motif(std::move(motif)) {}
    const QString& motif() const { return m_motif; }
    const QStringList& fichiers() const { return m_fichiers; } // bare names, as text
    // The regular files of the folder (links followed) whose name matches
    // the pattern, the case ignored, in the order of their bytes; hidden
    // files are left out. The other entries that match (a FIFO, a folder, a
    // device, a link to nothing or a loop of links) are set aside with why.
    void lit(const QString& dossier);
    const QString& dossier() const { return m_dossier; }
    QByteArray chemin(int i) const; // the absolute path of entry i, byte for byte
    const std::vector<Ecart>& ecarts() const { return m_ecarts; }

private:
    QByteArray dans(const QByteArray& nom) const; // the path of a name of the folder

    QString m_motif;
    QString m_dossier;
    QStringList m_fichiers;
    std::vector<QByteArray> m_noms; // the bytes of each entry's name
    std::vector<Ecart> m_ecarts;
};

// A timer of the window: its interval and whether it runs. The view drives a
// real timer from it; a test calls onTimer itself.
class Minuterie {
public:
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    std::function<void()> onTimer;
    bool change() const { return m_change; }
    void effaceChange() { m_change = false; }

private:
    int m_interval = 0;
    bool m_enabled = false;
    bool m_change = true;
};

} // namespace korvand
