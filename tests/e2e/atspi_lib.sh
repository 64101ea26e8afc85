# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus for the scenarios that read the program as a screen reader does. Sourced
# after lib.sh; atspi_init (after e2e_init) starts a private session bus, the AT-SPI bus with its
# launcher and the registry, all ended with the scenario, and turns the program's accessibility
# on. Where the AT-SPI parts are missing the scenario is skipped.

PYTHON=/usr/bin/python3 # Debian's own, which has the AT-SPI bindings
CLIENT="$(dirname "${BASH_SOURCE[0]}")/atspi_client.py"
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
REGISTRY=/usr/libexec/at-spi2-registryd

# atspi_check: skips the scenario where a part is missing; call it before e2e_init.
atspi_check() {
    local tool
    for tool in dbus-daemon dbus-send "$BUS_LAUNCHER" "$REGISTRY" "$PYTHON"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        2>/dev/null || skip "$PYTHON cannot load AT-SPI (python3-gi, gir1.2-atspi-2.0)"
}

services_up() { "$PYTHON" "$CLIENT" services; }

# bus_named NAME: someone holds that name on the session bus; asking does not start it.
bus_named() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# atspi_init: a private session bus, the accessibility bus with its launcher, and the registry,
# each started here so that it ends with the scenario; nothing is started on demand behind its
# back. GSettings keeps its values in memory, so nobody asks a settings service on the bus.
atspi_init() {
    local log="$E2E_TMP/atspi.log"
    E2E_LOGS+=("$log")
    export GSETTINGS_BACKEND=memory
    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS dbus-daemon --session --nofork \
        --address="unix:path=$E2E_TMP/session-bus" --print-address=3 \
        3>"$E2E_TMP/session-bus-address" >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the session bus" test -s "$E2E_TMP/session-bus-address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS "$BUS_LAUNCHER" --launch-immediately >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the accessibility bus" bus_named org.a11y.Bus
    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS "$REGISTRY" >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the AT-SPI registry" services_up
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
