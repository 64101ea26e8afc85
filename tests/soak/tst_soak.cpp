// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// A long, careless session on the real main window: thousands of actions drawn at random from
// everything a person can do, each followed by a check of the whole window against a model.
//
//   SOAK_ACTIONS=n  how many actions (default: a count that ends well within a minute under the
//                   sanitizers)
//   SOAK_SEED=n     replays the run with that seed; without it each run draws a fresh seed
//
// The seed is printed first; a failure names the seed and the action, so that SOAK_SEED with
// SOAK_ACTIONS set to that action replays it.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window, to whatever lies on top there
#include "common/appfixture.h"
#include "common/modaldriver.h"

#include "app/appinfo.h"
#include "app/board.h"
#include "app/picturebutton.h"
#include "help/helptext.h"

#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <array>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

// Under AddressSanitizer, beside the rest of the suite on two cores, this many actions take
// about twenty seconds.
constexpr int defaultActions = 5000;
constexpr int checkpointEvery = 1000;
constexpr qsizetype maxSavedFiles = 24;

const QChar paragraphBreak = QChar::ParagraphSeparator;
const QChar lineBreak = QChar::LineSeparator;

// The lists the run starts with, as entries; written one a line with CR LF. Beyond ASCII, with
// inner and outer spaces, a no-break space, an empty entry and, in the other words, a double
// space inside an entry, so that the boxes' forms are checked on more than plain words.
const QStringList firstEntries = {
    QStringLiteral("The Last Lighthouse"),
    QStringLiteral("Salt and Smoke"),
    QStringLiteral("Caf\u00E9 at the Edge"),
    QStringLiteral("Stra\u00DFe ohne Namen"),
    QStringLiteral("\u03A9mega Nights"),
    QStringLiteral("\u591C\u306E\u6D77"),
    QStringLiteral("  spaced out  "),
    QStringLiteral("no\u00A0break"),
    QString(),
};
const QStringList otherEntries = {
    QStringLiteral("lantern"),      QStringLiteral("whisper"),
    QStringLiteral("copper"),       QStringLiteral("\u00F1and\u00FA"),
    QStringLiteral("\u00F8resund"), QStringLiteral("\u03BB\u03AD\u03BE\u03B7"),
    QStringLiteral("\u5B57"),       QStringLiteral("double  space"),
    QStringLiteral(" edge "),       QString(),
};
const QStringList suggestionEntries = {
    QStringLiteral("A letter you never sent"),
    QStringLiteral("The day the river froze"),
    QStringLiteral("\u00C9crire sans s'arr\u00EAter"),
    QStringLiteral("\u4E00\u5C01\u6CA1\u6709\u5BC4\u51FA\u7684\u4FE1"),
    QStringLiteral("a wave \U0001F30A at night"),
};

QByteArray listFile(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += entry.toUtf8() + "\r\n";
    return bytes;
}

// What a save must write for the box's text: UTF-8, every line break CR LF, one CR LF after it.
QByteArray savedBytes(const QString& raw)
{
    QString text = raw;
    text.replace(paragraphBreak, u'\n').replace(lineBreak, u'\n');
    return text.toUtf8().replace("\n", "\r\n") + "\r\n";
}

QString raw(const QPlainTextEdit* box)
{
    return box->document()->toRawText();
}

// Shows a text in a failure message with its invisible characters named.
QString shown(const QString& text, qsizetype limit = 160)
{
    QString out;
    for (const QChar c : text.left(limit)) {
        if (c == paragraphBreak)
            out += QStringLiteral("\u00B6");
        else if (c == lineBreak)
            out += QStringLiteral("\u21B5");
        else if (c == QChar::Nbsp)
            out += QStringLiteral("\u237D");
        else
            out += c;
    }
    if (text.size() > limit)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return u'"' + out + u'"';
}

bool isThreeJoined(const QString& text, const QStringList& entries, const QString& gap)
{
    for (const QString& a : entries) {
        if (!text.startsWith(a + gap))
            continue;
        const QString rest = text.mid(a.size() + gap.size());
        for (const QString& b : entries)
            if (rest.startsWith(b + gap) && entries.contains(rest.mid(b.size() + gap.size())))
                return true;
    }
    return false;
}

