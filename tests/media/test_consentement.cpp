// The consent dialog on screen, under the offscreen platform: its French
// texts whatever the game's language, its layout and colours as a grab shows
// them, the keys and clicks a player gives it, and its logo pane.
#include "assets/Images.h"
#include "assets/Peintre.h"
#include "media/AdressesWeb.h"
#include "media/AffichageX11.h"
#include "media/AfficheForm.h"
#include "tests/media/NavigateurEnregistreur.h"
#include "window/FenetrePoker.h"
#include "window/Services.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvand;
using korvand::test::NavigateurEnregistreur;

namespace {

// The logo page of a program installed in /opt/korvand.
const QUrl PageLogo = adressesWeb(QString(), QStringLiteral("/opt/korvand")).logo;

// Builds one shown dialog for a test; the members are built in declaration order, so `navigateur`
// exists before `form` is given it in the initializer, and it is destroyed only after `form`.
struct Dialogue {
    // The dialog gets the logo page the program computes for its folder.
    explicit Dialogue(const QString& dossier = QStringLiteral("/opt/korvand"))
        : form(navigateur, adressesWeb(QString(), dossier).logo) {
        // Loads the form before showing it; processEvents then lets the queued show, layout and
        // focus events run, so each test reads the dialog as it stands on screen rather than half
        // set up.
        form.Form_Load();
        form.montre();
        QApplication::processEvents();
    }
    // Records every page the form asks for, as pairs of a pane's address and a URL, which the
    // logo-pane test reads back.
    NavigateurEnregistreur navigateur;
    AfficheForm form;
};

// Reads one pixel of a grab by point, so the colour checks below stay short.
QColor couleurA(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

TEST(Consentement, FrenchTextsAndEmptyCaption) {
    Dialogue d;
    EXPECT_TRUE(d.form.windowTitle().isEmpty());
    EXPECT_EQ(d.form.Label1->text(), QStringLiteral("La résolution doit être changée en 1024 X 768"));
    EXPECT_EQ(d.form.Label2->text(), QStringLiteral("Elle sera restituée en sortant du programme"));
    EXPECT_EQ(d.form.OkNonCmd->text(), QStringLiteral("Je ne suis pas d'accord"));
    EXPECT_EQ(d.form.OkOuiCmd->text(), QStringLiteral("Je suis d'accord"));
    // Bold MS Sans Serif 8.25 pt for the labels, through the game's substitution.
    EXPECT_TRUE(d.form.Label1->font().bold());
    // QFontInfo reports the family actually resolved for the font, not the one requested, so this
    // checks what the substitution gave on this machine.
    EXPECT_EQ(QFontInfo(d.form.Label1->font()).family(), QStringLiteral("Liberation Sans"));
    // The alignment is a set of flags; the & tests the horizontal-centre bit alone, so any
    // vertical bits do not matter.
    EXPECT_TRUE(d.form.Label1->alignment() & Qt::AlignHCenter);
}

TEST(Consentement, LayoutInPixelsCentredOnTheScreen) {
    Dialogue d;
    // 320 by 139 is the client area in pixels; every geometry below is relative to it.
    EXPECT_EQ(d.form.size(), QSize(320, 139));
    EXPECT_EQ(d.form.vue(d.form.LogoFondPic)->geometry(), QRect(61, 12, 200, 38));
    // The logo widget, 226 by 60, is larger than its 200 by 38 parent, so the parent clips it.
    EXPECT_EQ(d.form.vue(d.form.LogoWeb)->geometry(), QRect(0, 0, 226, 60));
    EXPECT_EQ(d.form.vue(d.form.LogoWeb)->parentWidget(), d.form.vue(d.form.LogoFondPic));
    EXPECT_EQ(d.form.Label1->geometry(), QRect(8, 56, 306, 17));
    EXPECT_EQ(d.form.Label2->geometry(), QRect(8, 72, 306, 17));
    EXPECT_EQ(d.form.OkNonCmd->geometry(), QRect(16, 96, 140, 33));
    EXPECT_EQ(d.form.OkOuiCmd->geometry(), QRect(165, 96, 140, 33));
    const QRect ecran = d.form.screen()->geometry();
    // Integer centring: on a 1024 by 768 screen the corner lands at (352, 314), since 629 / 2
    // truncates to 314.
    EXPECT_EQ(d.form.geometry().topLeft(),
              ecran.topLeft() + QPoint((ecran.width() - 320) / 2, (ecran.height() - 139) / 2));
}

TEST(Consentement, GrabShowsTheFrameTheFacesAndTheWhiteText) {
    Dialogue d;
    // grab() renders the widget into a pixmap; the image form allows reading single pixels.
    const QImage image = d.form.grab().toImage();
    // Three bands of 2 pixels: white, dark grey, grey; then black.
    EXPECT_EQ(couleurA(image, {0, 70}), QColor(255, 255, 255));
    EXPECT_EQ(couleurA(image, {1, 70}), QColor(255, 255, 255));
    EXPECT_EQ(couleurA(image, {2, 70}), QColor(64, 64, 64));
    EXPECT_EQ(couleurA(image, {3, 70}), QColor(64, 64, 64));
    EXPECT_EQ(couleurA(image, {4, 70}), QColor(172, 168, 153));
    EXPECT_EQ(couleurA(image, {5, 70}), QColor(172, 168, 153));
    EXPECT_EQ(couleurA(image, {6, 70}), QColor(0, 0, 0));
    // The picture is 320 by 138 (checked at the end), so it covers rows 0 to 137 and row 138, the
    // last of the 139, stays black.
    EXPECT_EQ(couleurA(image, {160, 137}), QColor(255, 255, 255)); // the picture's bottom row
    EXPECT_EQ(couleurA(image, {160, 138}), QColor(0, 0, 0));       // the client area's last row, below it
    // The buttons' faces, beside their texts.
    EXPECT_EQ(couleurA(image, {16 + 6, 96 + 16}), QColor(255, 192, 192));
    EXPECT_EQ(couleurA(image, {165 + 6, 96 + 16}), QColor(192, 255, 192));
    // White text on the black field, nothing else.
    int blancs = 0;
    // The loops cover Label1's rectangle (8, 56, 306, 17): x from 8 to 313, y from 56 to 72.
    for (int x = 8; x < 314; ++x)
        for (int y = 56; y < 73; ++y) {
            const QColor c = image.pixelColor(x, y);
            // Any pixel whose red differs from its green, such as a coloured fringe or a button
            // face, fails here.
            EXPECT_EQ(c.red(), c.green()) << x << "," << y;
            // Counting bright pixels shows the text was actually drawn; more than 100 are
            // required.
            if (c.lightness() > 200) ++blancs;
        }
    EXPECT_GT(blancs, 100);
    // The picture drawn by the game's painter.
    EXPECT_EQ(assets::image(images::FondAccord).size(), QSize(320, 138));
}

TEST(Consentement, KeyboardStartsOnRefusalAndTabMovesBetweenTheButtonsOnly) {
    Dialogue d;
    // The refusal button holds the focus first, so a bare Enter refuses.
    QWidget* fenetreFocus = d.form.focusWidget();
    EXPECT_EQ(fenetreFocus, d.form.OkNonCmd);
    // The key goes to the window handle, so it passes through the window's own focus handling; two
    // Tabs bring the focus back to the refusal button, which shows that no other widget takes it.
    QTest::keyClick(d.form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(d.form.focusWidget(), d.form.OkOuiCmd);
    QTest::keyClick(d.form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(d.form.focusWidget(), d.form.OkNonCmd);
    // Backtab runs the same cycle in reverse.
    QTest::keyClick(d.form.windowHandle(), Qt::Key_Backtab);
    EXPECT_EQ(d.form.focusWidget(), d.form.OkOuiCmd);
}

TEST(Consentement, EachWayOfAnsweringGivesItsResult) {
    struct Cas {
        const char* nom;
        std::function<void(AfficheForm&)> reponse;
        int resultat;
    };
    // Each case pairs one way of answering with the result code finished() must carry.
    const Cas table[] = {
        {"agreement button", [](AfficheForm& f) { QTest::mouseClick(f.OkOuiCmd, Qt::LeftButton); },
         QDialog::Accepted},
        {"refusal button", [](AfficheForm& f) { QTest::mouseClick(f.OkNonCmd, Qt::LeftButton); },
         QDialog::Rejected},
        {"Escape", [](AfficheForm& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); },
         QDialog::Rejected},
        {"Enter on the refusal that has the focus",
         [](AfficheForm& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Return); }, QDialog::Rejected},
        {"Tab then Enter",
         [](AfficheForm& f) {
             QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
             // With Tab done, the focus is on the agreement button, so the keypad Enter accepts.
             QTest::keyClick(f.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
         },
         QDialog::Accepted},
        {"Tab then Space",
         [](AfficheForm& f) {
             QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
             QTest::keyClick(f.windowHandle(), Qt::Key_Space);
         },
         QDialog::Accepted},
        {"the close box", [](AfficheForm& f) { f.close(); }, QDialog::Rejected},
    };
    // Each case gets a fresh dialog, so one that has already finished never carries over to the
    // next.
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Dialogue d;
        QSignalSpy fin(&d.form, &QDialog::finished);
        c.reponse(d.form);
        // ASSERT stops the case before at(0) is read on an empty spy.
        ASSERT_EQ(fin.count(), 1);
        EXPECT_EQ(fin.at(0).at(0).toInt(), c.resultat);
        // Whatever the answer, the dialog ends hidden.
        EXPECT_FALSE(d.form.isVisible());
    }
}

TEST(Consentement, LogoPaneIsSentOnceToTheLocalPageOfTheProgramFolder) {
    // A folder name that a pasted address would break.
    Dialogue d(QStringLiteral("/opt/jeux #1/Korvand é"));
    // The pane is visited once, while the dialog is built and shown.
    ASSERT_EQ(d.navigateur.visites.size(), 1u);
    // The recorded pane is the address of the LogoWeb member itself.
    EXPECT_EQ(d.navigateur.visites[0].first, &d.form.LogoWeb);
    EXPECT_EQ(d.form.LogoWeb.genre(), Genre::PanneauWeb);
    const QUrl adresse = d.navigateur.visites[0].second;
    EXPECT_TRUE(adresse.isLocalFile());
    // The URL is built from the path rather than from text, so "#" and "é" stay in the file name
    // instead of becoming a fragment or being mangled.
    EXPECT_EQ(adresse.toLocalFile(), QStringLiteral("/opt/jeux #1/Korvand é/logovex200.htm"));
    // Showing it again asks for nothing more.
    d.form.hide();
    d.form.montre();
    EXPECT_EQ(d.navigateur.visites.size(), 1u);
}

TEST(Consentement, OffX11TheModeIsNotCheckedAndNothingIsAsked) {
    NavigateurEnregistreur navigateur;
    // Under the offscreen platform, with a null third argument, the factory must not return the
    // X11 mode.
    const auto mode = modeAffichagePour(navigateur, PageLogo, nullptr);
    EXPECT_EQ(dynamic_cast<AffichageX11*>(mode.get()), nullptr);
    // The mode returned reports the resolution as fine, and putting it back has no visible effect.
    EXPECT_TRUE(mode->verifieResolution());
    mode->restitueResolution();
    EXPECT_TRUE(navigateur.visites.empty());
    // Any visible top-level widget would mean a dialog was shown; its object name is printed to
    // identify it.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

} // namespace
