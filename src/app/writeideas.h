// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form.h"
#include "app/mainwindowstate.h"
#include "suggest/randomdraw.h"

#include <QMainWindow>
#include <QStringList>

class Board;
class PictureButton;
class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

// The main window: the suggestion boxes, the typing box, the stopwatch, the picture buttons and
// the menu bar, with the working data that their handlers share. Its controls and handlers are
// public, as a form's are, so that the splash hand-over and the tests reach them directly.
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

    // What went wrong while reading the word lists, one line a list; empty when all went well.
    QStringList loadProblems() const { return m_loadProblems; }
    // The generator behind the GO pictures; tests give it a frozen clock.
    RandomDraw& randomDraw() { return m_random; }

    MainWindowState state;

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

    // The save dialog, made on the first save and kept, so that it remembers its folder.
    QFileDialog* CommonDialog1();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectHandlers();
    void showsplash();
    void grabfirstword();
    void grabotherword();
    void grabsuggs();
    void loadList(const char* fileName, wordlist::Slots& list, int& count);
    void showLoadProblems();
    // Saves the writing through the save dialog; true when it was written.
    bool saveWriting();
    // Whether leaving may throw away writing that was never saved.
    bool hasUnsavedWriting() const;
    // Asks before unsaved writing goes: true when the program may end.
    bool confirmLeaving();
    void endProgram();

    RandomDraw m_random;
    QStringList m_loadProblems;
    bool m_problemsShown = false;
    QFileDialog* m_saveDialog = nullptr;
};
