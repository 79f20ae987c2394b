#pragma once
// An X server of the test's own with one screen (Xvfb), for the life of the object. It listens
// on the abstract local socket only and keeps no lock file, so it writes nothing to /tmp, and it
// does not reset when its last client leaves (the tests connect to ask it).
#include "Support/Warten.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

class TXServer {
public:
    TXServer()
    {
        // Without lock files the server cannot pick a free number itself: a number is tried,
        // and a server that finds it taken (its socket is bound already) ends at once.
        for (int versuch = 0; versuch < 50 && m_display.isEmpty(); ++versuch) {
            const int nummer = 100 + static_cast<int>((::getpid() * 31 + versuch * 977) % 30000);
            if (Starten(nummer))
                m_display = ":" + QString::number(nummer);
        }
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
    bool Antwortet() const
    {
        xcb_connection_t* verbindung = xcb_connect(m_display.toUtf8().constData(), nullptr);
        const bool da = xcb_connection_has_error(verbindung) == 0;
        xcb_disconnect(verbindung);
        return da;
    }
    // Whether a program shows a window on the server (a child of the root that is mapped).
    bool FensterSichtbar() const
    {
        xcb_connection_t* verbindung = xcb_connect(m_display.toUtf8().constData(), nullptr);
        bool sichtbar = false;
        if (xcb_connection_has_error(verbindung) == 0) {
            const xcb_window_t wurzel =
                xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
            xcb_query_tree_reply_t* baum =
                xcb_query_tree_reply(verbindung, xcb_query_tree(verbindung, wurzel), nullptr);
            const xcb_window_t* kinder = baum ? xcb_query_tree_children(baum) : nullptr;
            for (int i = 0; baum && i < xcb_query_tree_children_length(baum) && !sichtbar; ++i) {
                xcb_get_window_attributes_reply_t* art = xcb_get_window_attributes_reply(
                    verbindung, xcb_get_window_attributes(verbindung, kinder[i]), nullptr);
                sichtbar = art && art->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(art);
            }
            std::free(baum);
        }
        xcb_disconnect(verbindung);
        return sichtbar;
    }
    // Ends the server now, as a display that goes away.
    void Beenden()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(kGeduldMs);
    }

private:
    // True once the server on that number answers; a server that does not is ended.
    bool Starten(int nummer)
    {
        int enden[2] = {-1, -1};
        if (::pipe2(enden, O_CLOEXEC) != 0)
            return false;
        const int schreibende = enden[1];
        // The server writes its number to descriptor 3 once clients can connect.
        m_prozess.setChildProcessModifier([schreibende] { ::dup2(schreibende, 3); });
        m_prozess.start("Xvfb",
                        {":" + QString::number(nummer), "-displayfd", "3", "-nolisten", "tcp",
                         "-nolisten", "unix", "-nolock", "-noreset", "-screen", "0", "640x480x24"});
        ::close(schreibende);
        std::string zahl;
        pollfd warten{enden[0], POLLIN, 0};
        char zeichen = 0;
        while (::poll(&warten, 1, kGeduldMs) == 1 && ::read(enden[0], &zeichen, 1) == 1 &&
               zeichen != '\n')
            zahl += zeichen;
        ::close(enden[0]);
        if (zahl == std::to_string(nummer) && m_prozess.state() != QProcess::NotRunning) {
            m_display = ":" + QString::number(nummer);
            if (Antwortet())
                return true;
        }
        m_display.clear();
        m_prozess.kill();
        m_prozess.waitForFinished(kGeduldMs);
        return false;
    }

    QProcess m_prozess;
    QString m_display;
};

// Takes every screen away from a program under test's environment, offscreen included.
inline void OhneBildschirm(QProcessEnvironment& umgebung)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(name);
}

// Gives a program under test the screen a case names: DISPLAY, where '@' stands for the display
// of an X server of the test's own started into `xServer`, and WAYLAND_DISPLAY; each is set only
// when named. False when that X server did not come up.
inline bool BildschirmEinstellen(QProcessEnvironment& umgebung, const char* display,
                                 const char* wayland, std::optional<TXServer>& xServer)
{
    QString name = display ? QString(display) : QString();
    if (name.startsWith('@')) {
        xServer.emplace();
        if (xServer->Display().isEmpty())
            return false;
        name.replace('@', xServer->Display());
    }
    if (!name.isEmpty())
        umgebung.insert("DISPLAY", name);
    if (wayland)
        umgebung.insert("WAYLAND_DISPLAY", wayland);
    return true;
}
