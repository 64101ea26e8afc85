// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/writeideas.h"
#include "common/picturebutton.h"
#include "help/menucommands.h"
#include "pad/writingpad.h"
#include "stopwatch/stopwatch.h"
#include "suggest/suggester.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// A control or a feature of a window, found by its object name as a screen reader or a user
// would name it. A name that is not there ends the test at once: it is a fault of the test.
template <typename T> T* named(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no %s named %s\n", T::staticMetaObject.className(), name);
        std::abort();
    }
    return found;
}

// The main window's controls and the features behind them, each found by its name.
struct Ui
{
    explicit Ui(const writeideas* w)
        : board(named<QWidget>(w, "board")), Txthours(named<QLineEdit>(w, "Txthours")),
          txtmins(named<QLineEdit>(w, "txtmins")), txtseconds(named<QLineEdit>(w, "txtseconds")),
          Txttypewindow(named<QPlainTextEdit>(w, "Txttypewindow")),
          txtsuggest(named<QPlainTextEdit>(w, "txtsuggest")),
          txtkeyword(named<QPlainTextEdit>(w, "txtkeyword")),
          txtfirstwds(named<QPlainTextEdit>(w, "txtfirstwds")),
          Imgzero(named<PictureButton>(w, "Imgzero")), Label1(named<QLabel>(w, "Label1")),
          Imgsave(named<PictureButton>(w, "Imgsave")), Imgcopy(named<PictureButton>(w, "Imgcopy")),
          Imgerase(named<PictureButton>(w, "Imgerase")),
          Imgexit(named<PictureButton>(w, "Imgexit")),
          Imgwatchoff(named<PictureButton>(w, "Imgwatchoff")),
          Imgwatch(named<PictureButton>(w, "Imgwatch")),
          Imggopink(named<PictureButton>(w, "Imggopink")),
          Imggolilac(named<PictureButton>(w, "Imggolilac")),
          Imggoblue(named<PictureButton>(w, "Imggoblue")), Lbltimer(named<QLabel>(w, "Lbltimer")),
          Lblsug(named<QLabel>(w, "Lblsug")), Lblkeywds(named<QLabel>(w, "Lblkeywds")),
          Lblfirstwds(named<QLabel>(w, "Lblfirstwds")), Timer1(named<QTimer>(w, "Timer1")),
          mnuhelp(named<QAction>(w, "mnuhelp")), mnubugreport(named<QAction>(w, "mnubugreport")),
          mnuabout(named<QAction>(w, "mnuabout")), suggester(named<Suggester>(w, "suggester")),
          pad(named<WritingPad>(w, "pad")), stopwatch(named<Stopwatch>(w, "stopwatch"))
    {
    }

    QWidget* board;
    QLineEdit* Txthours;
    QLineEdit* txtmins;
    QLineEdit* txtseconds;
    QPlainTextEdit* Txttypewindow;
    QPlainTextEdit* txtsuggest;
    QPlainTextEdit* txtkeyword;
    QPlainTextEdit* txtfirstwds;
    PictureButton* Imgzero;
    QLabel* Label1;
    PictureButton* Imgsave;
    PictureButton* Imgcopy;
    PictureButton* Imgerase;
    PictureButton* Imgexit;
    PictureButton* Imgwatchoff;
    PictureButton* Imgwatch;
    PictureButton* Imggopink;
    PictureButton* Imggolilac;
    PictureButton* Imggoblue;
    QLabel* Lbltimer;
    QLabel* Lblsug;
    QLabel* Lblkeywds;
    QLabel* Lblfirstwds;
    QTimer* Timer1;
    QAction* mnuhelp;
    QAction* mnubugreport;
    QAction* mnuabout;
    Suggester* suggester;
    WritingPad* pad;
    Stopwatch* stopwatch;
};
