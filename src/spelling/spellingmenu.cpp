// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellingmenu.h"

#include "spelling/dictionaries.h"
#include "spelling/spelling.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

// Puts the keyboard on a menu's first entry, the best suggestion, so that a screen reader reads
// it first. Not at once: as a menu pops up, the toolkit tells screen readers that the window
// behind it is active again, and Orca follows whatever it heard last; so once that is told, or
// after a moment where it never is.
class FirstFocus : public QObject
{
public:
    FirstFocus(QMenu* menu, QWidget* window) : QObject(menu), m_menu(menu), m_window(window)
    {
        window->installEventFilter(this);
        QTimer::singleShot(250, this, &FirstFocus::focus);
    }
    ~FirstFocus() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &FirstFocus::focus);
        return false;
    }

private:
    void focus()
    {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = nullptr;
        // Where the writer has moved on in the menu already, it stays where they are.
        if (!m_menu->activeAction() && !m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().first());
    }

    QMenu* m_menu;
    QPointer<QWidget> m_window;
};

} // namespace

SpellingMenu::SpellingMenu(QPlainTextEdit* box, Spelling* spelling)
    : QObject(spelling), m_box(box), m_spelling(spelling),
      m_suggesting(new QFutureWatcher<QStringList>(this))
{
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
}

bool SpellingMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse && watched == m_box->viewport())
            open(m_box->cursorForPosition(menuEvent->pos()).position(), menuEvent->globalPos(),
                 false);
        else
            open(m_box->textCursor().position(), belowCaret(), false);
        return true;
    }
    // Shift+F10 is the other key for a context menu, which Qt leaves to the program.
    if (event->type() == QEvent::KeyPress && watched == m_box) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            open(m_box->textCursor().position(), belowCaret(), false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QPoint SpellingMenu::belowCaret() const
{
    return m_box->viewport()->mapToGlobal(m_box->cursorRect().bottomLeft());
}

void SpellingMenu::openFor(int start, int end)
{
    QTextCursor word(m_box->document());
    word.setPosition(start);
    word.setPosition(end, QTextCursor::KeepAnchor);
    m_box->setTextCursor(word);
    m_box->ensureCursorVisible();
    open(start, belowCaret(), true);
}

void SpellingMenu::open(int position, QPoint where, bool selectWord)
{
    if (m_shown)
        m_shown->close();
    m_suggesting->disconnect(this);
    m_suggesting->cancel();
    const std::optional<Speller::Range> range = m_spelling->misspeltAt(position);
    if (!range) {
        show(where, position, position, {}, {}, false);
        return;
    }
    const int start = int(range->start);
    const int end = int(range->end);
    QTextCursor cursor(m_box->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString word = cursor.selectedText();
    connect(m_suggesting, &QFutureWatcherBase::finished, this,
            [this, where, start, end, word, selectWord] {
                if (m_suggesting->isCanceled() || m_suggesting->future().resultCount() == 0)
                    return;
                show(where, start, end, word, m_suggesting->result(), selectWord);
            });
    m_suggesting->setFuture(m_spelling->suggestions(word));
}

void SpellingMenu::show(QPoint where, int start, int end, const QString& word,
                        const QStringList& found, bool selectWord)
{
    // The text may have changed while the suggestions were looked for.
    QTextCursor cursor(m_box->document());
    cursor.setPosition(qMin(start, m_box->document()->characterCount() - 1));
    cursor.setPosition(qMin(end, m_box->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    const bool forWord = !word.isEmpty() && cursor.selectedText() == word;

    QMenu* menu = m_box->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("spellingMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (forWord) {
        QAction* first = menu->actions().value(0);
        auto add = [&](const QString& text) {
            auto* action = new QAction(text, menu);
            menu->insertAction(first, action);
            return action;
        };
        for (const QString& suggestion : found) {
            QAction* action = add(suggestion);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            connect(action, &QAction::triggered, m_box, [this, cursor, suggestion]() mutable {
                // One step of the box's undo, as typing the word would be.
                cursor.insertText(suggestion);
                m_box->setTextCursor(cursor);
            });
        }
        if (found.isEmpty())
            add(QStringLiteral("No suggestions"))->setEnabled(false);
        menu->insertSeparator(first);
        connect(add(QStringLiteral("Add to dictionary")), &QAction::triggered, m_spelling,
                [this, word] { m_spelling->addToDictionary(word); });
        connect(add(QStringLiteral("Ignore until Brellin closes")), &QAction::triggered, m_spelling,
                [this, word] { m_spelling->ignore(word); });
        menu->insertSeparator(first);
        if (selectWord) {
            // Escape leaves the word as it was, with the caret after it rather than the word
            // selected, where the next key would replace it.
            connect(menu, &QMenu::aboutToHide, m_box, [this, cursor] {
                const QTextCursor now = m_box->textCursor();
                if (now.selectionStart() == cursor.selectionStart() &&
                    now.selectionEnd() == cursor.selectionEnd()) {
                    QTextCursor after = now;
                    after.setPosition(cursor.selectionEnd());
                    m_box->setTextCursor(after);
                }
            });
        }
    }
    menu->addSeparator();
    addSpellingEntries(menu, m_spelling);
    m_shown = menu;
    menu->popup(where);
    if (forWord && !found.isEmpty())
        new FirstFocus(menu, m_box->window());
}

void SpellingMenu::addSpellingEntries(QMenu* menu, Spelling* spelling)
{
    if (spelling->state() == Spelling::State::NoDictionary) {
        menu->addAction(spelling->stateText())->setEnabled(false);
        return;
    }
    // The key is only shown: the window's own Shift+F7 does the work.
    QAction* onOff = menu->addAction(QStringLiteral("Check spelling\tShift+F7"));
    onOff->setObjectName(QStringLiteral("checkSpelling"));
    onOff->setCheckable(true);
    onOff->setChecked(spelling->isOn());
    connect(onOff, &QAction::toggled, spelling, [spelling](bool on) { spelling->setOn(on); });

    QMenu* languages = menu->addMenu(QStringLiteral("Spelling dictionary"));
    languages->setObjectName(QStringLiteral("spellingDictionaries"));
    auto* group = new QActionGroup(languages);
    for (const dictionaries::Installed& one : spelling->installed()) {
        QAction* choice = languages->addAction(dictionaries::displayName(one.name));
        choice->setCheckable(true);
        choice->setChecked(one.name == spelling->language());
        group->addAction(choice);
        connect(choice, &QAction::triggered, spelling,
                [spelling, name = one.name] { spelling->setLanguage(name); });
    }
    languages->setEnabled(!spelling->installed().isEmpty());
}
