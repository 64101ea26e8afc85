// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, ended one way, for tst_waysout:
//   waysout_child WAY
// runs Brellin as main() does, in the folder it is started in, works it as a person would up to
// the ending named by WAY, and answers each question as WAY says. For each question it prints
// "question: <text> [<buttons>]"; once the main window is up, "main window".
#include "app/frmsplash.h"
#include "app/program.h"
#include "app/wayout.h"
#include "app/writeideas.h"
#include "common/windowslot.h"
#include "spelling/spellhighlighter.h"
#include "spelling/spelling.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// What a way does once the main window is up, and the button it answers questions with.
struct Way
{
    std::function<void(writeideas*)> act;
    QString answer;
};

QPlainTextEdit* typingBox(writeideas* window)
{
    return window->findChild<QPlainTextEdit*>(QStringLiteral("Txttypewindow"));
}

void type(writeideas* window)
{
    QTest::keyClicks(typingBox(window), QStringLiteral("The sea came in at noon."));
}

void keys(writeideas* window, QKeyCombination combination)
{
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                       QKeySequence(combination));
}

// What the session does once everyone has agreed to a logout: it tells the program to end, and
// the toolkit closes its windows.
void sessionEnds()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

// Four megabytes in lines of 64 characters.
QString bigText()
{
    return QString(u'\n' + QString(63, u'x')).repeated(64 * 1024);
}

WayOut* wayOut(writeideas* window)
{
    return window->findChild<WayOut*>(QStringLiteral("wayOut"));
}

// The words of the typing box that the spelling underlines.
int marked(writeideas* window)
{
    int words = 0;
    for (QTextBlock block = typingBox(window)->document()->firstBlock(); block.isValid();
         block = block.next())
        words += int(block.layout()->formats().size());
    return words;
}

// Once the spelling has marked a word, takes the mark away again: a pass over the writing that
// changes only its look, as one that comes late, after the question was answered.
void lateSpellingPass(writeideas* window)
{
    auto* spelling = window->findChild<Spelling*>(QStringLiteral("spelling"));
    if (!QTest::qWaitFor([window] { return marked(window) > 0; }, 20000))
        say(QStringLiteral("the spelling marked nothing"));
    spelling->ignore(QStringLiteral("noone"));
    if (!QTest::qWaitFor(
            [&] { return marked(window) == 0 && spelling->highlighter()->isSettled(); }, 20000))
        say(QStringLiteral("the spelling's mark stayed"));
}

// Each way raises its signal from the event loop, as one sent from outside arrives.
void signalSoon(int number)
{
    QTimer::singleShot(0, qApp, [number] { ::raise(number); });
}

