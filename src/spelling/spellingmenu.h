// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class Spelling;

// The typing box's context menu with spelling in it. For a misspelt word under the mouse, or at
// the caret when it is opened from the keyboard (the Menu key, Shift+F10), it begins with up to
// seven suggestions, "Add to dictionary" and "Ignore until Brellin closes"; then come the box's
// usual entries, and last spelling on or off and the choice of dictionary. The suggestions are
// looked for off the GUI thread, and the menu opens once they are there.
class SpellingMenu : public QObject
{
    Q_OBJECT

public:
    SpellingMenu(QPlainTextEdit* box, Spelling* spelling);

    // Opens the menu for the misspelt word between these positions, selected meanwhile, as F7
    // does. Escape leaves the caret after the word.
    void openFor(int start, int end);

    // The menu on screen, if any; for the tests.
    QMenu* shown() const { return m_shown; }

    // Spelling on or off and the choice of dictionary, at the end of a menu; or that no
    // dictionary is installed.
    static void addSpellingEntries(QMenu* menu, Spelling* spelling);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu for a position of the box, at a point of the screen.
    void open(int position, QPoint where, bool selectWord);
    void show(QPoint where, int start, int end, const QString& word, const QStringList& found,
              bool selectWord);
    QPoint belowCaret() const;

    QPlainTextEdit* m_box;
    Spelling* m_spelling;
    QFutureWatcher<QStringList>* m_suggesting;
    QPointer<QMenu> m_shown;
};
