// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spelling.h"

#include "spelling/spellhighlighter.h"
#include "spelling/spellingmenu.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPromise>
#include <QTextBlock>
#include <QThreadPool>

#include <stdexcept>

// What the worker hands back: the dictionaries found, the one chosen, and what was read.
struct Spelling::Loaded
{
    QList<dictionaries::Installed> installed;
    QString chosen;
    Speller::Dictionary dictionary;
    QString dictionaryProblem;
    std::optional<PersonalDictionary::Read> personal;
};

// The highlighter is handed the address of m_speller, which is declared before it and so is built
// first. Until loaded() gives the speller a dictionary, the speller checks nothing, so no word is
// underlined.
Spelling::Spelling(QPlainTextEdit* box, QString personalPath, QObject* parent)
    : QObject(parent), m_box(box), m_personal(std::move(personalPath)),
      m_highlighter(new SpellHighlighter(box, &m_speller)),
      m_loading(new QFutureWatcher<std::shared_ptr<Loaded>>(this))
{
    setObjectName(QStringLiteral("spelling"));
    m_menu = new SpellingMenu(box, this);
    // A cancelled load, or one that added no result, leaves the state and the lists as they were.
    connect(m_loading, &QFutureWatcherBase::finished, this, [this] {
        if (!m_loading->isCanceled() && m_loading->future().resultCount() > 0)
            loaded(*m_loading->result());
    });
}

Spelling::~Spelling() = default;

void Spelling::restore(bool on, const QString& language)
{
    // The remembered language becomes both the one in use and the writer's choice; the worker may
    // still replace m_language with what dictionaries::choose() picks.
    m_on = on;
    m_language = language;
    m_chosenLanguage = language;
    m_highlighter->setActive(on);
    Q_EMIT changed();
}

void Spelling::start()
{
    // Only the first call loads; any later call does nothing.
    if (m_state != State::NotStarted)
        return;
    m_state = State::Loading;
    loadChosen();
}

void Spelling::loadChosen()
{
    // A load still under way finishes first; its answer is taken, and this one follows.
    if (m_loading->isRunning()) {
        // Single-shot, so each waiting call queues exactly one more load. Qt calls slots in the
        // order they were connected, so the constructor's handler takes the earlier answer before
        // this one starts again.
        connect(
            m_loading, &QFutureWatcherBase::finished, this, [this] { loadChosen(); },
            Qt::SingleShotConnection);
        return;
    }
    // Set again here because setOn() and setLanguage() also come through this method, after Ready
    // or Failed.
    m_state = State::Loading;
    // QPromise cannot be copied; holding it by shared pointer lets the thread pool copy the lambda
    // that carries it.
    auto promise = std::make_shared<QPromise<std::shared_ptr<Loaded>>>();
    // The watcher is given the future before the worker can finish, so its finished signal cannot
    // be missed.
    m_loading->setFuture(promise->future());
    promise->start();
    // Everything the worker needs is copied here on the GUI thread. With spelling off, the
    // dictionaries are still found and chosen but none is loaded.
    const bool wantDictionary = m_on;
    if (m_folders.isEmpty())
        m_folders = dictionaries::folders();
    QThreadPool::globalInstance()->start(
        [promise, wantDictionary, installed = m_installed, folders = m_folders,
         language = m_language, personal = m_personalRead ? QString() : m_personal.path()] {
            auto result = std::make_shared<Loaded>();
            // The folders are searched only while no list is kept yet; after that, the kept list
            // is reused.
            result->installed = installed.isEmpty() ? dictionaries::find(folders) : installed;
            result->chosen = dictionaries::choose(result->installed, language, QLocale::system());
            for (const dictionaries::Installed& one : result->installed) {
                if (one.name != result->chosen || !wantDictionary)
                    continue;
                try {
                    result->dictionary = Speller::load(one.affPath);
                } catch (const std::exception& error) {
                    // Both the file and the reason go into one string, which loaded() takes as the
                    // sign that loading failed.
                    result->dictionaryProblem =
                        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(one.affPath),
                                                     QString::fromLocal8Bit(error.what()));
                }
            }
            if (!personal.isEmpty())
                result->personal = PersonalDictionary::read(personal);
            // The result is added before finish(), so the finished handler sees a result count of
            // one.
            promise->addResult(std::move(result));
            promise->finish();
        });
}

void Spelling::loaded(const Loaded& result)
{
    m_installed = result.installed;
    // This is whatever dictionaries::choose() settled on, which can differ from the language that
    // was asked for.
    m_language = result.chosen;
    if (result.personal) {
        m_personalRead = true;
        // The words are accepted before setRead() is called, so they count even where the read
        // stopped partway.
        for (const QString& word : result.personal->words)
            m_speller.accept(word);
        if (!result.personal->problem.isEmpty())
            warnOnce(
                m_warnedPersonal,
                QStringLiteral("Brellin could not read your personal dictionary %1 in full: "
                               "%2. Spelling goes on; the words it holds beyond those read "
                               "are left as they are.")
                    .arg(QDir::toNativeSeparators(m_personal.path()), result.personal->problem));
        m_personal.setRead(*result.personal);
    }
    // An empty list wins over any other outcome: with nothing installed, there is nothing to
    // choose.
    if (m_installed.isEmpty()) {
        m_state = State::NoDictionary;
    } else if (!result.dictionaryProblem.isEmpty()) {
        m_state = State::Failed;
        warnOnce(m_warnedDictionary,
                 QStringLiteral("Brellin could not load the spelling dictionary %1. Spelling is "
                                "not checked; another dictionary can be chosen.")
                     .arg(result.dictionaryProblem));
    } else {
        m_state = State::Ready;
        // The dictionary is null where spelling was off during the load: the state is Ready, but
        // there is no recheck and no ready().
        if (result.dictionary) {
            m_speller.setDictionary(result.dictionary);
            m_highlighter->recheck();
            Q_EMIT ready();
        }
    }
    Q_EMIT changed();
}

