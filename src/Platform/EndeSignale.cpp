#include "Platform/EndeSignale.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the handler, which may only call what is async-signal-safe.
volatile sig_atomic_t gSchreibende = -1;
int gLeseende = -1;

extern "C" void SignalErhalten(int nummer)
{
    const int fehler = errno;
    const char zeichen = static_cast<char>(nummer);
    // A full pipe holds a request already.
    [[maybe_unused]] const ssize_t n = ::write(gSchreibende, &zeichen, 1);
    errno = fehler;
}

} // namespace

TEndeSignale::TEndeSignale(std::function<void()> beenden, QObject* parent)
    : QObject(parent), m_beenden(std::move(beenden))
{
    int enden[2] = {-1, -1};
    if (gLeseende != -1 || ::pipe2(enden, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gLeseende = enden[0];
    gSchreibende = enden[1];
    m_notifier = new QSocketNotifier(gLeseende, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TEndeSignale::Gelesen);
    struct sigaction aktion {};
    aktion.sa_handler = &SignalErhalten;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &aktion, &m_vorherTerm);
    sigaction(SIGHUP, &aktion, &m_vorherHup);
}

TEndeSignale::~TEndeSignale()
{
    if (!m_notifier)
        return;
    sigaction(SIGTERM, &m_vorherTerm, nullptr);
    sigaction(SIGHUP, &m_vorherHup, nullptr);
    ::close(gSchreibende);
    ::close(gLeseende);
    gSchreibende = -1;
    gLeseende = -1;
}

void TEndeSignale::Gelesen()
{
    char puffer[64];
    while (::read(gLeseende, puffer, sizeof puffer) > 0) {
    }
    if (m_beenden)
        m_beenden();
}
