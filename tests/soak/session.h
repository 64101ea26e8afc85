// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's session: draws each action, does it on the real window as a person would, brings the
// model along, and checks the window, the files and the stopwatch against the model.
#pragma once

#include "soak/model.h"

namespace {

// Runs one soak against the real window. It keeps a Model of what the window should show, draws
// weighted actions with a seeded generator, does them through mouse and key events, and then
// compares the window, the stopwatch and the working folder with the model. The call order is
// draw, then perform, then check. checkFiles runs after every save and at the checkpoints. The
// file stamps are taken only at construction and in checkFiles, so any change in the working
// folder between two of those calls fails check.
class Session
{
public:
    // The one seed feeds both the action generator and the draw clock, so a failing run can be
    // repeated exactly with its seed.
    Session(writeideas* window, QString work, quint32 seed)
        : w(window), ui(window), m_work(std::move(work)), m_random(seed), m_drawClock(seed)
    {
        // The bytes checkFiles expects the three list files to hold for the whole run; no action
        // writes them.
        m_lists = {{QStringLiteral("firstwords.txt"), listFile(firstEntries)},
                   {QStringLiteral("otherwords.txt"), listFile(otherEntries)},
                   {QStringLiteral("suggestions.txt"), listFile(suggestionEntries)}};
        // The model starts from what the box holds when the session starts, not from an empty
        // string, so a window that opens with writing already in it matches the model.
        m.typed = raw(ui.Txttypewindow);
        attach(window);
        // Taken after attach, so this snapshot is what every check compares against until the
        // first checkFiles.
        m_stamps = stamps(m_work);
        // The help text as a fresh help window shows it: the lines joined by U+2029, with one more
        // U+2029 at the end. HelpOpen copies it into the model only when help was closed.
        m_expectedFresh = helptext::lines().join(paragraphBreak) + paragraphBreak;
    }

    // Works on this window from now on: a fresh start's prompts and stopwatch.
    void attach(writeideas* window)
    {
        // Both the pointer and the Ui are rebound, because after a crash the window is a new
        // object.
        w = window;
        // Ui is rebuilt from the new window so that every widget pointer points into it.
        ui = Ui(window);
        // A draw clock of the seed's own, so that the same seed draws the same entries.
        ui.suggester->randomDraw() =
            RandomDraw([this] { return m_drawClock += 0x9E3779B97F4A7C15ull; });
        // The prompts are read from the window rather than set, so whatever a start shows becomes
        // the baseline. After a crash, crashAndStartAgain compares these values with the draft's
        // board.
        m.firstwds = raw(ui.txtfirstwds);
        m.keyword = raw(ui.txtkeyword);
        m.suggest = raw(ui.txtsuggest);
        // The real timer keeps running, as in use: its ticks come in whenever events are
        // processed, in the middle of a modal dialog too. Each is counted here, after the
        // window's own handler, and the model moves on with it.
        m_tickCounter = QObject::connect(ui.Timer1, &QTimer::timeout, w, [this] {
            // Counts only ticks that come from the real timer. Ticks done by hand through
            // Act::Tick are not counted here.
            ++m_realTicks;
            m.tick();
        });
        // One tick by hand makes the boxes show the count the model starts with. For example, a
        // board of 1 h 2 min 3 s gives elapsed 3723, and this tick sets shown to 3723 while the
        // stopwatch stays stopped.
        w->Timer1_Timer();
        m.tick();
    }

    // The tick lambda captures this, so it must not outlive the session.
    ~Session() { QObject::disconnect(m_tickCounter); }

    // Draws one action with weights. Actions that are not eligible weigh nothing, so they are
    // never drawn.
    Act draw()
    {
        int total = 0;
        std::array<int, size_t(Act::Count)> weights{};
        for (int i = 0; i < int(Act::Count); ++i) {
            // With the help window closed and the last change not an ERASE, Ctrl+Z and the three
            // help actions weigh 0. That leaves 755 of the full 1050.
            weights[i] = eligible(Act(i)) ? acts[i].weight : 0;
            total += weights[i];
        }
        // Walks down the weights until r falls inside one of them. For example, r = 215 drops by
        // 70 three times to 5, which is below ERASE's 45, so ERASE is drawn.
        int r = int(m_random.bounded(total));
        for (int i = 0; i < int(Act::Count); ++i) {
            if (r < weights[i])
                return Act(i);
            r -= weights[i];
        }
        // Reached only if the loop falls through, which r below total rules out.
        return Act::Tick;
    }

