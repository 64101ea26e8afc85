// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/dictionaries.h"
#include "spelling/personaldictionary.h"
#include "spelling/speller.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <optional>

class QPlainTextEdit;
class SpellHighlighter;
class SpellingMenu;

// Spelling in the typing box: the red wavy underline under misspelt words, the suggestions on
// the box's context menu and F7, Shift+F7 to turn it off and on, the choice of dictionary, and
// the personal dictionary. It never changes the writing unless the writer picks a suggestion.
//
// The form creates it for the typing box, gives it the choices remembered with restore(), and
// calls start() once the splash has handed over: the dictionaries are looked for, and the chosen
// one loaded, on a worker thread, so that the start-up waits for none of it.
class Spelling : public QObject
{
    Q_OBJECT

public:
    enum class State {
        NotStarted,
        Loading,
        Ready,
        NoDictionary, // none installed: nothing is checked, whatever is chosen
        Failed,       // the chosen one could not be loaded
    };

    Spelling(QPlainTextEdit* box, QString personalPath, QObject* parent = nullptr);
    ~Spelling() override;

    // The choices kept from the last run; before start().
    void restore(bool on, const QString& language);
    // Where dictionaries are looked for, dictionaries::folders() unless told; before start().
    void setFolders(QStringList folders) { m_folders = std::move(folders); }
    void start();

    State state() const { return m_state; }
    bool isOn() const { return m_on; }
    // The dictionary chosen ("en_GB"), and those installed.
    QString language() const { return m_language; }
    // The dictionary the writer chose, or empty where none was: the one to remember.
    QString chosenLanguage() const { return m_chosenLanguage; }
    const QList<dictionaries::Installed>& installed() const { return m_installed; }
    // A few words on where spelling stands, for the status line and the menu: "Spelling:
    // English (United Kingdom)", "Spelling off", "No spelling dictionary installed".
    QString stateText() const;

    // Shift+F7. Each gives what a screen reader hears.
    QString toggle();
    QString setOn(bool on);
    QString setLanguage(const QString& name);
    // F7: selects the next misspelt word after the caret, going round to the start, and opens its
    // menu.
    QString next();

    // The misspelt word at a position of the box, as the underline shows it.
    std::optional<Speller::Range> misspeltAt(int position);
    QFuture<QStringList> suggestions(const QString& word) const;
    // Takes the word as right for good, in the personal dictionary, or until the program closes.
    void addToDictionary(const QString& word);
    void ignore(const QString& word);

    SpellHighlighter* highlighter() const { return m_highlighter; }

Q_SIGNALS:
    // On or off, the dictionary in use, or the state changed: for the status line.
    void changed();
    // The writer turned spelling on or off, or chose a dictionary: for the settings. A
    // dictionary taken by default is no choice, so that one installed later can still be.
    void chosen();
    // At most once a run for the personal dictionary that cannot be read or written, and once
    // for a dictionary that cannot be loaded. A sentence that names the file and the reason.
    void warning(const QString& message);
    // The chosen dictionary is loaded and the text on screen checked by it.
    void ready();

private:
    struct Loaded;
    void loadChosen();
    void loaded(const Loaded& result);
    void warnOnce(bool& warned, const QString& message);

    QPlainTextEdit* m_box;
    Speller m_speller;
    PersonalDictionary m_personal;
    SpellHighlighter* m_highlighter;
    SpellingMenu* m_menu;
    QFutureWatcher<std::shared_ptr<Loaded>>* m_loading;
    QStringList m_folders;
    QList<dictionaries::Installed> m_installed;
    State m_state = State::NotStarted;
    bool m_on = true;
    QString m_language;
    QString m_chosenLanguage;
    bool m_personalRead = false;
    bool m_warnedPersonal = false;
    bool m_warnedDictionary = false;
};