// One line of /proc/self/status, in kB.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A file's identity and last change, so that a file rewritten in any way shows as changed
// without reading it: a save replaces the file with a new one, a write in place moves its time.
struct Stamp
{
    quint64 inode = 0;
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};

std::map<QString, Stamp> stamps(const QString& folder)
{
    std::map<QString, Stamp> result;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st) != 0)
            continue;
        result[name] = Stamp{quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                             qint64(st.st_mtim.tv_nsec)};
    }
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Every warning Qt or the program reports while the run goes; any of them fails the run at the
// action that caused it. The offscreen platform's notes that it cannot raise a window or pass on
// size hints are about the platform, not the program, and are dropped: a long run would fill
// the test log's quota of messages with them, and the figures at the end would be lost.
QStringList* g_warnings = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void noteWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_warnings && (type == QtWarningMsg || type == QtCriticalMsg))
        g_warnings->append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// One key as a person types it: the key, the text it gives and what it puts into a text box.
struct Keystroke
{
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString inserted;
};

enum class Act {
    GoPink,
    GoLilac,
    GoBlue,
    Erase,
    Copy,
    SaveNew,
    SaveReplace,
    SaveDecline,
    SaveCancel,
    TimerSwitch,
    TimerZero,
    Tick,
    TypeAtEnd,
    TypeAtStart,
    UndoErase,
    HelpOpen,
    HelpType,
    HelpExitPicture,
    HelpCloseButton,
    Bugreport,
    About,
    Count
};

struct ActInfo
{
    const char* name;
    int weight;
};

// Relative weights: typing and the GO pictures are the bulk, as in real use, and the modal
// windows, which cost tens of milliseconds each, are a few per cent. Ctrl+Z is drawn only right
// after an ERASE, and the help window's actions only while it is open.
constexpr std::array<ActInfo, size_t(Act::Count)> acts = {{
    {"GO pink", 70},
    {"GO lilac", 70},
    {"GO blue", 70},
    {"ERASE", 45},
    {"COPY", 40},
    {"SAVE under a new name", 5},
    {"SAVE over a file, replace: yes", 6},
    {"SAVE over a file, replace: no", 4},
    {"SAVE cancelled", 4},
    {"TIMER ON/OFF", 40},
    {"ZERO TIMER", 15},
    {"tick", 60},
    {"type at the end", 260},
    {"type at the start", 30},
    {"Ctrl+Z after ERASE", 250},
    {"Help", 12},
    {"type into help", 30},
    {"help EXIT", 8},
    {"help close button", 7},
    {"Bugreport", 15},
    {"About", 6},
}};

// What the window should show, built from the actions alone.
struct Model
{
    QString typed; // the typing box's raw text: U+2029 between paragraphs, U+2028 for Shift+Return
    std::optional<QString> erased; // what Ctrl+Z brings back while the last change was ERASE
    bool lastChangeWasErase = false;
    bool keyboardInTypingBox = false;
    std::map<QString, QByteArray> files; // the saves: name in the working folder and bytes

    QString firstwds, keyword, suggest;

    bool running = false;
    qint64 elapsed = 0; // seconds counted since the last ZERO
    qint64 shown = 0;   // what the boxes show: the count at the last tick

    bool helpOpen = false;
    QString helpText;

    void tick()
    {
        if (running)
            ++elapsed;
        shown = elapsed;
    }
};

