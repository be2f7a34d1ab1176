#!/bin/sh
# The fixed dialogs as a window manager sees them: the real program under
# Xvfb and openbox, each dialog's _NET_WM_ALLOWED_ACTIONS (what the title bar
# offers) and the Motif hints the program publishes (what every window
# manager that honours them may offer). The settings window, the
# manual-laying window and a message box offer no maximise and no resize,
# and publish no minimise or maximise; the close box the window manager
# draws anyway runs "Anuluj". Openbox itself adds minimise and full screen to
# every dialog whatever the hints say (its own rule: hints never remove its
# buttons), so those two cannot be asked of it.
#   ramki.sh <program folder>
set -u
program=$1
for p in Xvfb openbox xdotool xprop; do
    if ! command -v $p >/dev/null; then
        echo "POMINIĘTY: brak $p (pakiety xvfb openbox xdotool x11-utils)"
        exit 77
    fi
done
bledy=0
zle() { echo "BŁĄD: $*"; bledy=$((bledy + 1)); }

tmp=$(mktemp -d)
cp -r "$program" "$tmp/Lomi"
rm -f "$tmp/Lomi/Lomi.ini"
printf '[Ulozenie losowo]\r\n01=0\r\n' >"$tmp/Lomi/Lomi.ini"
# A free display number, chosen by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/ekran" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
i=0
until [ -s "$tmp/ekran" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "BŁĄD: Xvfb nie wystartował"; kill $xvfb; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$tmp/ekran")"
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 1
(cd "$tmp" && QT_QPA_PLATFORM=xcb "$tmp/Lomi/lomi" "$tmp/nie ma.rzk" >"$tmp/lomi.log" 2>&1) &
lomi=$!

# The visible window of that title and window type, waited for.
okno() { # <title> <dialog|normal>
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -qi "_NET_WM_WINDOW_TYPE_$2" && { echo "$w"; return; }
        done
        sleep 0.2
    done
}
sprawdz() { # <window> <description>
    akcje=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
    echo "$2: $akcje; _MOTIF_WM_HINTS = $motif"
    for a in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        echo "$akcje" | grep -q "_NET_WM_ACTION_$a" && zle "$2 oferuje $a"
    done
    # Flags, functions, ...: flag 0x1 "functions given"; functions 0x1 all,
    # 0x8 minimise, 0x10 maximise.
    flagi=$(echo "$motif" | cut -d, -f1)
    funkcje=$(echo "$motif" | cut -d, -f2)
    [ $((flagi & 1)) -eq 1 ] || zle "$2 nie podaje funkcji Motif, więc pozwala na wszystkie ($motif)"
    [ $((funkcje & 0x19)) -eq 0 ] || zle "$2 podaje minimalizację lub maksymalizację ($motif)"
}

# The start-up message about the spread file that is not there.
w=$(okno Lomi dialog)
if [ -n "$w" ]; then
    sprawdz "$w" "komunikat"
    xdotool windowactivate --sync "$w" key Return
else
    zle "brak komunikatu o pliku"
fi
glowne=$(okno Lomi normal)
[ -n "$glowne" ] || zle "brak okna głównego"

xdotool windowactivate --sync "$glowne" key ctrl+comma
w=$(okno Ustawienia dialog)
if [ -n "$w" ]; then
    sprawdz "$w" "Ustawienia"
    xdotool windowactivate --sync "$w" key alt+F4
    sleep 0.5
    [ -z "$(xdotool search --onlyvisible --name '^Ustawienia$')" ] || zle "zamknięcie okna Ustawienia go nie zamknęło"
else
    zle "okno Ustawienia się nie pokazało"
fi

xdotool windowactivate --sync "$glowne" key ctrl+n
w=$(okno 'Ręczne ułkadanie kart' dialog)
if [ -n "$w" ]; then
    sprawdz "$w" "Ręczne układanie"
    xdotool windowactivate --sync "$w" key alt+F4
    sleep 0.5
    [ -z "$(xdotool search --onlyvisible --name '^Ręczne ułkadanie kart$')" ] || zle "zamknięcie okna ręcznego układania go nie zamknęło"
else
    zle "okno ręcznego układania się nie pokazało"
fi

xdotool windowactivate --sync "$glowne" key ctrl+q
for _ in $(seq 50); do kill -0 $lomi 2>/dev/null || break; sleep 0.1; done
kill $lomi $wm $xvfb 2>/dev/null
wait 2>/dev/null
[ $bledy -eq 0 ] || { echo "$bledy błędów (pliki w $tmp)"; exit 1; }
rm -rf "$tmp"
echo "ramki: wszystko w porządku"
