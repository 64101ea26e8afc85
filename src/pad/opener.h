// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;
class WritingPad;

// Open: a text file's writing takes the typing box's place. Where the box holds writing at stake
// it asks first, as leaving does. Its dialog is made on the first open and kept; it starts where
// the save dialog does, and after a save or an open in that file's folder.
class Opener : public QObject
{
    Q_OBJECT

public:
    // The pad whose box takes the text, and the window that the dialog and the warnings open
    // over, which is also the opener's parent.
    Opener(WritingPad* pad, QWidget* window);

    // Asks, shows the open dialog and reads the file chosen; gives its path once its text is in
    // the box. A file that cannot be read is reported in a warning box and on standard error, and
    // nothing changes: not the box, not its draft.
    std::optional<QString> open();

    QFileDialog* openDialog();

private:
    WritingPad* m_pad;
    QWidget* m_window;
    QFileDialog* m_dialog = nullptr;
    QString m_lastFolder;
};
