// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPlainTextEdit;
class QWidget;

// The main window's menu commands: Help opens the help window, Bugreport puts the address for bug
// reports into the first-words box, About shows the version.
class MenuCommands : public QObject
{
    Q_OBJECT

public:
    // The box that Bugreport writes into, and the window that About opens over, which is also
    // the commands' parent.
    MenuCommands(QPlainTextEdit* firstWordsBox, QWidget* window);

    void help();
    void bugreport();
    void about();

private:
    QPlainTextEdit* m_firstWordsBox;
    QWidget* m_window;
};
