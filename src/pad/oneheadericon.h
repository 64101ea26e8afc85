// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIdentityProxyModel>

// The save dialog's file list as Qt's own model gives it, except that the header's first column
// shows one icon for good. The model hands the header a new blank picture on every paint, and Qt
// 6.4's pixmap cache keeps a key for every icon it has ever drawn, so each save dialog shown grew
// the program by about a kilobyte that never came back.
class OneHeaderIcon : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    mutable QIcon m_icon;
};
