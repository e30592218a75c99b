#include "media/NavigateurWeb.h"

#include "window/Controle.h"
#include "window/Signale.h"

#include <QByteArray>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <array>
#include <functional>

namespace korvand {

namespace {

QString finDuRendu(QWebEnginePage::RenderProcessTerminationStatus statut, int code) {
    switch (statut) {
    case QWebEnginePage::NormalTerminationStatus:
        return QStringLiteral("its renderer process ended");
    case QWebEnginePage::AbnormalTerminationStatus:
        return QStringLiteral("its renderer process ended with status %1").arg(code);
    case QWebEnginePage::CrashedTerminationStatus:
        return QStringLiteral("its renderer process crashed");
    case QWebEnginePage::KilledTerminationStatus:
        break;
    }
    return QStringLiteral("its renderer process was killed");
}

// A page that has painted and not failed within this time from its load's
// start is shown, even while its load goes on: an image or a tag that its
// server never sends, a long poll. A small page that fails, its server's
// error page included, has failed long before; an error page that holds an
// image never sent has not, and is shown as any page.
constexpr int BorneChargement = 3000; // ms

// The panes' own script, run in every document of a pane's main frame from
// its creation, whatever its load does, out of the page's reach. The engine
// reports a page's first paint once that frame is on screen; on a view's
// first page it may then show one more frame of the page's base colour
// before the page again. Six frames after the first paint, past that frame,
// the script writes its mark (%1) on the page's console.
constexpr QLatin1String
    GuetPeinture("new PerformanceObserver((entrees, guet) => {"
                 "  guet.disconnect();"
                 "  let images = 6;"
                 "  const suite = () => --images ? requestAnimationFrame(suite) : console.log('%1');"
                 "  requestAnimationFrame(suite);"
                 "}).observe({type: 'paint', buffered: true})");
// The mark is this followed by a token drawn for each load, which a page
// cannot guess: a page that prints a mark of its own is not taken at its
// word.
constexpr QLatin1String MarquePeinte("korvand-peinte:");
constexpr QLatin1String NomGuet("korvand-guet");

QString jetonChargement() {
    std::array<quint32, 4> hasard;
    QRandomGenerator::system()->fillRange(hasard.data(), hasard.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(hasard.data()), sizeof hasard).toHex());
}

// A pane's page: hands the messages that look like a mark to `marque`,
// which keeps those it accepts, and lets the page's own messages through.
class PagePanneau : public QWebEnginePage {
public:
    PagePanneau(QWebEngineProfile* profil, QObject* parent, std::function<bool(const QString&)> marque)
        : QWebEnginePage(profil, parent), m_marque(std::move(marque)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel niveau, const QString& message, int ligne,
                                  const QString& source) override {
        if (!message.startsWith(MarquePeinte) || !m_marque(message))
            QWebEnginePage::javaScriptConsoleMessage(niveau, message, ligne, source);
    }

private:
    std::function<bool(const QString&)> m_marque;
};

// A picture of the pane that stands over its view.
class VoilePanneau : public QWidget {
public:
    explicit VoilePanneau(QWidget* hote) : QWidget(hote) { setGeometry(hote->rect()); }
    void couvre(QPixmap image) {
        m_image = std::move(image);
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, m_image); }

private:
    QPixmap m_image;
};

} // namespace

// One pane's view, with what it owes its current navigation: the logo page
// in place of a failed page, and one more load after a renderer's death.
//
// The view is seen only once its page's first paint is on screen and the
// page has loaded, or has not failed within BorneChargement of its load's
// start. Until then a veil covers it: the pane as laid out, or the picture
// of the page it showed when the load began; the page loads and paints
// under it. So a page that fails within that time is never seen, its
// server's own error page included, nor the blank the engine shows before a
// page's first paint. (The engine reports an error page's failure when its
// load ends: one whose load goes on is shown after that time, until it
// fails.) The pages' base colour, which the engine shows where a page
// paints nothing, is the table's black.
class VuePanneauWeb : public QWebEngineView {
public:
    VuePanneauWeb(QWebEngineProfile* profil, QWidget* hote, QString nom, QUrl pageLogo)
        : QWebEngineView(hote), m_nom(std::move(nom)), m_pageLogo(std::move(pageLogo)),
          m_voile(new VoilePanneau(hote)) {
        setPage(new PagePanneau(profil, this, [this](const QString& message) { return marque(message); }));
        page()->setBackgroundColor(Qt::black);
        setContextMenuPolicy(Qt::NoContextMenu);
        setGeometry(hote->rect());
        m_voile->couvre(cadre());
        show();
        m_borne.setSingleShot(true);
        m_borne.setInterval(BorneChargement);
        connect(&m_borne, &QTimer::timeout, this, [this] {
            m_borneAtteinte = true;
            montreSiPrete();
        });
        m_chargement = connect(page(), &QWebEnginePage::loadingChanged, this,
                               [this](const QWebEngineLoadingInfo& info) { chargement(info); });
        m_mort = connect(
            page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus statut, int code) { mort(statut, code); });
    }
    // What the page reports as it goes is no longer for this object.
    ~VuePanneauWeb() override {
        disconnect(m_chargement);
        disconnect(m_mort);
        delete m_voile.data();
    }

    void navigue(const QUrl& adresse) {
        m_enCours = adresse;
        m_logoDonne = adresse == m_pageLogo;
        m_relance = false;
        charge(adresse);
    }

