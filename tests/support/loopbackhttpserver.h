/*
 * Serves canned HTTP answers to tests from a QTcpServer on the loopback interface. Each accepted
 * socket, plain or wrapped in a QSslSocket by incomingConnection, goes to serve. serve buffers
 * bytes until the blank line that ends the head, parses the method, path and headers into a
 * Request, records it and calls respond. respond looks up the path without its query in m_answers
 * and falls back to a 404. It then writes head and body at once, writes nothing for a hang, or
 * drips the body one byte per timer tick; every reply closes the connection.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: fixed answers per path, redirects, paths that
// never answer, and optionally TLS with a certificate the test made. Every request is recorded.
// Header only (the support library does not link QtNetwork); GUI thread of the test.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

class LoopbackHttpServer : public QTcpServer
{
public:
    // Only the head is parsed; bytes after it in the same read are dropped when the buffer is
    // cleared.
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    // What respond sends for a path; a default Answer is an empty 200 text/plain reply.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        // Extra header lines, written after the fixed ones in list order.
        QList<QPair<QByteArray, QByteArray>> headers;
        bool hang = false;     // accept the request, never answer
        bool noLength = false; // no Content-Length: the body ends when the connection closes
        int dripMs = 0;        // the head at once, then one byte of the body every dripMs
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr) : QTcpServer(parent)
    {
        // Drains every pending connection on each signal, since one signal may stand for several
        // connections.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                serve(socket);
        });
    }

    // Port 0 lets the system pick a free port, which url later reads through serverPort().
    bool start() { return listen(QHostAddress::LocalHost, 0); }

    // Serve over TLS from now on, with this certificate and key.
    void useTls(const QSslCertificate &certificate, const QSslKey &key)
    {
        // incomingConnection checks m_tls for each connection, so only connections accepted after
        // this call use TLS, while url switches to https at once.
        m_certificate = certificate;
        m_key = key;
        m_tls = true;
    }

    QUrl url(const QString &path) const
    {
        QUrl u;
        u.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
        u.setHost(QStringLiteral("127.0.0.1"));
        u.setPort(serverPort());
        u.setPath(path);
        return u;
    }

    // A later call for the same path replaces the earlier answer.
    void setAnswer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }

    void setContent(const QByteArray &path, const QByteArray &body, const QByteArray &contentType)
    {
        Answer a;
        a.body = body;
        a.contentType = contentType;
        setAnswer(path, a);
    }

    void setRedirect(const QByteArray &path, const QByteArray &location, int status = 302)
    {
        Answer a;
        a.status = status;
        // The redirect keeps an empty body and the default text/plain type.
        a.headers.append({"Location", location});
        setAnswer(path, a);
    }

    void setHang(const QByteArray &path)
    {
        Answer a;
        a.hang = true;
        setAnswer(path, a);
    }

    const QList<Request> &requests() const { return m_requests; }
    // Compares the raw recorded path, query included, unlike the lookup in respond; "/a?x=1" does
    // not count for "/a".
    int requestCount(const QByteArray &path) const
    {
        int n = 0;
        for (const Request &r : m_requests)
            n += r.path == path ? 1 : 0;
        return n;
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        // In plain mode the base class creates and queues the QTcpSocket.
        if (!m_tls) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        auto *socket = new QSslSocket(this);
        // A descriptor that cannot be adopted drops the connection.
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // With VerifyNone the server asks the client for no certificate.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Encryption starts before the socket is queued, so readAll in serve returns decrypted
        // bytes once the handshake is done.
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    // Any status other than the five listed gets the generic text "Status"; the number is still
    // sent as given.
    static QByteArray reason(int status)
    {
        switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 404:
            return "Not Found";
        default:
            return "Status";
        }
    }

    void serve(QTcpSocket *socket)
    {
        // The buffer is shared with the lambda so that a partial head survives between readyRead
        // calls on this socket.
        auto buffer = std::make_shared<QByteArray>();
        // Each socket deletes itself after disconnecting, which also drops its readyRead
        // connection.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Nothing is parsed until the blank line arrives; "GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
            // splits on '\n' into two lines whose trailing '\r' trimmed() removes.
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            Request request;
            // The request line is split on spaces; a missing part becomes empty through value().
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                // colon > 0 skips lines without a name; names are lower-cased, and a repeated name
                // keeps its last value.
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                           lines.at(i).mid(colon + 1).trimmed());
            }
            m_requests.append(request);
            respond(socket, request);
        });
    }

    void respond(QTcpSocket *socket, const Request &request)
    {
        // The query is cut off before the lookup, so "/a?x=1" gets the answer of "/a".
        const QByteArray path = request.path.split('?').value(0);
        Answer answer;
        if (m_answers.contains(path)) {
            answer = m_answers.value(path);
        } else {
            answer.status = 404;
            answer.body = "not found";
        }
        // A hanging answer writes nothing and leaves the socket open; the request has already been
        // recorded.
        if (answer.hang)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) +
                          "\r\nContent-Type: " + answer.contentType;
        // Without a length, Connection: close and the disconnect mark the end of the body.
        if (!answer.noLength)
            head += "\r\nContent-Length: " + QByteArray::number(answer.body.size());
        head += "\r\nConnection: close\r\n";
        for (const auto &h : answer.headers)
            head += h.first + ": " + h.second + "\r\n";
        if (answer.dripMs <= 0) {
            // Head, blank line and body go in one write; disconnectFromHost closes once the
            // pending data is written.
            socket->write(head + "\r\n" + answer.body);
            socket->disconnectFromHost();
            return;
        }
        // The timer goes with the socket; the body ends it.
        socket->write(head + "\r\n");
        auto *timer = new QTimer(socket);
        // The sent count lives in shared storage so that each tick sees the count left by the tick
        // before.
        auto sent = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.body] {
            // For a 3-byte body with dripMs 10, the ticks send bytes 0, 1 and 2, and the fourth
            // tick, about 40 ms after start, stops the timer and disconnects.
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(answer.dripMs);
    }

    // Answers keyed by path without query.
    QHash<QByteArray, Answer> m_answers;
    // Every parsed request in arrival order, including hanging and 404 ones.
    QList<Request> m_requests;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
