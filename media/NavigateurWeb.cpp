#include "media/NavigateurWeb.h"

#include "window/Controle.h"
#include "window/Signale.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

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

// The panes' own script, run in each page that has loaded, out of the
// page's reach. The engine reports a page's first paint once that frame is
// on screen; on a view's first page it may then show one more frame of the
// page's base colour before the page again. Six frames after the first
// paint, past that frame, the script writes on the page's console a mark
// (%1) and the number (%2) of the load it was run for.
constexpr QLatin1String
    GuetPeinture("new PerformanceObserver((entrees, guet) => {"
                 "  guet.disconnect();"
                 "  let images = 6;"
                 "  const suite = () => --images ? requestAnimationFrame(suite) : console.log('%1%2');"
                 "  requestAnimationFrame(suite);"
                 "}).observe({type: 'paint', buffered: true})");
constexpr QLatin1String MarquePeinte("korvand-peinte:");

// A pane's page: hands the marks of that script to `peinte`, and lets the
// page's own messages through.
class PagePanneau : public QWebEnginePage {
public:
    PagePanneau(QWebEngineProfile* profil, QObject* parent, std::function<void(quint64)> peinte)
        : QWebEnginePage(profil, parent), m_peinte(std::move(peinte)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel niveau, const QString& message, int ligne,
                                  const QString& source) override {
        bool nombre = false;
        const quint64 chargement =
            message.startsWith(MarquePeinte) ? message.mid(MarquePeinte.size()).toULongLong(&nombre) : 0;
        if (nombre)
            m_peinte(chargement);
        else
            QWebEnginePage::javaScriptConsoleMessage(niveau, message, ligne, source);
    }

private:
    std::function<void(quint64)> m_peinte;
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
// The view is seen only once its page has loaded and its first paint is on
// screen. Until then a veil covers it: the pane as laid out, or the picture
// of the page it showed when the load began; the page loads and paints
// under it. So a page that fails is never seen, its server's own error page
// included, nor the blank the engine shows before a page's first paint. The
// pages' base colour, which the engine shows where a page paints nothing,
// is the table's black.
class VuePanneauWeb : public QWebEngineView {
public:
    VuePanneauWeb(QWebEngineProfile* profil, QWidget* hote, QString nom, QUrl pageLogo)
        : QWebEngineView(hote), m_nom(std::move(nom)), m_pageLogo(std::move(pageLogo)),
          m_voile(new VoilePanneau(hote)) {
        setPage(new PagePanneau(profil, this, [this](quint64 chargement) { peinte(chargement); }));
        page()->setBackgroundColor(Qt::black);
        setContextMenuPolicy(Qt::NoContextMenu);
        setGeometry(hote->rect());
        m_voile->couvre(cadre());
        show();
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
        voile();
        load(adresse);
    }

private:
    void chargement(const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            m_enCours = info.url();
            voile();
            return;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            page()->runJavaScript(QString(GuetPeinture).arg(MarquePeinte).arg(m_chargements),
                                  QWebEngineScript::ApplicationWorld);
            return;
        case QWebEngineLoadingInfo::LoadStoppedStatus: // another load has begun: the veil stays
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            break;
        }
        if (m_logoDonne) {
            voile(cadre()); // nothing more to show
            return;
        }
        m_logoDonne = true;
        // Once the engine has finished its report.
        QTimer::singleShot(0, this, [this] { load(m_pageLogo); });
    }

    void mort(QWebEnginePage::RenderProcessTerminationStatus statut, int code) {
        voile(cadre());
        const QString cause = finDuRendu(statut, code);
        if (m_relance) {
            signale(
                QStringLiteral("the page of %1 stopped again (%2): the pane stays empty").arg(m_nom, cause));
            return;
        }
        m_relance = true;
        signale(QStringLiteral("the page of %1 stopped (%2): it loads again").arg(m_nom, cause));
        QTimer::singleShot(0, this, [this] { load(m_enCours); });
    }

    // The pane as laid out, without its view.
    QPixmap cadre() const {
        QWidget* hote = parentWidget();
        QPixmap image(hote->size());
        hote->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // A load begins: the pane keeps what it shows until the page is on
    // screen.
    void voile() {
        if (m_voile->isHidden()) m_voile->couvre(parentWidget()->grab());
        ++m_chargements;
    }
    void voile(QPixmap image) {
        m_voile->couvre(std::move(image));
        ++m_chargements;
    }
    void peinte(quint64 chargement) {
        if (chargement == m_chargements) m_voile->hide();
    }

    QString m_nom;
    QUrl m_pageLogo;
    QPointer<VoilePanneau> m_voile;
    QUrl m_enCours;            // the page last started in the view
    bool m_logoDonne = false;  // the logo page has stood in for a failure, or was the page asked
    bool m_relance = false;    // the renderer has died once
    quint64 m_chargements = 0; // the loads begun and the pages lost: the mark of an earlier one is ignored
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
