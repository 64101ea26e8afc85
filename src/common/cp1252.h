// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The text of bytes in Windows-1252, the single-byte set that text not in UTF-8 is most often
// written in here. The five bytes that it leaves undefined keep their C1 code points, as Windows
// itself maps them, so no byte is ever dropped.
QString decodeCp1252(QByteArrayView bytes);
