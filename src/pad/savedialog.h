// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// The toolkit's own file dialog, which asks its own question before a save replaces a file: the
// question is one line, "lighthouse.txt already exists. Do you want to replace it?", so that a
// screen reader reads it whole (the toolkit's, on two lines, was read only to its line break).
// Its buttons and default are the toolkit's: Yes and No, No by default, and No goes back to the
// dialog for another name.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit SaveDialog(QWidget* parent);

    void accept() override;
};