    // Does the action and brings the model along; returns what went wrong, if anything.
    QString perform(Act act, QString* described)
    {
        // The work of the action is done first; the last non-empty writing is recorded after it.
        const QString problem = performAct(act, described);
        // Keeping lastWriting after every action lets draft() still find the writing after an
        // ERASE has emptied the box.
        if (!m.typed.isEmpty())
            m.lastWriting = m.typed;
        return problem;
    }

    QString performAct(Act act, QString* described)
    {
        *described = QString::fromLatin1(acts[int(act)].name);
        // Now and then a fast double click, where a second click makes sense.
        const bool twice = m_random.bounded(8) == 0;
        switch (act) {
        case Act::GoPink:
            // Which entry GO picks is not predicted. The box must hold some entry of its list, and
            // the model then takes whatever it shows.
            return go(ui.Imggopink, twice, described, [this] {
                if (!firstEntries.contains(raw(ui.txtfirstwds)))
                    return QStringLiteral("the first-words box holds no entry of its list: %1")
                        .arg(shown(raw(ui.txtfirstwds)));
                m.firstwds = raw(ui.txtfirstwds);
                return QString();
            });
        case Act::GoLilac:
            return go(ui.Imggolilac, twice, described, [this] {
                // For example "lantern  whisper  copper": three entries of the list joined by two
                // spaces each.
                if (!isThreeJoined(raw(ui.txtkeyword), otherEntries, QStringLiteral("  ")))
                    return QStringLiteral("the other-words box holds no three entries joined by "
                                          "two spaces: %1")
                        .arg(shown(raw(ui.txtkeyword)));
                m.keyword = raw(ui.txtkeyword);
                return QString();
            });
        case Act::GoBlue:
            return go(ui.Imggoblue, twice, described, [this] {
                if (!suggestionEntries.contains(raw(ui.txtsuggest)))
                    return QStringLiteral("the suggestions box holds no entry of its list: %1")
                        .arg(shown(raw(ui.txtsuggest)));
                m.suggest = raw(ui.txtsuggest);
                return QString();
            });
        case Act::Erase:
            // A double click erases twice. The second pass finds typed already empty, so erased
            // keeps the text from before the first click.
            for (int i = 0; i < (twice ? 2 : 1); ++i) {
                if (!m.typed.isEmpty())
                    m.erased = m.typed;
                m.typed.clear();
            }
            // This is what makes Ctrl+Z eligible to be drawn.
            m.lastChangeWasErase = true;
            click(ui.Imgerase, twice, described);
            return {};
        case Act::Copy: {
            click(ui.Imgcopy, twice, described);
            // The clipboard is expected to hold both kinds of break as a plain LF with nothing at
            // the end, unlike a save, which writes CR LF.
            QString expected = m.typed;
            expected.replace(paragraphBreak, u'\n').replace(lineBreak, u'\n');
            const QString copied = QGuiApplication::clipboard()->text();
            if (copied != expected)
                return QStringLiteral("COPY put %1 on the clipboard, not %2")
                    .arg(shown(copied), shown(expected));
            return {};
        }
        case Act::SaveNew:
        case Act::SaveReplace:
        case Act::SaveDecline:
        case Act::SaveCancel:
            return save(act, described);
        case Act::TimerSwitch: {
            // TIMER ON and TIMER OFF lie one over the other; the click goes to the one shown.
            // The model moves first: a tick may come in as soon as the click is handled.
            for (int i = 0; i < (twice ? 2 : 1); ++i)
                m.running = !m.running;
            // TIMER ON is visible only while the stopwatch stands, as checkStopwatch requires, so
            // the click goes to whichever picture matches the model before the flip.
            click(ui.Imgwatch->isVisible() ? ui.Imgwatch : ui.Imgwatchoff, twice, described);
            return {};
        }
        case Act::TimerZero:
            // ZERO stops the stopwatch and resets the count. The boxes change only at the next
            // tick, which copies elapsed into shown.
            m.running = false;
            m.elapsed = 0;
            click(ui.Imgzero, twice, described);
            return {};
        case Act::Tick:
            // The window's own tick handler, called directly, with the model kept in step with it.
            w->Timer1_Timer();
            m.tick();
            return {};
        case Act::TypeAtEnd:
        case Act::TypeAtStart:
            return typeIntoBox(act == Act::TypeAtStart, described);
        case Act::UndoErase: {
            // Ctrl+Z goes to the typing box, so the keyboard is put there first.
            if (QString problem = focusTypingBox(); !problem.isEmpty())
                return problem;
            QTest::keyClick(w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            // Restores the text of the last ERASE that had text. An ERASE of an empty box leaves
            // any earlier erased text in place.
            if (m.erased)
                m.typed = *m.erased;
            m.erased.reset();
            m.lastChangeWasErase = false;
            return {};
        }
        case Act::HelpOpen:
            // If help is already open, opening it again keeps what was typed into it. Only a
            // closed help window starts again from the fresh text.
            if (!m.helpOpen)
                m.helpText = m_expectedFresh;
            m.helpOpen = true;
            m.keyboardInTypingBox = false;
            clickMenu(ui.mnuhelp);
            return {};
        case Act::HelpType:
            return typeIntoHelp(described);
        case Act::HelpExitPicture:
            m.helpOpen = false;
            m.keyboardInTypingBox = false;
            // The EXIT picture is looked up by name in the help window, and the click lands inside
            // it at a random point.
            QTest::mouseClick(named<PictureButton>(WindowSlot<Frmhelp>::peek(), "Image1"),
                              Qt::LeftButton, {},
                              pointIn(named<PictureButton>(WindowSlot<Frmhelp>::peek(), "Image1")));
            return {};
        case Act::HelpCloseButton:
            m.helpOpen = false;
            m.keyboardInTypingBox = false;
            // Closing the window the way its title bar's close button would.
            WindowSlot<Frmhelp>::peek()->close();
            return {};
        case Act::Bugreport:
            // Bugreport shows its message in the first-words box, so the model expects that line
            // there from now on.
            m.firstwds =
                QStringLiteral("send bug reports and suggestions to  ") + appinfo::bugAddress;
            clickMenu(ui.mnubugreport);
            return {};
        case Act::About: {
            // The driver must be told before the click, because the About box is modal and the
            // click returns only after the box is answered.
            ModalDriver driver;
            SeenBox seen;
            driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("about"), &seen);
            clickMenu(ui.mnuabout);
            // A window manager gives the keyboard back to the main window when the box goes;
            // the offscreen platform has none, so the next typing clicks into the box first.
            m.keyboardInTypingBox = false;
            if (!driver.problems().isEmpty())
                return QStringLiteral("About: ") + driver.problems().join(QStringLiteral("; "));
            // The box must start with the product name and major version; the rest of its text is
            // not checked.
            if (!seen.text.startsWith(QStringLiteral("BRELLIN version 1")))
                return QStringLiteral("the About box said %1").arg(shown(seen.text));
            return {};
        }
        case Act::Crash:
            return crashAndStartAgain();
        case Act::Count:
            break;
        }
        return {};
    }

