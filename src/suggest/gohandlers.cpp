// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The GO pictures: each fills its suggestion box with entries drawn at random from its list.
#include "app/writeideas.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The box's text as it holds it. toPlainText() would turn no-break spaces into plain spaces and
// Unicode line and paragraph separators into line feeds, changing the entries read back.
QString boxText(const QPlainTextEdit* box)
{
    return box->document()->toRawText();
}

} // namespace

void writeideas::Imggopink_Click()
{
    state.pick = m_random.pick(state.countfirst);
    txtfirstwds->setPlainText(state.firstwords[state.pick]);
}

void writeideas::Imggolilac_Click()
{
    // Three draws, each appended to what the box holds at that moment: three entries joined by
    // the gap, nothing before the first or after the last.
    state.pick = m_random.pick(state.countother);
    txtkeyword->setPlainText(state.otherwords[state.pick] + state.gap);
    state.pick = m_random.pick(state.countother);
    txtkeyword->setPlainText(boxText(txtkeyword) + state.otherwords[state.pick] + state.gap);
    state.pick = m_random.pick(state.countother);
    txtkeyword->setPlainText(boxText(txtkeyword) + state.otherwords[state.pick]);
}

void writeideas::Imggoblue_Click()
{
    state.pick = m_random.pick(state.countsuggs);
    txtsuggest->setPlainText(state.suggestions[state.pick]);
}