class Session
{
public:
    Session(writeideas* window, QString work, quint32 seed)
        : w(window), m_work(std::move(work)), m_random(seed)
    {
        // A draw clock of the seed's own, so that the same seed draws the same entries.
        w->randomDraw() = RandomDraw(
            [clock = quint64(seed)]() mutable { return clock += 0x9E3779B97F4A7C15ull; });
        m_lists = {{QStringLiteral("firstwords.txt"), listFile(firstEntries)},
                   {QStringLiteral("otherwords.txt"), listFile(otherEntries)},
                   {QStringLiteral("suggestions.txt"), listFile(suggestionEntries)}};
        m.firstwds = raw(w->txtfirstwds);
        m.keyword = raw(w->txtkeyword);
        m.suggest = raw(w->txtsuggest);
        m.typed = raw(w->Txttypewindow);
        // The real timer keeps running, as in use: its ticks come in whenever events are
        // processed, in the middle of a modal dialog too. Each is counted here, after the
        // window's own handler, and the model moves on with it.
        m_tickCounter = QObject::connect(w->Timer1, &QTimer::timeout, w, [this] {
            ++m_realTicks;
            m.tick();
        });
        w->Timer1_Timer();
        m.tick();
        m_stamps = stamps(m_work);
        m_expectedFresh = helptext::lines().join(paragraphBreak) + paragraphBreak;
    }

    ~Session() { QObject::disconnect(m_tickCounter); }

    Act draw()
    {
        int total = 0;
        std::array<int, size_t(Act::Count)> weights{};
        for (int i = 0; i < int(Act::Count); ++i) {
            weights[i] = eligible(Act(i)) ? acts[i].weight : 0;
            total += weights[i];
        }
        int r = int(m_random.bounded(total));
        for (int i = 0; i < int(Act::Count); ++i) {
            if (r < weights[i])
                return Act(i);
            r -= weights[i];
        }
        return Act::Tick;
    }

    // Does the action and brings the model along; returns what went wrong, if anything.
    QString perform(Act act, QString* described)
    {
        *described = QString::fromLatin1(acts[int(act)].name);
        // Now and then a fast double click, where a second click makes sense.
        const bool twice = m_random.bounded(8) == 0;
        switch (act) {
        case Act::GoPink:
            return go(w->Imggopink, twice, described, [this] {
                if (!firstEntries.contains(raw(w->txtfirstwds)))
                    return QStringLiteral("the first-words box holds no entry of its list: %1")
                        .arg(shown(raw(w->txtfirstwds)));
                m.firstwds = raw(w->txtfirstwds);
                return QString();
            });
        case Act::GoLilac:
            return go(w->Imggolilac, twice, described, [this] {
                if (!isThreeJoined(raw(w->txtkeyword), otherEntries, QStringLiteral("  ")))
                    return QStringLiteral("the other-words box holds no three entries joined by "
                                          "two spaces: %1")
                        .arg(shown(raw(w->txtkeyword)));
                m.keyword = raw(w->txtkeyword);
                return QString();
            });
        case Act::GoBlue:
            return go(w->Imggoblue, twice, described, [this] {
                if (!suggestionEntries.contains(raw(w->txtsuggest)))
                    return QStringLiteral("the suggestions box holds no entry of its list: %1")
                        .arg(shown(raw(w->txtsuggest)));
                m.suggest = raw(w->txtsuggest);
                return QString();
            });
        case Act::Erase:
            for (int i = 0; i < (twice ? 2 : 1); ++i) {
                if (!m.typed.isEmpty())
                    m.erased = m.typed;
                m.typed.clear();
            }
            m.lastChangeWasErase = true;
            click(w->Imgerase, twice, described);
            return {};
        case Act::Copy: {
            click(w->Imgcopy, twice, described);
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
            click(w->Imgwatch->isVisible() ? w->Imgwatch : w->Imgwatchoff, twice, described);
            return {};
        }
        case Act::TimerZero:
            m.running = false;
            m.elapsed = 0;
            click(w->Imgzero, twice, described);
            return {};
        case Act::Tick:
            w->Timer1_Timer();
            m.tick();
            return {};
        case Act::TypeAtEnd:
        case Act::TypeAtStart:
            return typeIntoBox(act == Act::TypeAtStart, described);
        case Act::UndoErase: {
            if (QString problem = focusTypingBox(); !problem.isEmpty())
                return problem;
            QTest::keyClick(w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            if (m.erased)
                m.typed = *m.erased;
            m.erased.reset();
            m.lastChangeWasErase = false;
            return {};
        }
        case Act::HelpOpen:
            if (!m.helpOpen)
                m.helpText = m_expectedFresh;
            m.helpOpen = true;
            m.keyboardInTypingBox = false;
            clickMenu(w->mnuhelp);
            return {};
        case Act::HelpType:
            return typeIntoHelp(described);
        case Act::HelpExitPicture:
            m.helpOpen = false;
            m.keyboardInTypingBox = false;
            QTest::mouseClick(WindowSlot<Frmhelp>::peek()->Image1, Qt::LeftButton, {},
                              pointIn(WindowSlot<Frmhelp>::peek()->Image1));
            return {};
        case Act::HelpCloseButton:
            m.helpOpen = false;
            m.keyboardInTypingBox = false;
            WindowSlot<Frmhelp>::peek()->close();
            return {};
        case Act::Bugreport:
            m.firstwds =
                QStringLiteral("send bug reports and suggestions to  ") + appinfo::bugAddress;
            clickMenu(w->mnubugreport);
            return {};
        case Act::About: {
            ModalDriver driver;
            SeenBox seen;
            driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("about"), &seen);
            clickMenu(w->mnuabout);
            // A window manager gives the keyboard back to the main window when the box goes;
            // the offscreen platform has none, so the next typing clicks into the box first.
            m.keyboardInTypingBox = false;
            if (!driver.problems().isEmpty())
                return QStringLiteral("About: ") + driver.problems().join(QStringLiteral("; "));
            if (!seen.text.startsWith(QStringLiteral("BRELLIN version 1")))
                return QStringLiteral("the About box said %1").arg(shown(seen.text));
            return {};
        }
        case Act::Count:
            break;
        }
        return {};
    }

