// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/oneheadericon.h"

#include <QImage>
#include <QPixmap>

QVariant OneHeaderIcon::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
    // Only an image in the decoration role is replaced; every other role and value passes through
    // as the source model gives it.
    if (role != Qt::DecorationRole || data.userType() != QMetaType::QImage)
        return data;
    // Built once from the first image; later images are ignored, so the cache only ever sees one
    // icon.
    if (m_icon.isNull())
        m_icon = QIcon(QPixmap::fromImage(qvariant_cast<QImage>(data)));
    return m_icon;
}
