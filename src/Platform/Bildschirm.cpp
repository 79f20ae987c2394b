#include "Platform/Bildschirm.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string_view Umgebung(const char* name)
{
    const char* wert = std::getenv(name);
    return wert ? std::string_view(wert) : std::string_view();
}

// Connects and leaves again: the X server must answer, let us in and have the screen that
// DISPLAY names, as the platform needs it.
bool XServerAntwortet()
{
    if (Umgebung("DISPLAY").empty())
        return false;
    int bildschirm = 0;
    xcb_connection_t* verbindung = xcb_connect(nullptr, &bildschirm);
    const bool da = xcb_connection_has_error(verbindung) == 0 && bildschirm >= 0 &&
                    bildschirm < xcb_setup_roots_length(xcb_get_setup(verbindung));
    xcb_disconnect(verbindung);
    return da;
}

// The compositor's socket answers: WAYLAND_DISPLAY names it, or "wayland-0" by default, in
// XDG_RUNTIME_DIR unless the name is a path.
bool WaylandSocketAntwortet()
{
    std::string name(Umgebung("WAYLAND_DISPLAY"));
    if (name.empty())
        name = "wayland-0";
    if (name.front() != '/') {
        const std::string_view laufzeit = Umgebung("XDG_RUNTIME_DIR");
        if (laufzeit.empty())
            return false;
        name = std::string(laufzeit) + "/" + name;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (name.size() >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool da = ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(fd);
    return da;
}

// Qt can only use Wayland with its platform plugin, which is a package of its own.
bool WaylandPluginDa()
{
    for (const QString& pfad : QCoreApplication::libraryPaths()) {
        if (!QDir(pfad + "/platforms").entryList({"libqwayland*.so"}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

bool WaylandErreichbar()
{
    return WaylandPluginDa() && WaylandSocketAntwortet();
}

// One platform of QT_QPA_PLATFORM (a list tried in order, separated by ';'), with its options.
bool PlattformErreichbar(std::string_view plattform)
{
    if (plattform.starts_with("xcb"))
        return XServerAntwortet();
    if (plattform.starts_with("wayland"))
        return WaylandErreichbar();
    return !plattform.empty();
}

} // namespace

bool OhneSichtbarenBildschirm()
{
    const std::string_view plattform = Umgebung("QT_QPA_PLATFORM");
    return plattform.starts_with("offscreen") || plattform.starts_with("minimal");
}

bool BildschirmErreichbar()
{
    if (OhneSichtbarenBildschirm())
        return false;
    std::string_view plattformen = Umgebung("QT_QPA_PLATFORM");
    if (plattformen.empty()) {
        // Qt's own choice: Wayland where a compositor is named, else X.
        return (!Umgebung("WAYLAND_DISPLAY").empty() && WaylandErreichbar()) || XServerAntwortet();
    }
    while (!plattformen.empty()) {
        const std::size_t ende = plattformen.find(';');
        if (PlattformErreichbar(plattformen.substr(0, ende)))
            return true;
        plattformen =
            ende == std::string_view::npos ? std::string_view() : plattformen.substr(ende + 1);
    }
    return false;
}
