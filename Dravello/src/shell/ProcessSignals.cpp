/*
 * Sets signal handlers with sigaction and SA_RESTART. SIGXFSZ gets a handler that does nothing,
 * while SIGTERM and SIGHUP get one that writes the signal number as one byte to a non-blocking
 * pipe. A QSocketNotifier on the pipe's read end, a child of the application object, empties the
 * pipe on the GUI thread and ends the event loop with status 0.
 */
#include "ProcessSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe from the signal handler to the GUI thread; never closed, since a
// signal may come at any time until the process ends.
int quitPipe[2] = {-1, -1};

void noteFileSizeLimit(int) {}

void noteTermination(int signal)
{
    // write may set errno, and the interrupted code could be about to read errno.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    errno = saved;
}

void catchSignal(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void surviveFileSizeLimit() { catchSignal(SIGXFSZ, &noteFileSizeLimit); }

void quitOnTerminationSignals()
{
    if (quitPipe[0] >= 0 || ::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(quitPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::exit(0);
    });
    catchSignal(SIGTERM, &noteTermination);
    catchSignal(SIGHUP, &noteTermination);
}
