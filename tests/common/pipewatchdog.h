// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Every two seconds until it goes, opens the pipe of that name for writing and writes to it,
// which sets free a reader that waits on it. Whatever else stands under that name is left alone.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(QByteArray name) : m_name(std::move(name)), m_thread([this] { run(); }) {}
    ~PipeWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    bool hadToFree() const { return m_freed; }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(2), [this] { return m_done; })) {
            const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // Only a pipe holds a reader up: a regular file of that name opens too, on a test
            // slowed past two seconds, and is neither written to nor taken for a wait.
            struct stat what = {};
            if (fd >= 0 && (::fstat(fd, &what) != 0 || !S_ISFIFO(what.st_mode))) {
                ::close(fd);
            } else if (fd >= 0) {
                m_freed = true;
                [[maybe_unused]] const ssize_t n = ::write(fd, "waited", 6);
                ::close(fd);
            }
        }
    }

    const QByteArray m_name;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_freed = false;
    std::thread m_thread;
};
