#pragma once

#include <QString>
#include <QStringList>

namespace helptext {

// The help window's explanation, line by line.
const QStringList& lines();

} // namespace helptext
