#pragma once
// SIGTERM and SIGHUP (logout, shutdown, a closed terminal) as a request to end the program in
// its event loop: the handler only writes the signal's number to a pipe, whose reading end a
// QSocketNotifier watches, so that the program ends as the user's "Beenden" does, with what the
// close saves. One at a time; the previous handlers come back when it goes.
#include <QObject>

#include <functional>
#include <signal.h>

class QSocketNotifier;

class TEndeSignale : public QObject {
    Q_OBJECT
public:
    explicit TEndeSignale(std::function<void()> beenden, QObject* parent = nullptr);
    ~TEndeSignale() override;
    TEndeSignale(const TEndeSignale&) = delete;
    TEndeSignale& operator=(const TEndeSignale&) = delete;

    // Whether the handlers are in place (a pipe could be made).
    bool Aktiv() const { return m_notifier != nullptr; }

private:
    void Gelesen();

    std::function<void()> m_beenden;
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_vorherTerm {};
    struct sigaction m_vorherHup {};
};
