// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/leavingquestion.h"

#include "common/appinfo.h"
#include "pad/writingpad.h"

#include <QMessageBox>
#include <QPushButton>

namespace leavingquestion {

// Returns NothingAtStake without showing anything where the pad reports no unsaved writing;
// otherwise the wording and buttons depend on the purpose and on whether the box is empty, and the
// button pressed is mapped to an Answer.
Answer ask(WritingPad& pad, QWidget* window, Purpose purpose)
{
    if (!pad.hasUnsavedWriting())
        return Answer::NothingAtStake;
    const bool opening = purpose == Purpose::Open;
    // With the box emptied there is nothing to save: Save would write an empty file and go on,
    // and the writing that Ctrl+Z could still bring back would be gone.
    const bool empty = pad.isEmpty();
    QString text = QStringLiteral("Your writing has not been saved.");
    QString more = opening ? QStringLiteral("Save it before you open another file?")
                           : QStringLiteral("Save it before Brellin closes?");
    // Three cases: emptied after a save, emptied before any save, or not empty, which keeps the
    // default text set just above.
    if (empty && pad.erasedWasSaved()) {
        text = QStringLiteral("Your writing was erased after it was saved.");
        more = opening ? QStringLiteral("The file you saved keeps it, and Ctrl+Z in the typing "
                                        "box brings it back, also after opening.")
                       : QStringLiteral("The file you saved keeps it, and Ctrl+Z in the typing "
                                        "box brings it back here.");
    } else if (empty) {
        text = QStringLiteral("Your writing was erased before it was saved.");
        more = opening ? QStringLiteral("Ctrl+Z in the typing box brings it back, also after "
                                        "opening.")
                       : QStringLiteral("Ctrl+Z in the typing box brings it back.");
    }
    // An empty box gets no Save button, only Discard and Cancel.
    QMessageBox box(QMessageBox::Warning, appinfo::name, text,
                    empty ? QMessageBox::Discard | QMessageBox::Cancel
                          : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    window);
    box.setInformativeText(more);
    box.button(QMessageBox::Discard)
        ->setText(opening ? QStringLiteral("Open &without saving")
                          : QStringLiteral("Close &without saving"));
    // Return and Escape both land on Cancel, so a stray key keeps the writing and yields Stay.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("unsavedWriting"));
    switch (box.exec()) {
    case QMessageBox::Save:
        // A save that did not write gives Stay, so the caller neither closes nor opens over the
        // writing.
        return pad.save() ? Answer::Saved : Answer::Stay;
    case QMessageBox::Discard:
        return Answer::LetGo;
    // Cancel, Escape, or the box closed from its title bar.
    default:
        return Answer::Stay;
    }
}

} // namespace leavingquestion
