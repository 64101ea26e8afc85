// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// What a message box showed, noted before it was answered.
struct SeenBox
{
    QString objectName;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Answers the modal windows that a handler opens, as a person would: each planned step handles
// the next modal window that it matches. A modal window that no step expects is rejected after
// a few seconds and reported, so that a wrong turn fails the test instead of hanging it. Every
// test that answers a modal window goes through here.
class ModalDriver
{
public:
    ModalDriver()
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
    }

    template <typename Window>
    void expect(std::function<void(Window*)> act, const QString& objectName = QString())
    {
        m_steps.append(Step{[objectName](QWidget* window) {
                                return qobject_cast<Window*>(window) &&
                                       (objectName.isEmpty() || window->objectName() == objectName);
                            },
                            [act](QWidget* window) { act(qobject_cast<Window*>(window)); }});
    }

    // Goes to the folder in the save dialog, types the name and presses Save.
    void expectSaveDialog(const QString& folder, const QString& name)
    {
        expect<QFileDialog>([this, folder, name](QFileDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                m_unexpected << QStringLiteral("a save dialog without a file name box");
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            edit->setText(name);
            // As the Save button does; QFileDialog's own accept() is protected.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // Types the file's whole path into the open dialog and presses Open. What is given to do
    // next runs once the dialog has taken the name, before the file is read: as when the file
    // goes meanwhile.
    void expectOpenDialog(const QString& path, const std::function<void()>& afterAccept = {})
    {
        expect<QFileDialog>(
            [this, path, afterAccept](QFileDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!edit) {
                    m_unexpected << QStringLiteral("an open dialog without a file name box");
                    dialog->reject();
                    return;
                }
                edit->setText(path);
                static_cast<QDialog*>(dialog)->accept();
                if (dialog->result() != QDialog::Accepted)
                    m_unexpected << QStringLiteral("the open dialog did not take %1").arg(path);
                if (afterAccept)
                    afterAccept();
            },
            QStringLiteral("openDialog"));
    }

    // Gives another name in the save dialog that is still open after a replace question was
    // answered no, and presses Save. As a person does: the dialog is in front again (a window
    // manager's doing, done here where there is none) and the name box has the keyboard, for
    // only then does a new name drop the file that the first name chose in the dialog's list.
    void expectSaveDialogRetyped(const QString& name)
    {
        expect<QFileDialog>([this, name](QFileDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            dialog->activateWindow();
            for (QDeadlineTimer deadline(5000);
                 QApplication::activeWindow() != dialog && !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (!edit || QApplication::activeWindow() != dialog) {
                m_unexpected << QStringLiteral("a save dialog that does not take the name");
                dialog->reject();
                return;
            }
            edit->setFocus(Qt::OtherFocusReason);
            edit->setText(name);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // Notes what a message box shows, then presses one of its standard buttons. A box without
    // that button is closed and reported.
    void expectMessageBox(QMessageBox::StandardButton answer, const QString& objectName = {},
                          SeenBox* seen = nullptr, const std::function<void()>& beforeAnswer = {})
    {
        expect<QMessageBox>(
            [this, answer, seen, beforeAnswer](QMessageBox* box) {
                if (seen) {
                    seen->objectName = box->objectName();
                    seen->title = box->windowTitle();
                    seen->text = box->text();
                    seen->informativeText = box->informativeText();
                    seen->icon = box->icon();
                    seen->buttons = box->standardButtons();
                    seen->defaultButton = box->standardButton(box->defaultButton());
                    seen->escapeButton = box->standardButton(box->escapeButton());
                }
                if (beforeAnswer)
                    beforeAnswer();
                if (QAbstractButton* button = box->button(answer)) {
                    button->click();
                } else {
                    m_unexpected << QStringLiteral("a box without the button to answer: %1")
                                        .arg(box->text());
                    box->reject();
                }
            },
            objectName);
    }

    // Answers the dialog's own question before it replaces an existing file.
    void expectReplaceQuestion(const std::function<void()>& beforeAnswer = {},
                               QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        expectMessageBox(answer, {}, nullptr, beforeAnswer);
    }

    // Notes the text of the warning about a failed save and closes it.
    void expectSaveWarning(QString* text = nullptr)
    {
        expect<QMessageBox>(
            [text](QMessageBox* box) {
                if (text)
                    *text = box->text() + u'\n' + box->informativeText();
                box->accept();
            },
            QStringLiteral("saveFailed"));
    }

    // Cancels the save dialog.
    void expectSaveDialogCancelled()
    {
        expect<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    }

    // How many of the planned steps are still waiting for their window.
    qsizetype pending() const { return m_steps.size(); }

    // What went wrong: steps that never came and modal windows that nobody expected.
    QStringList problems() const
    {
        QStringList problems = m_unexpected;
        if (!m_steps.isEmpty())
            problems
                << QStringLiteral("%1 expected modal window(s) never shown").arg(m_steps.size());
        return problems;
    }

private:
    struct Step
    {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void poll()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == m_handling) {
            m_waited = 0;
            return;
        }
        if (!m_steps.isEmpty() && m_steps.front().matches(window)) {
            const Step step = m_steps.takeFirst();
            // A window answered from inside another step's answer (a replace question inside
            // the save dialog's) hands the outer window back to that step when it is done, so
            // that a later step for the outer window waits until the outer answer has returned.
            QPointer<QWidget> outer = m_handling;
            m_handling = window;
            m_waited = 0;
            // Acted on from a fresh event, as a step may open a nested modal loop of its own,
            // and this timer stays blocked until its slot returns.
            QPointer<QWidget> target = window;
            QTimer::singleShot(0, window, [this, target, step, outer] {
                step.act(target);
                m_handling = outer;
            });
            return;
        }
        if (++m_waited < 300)
            return;
        m_waited = 0;
        auto* box = qobject_cast<QMessageBox*>(window);
        m_unexpected << QStringLiteral("unexpected %1 %2 %3")
                            .arg(QString::fromLatin1(window->metaObject()->className()),
                                 window->objectName(), box ? box->text() : QString());
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    QTimer m_poll;
    QList<Step> m_steps;
    QPointer<QWidget> m_handling;
    QStringList m_unexpected;
    int m_waited = 0;
};

// Fails the test, naming each wrong turn, where the driver met one: a box that never came, or
// one that nobody expected.
#define QVERIFY_MODALS_ANSWERED(driver)                                                            \
    QVERIFY2((driver).problems().isEmpty(),                                                        \
             qPrintable((driver).problems().join(QStringLiteral("; "))))
