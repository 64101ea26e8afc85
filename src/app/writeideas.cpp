// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/writeideas.h"

#include "app/board.h"
#include "app/controltable.h"
#include "app/frmsplash.h"
#include "app/menubarstyle.h"
#include "app/shortcuts.h"
#include "common/announcer.h"
#include "common/appinfo.h"
#include "common/fonts.h"
#include "common/picturebutton.h"
#include "common/screenreader.h"
#include "common/windowslot.h"
#include "draft/draftboxes.h"
#include "draft/draftkeeper.h"
#include "help/menucommands.h"
#include "pad/writingpad.h"
#include "stopwatch/stopwatch.h"
#include "suggest/suggester.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

writeideas::writeideas(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("writeideas"));
    setWindowTitle(appinfo::mainCaption);
    // A title bar with the caption and a close button, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    createMenus();
    createControls();
    createFeatures();
    connectHandlers();
    addShortcuts(this);

    // The design size and place, for whenever the window is not maximised: a client area of
    // 900 x 573 under the menu bar, its left edge 21 pixels off the screen, 42 pixels down.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(-21, 42, 900, 573 + menuHeight);

#if QT_CONFIG(sessionmanager)
    // Logging out with unsaved writing asks as EXIT does, where the session manager lets the
    // program ask; where it does not, the program ends as it would have.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (m_pad->hasUnsavedWriting() && manager.allowsInteraction()) {
            if (confirmLeaving()) {
                m_letGo = true;
                manager.release();
            } else {
                manager.cancel();
            }
        }
    });
#endif
    // The session ends the program once it has asked; the writing the user let go then keeps no
    // draft, unless it changed after the question.
    connect(Txttypewindow->document(), &QTextDocument::contentsChanged, this,
            [this] { m_letGo = false; });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_letGo || !m_pad->hasUnsavedWriting())
            m_draft->discard();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &writeideas::Timer1_Timer);
    Timer1->start();
}

writeideas::~writeideas() = default;

