#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# A logout or a test harness that stops the program right after its start: SIGTERM sent the
# moment the splash is mapped, and one sent before it could be, each end the program at once
# with status 143 and leave no window behind.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"

log "SIGTERM as soon as the splash is mapped"
start_app
kill -TERM "$APP_PID"
expect_ended "SIGTERM at the splash" 143

log "SIGTERM before the splash can show"
(cd "$WORK" && exec "$E2E_BRELLIN") >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
kill -TERM "$APP_PID"
expect_ended "SIGTERM at the start" 143
[[ -z "$(xdotool search --name '^Brellin$' 2>/dev/null)" ]] || fail "a window outlived the program"
pass
