// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/writeideas.h"

#include "app/board.h"
#include "app/commands.h"
#include "app/controltable.h"
#include "app/frmsplash.h"
#include "app/menubarstyle.h"
#include "app/wayout.h"
#include "app/writingaids.h"
#include "common/announcer.h"
#include "common/appinfo.h"
#include "common/errorline.h"
#include "common/picturebutton.h"
#include "common/quietwarning.h"
#include "common/screenreader.h"
#include "common/windowslot.h"
#include "draft/draftboxes.h"
#include "draft/draftkeeper.h"
#include "draft/pieceboards.h"
#include "help/menucommands.h"
#include "pad/opener.h"
#include "pad/pieceprinter.h"
#include "pad/writingpad.h"
#include "spelling/spelling.h"
#include "spelling/spellingcontrol.h"
#include "status/settings.h"
#include "status/statusline.h"
#include "status/textzoom.h"
#include "stopwatch/stopwatch.h"
#include "suggest/suggester.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include <optional>

writeideas::writeideas(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("writeideas"));
    setWindowTitle(appinfo::mainCaption);
    // A title bar with the caption and a close button, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* style = new MenuBarStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    createControls();
    createFeatures();
    installCommands(this, m_features, mainWindowCommands());
    connect(menuBar(), &QMenuBar::triggered, this, [this] { screenreader::retellFocus(this); });
    connectSession();

    // The design size and place, for whenever the window is not maximised: a client area of
    // 900 x 573 between the menu bar and the status line, its left edge 21 pixels off the
    // screen, 42 pixels down. The status line is as tall as the menu bar.
    const int barHeight = menuBar()->sizeHint().height();
    statusBar()->setFixedHeight(barHeight);
    setGeometry(-21, 42, 900, 573 + 2 * barHeight);
}

writeideas::~writeideas() = default;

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
    Features& f = m_features;
    f.window = this;
    f.suggester = new Suggester(txtfirstwds, txtkeyword, txtsuggest, this);
    f.pad = new WritingPad(Txttypewindow, this);
    f.stopwatch = new Stopwatch(Txthours, txtmins, txtseconds, Imgwatch, Imgwatchoff, this);
    f.menu = new MenuCommands(txtfirstwds, this);
    f.draft = new DraftKeeper(Txttypewindow, draftfile::stateFolder(), this);
    f.wayOut = new WayOut(this, f.pad, f.draft);
    f.spelling = new Spelling(Txttypewindow, PersonalDictionary::defaultPath(), this);
    f.settings = new Settings(Settings::defaultPath(), this);
    f.zoom = new TextZoom(Txttypewindow, f.settings);
    statusBar()->setObjectName(QStringLiteral("statusLine"));
    // In the status line, so that a screen reader finds one status bar.
    f.announcer = new Announcer(statusBar());
    connect(f.draft, &DraftKeeper::warning, this, [this](const QString& message) {
        warnQuietly(message, QStringLiteral("draftProblem"));
    });
    f.opener = new Opener(f.pad, this);
    f.printer = new PiecePrinter(this);
    connect(f.spelling, &Spelling::warning, this, [this](const QString& message) {
        warnQuietly(message, QStringLiteral("spellingProblem"));
    });
    connect(f.pad, &WritingPad::saved, f.draft, &DraftKeeper::markSaved);
    connect(f.pad, &WritingPad::opened, f.draft, &DraftKeeper::markSaved);
    // A draft keeps what its writing answers too, and so does each saved piece: the prompts and
    // the stopwatch's count.
    const auto boardNow = [suggester = f.suggester, stopwatch = f.stopwatch] {
        using List = Suggester::List;
        return DraftBoard{suggester->shown(List::FirstWords),
                          suggester->shown(List::OtherWords),
                          suggester->shown(List::Subjects),
                          stopwatch->hrs(),
                          stopwatch->mins(),
                          stopwatch->secs()};
    };
    f.draft->setBoard(boardNow);
    f.pieces = new PieceBoards(draftfile::stateFolder(), boardNow, this);
    connect(f.pad, &WritingPad::saved, f.pieces, &PieceBoards::remember);
    connect(f.pieces, &PieceBoards::warning, this, [this](const QString& message) {
        warnQuietly(message, QStringLiteral("piecesProblem"));
    });
    connect(f.suggester, &Suggester::shownChanged, f.draft, &DraftKeeper::boardChanged);
    connect(f.stopwatch, &Stopwatch::scheduleChanged, f.draft, &DraftKeeper::boardChanged);
    connect(f.settings, &Settings::warning, this, [this](const QString& message) {
        warnQuietly(message, QStringLiteral("settingsProblem"));
    });
}

