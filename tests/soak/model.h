// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What the soak starts from and checks the window against: its word lists, the weights of the
// actions, the model of what the window should show, and the small helpers of the checks.
#pragma once

#include "common/appfixture.h"
#include "common/files.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/appinfo.h"
#include "draft/draftboard.h"
#include "draft/draftfile.h"
#include "help/helptext.h"
#include "status/statusline.h"
#include "status/wordcount.h"

#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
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

// The lists the run starts with, as entries; written one a line with CR LF, with blank lines among
// them that are never drawn. Beyond ASCII, with inner and outer spaces, a no-break space and, in
// the other words, a double space inside an entry, so that the boxes' forms are checked on more
// than plain words.
const QStringList firstEntries = {
    QStringLiteral("The Last Lighthouse"),   QStringLiteral("Salt and Smoke"),
    QStringLiteral("Caf\u00E9 at the Edge"), QStringLiteral("Stra\u00DFe ohne Namen"),
    QStringLiteral("\u03A9mega Nights"),     QStringLiteral("\u591C\u306E\u6D77"),
    QStringLiteral("  spaced out  "),        QStringLiteral("no\u00A0break"),
};
const QStringList otherEntries = {
    QStringLiteral("lantern"),      QStringLiteral("whisper"),
    QStringLiteral("copper"),       QStringLiteral("\u00F1and\u00FA"),
    QStringLiteral("\u00F8resund"), QStringLiteral("\u03BB\u03AD\u03BE\u03B7"),
    QStringLiteral("\u5B57"),       QStringLiteral("double  space"),
    QStringLiteral(" edge "),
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
    QByteArray bytes = "\r\n";
    for (const QString& entry : entries)
        bytes += entry.toUtf8() + "\r\n \t\xC2\xA0\r\n";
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
    Crash,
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
    {"crash, then start again", 3},
}};

// What the window should show, built from the actions alone.
struct Model
{
    QString typed; // the typing box's raw text: U+2029 between paragraphs, U+2028 for Shift+Return
    std::optional<QString> erased; // what Ctrl+Z brings back while the last change was ERASE
    QString lastWriting;           // what the box last held that was not empty
    std::optional<QString> saved;  // what the box held at the last save that was written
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

    // What a crash leaves as the draft: the writing, or after an ERASE the writing as it was just
    // before, unless it is what was last saved; nothing where there was never any writing. Line
    // breaks of either kind become line feeds on disk.
    QString draft() const
    {
        const auto plain = [](QString text) {
            return text.replace(paragraphBreak, u'\n').replace(lineBreak, u'\n');
        };
        const QString writing = typed.isEmpty() ? lastWriting : typed;
        if (writing.isEmpty() || (saved && plain(writing) == plain(*saved)))
            return {};
        return plain(writing);
    }
};

} // namespace