    // The program ends as a crash would, all its windows at once, with nothing asked or saved;
    // only the draft's pending write is made first and its lock let go, as the draft keeper
    // does on a signal. A new start then brings the writing back from the draft.
    QString crashAndStartAgain()
    {
        // The draft is worked out from the model before anything is torn down.
        const QString draft = m.draft();
        // Writes the pending draft and releases its lock, as the draft keeper does on a signal.
        w->keepDraftForNextStart();
        // What the writing answered goes with it: the prompts and the stopwatch's count, as the
        // last draft kept them.
        std::optional<DraftBoard> board;
        // A board is expected only when there is a draft, and exactly one board file must lie
        // beside it.
        if (!draft.isEmpty()) {
            const QDir drafts(draftfile::stateFolder());
            const QStringList boards = drafts.entryList({QStringLiteral("draft-*.board")});
            if (boards.size() != 1)
                return QStringLiteral("the crash left %1 boards beside the draft")
                    .arg(boards.size());
            board = DraftBoard::decode(readAll(drafts.filePath(boards.first())));
            if (!board)
                return QStringLiteral("the board beside the draft cannot be read");
        }
        // Disconnected before the old window goes, so its timer cannot move the model any further.
        QObject::disconnect(m_tickCounter);
        // All top-level windows are hidden, the slots are released, and deferred deletes are
        // flushed, so the old windows are gone before the new start builds its own.
        for (QWidget* top : QApplication::topLevelWidgets())
            top->hide();
        WindowSlot<Frmhelp>::release();
        WindowSlot<writeideas>::release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ModalDriver driver;
        SeenBox seen;
        // The brought-back message is expected only when there is a draft. Any other box at start
        // is reported by the driver as a problem.
        if (!draft.isEmpty())
            driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("draftBroughtBack"), &seen);
        writeideas* window = WindowSlot<writeideas>::get();
        loadForm(window);
        // The new start goes on from the splash window, the way a click on it does.
        WindowSlot<frmSplash>::peek()->Form_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QTest::qWaitForWindowExposed(window))
            return QStringLiteral("the main window did not come up again after the crash");
        // Waits up to 5000 ms until every expected box has been answered and no modal window
        // remains.
        if (!QTest::qWaitFor(
                [&] { return driver.pending() == 0 && !QApplication::activeModalWidget(); },
                5000) ||
            !driver.problems().isEmpty())
            return QStringLiteral("the start after the crash: ") +
                   driver.problems().join(QStringLiteral("; "));
        if (!draft.isEmpty() &&
            !seen.text.startsWith(QStringLiteral("Brellin closed without saving your writing of ")))
            return QStringLiteral("the draft came back with %1").arg(shown(seen.text));