    // The whole window against the model; returns what differs, if anything.
    QString check()
    {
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

        if (raw(w->Txttypewindow) != m.typed)
            return QStringLiteral("the typing box holds %1 where %2 was left")
                .arg(shown(raw(w->Txttypewindow)), shown(m.typed));

        if (raw(w->txtfirstwds) != m.firstwds || raw(w->txtkeyword) != m.keyword ||
            raw(w->txtsuggest) != m.suggest)
            return QStringLiteral("a suggestion box changed by itself: %1 | %2 | %3")
                .arg(shown(raw(w->txtfirstwds)), shown(raw(w->txtkeyword)),
                     shown(raw(w->txtsuggest)));

        if (QString problem = checkStopwatch(); !problem.isEmpty())
            return problem;

        if (helpWindows > 1)
            return QStringLiteral("%1 help windows exist").arg(helpWindows);
        Frmhelp* help = WindowSlot<Frmhelp>::peek();
        const bool helpShown = help && help->isVisible();
        if (helpShown != m.helpOpen)
            return m.helpOpen ? QStringLiteral("the help window is not shown")
                              : QStringLiteral("the help window is still shown");
        if (m.helpOpen && raw(help->Txthelp) != m.helpText)
            return QStringLiteral("the help text is %1 where %2 was left")
                .arg(shown(raw(help->Txthelp), 2000), shown(m.helpText, 2000));

        if (stamps(m_work) != m_stamps)
            return QStringLiteral("a file in the working folder changed without a save: %1")
                .arg(listing());
        return {};
    }

    // Every file in the working folder, read back: the lists as they were written, each save as
    // the model says and nothing else. Then its stamps become the ones every check compares to.
    QString checkFiles()
    {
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
        if (sorted != expectedNames)
            return QStringLiteral("the working folder holds %1, not %2")
                .arg(sorted.join(u'|'), expectedNames.join(u'|'));
        for (const auto& [name, bytes] : expected) {
            const QByteArray held = readAll(QDir(m_work).filePath(name));
            if (held != bytes)
                return QStringLiteral("%1 holds %2, not %3")
                    .arg(name, QString::fromLatin1(held.left(200).toHex(' ')),
                         QString::fromLatin1(bytes.left(200).toHex(' ')));
        }
        m_stamps = stamps(m_work);
        return {};
    }

