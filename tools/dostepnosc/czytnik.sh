#!/bin/sh
# Shows what a screen reader hears from Lomi: starts the program on its own
# X server (Xvfb with openbox) inside its own D-Bus session with the
# accessibility bus, deals the default spread ("Podkowa") by keyboard and
# prints what czytnik.py reads through AT-SPI.
#
#   tools/dostepnosc/czytnik.sh [build dir] [display number]
#
# Needs: xvfb openbox xdotool at-spi2-core python3-pyatspi dbus. The program
# folder <build>/Lomi is copied, so its Lomi.ini and saved files stay as they
# are. The exit status is czytnik.py's.
set -eu
TU=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$TU/../../build}" && pwd)
DISP=${2:-97}

PRACA=$(mktemp -d)
cp -r "$BUILD/Lomi" "$PRACA/"
rm -f "$PRACA/Lomi/Lomi.ini"

Xvfb ":$DISP" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB=$!
OB=
sprzatnij() {
    [ -z "$OB" ] || kill "$OB" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
    rm -rf "$PRACA"
}
trap sprzatnij EXIT
sleep 1
DISPLAY=":$DISP" openbox >/dev/null 2>&1 &
OB=$!
sleep 1

export DISPLAY=":$DISP" LOMI="$PRACA/Lomi/lomi" TU
# Everything that talks D-Bus lives and ends inside this session.
WYNIK=0
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    LAUNCHER=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$LOMI" >/dev/null 2>&1 &
    PROGRAM=$!
    WYNIK=0
    /usr/bin/python3 "$TU/czytnik.py" || WYNIK=$?
    kill "$PROGRAM" 2>/dev/null
    wait "$PROGRAM" 2>/dev/null
    # The registry daemon is started by the accessibility bus and leaves its
    # parent: it is ended only when it belongs to this session'"'"'s bus.
    for p in /proc/[0-9]*; do
        [ "$(cat "$p/comm" 2>/dev/null)" = at-spi2-registr ] || continue
        if { tr "\0" "\n" <"$p/environ"; } 2>/dev/null | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
            kill "${p#/proc/}" 2>/dev/null
        fi
    done
    kill "$LAUNCHER" 2>/dev/null
    exit "$WYNIK"
' || WYNIK=$?
exit "$WYNIK"
