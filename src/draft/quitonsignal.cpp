// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/quitonsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array handled{SIGTERM, SIGHUP, SIGINT};
// The pipe's two ends; the handler sees only the write end.
int wakeFds[2] = {-1, -1};
struct sigaction previous[handled.size()];

extern "C" void onSignal(int number)
{
    // Only what is safe in a handler: one write, errno left as it was.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFds[1], &byte, 1);
    errno = saved;
}

} // namespace

QuitOnSignal::QuitOnSignal(std::function<void()> beforeQuit, QObject* parent)
    : QObject(parent), m_beforeQuit(std::move(beforeQuit))
{
    Q_ASSERT(wakeFds[0] < 0);
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for signals: %s", qPrintable(qt_error_string(errno)));
        return;
    }
    m_notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::woken);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // A second signal while the first is still being handled takes the system's way and ends
    // the program, should it hang on the way out.
    action.sa_flags = int(SA_RESTART | SA_RESETHAND);
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &action, &previous[i]);
}

QuitOnSignal::~QuitOnSignal()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void QuitOnSignal::woken()
{
    unsigned char byte = 0;
    if (::read(wakeFds[0], &byte, 1) != 1)
        return;
    if (m_beforeQuit)
        m_beforeQuit();
    QCoreApplication::exit(128 + byte);
}