    int realTicks() const { return m_realTicks; }

private:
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
        return QPoint(1 + int(m_random.bounded(qMax(1, widget->width() - 2))),
                      1 + int(m_random.bounded(qMax(1, widget->height() - 2))));
    }

    void click(QWidget* picture, bool twice, QString* described)
    {
        if (twice) {
            *described += QStringLiteral(" (double click)");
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
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          place.topLeft() + QPoint(1 + int(m_random.bounded(place.width() - 2)),
                                                   1 + int(m_random.bounded(place.height() - 2))));
    }

    // As a person puts the cursor into the box: brings the window to the front where it is not
    // and clicks into the box where the keyboard is elsewhere.
    QString focusTypingBox()
    {
        if (QApplication::focusWidget() == w->Txttypewindow)
            return {};
        if (m.keyboardInTypingBox)
            return QStringLiteral("the keyboard left the typing box by itself: %1").arg(keyboard());
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return QStringLiteral("the main window does not come to the front");
        QWidget* viewport = w->Txttypewindow->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pointIn(viewport));
        if (QApplication::focusWidget() != w->Txttypewindow)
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
        static const QString letters = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,;:!?'\"-() "
            "\u00E9\u00E8\u00DF\u00F8\u00F1\u00FC\u00C6\u03B1\u03B2\u03B3\u03A9\u03BB"
            "\u5B57\u4E66\u591C\u6D77\u00A0");
        const int r = int(m_random.bounded(100));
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
        const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        return {key, QString(c), Qt::NoModifier, QString(c)};
    }

    // A few keys, typed through the window with the keyboard; returns what they put in.
    QString typeKeys(QWindow* window, QString* described)
    {
        QString inserted;
        const int count = 1 + int(m_random.bounded(8));
        for (int i = 0; i < count; ++i) {
            const Keystroke key = keystroke();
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
        QTest::keyClick(window, atStart ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        const QString inserted = typeKeys(window, described);
        m.typed = atStart ? inserted + m.typed : m.typed + inserted;
        m.erased.reset();
        m.lastChangeWasErase = false;
        return {};
    }

    QString typeIntoHelp(QString* described)
    {
        Frmhelp* help = WindowSlot<Frmhelp>::peek();
        m.keyboardInTypingBox = false;
        if (QApplication::focusWidget() != help->Txthelp) {
            help->activateWindow();
            if (!QTest::qWaitForWindowActive(help))
                return QStringLiteral("the help window does not come to the front");
            if (QApplication::focusWidget() != help->Txthelp) {
                QWidget* viewport = help->Txthelp->viewport();
                QTest::mouseClick(viewport, Qt::LeftButton, {}, pointIn(viewport));
            }
            if (QApplication::focusWidget() != help->Txthelp)
                return QStringLiteral("the help text does not take the keyboard");
        }
        QWindow* window = help->windowHandle();
        QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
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
        return stems.at(m_random.bounded(stems.size())).arg(++m_saves);
    }

    QString existingName()
    {
        auto it = m.files.begin();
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

        const bool keyboardWasHere = QApplication::focusWidget() == w->Txttypewindow;
        ModalDriver driver;
        SeenBox question;
        QString name;
        QString written;
        switch (act) {
        case Act::SaveNew:
            name = written = newName();
            driver.expectSaveDialog(m_work, name);
            break;
        case Act::SaveReplace:
            name = written = existingName();
            driver.expectSaveDialog(m_work, name);
            driver.expectMessageBox(QMessageBox::Yes, {}, &question);
            break;
        case Act::SaveDecline:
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
        QTest::mouseClick(w->Imgsave, Qt::LeftButton, {}, pointIn(w->Imgsave));

        if (!driver.problems().isEmpty())
            return QStringLiteral("SAVE: ") + driver.problems().join(QStringLiteral("; "));
        if (!question.text.isEmpty() && !question.text.contains(name))
            return QStringLiteral("the replace question names another file: %1")
                .arg(shown(question.text));
        if (!written.isEmpty()) {
            const QString path = QDir(m_work).filePath(written);
            if (w->state.savename != path)
                return QStringLiteral("the save went to %1, not %2")
                    .arg(shown(w->state.savename), shown(path));
            m.files[written] = savedBytes(m.typed);
        }
        if (keyboardWasHere && QApplication::focusWidget() != w->Txttypewindow)
            return QStringLiteral("the keyboard is not back in the typing box after saving");
        return checkFiles();
    }

    QString checkStopwatch()
    {
        const auto& s = w->state;
        if (s.secs < 0 || s.secs > 59 || s.mins < 0 || s.mins > 59 || s.hrs < 0)
            return QStringLiteral("the stopwatch shows %1:%2:%3")
                .arg(s.hrs)
                .arg(s.mins)
                .arg(s.secs);
        const qint64 counted = qint64(s.hrs) * 3600 + s.mins * 60 + s.secs;
        if (counted != m.elapsed) {
            const QString how = counted < m.elapsed ? QStringLiteral("went back or missed ticks")
                                : m.running         ? QStringLiteral("counted ahead")
                                                    : QStringLiteral("counted while stopped");
            return QStringLiteral("the stopwatch %1: %2 s where %3 s were counted")
                .arg(how)
                .arg(counted)
                .arg(m.elapsed);
        }
        if ((s.timing == 1) != m.running)
            return m.running ? QStringLiteral("the stopwatch stands where it should run")
                             : QStringLiteral("the stopwatch runs where it should stand");
        if (w->Imgwatch->isVisibleTo(w->board) == m.running ||
            w->Imgwatchoff->isVisibleTo(w->board) != m.running)
            return QStringLiteral("TIMER ON shows %1, TIMER OFF shows %2 while the stopwatch %3")
                .arg(w->Imgwatch->isVisibleTo(w->board))
                .arg(w->Imgwatchoff->isVisibleTo(w->board))
                .arg(m.running ? QStringLiteral("runs") : QStringLiteral("stands"));
        const QString boxes =
            w->Txthours->text() + u':' + w->txtmins->text() + u':' + w->txtseconds->text();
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
        return names.join(u'|');
    }

    writeideas* w;
    const QString m_work;
    QRandomGenerator m_random;
    Model m;
    std::map<QString, QByteArray> m_lists;
    std::map<QString, Stamp> m_stamps;
    QString m_expectedFresh;
    QMetaObject::Connection m_tickCounter;
    int m_realTicks = 0;
    int m_saves = 0;
};

// Everything in the run folder outside the working folder, one line an entry: what the toolkit
// itself may leave there (its own settings) and nothing else.
QStringList strayEntries(const QString& run, const QString& work)
{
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
        if (path == work || path.startsWith(work + u'/'))
            continue;
        const QString name = QDir(run).relativeFilePath(path);
        if (!allowed.contains(name))
            stray << name;
    }
    return stray;
}

QString g_runFolder;

int actionCount()
{
    return qEnvironmentVariableIsSet("SOAK_ACTIONS") ? qEnvironmentVariableIntValue("SOAK_ACTIONS")
                                                     : defaultActions;
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSession();
};

void tst_Soak::randomSession()
{
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? quint32(qEnvironmentVariable("SOAK_SEED").toULong())
                             : QRandomGenerator::system()->generate();
    const int actions = actionCount();
    qInfo("soak: seed %u, %d actions (replay with SOAK_SEED=%u)", seed, actions, seed);

    QStringList warnings;
    QString work;
    {
        AppFixture app({{QStringLiteral("firstwords.txt"), listFile(firstEntries)},
                        {QStringLiteral("otherwords.txt"), listFile(otherEntries)},
                        {QStringLiteral("suggestions.txt"), listFile(suggestionEntries)}});
        work = QDir(app.path()).canonicalPath();
        QVERIFY2(work.startsWith(g_runFolder + u'/'), qPrintable(work));
        writeideas* window = app.startAndDismiss();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->loadProblems().isEmpty());

        g_warnings = &warnings;
        g_previousHandler = qInstallMessageHandler(noteWarnings);
        struct Restore
        {
            ~Restore()
            {
                qInstallMessageHandler(g_previousHandler);
                g_warnings = nullptr;
            }
        } restore;

        Session session(window, work, seed);
        QString problem = session.checkFiles();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        std::array<int, size_t(Act::Count)> done{};
        QStringList recent;
        qint64 peakAtCheckpoint = 0;
        QElapsedTimer clock;
        clock.start();

        for (int n = 1; n <= actions; ++n) {
            const Act act = session.draw();
            QString described;
            problem = session.perform(act, &described);
            ++done[int(act)];
            recent << QStringLiteral("%1 %2").arg(n).arg(described);
            if (recent.size() > 12)
                recent.removeFirst();
            if (problem.isEmpty() && !warnings.isEmpty())
                problem = QStringLiteral("a warning: ") + warnings.join(QStringLiteral("; "));
            if (problem.isEmpty())
                problem = session.check();
            if (problem.isEmpty() && (n % checkpointEvery == 0 || n == actions)) {
                problem = session.checkFiles();
                if (problem.isEmpty()) {
                    const QStringList stray = strayEntries(g_runFolder, work);
                    if (!stray.isEmpty())
                        problem = QStringLiteral("written outside the working folder: ") +
                                  stray.join(u' ');
                }
            }
            if (n == qMin(actions, checkpointEvery)) {
                peakAtCheckpoint = statusKb("VmHWM:");
                qInfo("soak: after %d actions: peak resident memory %lld kB", n, peakAtCheckpoint);
            }
            if (!problem.isEmpty()) {
                QFAIL(
                    qPrintable(QStringLiteral("seed %1, action %2 of %3 (%4): %5\n"
                                              "Replay with SOAK_SEED=%1 SOAK_ACTIONS=%2.\n"
                                              "The last actions:\n  %6")
                                   .arg(seed)
                                   .arg(n)
                                   .arg(actions)
                                   .arg(described, problem, recent.join(QStringLiteral("\n  ")))));
            }
        }

        const double seconds = clock.nsecsElapsed() / 1e9;
        QStringList mix;
        for (int i = 0; i < int(Act::Count); ++i)
            if (done[i])
                mix << QStringLiteral("%1 %2").arg(QString::fromLatin1(acts[i].name)).arg(done[i]);
        qInfo("soak: seed %u: %d actions in %.1f s, %.0f actions/s; %d real timer ticks", seed,
              actions, seconds, actions / seconds, session.realTicks());
        qInfo("soak: peak resident memory %lld kB after %d actions, %lld kB at the end "
              "(resident now %lld kB)",
              peakAtCheckpoint, qMin(actions, checkpointEvery), statusKb("VmHWM:"),
              statusKb("VmRSS:"));
        qInfo("soak: the mix: %s", qPrintable(mix.join(QStringLiteral(", "))));
    }
    // The windows are gone and the save dialog has stored its own settings: still nothing
    // outside the run folder's expected places.
    const QStringList stray = strayEntries(g_runFolder, work);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u' ')));
    QVERIFY2(!QDir(work).exists(), "the working folder outlived the run");
}

