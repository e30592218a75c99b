// A publisher of the test's own: serves fixed pages over HTTP/1.1 on
// 127.0.0.1, from the test's event loop, and answers 404 with `absente` for
// any other path, but for the paths it holds: those it never answers, and
// keeps their connections open while it lives. It counts the requests by
// their first line without the version ("GET /pub0.htm").
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace korvand::test {

class ServeurPages {
public:
    explicit ServeurPages(QHash<QByteArray, QByteArray> pages,
                          QByteArray absente = QByteArrayLiteral("<title>absente</title>"))
        : m_pages(std::move(pages)), m_absente(std::move(absente)) {
        EXPECT_TRUE(m_serveur.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_serveur, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_serveur.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { lit(s); });
        });
    }
    QUrl adresse(const char* chemin) const {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(QLatin1String(chemin)));
    }
    // Requests for `chemin` get no answer.
    void retient(const QByteArray& chemin) { m_retenus.insert(chemin); }
    int requetes(const QByteArray& ligne) const { return m_requetes.value(ligne); }
    // Every request the server saw, with its count.
    std::map<std::string, int> journal() const {
        std::map<std::string, int> j;
        for (auto r = m_requetes.cbegin(); r != m_requetes.cend(); ++r)
            j[r.key().toStdString()] = r.value();
        return j;
    }

private:
    void lit(QTcpSocket* s) {
        QByteArray& tampon = m_tampons[s];
        tampon += s->readAll();
        if (!tampon.contains("\r\n\r\n")) return;
        const QList<QByteArray> ligne = tampon.left(tampon.indexOf("\r\n")).split(' ');
        m_tampons.remove(s);
        const QByteArray requete = ligne.value(0) + ' ' + ligne.value(1);
        ++m_requetes[requete];
        if (m_retenus.contains(ligne.value(1))) return;
        const auto page = m_pages.constFind(ligne.value(1));
        const QByteArray corps = page == m_pages.cend() ? m_absente : *page;
        s->write(QByteArray(page == m_pages.cend() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                 "Content-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps);
        s->disconnectFromHost();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QTcpServer m_serveur;
    QHash<QByteArray, QByteArray> m_pages;
    QByteArray m_absente;
    QSet<QByteArray> m_retenus;
    QHash<QTcpSocket*, QByteArray> m_tampons;
    QHash<QByteArray, int> m_requetes;
};

} // namespace korvand::test
