// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/frmsplash.h"
#include "app/writeideas.h"
#include "common/windowslot.h"
#include "help/frmhelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Starts the program as main() does, in a temporary folder holding the given word lists, and
// puts everything back afterwards: the folder, the window slots and the current directory.
class AppFixture
{
public:
    using Lists = std::map<QString, QByteArray>;

    static Lists defaultLists()
    {
        return {{QStringLiteral("firstwords.txt"), "The Last Lighthouse\r\nSalt and Smoke\r\n"},
                {QStringLiteral("otherwords.txt"), "lantern\r\nwhisper\r\ncopper\r\n"},
                {QStringLiteral("suggestions.txt"), "A letter you never sent\r\n"}};
    }

    explicit AppFixture(const Lists& lists = defaultLists())
        : m_previous(QDir::currentPath()), m_previousState(qgetenv("XDG_STATE_HOME")),
          m_previousConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        // Drafts and settings go into folders of the fixture's own: no start brings back a draft
        // or a text size that an earlier test left.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        for (const auto& [name, bytes] : lists) {
            QFile file(m_dir.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        QDir::setCurrent(m_dir.path());
    }

    ~AppFixture()
    {
        QDir::setCurrent(m_previous);
        qputenv("XDG_STATE_HOME", m_previousState);
        qputenv("XDG_CONFIG_HOME", m_previousConfig);
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        WindowSlot<frmSplash>::release();
        WindowSlot<Frmhelp>::release();
        WindowSlot<writeideas>::release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path() const { return m_dir.path(); }
    // Where this start keeps its drafts.
    QString stateFolder() const { return m_state.filePath(QStringLiteral("brellin")); }
    // Where this start keeps its settings: brellin.conf in it.
    QString configFolder() const { return m_config.filePath(QStringLiteral("brellin")); }

    // The start-up: create the main window in its slot and load it, which opens the splash.
    writeideas* start()
    {
        writeideas* window = WindowSlot<writeideas>::get();
        loadForm(window);
        return window;
    }

    // The start-up followed by a click on the splash.
    writeideas* startAndDismiss()
    {
        writeideas* window = start();
        WindowSlot<frmSplash>::peek()->Form_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window;
    }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_state;
    QTemporaryDir m_config;
    QString m_previous;
    QByteArray m_previousState;
    QByteArray m_previousConfig;
};
