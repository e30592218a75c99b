// The consent dialog: asks the user, in French whatever the game's language,
// to agree to the switch of the display to 1024 x 768 pixels. "Je suis
// d'accord" hides it (accepted); "Je ne suis pas d'accord", Escape and the
// close box refuse (rejected), and the program then ends.
//
// A small web pane in it shows the local logo page. The pane is a control of
// the game's model, so that the web backend finds it like the main window's
// panes; `vue` gives the widget that hosts it.
#pragma once

#include "window/Controle.h"

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

namespace korvand {

class Navigateur;

class AfficheForm : public QDialog {
public:
    AfficheForm(Navigateur& navigateur, QUrl pageLogo);

    // The dialog is loaded: its logo pane is sent to the local logo page.
    // Once, right after construction, when the owner can
    // already be asked for the dialog.
    void Form_Load();

    // Shows the dialog, not modal, centred on its screen, with the keyboard
    // focus on the refusal button.
    void montre();

    // The widget that hosts a pane of the dialog (only `LogoWeb`).
    QWidget* vue(const Controle& c) const;

    Controle LogoFondPic; // the frame that holds the pane and shows its upper-left part
    Controle LogoWeb;     // the logo pane

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* OkNonCmd = nullptr;
    QPushButton* OkOuiCmd = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    // Tab moves between the two buttons only.
    bool focusNextPrevChild(bool suivant) override;

private:
    Navigateur& m_navigateur;
    QUrl m_pageLogo;
    QWidget* m_logoFond = nullptr;
    QWidget* m_logoWeb = nullptr;
};

} // namespace korvand
