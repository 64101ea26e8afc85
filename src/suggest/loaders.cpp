// The main window's word-list loaders.
#include "app/appinfo.h"
#include "app/writeideas.h"

#include <QDir>

#include <cstdio>

void writeideas::grabfirstword()
{
    loadList("firstwords.txt", state.firstwords, state.countfirst);
}

void writeideas::grabotherword()
{
    loadList("otherwords.txt", state.otherwords, state.countother);
}

void writeideas::grabsuggs()
{
    loadList("suggestions.txt", state.suggestions, state.countsuggs);
}

// Each list loads on its own: one that cannot be read is left empty and reported, and the
// others still load.
void writeideas::loadList(const char* fileName, wordlist::Slots& list, int& count)
{
    count = 0;
    const QString name = QString::fromLatin1(fileName);
    const wordlist::LoadResult result = wordlist::load(name, list);
    count = result.count;
    if (result.status == wordlist::LoadResult::Status::Ok)
        return;
    const QString problem =
        QStringLiteral("%1 (looked for in %2): %3")
            .arg(name, QDir::toNativeSeparators(QDir::currentPath()), result.reason);
    m_loadProblems.append(problem);
    std::fprintf(stderr, "%s: %s\n", appinfo::name.data(), qPrintable(problem));
}
