#pragma once

// Header only. Certificates made with openssl at test time: a test CA and a server certificate
// for 127.0.0.1 signed by it, plus a self-signed one the CA does not vouch for.

#include "outsidetool.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

class TestCertificates
{
public:
    // Makes everything in folder; the failing step in *error.
    bool make(const QString &folder, QString *error)
    {
        m_dir = QDir(folder);
        QDir().mkpath(folder);
        QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return fail(error, QStringLiteral("cannot write server.ext"));
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        ext.close();
        // Two days of validity, enough for a test run.
        const char *days = "2";
        // The order matters: the CA's key and certificate must exist before the third run signs
        // the server request, and -CAcreateserial creates the serial file that signing needs.
        if (!run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                  "-days", days, "-subj", "/CN=Tessaron Test CA", "-addext",
                  "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                 error) ||
            !run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                  "-subj", "/CN=127.0.0.1"},
                 error) ||
            !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                  "-out", "server.pem", "-days", days, "-extfile", "server.ext"},
                 error) ||
            !run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "stranger.key", "-out",
                  "stranger.pem", "-days", days, "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1"},
                 error))
            return false;
        // Each file is read back; a null result means it was missing or not parseable PEM.
        ca = certificate(QStringLiteral("ca.pem"));
        server = certificate(QStringLiteral("server.pem"));
        serverKey = key(QStringLiteral("server.key"));
        stranger = certificate(QStringLiteral("stranger.pem"));
        strangerKey = key(QStringLiteral("stranger.key"));
        if (ca.isNull() || server.isNull() || serverKey.isNull() || stranger.isNull() || strangerKey.isNull())
            return fail(error, QStringLiteral("cannot read the certificates"));
        return true;
    }

    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    QSslCertificate stranger;
    QSslKey strangerKey;

private:
    bool run(const QList<const char *> &args, QString *error)
    {
        QStringList list;
        for (const char *a : args)
            list << QString::fromLatin1(a);
        OutsideTool openssl(QStringLiteral("openssl"), list);
        // The bare file names in the arguments resolve inside the folder.
        openssl.process.setWorkingDirectory(m_dir.path());
        openssl.process.setProcessChannelMode(QProcess::MergedChannels);
        if (!openssl.run())
            return fail(error,
                        openssl.failure() + QStringLiteral("\n") + QString::fromLocal8Bit(openssl.output()));
        return true;
    }

    QSslCertificate certificate(const QString &name) const
    {
        QFile f(m_dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QSslCertificate(&f, QSsl::Pem) : QSslCertificate();
    }

    QSslKey key(const QString &name) const
    {
        QFile f(m_dir.filePath(name));
        // RSA matches the rsa:2048 keys requested above.
        return f.open(QIODevice::ReadOnly) ? QSslKey(&f, QSsl::Rsa, QSsl::Pem) : QSslKey();
    }

    static bool fail(QString *error, const QString &text)
    {
        if (error)
            *error = text;
        return false;
    }

    QDir m_dir;
};
