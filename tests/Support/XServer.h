#pragma once
// An X server of the test's own with one screen (Xvfb), for the life of the object. It listens
// on the abstract local socket only and keeps no lock file, so it writes nothing to /tmp; it
// takes the first free display number and says which.
#include "Support/Warten.h"

#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

class TXServer {
public:
    TXServer()
    {
        int enden[2] = {-1, -1};
        if (::pipe2(enden, O_CLOEXEC) != 0)
            return;
        const int schreibende = enden[1];
        // The server writes its display number to descriptor 3 once clients can connect.
        m_prozess.setChildProcessModifier([schreibende] { ::dup2(schreibende, 3); });
        m_prozess.start("Xvfb", {"-displayfd", "3", "-nolisten", "tcp", "-nolisten", "unix",
                                 "-nolock", "-screen", "0", "640x480x24"});
        ::close(schreibende);
        std::string zahl;
        pollfd warten{enden[0], POLLIN, 0};
        char zeichen = 0;
        while (::poll(&warten, 1, kGeduldMs) == 1 && ::read(enden[0], &zeichen, 1) == 1 &&
               zeichen != '\n')
            zahl += zeichen;
        ::close(enden[0]);
        if (!zahl.empty())
            m_display = ":" + QString::fromStdString(zahl);
    }
    ~TXServer()
    {
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(kGeduldMs))
            m_prozess.kill();
        m_prozess.waitForFinished(kGeduldMs);
    }
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // ":N", or empty when no server came up.
    const QString& Display() const { return m_display; }

private:
    QProcess m_prozess;
    QString m_display;
};
