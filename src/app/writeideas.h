// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/form.h"

#include <QMainWindow>

class Announcer;
class Board;
class DraftKeeper;
class MenuCommands;
class PictureButton;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class Stopwatch;
class Suggester;
class WritingPad;

// The main window: it builds the board of controls from its table and the menu bar, owns the
// features that the controls work (the ideas, the writing pad, the stopwatch, the menu
// commands), and hands every click on to them. The controls keep their object names, so that
// tests and assistive technology find them by name.
class writeideas : public QMainWindow, public Form
{
    Q_OBJECT

public:
    explicit writeideas(QWidget* parent = nullptr);
    ~writeideas() override;

    void Form_Load() override;

    // Handlers, one a control and event.
    void Imgexit_Click();
    void Imggopink_Click();
    void Imggolilac_Click();
    void Imggoblue_Click();
    void Imgerase_Click();
    void Imgcopy_Click();
    void Imgsave_Click();
    void Imgwatch_Click();
    void Imgwatchoff_Click();
    void Imgzero_Click();
    void Timer1_Timer();
    void mnuhelp_Click();
    void mnubugreport_Click();
    void mnuabout_Click();

    // TIMER ON or TIMER OFF, whichever is showing: the keyboard's way to both.
    void toggleTimer();

    // The splash hands over here: the main window comes up maximised, the first box in focus,
    // and a draft left by a run that ended without saving comes back into the typing box.
    void showAfterSplash();

    // Ends the window's part as a crash would, but for its draft: the writing not yet kept is
    // written, and the draft stays for the next start. For a signal that ends the program.
    void keepDraftForNextStart();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createMenus();
    void createControls();
    void createFeatures();
    void connectHandlers();
    void showsplash();
    void grabfirstword();
    void grabotherword();
    void grabsuggs();
    // Asks before unsaved writing goes: true when the program may end.
    bool confirmLeaving();
    // Saves the writing through the save dialog; true when it was written.
    bool saveWriting();
    void bringBackDraft();
    // A draft that cannot be kept: a line on standard error, spoken, and a box that leaves the
    // keyboard where it is.
    void showDraftWarning(const QString& message);
    void endProgram();

    Board* board = nullptr;
    QLineEdit* Txthours = nullptr;
    QLineEdit* txtmins = nullptr;
    QLineEdit* txtseconds = nullptr;
    QPlainTextEdit* Txttypewindow = nullptr;
    QPlainTextEdit* txtsuggest = nullptr;
    QPlainTextEdit* txtkeyword = nullptr;
    QPlainTextEdit* txtfirstwds = nullptr;
    PictureButton* Imgzero = nullptr;
    QLabel* Label1 = nullptr;
    PictureButton* Imgsave = nullptr;
    PictureButton* Imgcopy = nullptr;
    PictureButton* Imgerase = nullptr;
    PictureButton* Imgexit = nullptr;
    PictureButton* Imgwatchoff = nullptr;
    PictureButton* Imgwatch = nullptr;
    PictureButton* Imggopink = nullptr;
    PictureButton* Imggolilac = nullptr;
    PictureButton* Imggoblue = nullptr;
    QLabel* Lbltimer = nullptr;
    QLabel* Lblsug = nullptr;
    QLabel* Lblkeywds = nullptr;
    QLabel* Lblfirstwds = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* mnuhelp = nullptr;
    QAction* mnubugreport = nullptr;
    QAction* mnuabout = nullptr;

    Suggester* m_suggester = nullptr;
    WritingPad* m_pad = nullptr;
    Stopwatch* m_stopwatch = nullptr;
    MenuCommands* m_menu = nullptr;
    DraftKeeper* m_draft = nullptr;
    // Says what a command did, for a screen reader, while the focus stays where it is.
    Announcer* m_announcer = nullptr;
    bool m_problemsShown = false;
    // The leaving question was answered, and the writing has not changed since.
    bool m_letGo = false;
};