        // Every LF on disk comes back as a paragraph break. For example, "a" + U+2028 + "b" is
        // drafted as "a\nb" and comes back as "a" + U+2029 + "b".
        m.typed = QString(draft).replace(u'\n', paragraphBreak);
        m.lastWriting = m.typed;
        m.saved.reset();
        m.erased.reset();
        m.lastChangeWasErase = false;
        m.keyboardInTypingBox = false;
        m.helpOpen = false;
        // The stopwatch comes back stopped, with the count the board kept.
        m.running = false;
        // For example, a board of 0 h 2 min 5 s gives 125 seconds.
        m.elapsed = board ? qint64(board->hours) * 3600 + board->minutes * 60 + board->seconds : 0;
        // attach reads the prompts the new start shows, so they are compared with the board only
        // after it.
        attach(window);
        if (board && (m.firstwds != board->firstWords || m.keyword != board->otherWords ||
                      m.suggest != board->subject))
            return QStringLiteral("the prompts did not come back with the draft: %1 | %2 | %3")
                .arg(shown(m.firstwds), shown(m.keyword), shown(m.suggest));
        // characterCount includes the document's final paragraph separator, so the last cursor
        // position is one less than it.
        if (!draft.isEmpty() && ui.Txttypewindow->textCursor().position() !=
                                    ui.Txttypewindow->document()->characterCount() - 1)
            return QStringLiteral("the cursor is not at the end of the writing brought back");
        return {};
    }

    // The whole window against the model; returns what differs, if anything.
    QString check()
    {
        // Modal windows and dialogs are checked first, because one left open would disturb every
        // check after it.
        if (QWidget* modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal window is still open: %1 %2")
                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->objectName());
        int helpWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(top))
                return QStringLiteral("a message box lives on after it was answered: %1")
                    .arg(shown(static_cast<QMessageBox*>(top)->text()));
            if (qobject_cast<QDialog*>(top) && top->isVisible())
                return QStringLiteral("a dialog is still shown: %1").arg(top->objectName());
            if (qobject_cast<Frmhelp*>(top))
                ++helpWindows;
        }

        if (raw(ui.Txttypewindow) != m.typed)
            return QStringLiteral("the typing box holds %1 where %2 was left")
                .arg(shown(raw(ui.Txttypewindow)), shown(m.typed));

        // The count kept as the writing changed, against the writing counted afresh.
        static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        // The expected count uses UK English grouping. For example, 1 gives "1 word" and 1234
        // gives "1,234 words".
        const qsizetype words = wordcount::count(m.typed);
        const QString expectedWords =
            english.toString(qint64(words)) +
            (words == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
        if (const QString counted = named<StatusLine>(w, "status")->words();
            counted != expectedWords)
            return QStringLiteral("the status line counts %1 where the writing holds %2")
                .arg(counted, expectedWords);

        // The prompt boxes may change only through the actions that update the model.
        if (raw(ui.txtfirstwds) != m.firstwds || raw(ui.txtkeyword) != m.keyword ||
            raw(ui.txtsuggest) != m.suggest)
            return QStringLiteral("a suggestion box changed by itself: %1 | %2 | %3")
                .arg(shown(raw(ui.txtfirstwds)), shown(raw(ui.txtkeyword)),
                     shown(raw(ui.txtsuggest)));

        if (QString problem = checkStopwatch(); !problem.isEmpty())
            return problem;

        // More than one help window at once is a failure in its own right.
        if (helpWindows > 1)
            return QStringLiteral("%1 help windows exist").arg(helpWindows);
        Frmhelp* help = WindowSlot<Frmhelp>::peek();
        const bool helpShown = help && help->isVisible();
        if (helpShown != m.helpOpen)
            return m.helpOpen ? QStringLiteral("the help window is not shown")
                              : QStringLiteral("the help window is still shown");
        // The help text is compared only while help is open. Texts up to 2000 characters are shown
        // in full.
        if (m.helpOpen && raw(named<QPlainTextEdit>(help, "Txthelp")) != m.helpText)
            return QStringLiteral("the help text is %1 where %2 was left")
                .arg(shown(raw(named<QPlainTextEdit>(help, "Txthelp")), 2000),
                     shown(m.helpText, 2000));

        // A difference from the snapshot of the last checkFiles means a file was written, replaced
        // or added outside a save.
        if (stamps(m_work) != m_stamps)
            return QStringLiteral("a file in the working folder changed without a save: %1")
                .arg(listing());
        return {};
    }

    // Every file in the working folder, read back: the lists as they were written, each save as
    // the model says and nothing else. Then its stamps become the ones every check compares to.
    QString checkFiles()
    {
        // The expected folder is the three lists plus every save the model recorded, and nothing
        // else.
        std::map<QString, QByteArray> expected = m_lists;
        for (const auto& [name, bytes] : m.files)
            expected[name] = bytes;
        const QStringList names = QDir(m_work).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
        QStringList expectedNames;
        for (const auto& entry : expected)
            expectedNames << entry.first;
        expectedNames.sort();
        QStringList sorted = names;
        sorted.sort();
        // The names are compared sorted, so the order the folder lists them in does not matter.
        if (sorted != expectedNames)
            return QStringLiteral("the working folder holds %1, not %2")
                .arg(sorted.join(u'|'), expectedNames.join(u'|'));
        for (const auto& [name, bytes] : expected) {
            const QByteArray held = readAll(QDir(m_work).filePath(name));
            // When the bytes differ, the first 200 bytes of each side are shown in hex.
            if (held != bytes)
                return QStringLiteral("%1 holds %2, not %3")
                    .arg(name, QString::fromLatin1(held.left(200).toHex(' ')),
                         QString::fromLatin1(bytes.left(200).toHex(' ')));
        }
        // The snapshot moves only after every file has matched.
        m_stamps = stamps(m_work);
        return {};
    }

    int realTicks() const { return m_realTicks; }

