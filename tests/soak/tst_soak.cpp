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
#include "soak/session.h"

namespace {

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
        QVERIFY(named<Suggester>(window, "suggester")->loadProblems().isEmpty());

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

        const double seconds = double(clock.nsecsElapsed()) / 1e9;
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
