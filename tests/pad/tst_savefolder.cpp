// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog opens: the working folder where the user may write there, else their
// Documents folder, else their home folder; after a save, the folder of the file just saved. Run
// as an ordinary user, since root may write in every folder.
#include "common/modaldriver.h"

#include "common/padfixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Points HOME and the user's folders into a temporary folder, and starts in a working folder
// there; puts everything back afterwards.
class UserFolders
{
public:
    UserFolders()
        : m_previous(QDir::currentPath()), m_home(qgetenv("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir(m_root.path()).mkpath(QStringLiteral("home/.config"));
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home() + QStringLiteral("/.config")));
    }
    ~UserFolders()
    {
        QDir::setCurrent(m_previous);
        QFile::setPermissions(path(QStringLiteral("readonly")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }

    QString path(const QString& name) const { return QDir(m_root.path()).filePath(name); }
    QString home() const { return path(QStringLiteral("home")); }

    // Makes the folder and starts there; a read-only one is made so for its owner too.
    bool startIn(const QString& name, bool readOnly)
    {
        const QString folder = path(name);
        return QDir().mkpath(folder) &&
               (!readOnly || QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner)) &&
               QDir::setCurrent(folder);
    }

private:
    QTemporaryDir m_root;
    QString m_previous;
    QByteArray m_home;
    QByteArray m_config;
};

QString absolute(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

} // namespace

class tst_SaveFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstSaveOpensWhereTheUserMayWrite_data();
    void firstSaveOpensWhereTheUserMayWrite();
    void nextSaveOpensInTheFolderOfTheFileSaved();
};

void tst_SaveFolder::initTestCase()
{
    // Root writes in a read-only folder all the same, and would hide what this is about.
    if (::geteuid() == 0)
        QSKIP("run as an ordinary user: ctest starts this test through common/asuser.sh");
}

void tst_SaveFolder::firstSaveOpensWhereTheUserMayWrite_data()
{
    QTest::addColumn<bool>("workingFolderReadOnly");
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("opensIn");

    QTest::newRow("a working folder the user may write in") << false << true << "work";
    QTest::newRow("a read-only working folder: the Documents folder")
        << true << true << "home/Documents";
    QTest::newRow("a read-only working folder and no Documents: the home folder")
        << true << false << "home";
}

void tst_SaveFolder::firstSaveOpensWhereTheUserMayWrite()
{
    QFETCH(bool, workingFolderReadOnly);
    QFETCH(bool, documents);
    QFETCH(QString, opensIn);
    UserFolders folders;
    if (documents)
        QVERIFY(QDir(folders.home()).mkdir(QStringLiteral("Documents")));
    QVERIFY(folders.startIn(QStringLiteral("work"), workingFolderReadOnly));
    Pad p;

    QString shown;
    ModalDriver driver;
    driver.expect<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    p.pad.save();

    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(absolute(shown), absolute(folders.path(opensIn)));
}

void tst_SaveFolder::nextSaveOpensInTheFolderOfTheFileSaved()
{
    UserFolders folders;
    QVERIFY(folders.startIn(QStringLiteral("work"), false));
    QVERIFY(QDir().mkpath(folders.path(QStringLiteral("elsewhere"))));
    const QString typed = folders.path(QStringLiteral("elsewhere/story.txt"));
    Pad p;
    p.type(QStringLiteral("Once"));

    // A whole path typed into the name box of a dialog that shows the working folder.
    ModalDriver driver;
    driver.expect<QFileDialog>([&](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog*>(dialog)->accept();
    });
    QString shown;
    QStringList named;
    driver.expect<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog->directory().absolutePath();
        named = dialog->selectedFiles();
        dialog->reject();
    });
    p.pad.save();
    QFile saved(typed);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Once\r\n"));
    p.pad.save();

    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(absolute(shown), absolute(folders.path(QStringLiteral("elsewhere"))));
    QCOMPARE(named, QStringList{typed});
}

QTEST_MAIN(tst_SaveFolder)
#include "tst_savefolder.moc"