void writeideas::createMenus()
{
    auto* style = new MenuBarStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    // Three commands straight on the menu bar, no submenus; the ampersands give Alt+H, B and A.
    mnuhelp = menuBar()->addAction(QStringLiteral("&Help"));
    mnubugreport = menuBar()->addAction(QStringLiteral("&Bugreport"));
    mnuabout = menuBar()->addAction(QStringLiteral("&About"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    mnubugreport->setObjectName(QStringLiteral("mnubugreport"));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
}

void writeideas::createControls()
{
    board = new Board(this);
    board->setObjectName(QStringLiteral("board"));
    setCentralWidget(board);

    buildControls(board);

    auto find = [this](auto*& member, const char* name) {
        using T = std::remove_reference_t<decltype(*member)>;
        member = board->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(member);
    };
    find(Txthours, "Txthours");
    find(txtmins, "txtmins");
    find(txtseconds, "txtseconds");
    find(Txttypewindow, "Txttypewindow");
    find(txtsuggest, "txtsuggest");
    find(txtkeyword, "txtkeyword");
    find(txtfirstwds, "txtfirstwds");
    find(Imgzero, "Imgzero");
    find(Label1, "Label1");
    find(Imgsave, "Imgsave");
    find(Imgcopy, "Imgcopy");
    find(Imgerase, "Imgerase");
    find(Imgexit, "Imgexit");
    find(Imgwatchoff, "Imgwatchoff");
    find(Imgwatch, "Imgwatch");
    find(Imggopink, "Imggopink");
    find(Imggolilac, "Imggolilac");
    find(Imggoblue, "Imggoblue");
    find(Lbltimer, "Lbltimer");
    find(Lblsug, "Lblsug");
    find(Lblkeywds, "Lblkeywds");
    find(Lblfirstwds, "Lblfirstwds");

    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    Imgwatchoff->hide();
    txtfirstwds->setFocus();
    // Setting the boxes up is no writing of the user's.
    Txttypewindow->document()->setModified(false);
}

void writeideas::createFeatures()
{
    m_suggester = new Suggester(txtfirstwds, txtkeyword, txtsuggest, this);
    m_pad = new WritingPad(Txttypewindow, this);
    m_stopwatch = new Stopwatch(Txthours, txtmins, txtseconds, Imgwatch, Imgwatchoff, this);
    m_menu = new MenuCommands(txtfirstwds, this);
    m_draft = new DraftKeeper(Txttypewindow, draftfile::stateFolder(), this);
    m_announcer = new Announcer(this);
    connect(m_draft, &DraftKeeper::warning, this, &writeideas::showDraftWarning);
}

void writeideas::connectHandlers()
{
    connect(Imgexit, &PictureButton::clicked, this, &writeideas::Imgexit_Click);
    connect(Imggopink, &PictureButton::clicked, this, &writeideas::Imggopink_Click);
    connect(Imggolilac, &PictureButton::clicked, this, &writeideas::Imggolilac_Click);
    connect(Imggoblue, &PictureButton::clicked, this, &writeideas::Imggoblue_Click);
    connect(Imgerase, &PictureButton::clicked, this, &writeideas::Imgerase_Click);
    connect(Imgcopy, &PictureButton::clicked, this, &writeideas::Imgcopy_Click);
    connect(Imgsave, &PictureButton::clicked, this, &writeideas::Imgsave_Click);
    connect(Imgwatch, &PictureButton::clicked, this, &writeideas::Imgwatch_Click);
    connect(Imgwatchoff, &PictureButton::clicked, this, &writeideas::Imgwatchoff_Click);
    connect(Imgzero, &PictureButton::clicked, this, &writeideas::Imgzero_Click);
    connect(mnuhelp, &QAction::triggered, this, &writeideas::mnuhelp_Click);
    connect(mnubugreport, &QAction::triggered, this, &writeideas::mnubugreport_Click);
    connect(mnuabout, &QAction::triggered, this, &writeideas::mnuabout_Click);
    connect(menuBar(), &QMenuBar::triggered, this, [this] { screenreader::retellFocus(this); });
}

void writeideas::Form_Load()
{
    showsplash();
    m_stopwatch->stop();
    m_suggester->setGap(QStringLiteral("  "));
    m_suggester->writePrompts();
    grabfirstword();
    grabotherword();
    grabsuggs();
}

void writeideas::showsplash()
{
    frmSplash* splash = WindowSlot<frmSplash>::get();
    showForm(splash, splash);
    splash->waitUntilPainted();
    hide();
}

void writeideas::showAfterSplash()
{
    txtfirstwds->setFocus();
    showForm(this, this, true);
    // Once the window is up, so that the splash is never kept waiting on the disk.
    m_draft->checkFolder();
    bringBackDraft();
}

void writeideas::bringBackDraft()
{
    if (const std::optional<DraftKeeper::BroughtBack> back = m_draft->recover())
        draftboxes::showBroughtBack(this, back->message);
}

void writeideas::showDraftWarning(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", appinfo::name.data(), qPrintable(message));
    // The box never takes the keyboard; a screen reader hears it here.
    m_announcer->announce(message);
    draftboxes::showWarning(this, message);
}

void writeideas::keepDraftForNextStart()
{
    m_draft->release();
}

void writeideas::grabfirstword()
{
    m_suggester->grabfirstword();
}
void writeideas::grabotherword()
{
    m_suggester->grabotherword();
}
void writeideas::grabsuggs()
{
    m_suggester->grabsuggs();
}
void writeideas::Imggopink_Click()
{
    m_suggester->drawFirstWords();
    m_announcer->announce(txtfirstwds->toPlainText());
}
void writeideas::Imggolilac_Click()
{
    m_suggester->drawOtherWords();
    m_announcer->announce(txtkeyword->toPlainText());
}
void writeideas::Imggoblue_Click()
{
    m_suggester->drawSubject();
    m_announcer->announce(txtsuggest->toPlainText());
}
void writeideas::Imgerase_Click()
{
    // The draft keeps the writing as it was just before it went.
    m_draft->flush();
    m_pad->erase();
    m_announcer->announce(
        QStringLiteral("Writing erased; Ctrl+Z in the typing box brings it back"));
}
void writeideas::Imgcopy_Click()
{
    m_pad->copy();
    m_announcer->announce(QStringLiteral("Writing copied"));
}
void writeideas::Imgsave_Click()
{
    saveWriting();
}

bool writeideas::saveWriting()
{
    if (!m_pad->save())
        return false;
    m_draft->markSaved();
    m_announcer->announce(
        QStringLiteral("Writing saved to %1").arg(QFileInfo(m_pad->savename()).fileName()));
    return true;
}
void writeideas::Timer1_Timer()
{
    m_stopwatch->tick();
}
void writeideas::Imgwatch_Click()
{
    m_stopwatch->start();
    screenreader::renew(Imgwatchoff);
    m_announcer->announce(QStringLiteral("Timer started"));
}
void writeideas::Imgwatchoff_Click()
{
    m_stopwatch->stop();
    screenreader::renew(Imgwatch);
    m_announcer->announce(QStringLiteral("Timer stopped"));
}
void writeideas::Imgzero_Click()
{
    // TIMER ON comes back only where TIMER OFF was showing.
    const bool wasRunning = m_stopwatch->isRunning();
    m_stopwatch->zero();
    if (wasRunning)
        screenreader::renew(Imgwatch);
    m_announcer->announce(QStringLiteral("Timer set to zero"));
}
void writeideas::mnuhelp_Click()
{
    m_menu->help();
}
void writeideas::mnubugreport_Click()
{
    m_menu->bugreport();
}
void writeideas::mnuabout_Click()
{
    m_menu->about();
}

void writeideas::toggleTimer()
{
    if (m_stopwatch->isRunning())
        Imgwatchoff_Click();
    else
        Imgwatch_Click();
}

void writeideas::Imgexit_Click()
{
    if (confirmLeaving())
        endProgram();
}

bool writeideas::confirmLeaving()
{
    if (!m_pad->hasUnsavedWriting())
        return true;
    // With the box emptied there is nothing to save: Save would write an empty file and end the
    // program, and the writing that Ctrl+Z could still bring back would be gone.
    const bool empty = Txttypewindow->document()->isEmpty();
    QMessageBox box(QMessageBox::Warning, appinfo::name,
                    QStringLiteral("Your writing has not been saved."),
                    empty ? QMessageBox::Discard | QMessageBox::Cancel
                          : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    this);
    box.setInformativeText(
        empty ? QStringLiteral(
                    "The typing box is empty now; Ctrl+Z in it brings back what was there.")
              : QStringLiteral("Save it before Brellin closes?"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Close &without saving"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("unsavedWriting"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveWriting();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void writeideas::endProgram()
{
    // Whatever was in the box is saved, or the user chose to let it go: no draft stays.
    m_draft->discard();
    // Every window goes at once; nothing more is asked and nothing runs on the way out.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void writeideas::closeEvent(QCloseEvent* event)
{
    // Closing the main window from its title bar ends the program as EXIT does, so that it
    // never runs on without a main window.
    if (!confirmLeaving()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void writeideas::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The boxes were filled while the window was hidden, which a screen reader may have read
    // as it was then.
    QTimer::singleShot(0, board, [this] { screenreader::renew(board); });
    if (!m_problemsShown && !m_suggester->loadProblems().isEmpty()) {
        m_problemsShown = true;
        QTimer::singleShot(0, m_suggester, &Suggester::showLoadProblems);
    }
}