void writeideas::createStatusLine()
{
    // What the status line shows is made once the splash has handed over, so that the start
    // does no more work for it than to make the empty bar.
    Features& f = m_features;
    f.status = new StatusLine(statusBar(), Txttypewindow);
    connect(f.pad, &WritingPad::saved, f.status, &StatusLine::showSaved);
    connect(f.pad, &WritingPad::opened, f.status, &StatusLine::showSaved);
    installStatusControls(this, f.status, mainWindowCommands());
    connect(f.pad, &WritingPad::writingChanged, f.status, &StatusLine::writingChanged);
    connect(f.zoom, &TextZoom::sizeChanged, f.status, &StatusLine::showTextSize);
    f.status->showTextSize(f.zoom->size());
    writingaids::create(f, this);
    f.status->addPart(new SpellingControl(f.spelling));
}

void writeideas::connectSession()
{
#if QT_CONFIG(sessionmanager)
    // A logout asks as EXIT does where the session manager lets the program ask; either way the
    // session then closes the window, which goes by the answer.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) {
            m_features.wayOut->leave(WayOut::Ending::LogoutSilent);
        } else if (m_features.wayOut->leave(WayOut::Ending::LogoutAsking)) {
            manager.release();
        } else {
            manager.cancel();
        }
    });
#endif
}

void writeideas::Form_Load()
{
    showsplash();
    m_features.stopwatch->stop();
    m_features.suggester->setGap(QStringLiteral("  "));
    m_features.suggester->writePrompts();
    writingaids::startWithKeptKind(m_features);
    grabfirstword();
    grabotherword();
    grabsuggs();
}

void writeideas::showsplash()
{
    frmSplash* splash = WindowSlot<frmSplash>::get();
    connect(splash, &frmSplash::dismissed, this, &writeideas::showAfterSplash);
    showForm(splash, splash);
    splash->waitUntilPainted();
    hide();
}

void writeideas::showAfterSplash()
{
    if (hasEnded())
        return;
    // The keyboard goes to the writing: typed into a suggestion box, it would be wiped by the
    // next GO.
    Txttypewindow->setFocus();
    createStatusLine();
    showForm(this, this, true);
    // Once the window is up, so that the splash is never kept waiting on the disk; before it is
    // painted, so that the writing shows at its own size from the first.
    m_features.settings->load();
    m_features.zoom->restore();
    writingaids::restore(m_features);
    restoreSpelling();
    m_features.draft->checkFolder();
    bringBackDraft();
    m_features.spelling->start();
}

void writeideas::restoreSpelling()
{
    Settings* settings = m_features.settings;
    Spelling* spelling = m_features.spelling;
    const QVariant on = settings->value(QStringLiteral("spelling/on"));
    spelling->restore(!on.isValid() || on.toString() != QStringLiteral("false"),
                      settings->value(QStringLiteral("spelling/language")).toString());
    connect(spelling, &Spelling::chosen, settings, [settings, spelling] {
        settings->setValue(QStringLiteral("spelling/on"), spelling->isOn());
        settings->setValue(QStringLiteral("spelling/language"), spelling->chosenLanguage());
    });
}

