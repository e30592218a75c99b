#include "window/FenetrePoker.h"

#include "assets/Images.h"
#include "assets/Peintre.h"
#include "window/VueControle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

namespace korvand {

void installeSubstitutionsPolices() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
}

QFont policePour(const Police& police) {
    QFont f(police.face);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(police.points * 4.0 / 3.0))));
    f.setBold(police.gras);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor versQColor(Colorref c) {
    if (c & 0x80000000u) return QColor(Qt::black); // the desktop's button text
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

namespace {
// The widget that `objet` is, or null. Every object of the program passes
// through the window's filter, the web engine's own among them; those are
// built without run-time type information, which the sanitizer's check of
// dynamic types takes for a broken object. The check is off here alone.
__attribute__((no_sanitize("vptr"))) QWidget* commeWidget(QObject* objet) {
    return objet->isWidgetType() ? static_cast<QWidget*>(objet) : nullptr;
}
} // namespace

int codeTouche(int cle, Qt::KeyboardModifiers modificateurs) {
    if (cle == Qt::Key_Space) return 32;
    if ((modificateurs & Qt::KeypadModifier) && cle >= Qt::Key_1 && cle <= Qt::Key_5)
        return 97 + (cle - Qt::Key_1);
    return 0;
}

FenetrePoker::FenetrePoker(JeuPoker& jeu) : m_jeu(jeu) {
    construit();
    qApp->installEventFilter(this);
}

FenetrePoker::~FenetrePoker() {
    // Once setAvis() has returned, the music calls the old callback no more;
    // an answer it has already posted goes with this object.
    if (m_musique) m_musique->setAvis({});
    qApp->removeEventFilter(this);
}

void FenetrePoker::ecouteMusique(Sequenceur& musique) {
    if (m_musique) m_musique->setAvis({});
    m_musique = &musique;
    musique.setAvis([this] {
        QMetaObject::invokeMethod(
            this, [this] { appelle([this] { m_jeu.suitMusique(); }); }, Qt::QueuedConnection);
    });
}

void FenetrePoker::construit() {
    const Controle& f = m_jeu.Fenetre;
    setWindowTitle(f.caption());
    setWindowIcon(QIcon(assets::image(f.picture())));
    setFont(policePour(f.police()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, versQColor(f.backColor()));
    setPalette(pal);
    setFixedSize(enPixels(f.width()), enPixels(f.height()));

    for (Controle* c : m_jeu.tous()) {
        if (c->genre() == Genre::Fenetre) continue;
        QWidget* parent = this;
        if (c->parent() && c->parent()->genre() != Genre::Fenetre) parent = m_vues.value(c->parent());
        auto* v = new VueControle(*c, *this, parent);
        m_vues.insert(c, v);
        m_ordre.push_back(v);
    }
    empile();
    m_jeu.Fenetre.effaceChangements();

    // Only the hidden deal button takes the keyboard focus.
    VueControle* tirage = vue(m_jeu.Tirage);
    tirage->setFocusPolicy(Qt::StrongFocus);

    for (Minuterie* m : m_jeu.minuteries()) {
        auto* t = new QTimer(this);
        // A coarse timer may fire up to 5 % late, and the title's pace is
        // the music's: 562 ms for a piece at 96 beats a minute, exactly.
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, [this, m] { appelle(m->onTimer); });
        m_minuteries.emplace_back(m, t);
    }
    synchronise();
}

void FenetrePoker::empile() {
    // The first control of a container lies in front; labels, images and
    // lines lie beneath the windowed controls of their container.
    for (auto it = m_ordre.rbegin(); it != m_ordre.rend(); ++it)
        if ((*it)->estGraphique()) (*it)->raise();
    for (auto it = m_ordre.rbegin(); it != m_ordre.rend(); ++it)
        if (!(*it)->estGraphique()) (*it)->raise();
}

void FenetrePoker::synchronise() {
    if (m_enSynchro) return;
    m_enSynchro = true;
    Controle& f = m_jeu.Fenetre;
    if (f.changements() & Controle::Geometrie) setFixedSize(enPixels(f.width()), enPixels(f.height()));
    f.effaceChangements();
    for (VueControle* v : m_ordre)
        v->synchronise();
    for (auto& [m, t] : m_minuteries) {
        if (!m->change()) continue;
        m->effaceChange();
        t->setInterval(m->interval());
        if (m->enabled() && !t->isActive()) t->start();
        if (!m->enabled()) t->stop();
    }
    m_enSynchro = false;
}

void FenetrePoker::appelle(const std::function<void()>& handler) {
    if (handler && !m_jeu.termine()) handler();
    synchronise();
}

void FenetrePoker::montre() {
    synchronise();
    show();
    focusTirage();
}

void FenetrePoker::focusTirage() {
    if (VueControle* t = vue(m_jeu.Tirage); t && t->isVisible()) t->setFocus(Qt::OtherFocusReason);
}

void FenetrePoker::quitte() {
    hide();
    QCoreApplication::exit(0);
}

bool FenetrePoker::eventFilter(QObject* objet, QEvent* e) {
    // The window sees every key before the control that has the focus.
    if (e->type() == QEvent::KeyPress) {
        QWidget* w = commeWidget(objet);
        if (w && (w == this || isAncestorOf(w))) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) {
                const int code = codeTouche(k->key(), k->modifiers());
                appelle([this, code] { m_jeu.Form_KeyDown(code); });
            }
        }
    }
    return QWidget::eventFilter(objet, e);
}

void FenetrePoker::closeEvent(QCloseEvent* e) {
    // Every close ends the program the way the quit button does.
    appelle([this] { m_jeu.Form_QueryUnload(); });
    e->accept();
}

void FenetrePoker::mousePressEvent(QMouseEvent*) {
    appelle(m_jeu.Fenetre.onClick);
}

} // namespace korvand