const std::map<std::string, Way> ways = {
    {"exit with nothing written", {[](writeideas* w) { keys(w, Qt::CTRL | Qt::Key_Q); }, {}}},
    {"exit",
     {[](writeideas* w) {
          type(w);
          keys(w, Qt::CTRL | Qt::Key_Q);
      },
      QStringLiteral("Close without saving")}},
    {"exit after erase",
     {[](writeideas* w) {
          type(w);
          keys(w, Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);
          keys(w, Qt::CTRL | Qt::Key_Q);
      },
      QStringLiteral("Close without saving")}},
    {"close button, cancelled, then SIGTERM",
     {[](writeideas* w) {
          type(w);
          w->close();
          signalSoon(SIGTERM);
      },
      QStringLiteral("Cancel")}},
    {"close button",
     {[](writeideas* w) {
          type(w);
          w->close();
      },
      QStringLiteral("Close without saving")}},
    {"logout asking",
     {[](writeideas* w) {
          type(w);
          if (wayOut(w)->leave(WayOut::Ending::LogoutAsking))
              sessionEnds();
      },
      QStringLiteral("Close without saving")}},
    {"logout asking, then a spelling pass",
     {[](writeideas* w) {
          QTest::keyClicks(typingBox(w), QStringLiteral("The sea came in at noone."));
          if (wayOut(w)->leave(WayOut::Ending::LogoutAsking)) {
              lateSpellingPass(w);
              // What the session does next: where the program may still ask, it asks again
              // only for writing that changed since.
              if (wayOut(w)->leave(WayOut::Ending::LogoutAsking))
                  sessionEnds();
          }
      },
      QStringLiteral("Close without saving")}},
    {"logout silent",
     {[](writeideas* w) {
          type(w);
          wayOut(w)->leave(WayOut::Ending::LogoutSilent);
          sessionEnds();
      },
      {}}},
    {"SIGTERM in the save dialog",
     {[](writeideas* w) {
          type(w);
          keys(w, Qt::CTRL | Qt::Key_S);
      },
      {}}},
    {"SIGTERM while a draft is written",
     {[](writeideas* w) {
          type(w);
          // A large text, so that the write is still going on when the signal is handled.
          typingBox(w)->insertPlainText(bigText());
          auto* pause = w->findChild<QTimer*>(QStringLiteral("draftPause"));
          // Connected after the draft keeper: the write has started when this runs.
          QObject::connect(pause, &QTimer::timeout, qApp, [] { ::raise(SIGTERM); });
      },
      {}}},
    {"SIGTERM after ERASE",
     {[](writeideas* w) {
          type(w);
          keys(w, Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);
          signalSoon(SIGTERM);
      },
      {}}},
    {"SIGHUP",
     {[](writeideas* w) {
          type(w);
          signalSoon(SIGHUP);
      },
      {}}},
    {"SIGINT",
     {[](writeideas* w) {
          type(w);
          signalSoon(SIGINT);
      },
      {}}},
};

// Answers every question as the way says, and does what the way does inside the save dialog.
class Driver : public QObject
{
public:
    Driver(writeideas* window, const Way& way) : m_window(window), m_way(way)
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &Driver::poll);
        poll->start(10);
    }

private:
    void poll()
    {
        if (!m_up) {
            // A person's click waits until the start-up is done; so does this one.
            if (QThread::currentThread()->loopLevel() < 1)
                return;
            frmSplash* splash = WindowSlot<frmSplash>::peek();
            if (!splash || !splash->isVisible())
                return;
            m_up = true;
            splash->Form_Click();
            say(QStringLiteral("main window"));
            // From the event loop, so that the questions it raises are answered from here, and
            // once the window has the keyboard, as a person would wait for it.
            QTimer::singleShot(0, this, [this] {
                QApplication::setActiveWindow(m_window);
                if (!QTest::qWaitForWindowActive(m_window))
                    say(QStringLiteral("the main window never became active"));
                m_way.act(m_window);
            });
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != m_answered) {
            m_answered = box;
            QStringList buttons;
            QAbstractButton* answer = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text().remove(u'&');
                if (buttons.last() == m_way.answer)
                    answer = button;
            }
            buttons.sort();
            say(QStringLiteral("question: %1 [%2]").arg(box->text(), buttons.join(u',')));
            if (answer)
                answer->click();
        } else if (qobject_cast<QFileDialog*>(modal) && !m_signalled) {
            m_signalled = true;
            ::raise(SIGTERM);
        }
    }

    writeideas* m_window;
    const Way& m_way;
    bool m_up = false;
    bool m_signalled = false;
    QMessageBox* m_answered = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string name = argc > 1 ? argv[1] : "";
    int one = 1;
    if (name == "SIGTERM before the splash shows") {
        // Sent before the program could catch it: it waits, blocked, until the program can.
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
        ::raise(SIGTERM);
        return runBrellin(one, argv);
    }
    if (name == "SIGTERM while the splash is painted")
        return runBrellin(one, argv, [](writeideas*) { ::raise(SIGTERM); });
    const auto way = ways.find(name);
    if (way == ways.end()) {
        std::fprintf(stderr, "no way out named '%s'\n", name.c_str());
        return 2;
    }
    return runBrellin(one, argv, [&way](writeideas* window) {
        (new Driver(window, way->second))->setParent(qApp);
    });
}
