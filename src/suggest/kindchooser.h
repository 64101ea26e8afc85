// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Suggester;
class QWidget;

// The choice of the kind of writing that first words and subjects are drawn from: a dialog that
// offers "Every kind" and each kind found, and reads the chosen kind's lists. A kind whose lists
// cannot be read is reported and the choice stays as it was.
class KindChooser : public QObject
{
    Q_OBJECT

public:
    KindChooser(Suggester* suggester, QWidget* window);

    // The command: asks, and draws from the kind chosen. Gives what a screen reader hears.
    QString choose();
    // The same without the dialog: the kind's folder name, empty for every kind.
    QString chooseKind(const QString& kind);

Q_SIGNALS:
    // First words and subjects now come from this kind (empty: every kind).
    void chosen(const QString& kind);

private:
    Suggester* m_suggester;
    QWidget* m_window;
};