void writeideas::bringBackDraft()
{
    const std::optional<DraftKeeper::BroughtBack> back = m_features.draft->recover();
    if (!back)
        return;
    if (const std::optional<DraftBoard>& kept = back->board) {
        m_features.suggester->showAgain(kept->firstWords, kept->otherWords, kept->subject);
        // Stopped at the count it had, for the writer to start again.
        m_features.stopwatch->restore(qint16(kept->hours), qint16(kept->minutes),
                                      qint16(kept->seconds));
    }
    draftboxes::showBroughtBack(this, back->message, Txttypewindow);
}

void writeideas::warnQuietly(const QString& message, const QString& boxName)
{
    printErrorLine(message);
    // The box never takes the keyboard; a screen reader hears it here.
    m_features.announcer->announce(message);
    showQuietWarning(this, message, boxName);
}

void writeideas::keepDraftForNextStart()
{
    m_features.draft->release();
}

void writeideas::endOnSignal(int signal)
{
    m_features.wayOut->leave(WayOut::Ending::Signal, signal);
}

bool writeideas::hasEnded() const
{
    return m_features.wayOut->hasEnded();
}

int writeideas::exitCode() const
{
    return m_features.wayOut->exitCode();
}

void writeideas::grabfirstword()
{
    m_features.suggester->grabfirstword();
}
void writeideas::grabotherword()
{
    m_features.suggester->grabotherword();
}
void writeideas::grabsuggs()
{
    m_features.suggester->grabsuggs();
}
void writeideas::Imggopink_Click()
{
    m_features.suggester->drawFirstWords();
}
void writeideas::Imggolilac_Click()
{
    m_features.suggester->drawOtherWords();
}
void writeideas::Imggoblue_Click()
{
    m_features.suggester->drawSubject();
}
void writeideas::Imgerase_Click()
{
    // The draft keeps the writing as it was just before it went.
    m_features.draft->flush();
    m_features.pad->erase();
}
void writeideas::Imgcopy_Click()
{
    m_features.pad->copy();
}
void writeideas::Imgsave_Click()
{
    m_features.pad->save();
}
void writeideas::Timer1_Timer()
{
    m_features.stopwatch->tick();
}
void writeideas::Imgwatch_Click()
{
    m_features.stopwatch->start();
    screenreader::renew(Imgwatchoff);
}
void writeideas::Imgwatchoff_Click()
{
    m_features.stopwatch->stop();
    screenreader::renew(Imgwatch);
}
void writeideas::Imgzero_Click()
{
    // TIMER ON comes back only where TIMER OFF was showing.
    const bool wasRunning = m_features.stopwatch->isRunning();
    m_features.stopwatch->zero();
    if (wasRunning)
        screenreader::renew(Imgwatch);
}
void writeideas::mnuhelp_Click()
{
    m_features.menu->help();
}
void writeideas::mnubugreport_Click()
{
    m_features.menu->bugreport();
}
void writeideas::mnuabout_Click()
{
    m_features.menu->about();
}
void writeideas::Imgexit_Click()
{
    m_features.wayOut->leave(WayOut::Ending::Exit);
}

void writeideas::closeEvent(QCloseEvent* event)
{
    // The title bar's close button, Alt+F4 and the close that ends a session end the program as
    // EXIT does, so that it never runs on without a main window.
    if (m_features.wayOut->leave(WayOut::Ending::Close))
        event->accept();
    else
        event->ignore();
}

void writeideas::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The boxes were filled while the window was hidden, which a screen reader may have read
    // as it was then.
    QTimer::singleShot(0, board, [this] { screenreader::renew(board); });
    if (!m_problemsShown && !m_features.suggester->loadProblems().isEmpty()) {
        m_problemsShown = true;
        QTimer::singleShot(0, m_features.suggester, &Suggester::showLoadProblems);
    }
}
