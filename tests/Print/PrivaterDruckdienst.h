#pragma once
// A print service of the test's own: a cupsd with its configuration, spool, logs and socket in a
// temporary folder, reached by this process (and the programs it starts) instead of the host's.
// Its queues write to /dev/null, so that no test reaches a printer. Laeuft() is false when cupsd
// or its admin programs are not installed (Fehler says so), or when it did not come up (Fehler
// holds its log).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

class TPrivaterDruckdienst {
public:
    TPrivaterDruckdienst()
    {
        m_cupsd = Programm("cupsd");
        m_lpadmin = Programm("lpadmin");
        m_cupsreject = Programm("cupsreject");
        if (m_cupsd.isEmpty() || m_lpadmin.isEmpty() || m_cupsreject.isEmpty()) {
            nichtInstalliert = true;
            fehler = "cupsd, lpadmin or cupsreject is not installed";
            return;
        }
        const QString o = m_ordner.path();
        m_socket = o + "/cups.sock";
        for (const char* unter : {"etc", "spool/tmp", "cache", "state", "log"})
            QDir().mkpath(o + "/" + unter);
        QString dateien = "ServerRoot " + o + "/etc\nRequestRoot " + o + "/spool\nTempDir " + o +
                          "/spool/tmp\nCacheDir " + o + "/cache\nStateDir " + o +
                          "/state\nAccessLog " + o + "/log/access_log\nErrorLog " + o +
                          "/log/error_log\nPageLog " + o + "/log/page_log\nPrintcap " + o +
                          "/printcap\nFileDevice Yes\n";
        // Unprivileged, the service runs its helpers as the user itself.
        if (::geteuid() != 0) {
            if (const passwd* pw = ::getpwuid(::geteuid()))
                dateien += QString("User ") + pw->pw_name + "\n";
            if (const group* gr = ::getgrgid(::getegid()))
                dateien += QString("Group ") + gr->gr_name + "\n";
        }
        Schreiben(o + "/etc/cups-files.conf", dateien);
        Schreiben(o + "/etc/cupsd.conf", "Listen " + m_socket +
                                             "\nLogLevel warn\nBrowsing No\n"
                                             "BrowseLocalProtocols none\nWebInterface No\n"
                                             "DefaultAuthType None\n"
                                             "<Location />\nOrder allow,deny\nAllow all\n"
                                             "</Location>\n<Policy default>\n<Limit All>\n"
                                             "Order deny,allow\n</Limit>\n</Policy>\n");
        m_vorher = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        cupsSetServer(m_socket.toLocal8Bit().constData());
        m_dienst.setProcessChannelMode(QProcess::MergedChannels);
        m_dienst.start(m_cupsd,
                       {"-f", "-c", o + "/etc/cupsd.conf", "-s", o + "/etc/cups-files.conf"});
        // Up when it answers a request; a service that does not start within 20 s never will.
        for (int i = 0; i < 200 && m_dienst.state() != QProcess::NotRunning; ++i) {
            if (QFile::exists(m_socket)) {
                cups_dest_t* ziele = nullptr;
                const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &ziele);
                cupsFreeDests(n, ziele);
                // Any answer of its own, "no queues" too.
                if (cupsLastError() < IPP_STATUS_ERROR_INTERNAL) {
                    m_laeuft = true;
                    return;
                }
            }
            QThread::msleep(100);
        }
        fehler = "cupsd did not start: " + m_dienst.readAll() + Log();
    }

    ~TPrivaterDruckdienst()
    {
        if (m_dienst.state() != QProcess::NotRunning) {
            m_dienst.terminate();
            if (!m_dienst.waitForFinished(10000)) {
                m_dienst.kill();
                m_dienst.waitForFinished();
            }
        }
        if (!m_cupsd.isEmpty()) {
            cupsSetServer(nullptr);
            if (m_vorher.isNull())
                qunsetenv("CUPS_SERVER");
            else
                qputenv("CUPS_SERVER", m_vorher);
        }
    }
    TPrivaterDruckdienst(const TPrivaterDruckdienst&) = delete;
    TPrivaterDruckdienst& operator=(const TPrivaterDruckdienst&) = delete;

    bool Laeuft() const { return m_laeuft; }

    // A queue that accepts jobs and writes them to /dev/null.
    bool Einrichten(const QString& queue)
    {
        return Ausfuehren(m_lpadmin, {"-p", queue, "-v", "file:///dev/null", "-E"});
    }
    bool Loeschen(const QString& queue) { return Ausfuehren(m_lpadmin, {"-x", queue}); }
    // The queue takes no further job, for `grund`.
    bool Abweisen(const QString& queue, const QString& grund)
    {
        return Ausfuehren(m_cupsreject, {"-r", grund, queue});
    }

    QString Log() const
    {
        QFile log(m_ordner.path() + "/log/error_log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    bool nichtInstalliert = false;
    QString fehler;

private:
    static QString Programm(const QString& name)
    {
        return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
    }
    static void Schreiben(const QString& datei, const QString& text)
    {
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    bool Ausfuehren(const QString& programm, QStringList argumente)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programm, QStringList{"-h", m_socket} + argumente);
        const bool ok =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            fehler = programm + ": " + QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    QTemporaryDir m_ordner;
    QString m_cupsd;
    QString m_lpadmin;
    QString m_cupsreject;
    QString m_socket;
    QByteArray m_vorher;
    QProcess m_dienst;
    bool m_laeuft = false;
};
