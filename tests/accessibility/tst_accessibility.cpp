// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every picture is a button with its own name and a press action,
// every text box is named after its caption, and the pictures still take no focus.
#include "common/ui.h"
#include "help/frmhelp.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QtTest>

#include <memory>

// Every test builds the main window and the help window anew, so no state passes from one test to
// the next.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void picturesAreNamedButtons_data();
    void picturesAreNamedButtons();
    void everyPictureIsADistinctButtonThatTakesNoFocus();
    void textBoxesAreNamedAfterTheirCaptions_data();
    void textBoxesAreNamedAfterTheirCaptions();
    void pressingAPictureWorksItsCommand();
    void aPressIsAnsweredBeforeItsCommandRuns();

private:
    QWidget* control(const QString& name) const;
    static void press(QWidget* picture);

    std::unique_ptr<writeideas> m_window;
    std::unique_ptr<Frmhelp> m_help;
};

void tst_Accessibility::init()
{
    m_window = std::make_unique<writeideas>();
    m_help = std::make_unique<Frmhelp>();
}

void tst_Accessibility::cleanup()
{
    m_help.reset();
    m_window.reset();
}

// The main window is searched before the help window, so a name present in both finds the main
// window's control.
QWidget* tst_Accessibility::control(const QString& name) const
{
    if (auto* widget = m_window->findChild<QWidget*>(name))
        return widget;
    return m_help->findChild<QWidget*>(name);
}

void tst_Accessibility::picturesAreNamedButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("pink GO") << QStringLiteral("Imggopink")
                             << QStringLiteral("Go: first words or titles");
    QTest::newRow("lilac GO") << QStringLiteral("Imggolilac") << QStringLiteral("Go: other words");
    QTest::newRow("turquoise GO") << QStringLiteral("Imggoblue")
                                  << QStringLiteral("Go: suggested subjects");
    QTest::newRow("ERASE") << QStringLiteral("Imgerase") << QStringLiteral("Erase");
    QTest::newRow("COPY") << QStringLiteral("Imgcopy") << QStringLiteral("Copy");
    QTest::newRow("SAVE TO FILE") << QStringLiteral("Imgsave") << QStringLiteral("Save to file");
    QTest::newRow("TIMER ON") << QStringLiteral("Imgwatch") << QStringLiteral("Timer on");
    QTest::newRow("TIMER OFF") << QStringLiteral("Imgwatchoff") << QStringLiteral("Timer off");
    QTest::newRow("ZERO TIMER") << QStringLiteral("Imgzero") << QStringLiteral("Zero timer");
    QTest::newRow("EXIT") << QStringLiteral("Imgexit") << QStringLiteral("Exit");
    // Image1 is the help window's own exit picture; the name tells it apart from the main window's
    // EXIT.
    QTest::newRow("the help window's EXIT")
        << QStringLiteral("Image1") << QStringLiteral("Exit help");
}

void tst_Accessibility::picturesAreNamedButtons()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* picture = this->control(control);
    QVERIFY(picture);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->role(), QAccessible::Button);
    // The tooltip, where there is one, is read as the description, before the keys.
    QVERIFY2(face->text(QAccessible::Description).startsWith(picture->toolTip()),
             qPrintable(face->text(QAccessible::Description)));
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    // The list must hold the press action and nothing else.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

void tst_Accessibility::everyPictureIsADistinctButtonThatTakesNoFocus()
{
    // The set of names is started afresh for each window, so names must differ within a window but
    // may repeat across the two.
    for (QWidget* window :
         {static_cast<QWidget*>(m_window.get()), static_cast<QWidget*>(m_help.get())}) {
        QSet<QString> names;
        const auto pictures = window->findChildren<PictureButton*>();
        QVERIFY(!pictures.isEmpty());
        for (PictureButton* picture : pictures) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(picture->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            QCOMPARE(face->role(), QAccessible::Button);
            // Both the accessible state and the widget's focus policy are checked, so neither can
            // claim focus while the other refuses it.
            QVERIFY2(!face->state().focusable, qPrintable(name));
            QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        }
    }
}

void tst_Accessibility::textBoxesAreNamedAfterTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // An empty caption marks a box whose name has no label of its own to match.
    QTest::addColumn<QString>("caption"); // the label whose text the name repeats, if one does

    QTest::newRow("first words box")
        << QStringLiteral("txtfirstwds") << QStringLiteral("First words/Titles")
        << QStringLiteral("Lblfirstwds");
    QTest::newRow("other words box")
        << QStringLiteral("txtkeyword") << QStringLiteral("Other words")
        << QStringLiteral("Lblkeywds");
    QTest::newRow("subjects box") << QStringLiteral("txtsuggest")
                                  << QStringLiteral("Suggested subjects")
                                  << QStringLiteral("Lblsug");
    QTest::newRow("typing box") << QStringLiteral("Txttypewindow") << QStringLiteral("Your writing")
                                << QString();
    // The stopwatch boxes share one caption, "Hour   Min    Sec", and take a word of it each.
    QTest::newRow("hours box") << QStringLiteral("Txthours") << QStringLiteral("Hours")
                               << QString();
    QTest::newRow("minutes box") << QStringLiteral("txtmins") << QStringLiteral("Minutes")
                                 << QString();
    QTest::newRow("seconds box") << QStringLiteral("txtseconds") << QStringLiteral("Seconds")
                                 << QString();
    QTest::newRow("help text") << QStringLiteral("Txthelp") << QStringLiteral("Help") << QString();
}

void tst_Accessibility::textBoxesAreNamedAfterTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* box = this->control(control);
    QVERIFY(box);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->role(), QAccessible::EditableText);
    QVERIFY(face->state().focusable);
    if (!caption.isEmpty()) {
        auto* label = m_window->findChild<QLabel*>(caption);
        QVERIFY(label);
        // The label's text must equal the accessible name exactly, so a caption and its box's name
        // change together.
        QCOMPARE(label->text(), name);
    }
}

void tst_Accessibility::press(QWidget* picture)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void tst_Accessibility::pressingAPictureWorksItsCommand()
{
    const Ui ui(m_window.get());
    ui.Txttypewindow->setPlainText(QStringLiteral("The first draft"));
    press(ui.Imgerase);
    // QTRY_COMPARE waits through the event loop, as the command runs only after the Press is
    // answered.
    QTRY_COMPARE(ui.Txttypewindow->toPlainText(), QString());

    // TIMER ON hides itself and shows TIMER OFF in its place.
    press(ui.Imgwatch);
    QTRY_VERIFY(ui.Imgwatch->isHidden());
    QVERIFY(!ui.Imgwatchoff->isHidden());
}

// A screen reader waits for the answer to its Press. A command that opens a modal dialog, as
// SAVE TO FILE does, runs until the dialog closes, so it must run after the answer has gone.
void tst_Accessibility::aPressIsAnsweredBeforeItsCommandRuns()
{
    PictureButton picture(QStringLiteral(":/assets/savetofile.jpg"), true);
    bool answered = false;
    QList<bool> runs; // for each run of the command, whether the Press had been answered
    connect(&picture, &PictureButton::clicked, [&] { runs << answered; });
    press(&picture);
    // This runs only after press returns. A command run inside doAction would have recorded false,
    // and one run twice would give two entries, so exactly one true run passes.
    answered = true;
    QTRY_COMPARE(runs, QList<bool>{true});
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