private:
    void chargement(const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            m_enCours = info.url();
            // A load that the page began itself has a token of its own.
            if (!m_lance) nouveauChargement();
            m_lance = false;
            m_reussi = false;
            m_peinte = false;
            m_borneAtteinte = false;
            m_borne.start();
            return;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            m_reussi = true;
            // Where the page's document was made before it had this load's
            // token, the script reports its paint all the same.
            page()->runJavaScript(QString(GuetPeinture).arg(MarquePeinte + m_jeton),
                                  QWebEngineScript::ApplicationWorld);
            montreSiPrete();
            return;
        case QWebEngineLoadingInfo::LoadStoppedStatus: // another load has begun: the veil stays
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            break;
        }
        oublieChargement();
        if (m_logoDonne) {
            voile(cadre()); // nothing more to show
            return;
        }
        m_logoDonne = true;
        // Once the engine has finished its report.
        QTimer::singleShot(0, this, [this] { charge(m_pageLogo); });
    }

    void mort(QWebEnginePage::RenderProcessTerminationStatus statut, int code) {
        oublieChargement();
        voile(cadre());
        const QString cause = finDuRendu(statut, code);
        if (m_relance) {
            signale(
                QStringLiteral("the page of %1 stopped again (%2): the pane stays empty").arg(m_nom, cause));
            return;
        }
        m_relance = true;
        signale(QStringLiteral("the page of %1 stopped (%2): it loads again").arg(m_nom, cause));
        QTimer::singleShot(0, this, [this] { charge(m_enCours); });
    }

    // A load that this view begins: its documents are made with its token.
    void charge(const QUrl& adresse) {
        nouveauChargement();
        m_lance = true;
        load(adresse);
    }
    // A load begins: the pane keeps what it shows until the page is on
    // screen, and a new token goes to the documents made from now on.
    void nouveauChargement() {
        if (m_voile->isHidden()) m_voile->couvre(parentWidget()->grab());
        m_jeton = jetonChargement();
        QWebEngineScript guet;
        guet.setName(NomGuet);
        guet.setInjectionPoint(QWebEngineScript::DocumentCreation);
        guet.setWorldId(QWebEngineScript::ApplicationWorld);
        guet.setRunsOnSubFrames(false);
        guet.setSourceCode(QString(GuetPeinture).arg(MarquePeinte + m_jeton));
        QWebEngineScriptCollection& scripts = page()->scripts();
        for (const QWebEngineScript& ancien : scripts.find(NomGuet))
            scripts.remove(ancien);
        scripts.insert(guet);
    }
    // The load has failed, or its page is lost: no mark is taken until the
    // next one.
    void oublieChargement() {
        m_jeton.clear();
        m_peinte = false;
        m_borne.stop();
    }

    // The pane as laid out, without its view.
    QPixmap cadre() const {
        QWidget* hote = parentWidget();
        QPixmap image(hote->size());
        hote->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    void voile(QPixmap image) { m_voile->couvre(std::move(image)); }

    // A message on the page's console that begins as a mark: true when it
    // is the mark of the current load.
    bool marque(const QString& message) {
        if (m_jeton.isEmpty() || message != MarquePeinte + m_jeton) return false;
        m_peinte = true;
        montreSiPrete();
        return true;
    }
    void montreSiPrete() {
        if (m_peinte && (m_reussi || m_borneAtteinte)) m_voile->hide();
    }

    QString m_nom;
    QUrl m_pageLogo;
    QPointer<VoilePanneau> m_voile;
    QUrl m_enCours;           // the page last started in the view
    bool m_logoDonne = false; // the logo page has stood in for a failure, or was the page asked
    bool m_relance = false;   // the renderer has died once
    // The current load: its token, empty once it has failed; whether this
    // view began it, and what it has done.
    QString m_jeton;
    bool m_lance = false;
    bool m_reussi = false;
    bool m_peinte = false;
    bool m_borneAtteinte = false;
    QTimer m_borne; // BorneChargement from its start
    QMetaObject::Connection m_chargement;
    QMetaObject::Connection m_mort;
};

NavigateurWeb::NavigateurWeb(HotePanneau hote, QUrl pageLogo)
    : m_hote(std::move(hote)), m_pageLogo(std::move(pageLogo)) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<VuePanneauWeb>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    if (VuePanneauWeb* v = m_vues.value(&panneau)) {
        v->navigue(adresse);
        return;
    }
    QWidget* hote = m_hote(panneau);
    if (!hote) return;
    if (!m_profil) {
        m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
        m_profil->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        // The pages and nothing else: no site icon is asked for.
        m_profil->settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    }
    auto* v = new VuePanneauWeb(m_profil.get(), hote, panneau.nom(), m_pageLogo);
    m_vues.insert(&panneau, v);
    v->navigue(adresse);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

} // namespace korvand