private:
    // Ctrl+Z is eligible only right after an ERASE, and the help actions only while help is open.
    bool eligible(Act act) const
    {
        switch (act) {
        case Act::UndoErase:
            return m.lastChangeWasErase;
        case Act::HelpType:
        case Act::HelpExitPicture:
        case Act::HelpCloseButton:
            return m.helpOpen;
        default:
            return true;
        }
    }

    QPoint pointIn(const QWidget* widget)
    {
        // A random point inside a one-pixel border. qMax keeps the bound at least 1, so a widget 2
        // px wide gets x = 1.
        return QPoint(1 + int(m_random.bounded(qMax(1, widget->width() - 2))),
                      1 + int(m_random.bounded(qMax(1, widget->height() - 2))));
    }

    void click(QWidget* picture, bool twice, QString* described)
    {
        if (twice) {
            *described += QStringLiteral(" (double click)");
            // A double click goes to the same point as its first click.
            QTest::mouseDClick(picture, Qt::LeftButton, {}, pointIn(picture));
        } else {
            QTest::mouseClick(picture, Qt::LeftButton, {}, pointIn(picture));
        }
    }

    template <typename Check>
    QString go(PictureButton* picture, bool twice, QString* described, Check check)
    {
        click(picture, twice, described);
        return check();
    }

    void clickMenu(QAction* action)
    {
        QMenuBar* bar = w->menuBar();
        const QRect place = bar->actionGeometry(action);
        // The click lands at a random point inside the action's rectangle in the menu bar.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          place.topLeft() + QPoint(1 + int(m_random.bounded(place.width() - 2)),
                                                   1 + int(m_random.bounded(place.height() - 2))));
    }

    // As a person puts the cursor into the box: brings the window to the front where it is not
    // and clicks into the box where the keyboard is elsewhere.
    QString focusTypingBox()
    {
        // Nothing is done when the box already has the keyboard.
        if (QApplication::focusWidget() == ui.Txttypewindow)
            return {};
        // If the model says the keyboard was in the box and it is not, something took the keyboard
        // away, and that is reported rather than repaired.
        if (m.keyboardInTypingBox)
            return QStringLiteral("the keyboard left the typing box by itself: %1").arg(keyboard());
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return QStringLiteral("the main window does not come to the front");
        QWidget* viewport = ui.Txttypewindow->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pointIn(viewport));
        // If the click did not give the box the keyboard, the widget that has it is named, or
        // "nothing".
        if (QApplication::focusWidget() != ui.Txttypewindow)
            return QStringLiteral("a click into the typing box leaves the keyboard on %1")
                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"));
        m.keyboardInTypingBox = true;
        return {};
    }

    // Where the keyboard is: the active window and its focus widget.
    static QString keyboard()
    {
        auto name = [](const QWidget* widget) {
            return widget ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                widget->objectName()
                          : QStringLiteral("none");
        };
        return QStringLiteral("active window %1, focus on %2")
            .arg(name(QApplication::activeWindow()), name(QApplication::focusWidget()));
    }

    Keystroke keystroke()
    {
        // Plain letters, digits and punctuation, with letters beyond ASCII, CJK characters and a
        // no-break space.
        static const QString letters = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,;:!?'\"-() "
            "\u00E9\u00E8\u00DF\u00F8\u00F1\u00FC\u00C6\u03B1\u03B2\u03B3\u03A9\u03BB"
            "\u5B57\u4E66\u591C\u6D77\u00A0");
        const int r = int(m_random.bounded(100));
        // Out of 100: 0 to 5 is Return (a paragraph break), 6 and 7 are Shift+Return (a line
        // break), 8 and 9 are the two emoji, and the rest is a character from the list.
        if (r < 6)
            return {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, QString(paragraphBreak)};
        if (r < 8)
            return {Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier, QString(lineBreak)};
        if (r < 10) {
            // A character beyond the first 65536: one key, two UTF-16 units.
            const QString emoji =
                r == 8 ? QStringLiteral("\U0001F600") : QStringLiteral("\U0001F30A");
            return {Qt::Key_unknown, emoji, Qt::NoModifier, emoji};
        }
        const QChar c = letters.at(m_random.bounded(letters.size()));
        // The key code is the upper-case character's code, so 'a' gives Qt::Key_A (0x41). A space
        // gives Key_Space.
        const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        return {key, QString(c), Qt::NoModifier, QString(c)};
    }

    // A few keys, typed through the window with the keyboard; returns what they put in.
    QString typeKeys(QWindow* window, QString* described)
    {
        QString inserted;
        // Between 1 and 8 keys are typed each time.
        const int count = 1 + int(m_random.bounded(8));
        for (int i = 0; i < count; ++i) {
            const Keystroke key = keystroke();
            // The key's text is sent with it, so the box inserts exactly that text.
            QTest::sendKeyEvent(QTest::Click, window, key.key, key.text, key.modifiers);
            inserted += key.inserted;
        }
        *described += u' ' + shown(inserted);
        return inserted;
    }

    QString typeIntoBox(bool atStart, QString* described)
    {
        if (QString problem = focusTypingBox(); !problem.isEmpty())
            return problem;
        QWindow* window = w->windowHandle();
        // Ctrl+Home or Ctrl+End puts the cursor at the very start or end of the text first.
        QTest::keyClick(window, atStart ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        const QString inserted = typeKeys(window, described);
        m.typed = atStart ? inserted + m.typed : m.typed + inserted;
        // Typing ends the chance of a Ctrl+Z for the last ERASE.
        m.erased.reset();
        m.lastChangeWasErase = false;
        return {};
    }

    QString typeIntoHelp(QString* described)
    {
        Frmhelp* help = WindowSlot<Frmhelp>::peek();
        // The help window takes the keyboard away from the typing box, so the next typing there
        // must click into it first.
        m.keyboardInTypingBox = false;
        // The help window is brought to the front, and if its text still lacks the keyboard, the
        // test clicks into it.
        if (QApplication::focusWidget() != named<QPlainTextEdit>(help, "Txthelp")) {
            help->activateWindow();
            if (!QTest::qWaitForWindowActive(help))
                return QStringLiteral("the help window does not come to the front");
            if (QApplication::focusWidget() != named<QPlainTextEdit>(help, "Txthelp")) {
                QWidget* viewport = named<QPlainTextEdit>(help, "Txthelp")->viewport();
                QTest::mouseClick(viewport, Qt::LeftButton, {}, pointIn(viewport));
            }
            if (QApplication::focusWidget() != named<QPlainTextEdit>(help, "Txthelp"))
                return QStringLiteral("the help text does not take the keyboard");
        }
        QWindow* window = help->windowHandle();
        QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
        // Typing into help always goes at its end.
        m.helpText += typeKeys(window, described);
        return {};
    }

    QString newName()
    {
        static const QStringList stems = {
            QStringLiteral("draft %1.txt"),
            QStringLiteral("brouillon \u00E9t\u00E9 %1.txt"),
            QStringLiteral("Entwurf Stra\u00DFe %1.txt"),
            QStringLiteral("\u8349\u7A3F %1.txt"),
            QStringLiteral("\u03C3\u03C7\u03AD\u03B4\u03B9\u03BF %1.txt"),
            QStringLiteral("notes %1"),
        };
        // The counter makes every name in a run unique, for example "draft 1.txt", then "notes 2".
        return stems.at(m_random.bounded(stems.size())).arg(++m_saves);
    }

    QString existingName()
    {
        auto it = m.files.begin();
        // Every saved file is equally likely. This is called only when at least one file exists,
        // as save makes sure.
        std::advance(it, m_random.bounded(int(m.files.size())));
        return it->first;
    }

    QString save(Act act, QString* described)
    {
        // With no file saved yet there is nothing to save over, and past the cap nothing new.
        if (m.files.empty() && (act == Act::SaveReplace || act == Act::SaveDecline))
            act = Act::SaveNew;
        if (qsizetype(m.files.size()) >= maxSavedFiles && act == Act::SaveNew)
            act = Act::SaveReplace;
        *described = QString::fromLatin1(acts[int(act)].name);

        // The focus is noted before the click, so that the check at the end can require it back
        // only if it was there.
        const bool keyboardWasHere = QApplication::focusWidget() == ui.Txttypewindow;
        ModalDriver driver;
        SeenBox question;
        QString name;
        QString written;
        // All dialog answers are set up before the click, because the save dialog and the replace
        // question are modal.
        switch (act) {
        case Act::SaveNew:
            // A new name is both the name typed and the file written.
            name = written = newName();
            driver.expectSaveDialog(m_work, name);
            break;
        case Act::SaveReplace:
            name = written = existingName();
            driver.expectSaveDialog(m_work, name);
            driver.expectMessageBox(QMessageBox::Yes, {}, &question);
            break;
        case Act::SaveDecline:
            // A declined replace writes nothing unless a new name follows, so written stays empty
            // on cancel.
            name = existingName();
            driver.expectSaveDialog(m_work, name);
            driver.expectMessageBox(QMessageBox::No, {}, &question);
            // The dialog stays open after a no: cancel it, or give another name.
            if (qsizetype(m.files.size()) < maxSavedFiles && m_random.bounded(2) == 0) {
                written = newName();
                driver.expectSaveDialogRetyped(written);
                *described += QStringLiteral(", then a new name");
            } else {
                driver.expectSaveDialogCancelled();
                *described += QStringLiteral(", then cancel");
            }
            break;
        default:
            driver.expectSaveDialogCancelled();
            break;
        }
        if (!name.isEmpty())
            *described += u' ' + shown(name);
        QTest::mouseClick(ui.Imgsave, Qt::LeftButton, {}, pointIn(ui.Imgsave));

        if (!driver.problems().isEmpty())
            return QStringLiteral("SAVE: ") + driver.problems().join(QStringLiteral("; "));
        // The replace question must name the file the dialog chose.
        if (!question.text.isEmpty() && !question.text.contains(name))
            return QStringLiteral("the replace question names another file: %1")
                .arg(shown(question.text));
        if (!written.isEmpty()) {
            const QString path = QDir(m_work).filePath(written);
            // The window must remember the full path it saved to.
            if (ui.pad->savename() != path)
                return QStringLiteral("the save went to %1, not %2")
                    .arg(shown(ui.pad->savename()), shown(path));
            // The model records the save as the box's text in saved form, for example "a" + U+2029
            // + "b" as "a\r\nb\r\n".
            m.files[written] = savedBytes(m.typed);
            m.saved = m.typed;
        }
        if (keyboardWasHere && QApplication::focusWidget() != ui.Txttypewindow)
            return QStringLiteral("the keyboard is not back in the typing box after saving");
        // Each save ends with a full file check, which also moves the stamp snapshot on.
        return checkFiles();
    }

    QString checkStopwatch()
    {
        const Stopwatch& s = *ui.stopwatch;
        // Seconds and minutes must stay within 0 to 59; hours have no upper bound.
        if (s.secs() < 0 || s.secs() > 59 || s.mins() < 0 || s.mins() > 59 || s.hrs() < 0)
            return QStringLiteral("the stopwatch shows %1:%2:%3")
                .arg(s.hrs())
                .arg(s.mins())
                .arg(s.secs());
        const qint64 counted = qint64(s.hrs()) * 3600 + s.mins() * 60 + s.secs();
        if (counted != m.elapsed) {
            // The message names the kind of drift. Less than the model is reported as going back
            // or missing ticks; more is reported as counting ahead while running or counting while
            // stopped.
            const QString how = counted < m.elapsed ? QStringLiteral("went back or missed ticks")
                                : m.running         ? QStringLiteral("counted ahead")
                                                    : QStringLiteral("counted while stopped");
            return QStringLiteral("the stopwatch %1: %2 s where %3 s were counted")
                .arg(how)
                .arg(counted)
                .arg(m.elapsed);
        }
        if (s.isRunning() != m.running)
            return m.running ? QStringLiteral("the stopwatch stands where it should run")
                             : QStringLiteral("the stopwatch runs where it should stand");
        // TIMER ON must be visible exactly while the stopwatch stands, and TIMER OFF exactly while
        // it runs.
        if (ui.Imgwatch->isVisibleTo(ui.board) == m.running ||
            ui.Imgwatchoff->isVisibleTo(ui.board) != m.running)
            return QStringLiteral("TIMER ON shows %1, TIMER OFF shows %2 while the stopwatch %3")
                .arg(ui.Imgwatch->isVisibleTo(ui.board))
                .arg(ui.Imgwatchoff->isVisibleTo(ui.board))
                .arg(m.running ? QStringLiteral("runs") : QStringLiteral("stands"));
        const QString boxes =
            ui.Txthours->text() + u':' + ui.txtmins->text() + u':' + ui.txtseconds->text();
        const QString expected =
            QStringLiteral("%1:%2:%3").arg(m.shown / 3600).arg(m.shown / 60 % 60).arg(m.shown % 60);
        if (boxes != expected)
            return QStringLiteral("the stopwatch boxes show %1, not %2").arg(boxes, expected);
        return {};
    }

    QString listing() const
    {
        QStringList names;
        for (const auto& [name, stamp] : stamps(m_work))
            names << name;
        // Only the names are listed, for the failure message.
        return names.join(u'|');
    }

    writeideas* w;
    Ui ui;
    const QString m_work;
    // Draws the actions, the click points, the keys and the file names.
    QRandomGenerator m_random;
    // The model of what the window should show.
    Model m;
    std::map<QString, QByteArray> m_lists;
    // The folder as it was at the last checkFiles, which check compares against.
    std::map<QString, Stamp> m_stamps;
    QString m_expectedFresh;
    QMetaObject::Connection m_tickCounter;
    // The number of timer ticks that actually fired, readable through realTicks.
    int m_realTicks = 0;
    // Advanced by a fixed step on every draw, for the entry picker in the window.
    quint64 m_drawClock;
    // Counts the new names handed out, so that each one is unique.
    int m_saves = 0;
};

