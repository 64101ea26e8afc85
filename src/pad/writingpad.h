// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QPlainTextEdit;
class QWidget;

// The writing pad's commands on the typing box: ERASE, COPY and SAVE TO FILE, with the save
// dialog, which is made on the first save and kept so that it remembers its folder; and the text
// of a file opened, which takes the box's place.
class WritingPad : public QObject
{
    Q_OBJECT

public:
    // The typing box, and the window that the dialog and the warnings open over, which is also
    // the pad's parent.
    WritingPad(QPlainTextEdit* box, QWidget* window);

    // Empties the box as one step of its undo, so that Ctrl+Z brings the writing back.
    void erase();
    // Puts the whole writing on the clipboard.
    void copy();
    // Saves the writing under a name chosen in the save dialog; true when it was written. A
    // failure is reported in a warning box and on standard error, and the box keeps its text.
    bool save();
    // Whether the last save wrote its file; false after a cancel or a failure.
    bool lastSaveWrote() const { return m_lastSaveWrote; }

    // Whether the box holds writing, or held writing that Ctrl+Z can still bring back, that
    // differs from what was last saved. A box that never held anything has none.
    bool hasUnsavedWriting() const;
    // Whether the box holds no text at all.
    bool isEmpty() const;
    // Whether the last ERASE took writing that was saved just as it stood.
    bool erasedWasSaved() const { return m_erasedWasSaved; }
    // The box takes the text of a file just opened, as one step of its undo. It counts as saved
    // in that file, and the next save offers its name.
    void takeOpened(const QString& path, const QString& text);

    // The name the last save was asked to write, empty after a cancelled dialog.
    QString savename() const { return m_savename; }
    // The file the writing was last saved to or opened from; empty before either.
    QString currentFile() const { return m_file; }

    QFileDialog* CommonDialog1();

Q_SIGNALS:
    // The writing is safe in this file, as the box holds it now.
    void saved(const QString& path);
    // The box holds the text of this file, just opened, and it counts as saved there.
    void opened(const QString& path);
    // Characters were typed, removed or replaced in the box; a change of their look alone is
    // none.
    void writingChanged();

private:
    QPlainTextEdit* m_box;
    QWidget* m_window;
    QFileDialog* m_dialog = nullptr;
    QString m_savename;
    QString m_file;
    bool m_lastSaveWrote = false;
    bool m_erasedWasSaved = false;
};