// The run folder is made before the toolkit starts, and the home, the settings, the caches and
// the temporary files all point into it, so that anything Qt or the program writes anywhere it
// is allowed to lands where the run looks.
int main(int argc, char** argv)
{
    QTemporaryDir run;
    if (!run.isValid())
        return 1;
    g_runFolder = QDir(run.path()).canonicalPath();
    const QDir root(g_runFolder);
    for (const char* folder : {"home/.config", "home/.cache", "home/.local/share",
                               "home/.local/state", "runtime", "tmp"})
        root.mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto point = [&](const char* variable, const char* folder) {
        qputenv(variable, QFile::encodeName(root.filePath(QString::fromLatin1(folder))));
    };
    point("HOME", "home");
    point("XDG_CONFIG_HOME", "home/.config");
    point("XDG_CACHE_HOME", "home/.cache");
    point("XDG_DATA_HOME", "home/.local/share");
    point("XDG_STATE_HOME", "home/.local/state");
    point("XDG_DATA_DIRS", "home/.local/share");
    point("XDG_RUNTIME_DIR", "runtime");
    point("TMPDIR", "tmp");

    // The test library ends a test function after five minutes, which a long run on a busy
    // machine passes; it gets twenty milliseconds an action on top, several times its pace there.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300'000 + qint64(actionCount()) * 20));

    QApplication app(argc, argv);
    // As main() sets it: the program ends by its own EXIT, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    tst_Soak test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