// Everything in the run folder outside the working folder, one line an entry: what the toolkit
// itself may leave there (its own settings, in the home's config folder or in the config folder
// that the start-up was given), the draft of the writing and its lock in the state folder that
// the start-up was given, and nothing else.
QStringList strayEntries(const QString& run, const QString& work)
{
    // The folders and the toolkit's settings file that may exist outside the working folder.
    static const QStringList allowed = {
        QStringLiteral("home"),
        QStringLiteral("home/.config"),
        QStringLiteral("home/.cache"),
        QStringLiteral("home/.local"),
        QStringLiteral("home/.local/share"),
        QStringLiteral("home/.local/state"),
        QStringLiteral("runtime"),
        QStringLiteral("tmp"),
        QStringLiteral("home/.config/QtProject.conf"),
    };
    QStringList stray;
    QDirIterator it(run, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The working folder and everything under it are checked by checkFiles instead.
        if (path == work || path.startsWith(work + u'/'))
            continue;
        const QString name = QDir(run).relativeFilePath(path);
        // Allows, under one folder in tmp, the toolkit's settings file, a brellin folder, and
        // inside it draft-N.txt, its .lock and draft-N.board.
        static const QRegularExpression draft(QStringLiteral(
            "^tmp/[^/]+(/QtProject\\.conf|/brellin(/draft-[0-9]+(\\.txt(\\.lock)?|\\.board))?)?$"));
        if (!allowed.contains(name) && !draft.match(name).hasMatch())
            stray << name;
    }
    return stray;
}

} // namespace
