// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textchange.h"

#include <QTextDocument>
#include <QVariant>

namespace textchange {
namespace {

const char* const passes = "brellinLookOnlyPasses";

} // namespace

LookOnlyPass::LookOnlyPass(QTextDocument* document) : m_document(document)
{
    m_document->setProperty(passes, m_document->property(passes).toInt() + 1);
}

LookOnlyPass::~LookOnlyPass()
{
    m_document->setProperty(passes, m_document->property(passes).toInt() - 1);
}

bool isTextChange(const QTextDocument* document, int removed, int added)
{
    if (removed == 0 && added == 0)
        return false;
    // Typing over a selection of the same length is a real change; inside a pass it is not.
    return removed != added || document->property(passes).toInt() == 0;
}

} // namespace textchange