void Spelling::warnOnce(bool& warned, const QString& message)
{
    if (warned)
        return;
    warned = true;
    Q_EMIT warning(message);
}

QString Spelling::stateText() const
{
    // Both of these texts are shown whether spelling is on or off.
    switch (m_state) {
    case State::NoDictionary:
        return QStringLiteral("No spelling dictionary installed");
    case State::Failed:
        return QStringLiteral("Spelling: %1 could not be loaded")
            .arg(dictionaries::displayName(m_language));
    case State::NotStarted:
    case State::Loading:
    case State::Ready:
        break;
    }
    if (!m_on)
        return QStringLiteral("Spelling off");
    if (m_language.isEmpty())
        return QStringLiteral("Spelling on");
    return QStringLiteral("Spelling: %1").arg(dictionaries::displayName(m_language));
}

QString Spelling::toggle()
{
    return setOn(!m_on);
}

QString Spelling::setOn(bool on)
{
    // With nothing installed, the call changes nothing and only reports where spelling stands.
    if (m_state == State::NoDictionary)
        return stateText();
    if (on != m_on) {
        m_on = on;
        m_highlighter->setActive(on);
        // Turned on after a start with spelling off: the dictionary comes now.
        if (on && m_state != State::NotStarted && !m_speller.hasDictionary())
            loadChosen();
        Q_EMIT changed();
        Q_EMIT chosen();
    }
    // For example, "Spelling: English (United Kingdom)" becomes "Spelling on: English (United
    // Kingdom)". The text "Spelling on" has no colon, so it is left unchanged.
    return on ? stateText().replace(QStringLiteral("Spelling:"), QStringLiteral("Spelling on:"))
              : stateText();
}

QString Spelling::setLanguage(const QString& name)
{
    if (m_state == State::NoDictionary)
        return stateText();
    // Picked even where it is the one taken by default: from now on it is the writer's.
    const bool newChoice = name != m_chosenLanguage;
    m_chosenLanguage = name;
    if (name != m_language) {
        m_language = name;
        // Until the new dictionary loads, hasDictionary() is false, so next() and misspeltAt()
        // report the state instead of words misspelt by the old dictionary.
        m_speller.setDictionary(nullptr);
        if (m_on && m_state != State::NotStarted)
            loadChosen();
        Q_EMIT changed();
    }
    if (newChoice)
        Q_EMIT chosen();
    return stateText();
}

QString Spelling::next()
{
    if (m_state == State::NoDictionary || (m_on && !m_speller.hasDictionary()))
        return stateText();
    if (!m_on)
        return QStringLiteral("Spelling is off; Shift+F7 turns it on");
    QTextDocument* doc = m_box->document();
    const int caret = m_box->textCursor().position();
    const QTextBlock here = doc->findBlock(caret);
    // From the caret's paragraph to the end, then from the start round to it again.
    QTextBlock block = here;
    // The loop makes blockCount + 1 visits, so the caret's paragraph comes round twice. With three
    // paragraphs and the caret in the second, the order is 2, 3, 1, 2. The last visit also takes
    // the words before the caret.
    for (int seen = 0; seen <= doc->blockCount(); ++seen) {
        const QList<Speller::Range> words = m_speller.misspelt(block.text());
        for (const Speller::Range& word : words) {
            const int start = block.position() + int(word.start);
            const int end = block.position() + int(word.end);
            // A word that ends exactly at the caret counts as already passed.
            if (seen == 0 && end <= caret)
                continue;
            m_box->setFocus();
            m_menu->openFor(start, end);
            return {};
        }
        // After the last paragraph, the walk goes back to the first.
        block = block.next().isValid() ? block.next() : doc->firstBlock();
    }
    return QStringLiteral("No spelling mistakes found");
}

std::optional<Speller::Range> Spelling::misspeltAt(int position)
{
    if (!m_on || !m_speller.hasDictionary())
        return std::nullopt;
    const QTextBlock block = m_box->document()->findBlock(position);
    const qsizetype inBlock = position - block.position();
    // Both ends are inclusive, so a caret just after the last letter still finds the word. For a
    // word at 4..9, position 9 matches.
    for (const Speller::Range& word : m_speller.misspelt(block.text()))
        if (word.start <= inBlock && inBlock <= word.end)
            return Speller::Range{block.position() + word.start, block.position() + word.end};
    return std::nullopt;
}

QFuture<QStringList> Spelling::suggestions(const QString& word) const
{
    return m_speller.suggestions(word);
}

void Spelling::addToDictionary(const QString& word)
{
    // The word is accepted before it is written, so it counts as right even when the write fails.
    m_speller.accept(word);
    QString problem;
    if (!m_personal.add(word, &problem))
        warnOnce(m_warnedPersonal,
                 QStringLiteral("Brellin could not keep \"%1\" in your personal dictionary %2: "
                                "%3. It is taken as right until Brellin closes.")
                     .arg(word, QDir::toNativeSeparators(m_personal.path()), problem));
    m_highlighter->recheck();
}

void Spelling::ignore(const QString& word)
{
    // The word is accepted in memory only; the personal dictionary file is not touched.
    m_speller.accept(word);
    m_highlighter->recheck();
}
