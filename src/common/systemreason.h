// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's words for an errno value, for the messages that name a file or a folder. They are
// Qt's own, so that they read as the reasons that Qt's file classes give for a failed save.
QString systemReason(int error);
