// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/features.h"
#include "common/form.h"

#include <QMainWindow>

class Board;
class PictureButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The main window: it builds the board of controls from its table, owns the features that the
// controls work (the ideas, the writing pad, the stopwatch, the menu commands, the kept draft,
// the announcer and the way out), and makes its commands, menu items and keys from the command
// table. The handlers keep the names of their controls and events and hand on to the features.
// The controls keep their object names, so that tests and assistive technology find them.
class writeideas : public QMainWindow, public Form
{
    Q_OBJECT

public:
    explicit writeideas(QWidget* parent = nullptr);
    ~writeideas() override;

    void Form_Load() override;

    // Handlers, one a control and event; the command table runs them.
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

    // A signal ends the program through the way out: the draft is kept, nothing is asked.
    void endOnSignal(int signal);
    // Whether the program has ended, and with what status: main() asks, for an ending that
    // comes before its event loop runs.
    bool hasEnded() const;
    int exitCode() const;

    // Ends the window's part as a crash would, but for its draft: the writing not yet kept is
    // written, and the draft stays for the next start.
    void keepDraftForNextStart();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createFeatures();
    void createStatusLine();
    void connectSession();
    void showsplash();
    void grabfirstword();
    void grabotherword();
    void grabsuggs();
    // The splash hands over here: the main window comes up maximised, the typing box in focus,
    // and a draft left by a run that ended without saving comes back into the typing box.
    void showAfterSplash();
    void bringBackDraft();
    // Spelling on or off and its dictionary as the writer last chose them, and kept when chosen.
    void restoreSpelling();
    // A draft or a setting that cannot be kept: a line on standard error, spoken, and a box that
    // leaves the keyboard where it is.
    void warnQuietly(const QString& message, const QString& boxName);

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

    Features m_features;
    bool m_problemsShown = false;
};
