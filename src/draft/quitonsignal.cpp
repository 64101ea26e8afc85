// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/quitonsignal.h"

#include "common/errorline.h"
#include "common/systemreason.h"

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

extern "C" void onSignal(int number)
{
    // Only what is safe in a handler: one write, errno left as it was.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFds[1], &byte, 1);
    errno = saved;
}

} // namespace

void QuitOnSignal::catchSignals()
{
    if (wakeFds[0] >= 0)
        return;
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        printErrorLine(QStringLiteral("cannot watch for signals: %1").arg(systemReason(errno)));
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = int(SA_RESTART | SA_RESETHAND);
    sigset_t caught;
    sigemptyset(&caught);
    for (int number : handled) {
        ::sigaction(number, &action, nullptr);
        sigaddset(&caught, number);
    }
    // A signal sent while they were blocked arrives here, and is handled as any other.
    ::sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

int QuitOnSignal::takeCaught()
{
    unsigned char byte = 0;
    return wakeFds[0] >= 0 && ::read(wakeFds[0], &byte, 1) == 1 ? int(byte) : 0;
}

QuitOnSignal::QuitOnSignal(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    catchSignals();
    if (wakeFds[0] < 0)
        return;
    m_notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::woken);
}

void QuitOnSignal::woken()
{
    if (const int number = takeCaught(); number != 0 && m_onSignal)
        m_onSignal(number);
}
