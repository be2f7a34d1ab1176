#!/bin/sh
# The Debian package as a user gets it: built from the build folder, clean
# under lintian, unpacked into a scratch root and run from there by an
# unprivileged user with a home of its own, on an X server of the test's own
# (Xvfb with openbox). The test plays an ordinary user's round from outside,
# with the keyboard (xdotool): the spread named on the command line, its save
# and export through the proposed dialogs, the next background through the
# settings window's OK, the window manager's close. Nothing may be written
# under the unpacked root, no message box may appear, and a second user
# starts with the defaults.
#   pakiet.sh <build dir> [cmake]
set -u
build=$(cd "$1" && pwd)
cmake=${2:-cmake}
cpack="$(dirname "$cmake")/cpack"
[ -x "$cpack" ] || cpack=cpack
bledy=0
. "$(dirname "$0")/rozklad.sh"
zle() { echo "BŁĄD: $*"; bledy=$((bledy + 1)); }

if ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    echo "POMINIĘTY: nie można uruchomić programu jako użytkownik nobody (setpriv wymaga roota)"
    exit 77
fi
for p in Xvfb openbox xdotool; do
    if ! command -v $p >/dev/null; then
        echo "POMINIĘTY: brak $p (pakiety xvfb openbox xdotool instaluje ./lomi.sh test)"
        exit 77
    fi
done

deb="$build/lomi_1.0-1_amd64.deb"
rm -f "$deb"
if ! (cd "$build" && "$cpack" -G DEB >"$build/pakiet.log" 2>&1); then
    cat "$build/pakiet.log"
    echo "BŁĄD: cpack nie zbudował pakietu"
    exit 1
fi
[ -f "$deb" ] || { echo "BŁĄD: brak $deb"; exit 1; }

zaleznosci=$(dpkg-deb -f "$deb" Depends)
for p in libqt6sql6-sqlite qt6-translations-l10n fonts-liberation2 libqt6widgets6 libc6; do
    echo "$zaleznosci" | grep -q "$p" || zle "brak zależności $p: $zaleznosci"
done
zawartosc=$(dpkg-deb -c "$deb")
for f in ./usr/bin/lomi ./usr/share/lomi/Data/karty.db ./usr/share/lomi/help/Lomihlp.html \
         ./usr/share/applications/lomi.desktop ./usr/share/mime/packages/lomi.xml \
         ./usr/share/man/pl/man1/lomi.1.gz ./usr/share/doc/lomi/copyright \
         ./usr/share/icons/hicolor/48x48/apps/lomi.png ./usr/share/metainfo/lomi.metainfo.xml; do
    echo "$zawartosc" | grep -q " $f\$" || zle "pakiet nie zawiera $f"
done
if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$build/lintian.log" 2>&1 || { cat "$build/lintian.log"; zle "lintian zgłasza błędy"; }
fi

tmp=$(mktemp -d)
chmod 755 "$tmp"
root="$tmp/root"
mkdir "$root"
dpkg-deb -x "$deb" "$root"
chmod 755 "$root"
przed=$(find "$root" -printf '%p %s %T@ %m\n' | sort)

rozklad="$tmp/mój układ.rzk"
zrob_rozklad "$rozklad" 15 # "Jedna karta": one card to reveal
chmod 644 "$rozklad"

# The X server and window manager, ended by their PIDs however the test ends.
for n in $(seq 90 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
ekran=":$n"
Xvfb "$ekran" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
lomi=""
sprzatnij() {
    [ -n "$lomi" ] && kill "$lomi" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
}
trap sprzatnij EXIT
for i in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
done
DISPLAY=$ekran openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 1

xdo() { DISPLAY=$ekran xdotool "$@" 2>/dev/null; }
aktywne() { xdo getactivewindow getwindowname; }
# How many windows named "Lomi" show: the main window, and a message box
# would be another.
okna_lomi() { xdo search --onlyvisible --name '^Lomi$' | wc -l; }
czekaj() { # <condition...>: up to 20 s
    for i in $(seq 100); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
czekaj_konca() { # <seconds>: whether the program has ended within them
    for i in $(seq $(($1 * 5))); do
        kill -0 "$lomi" 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}
glowne_aktywne() { [ "$(aktywne)" = Lomi ] && [ "$(okna_lomi)" -eq 1 ]; }
dialog_aktywny() { a=$(aktywne) && [ -n "$a" ] && [ "$a" != Lomi ]; }
komunikaty=0
sprawdz_komunikat() {
    [ "$(okna_lomi)" -le 1 ] || { komunikaty=$((komunikaty + 1)); zle "pojawił się komunikat ($1)"; }
}
# A command given from the keyboard that opens a dialog; tried again while
# the command is still disabled (the spread's cards are being revealed).
z_dialogiem() { # <keys> <what> <keys in the dialog...>
    klawisze=$1 co=$2
    shift 2
    for proba in 1 2 3 4 5 6 7 8 9 10; do
        xdo key "$klawisze"
        czekaj dialog_aktywny && break
    done
    if ! dialog_aktywny; then
        zle "$co: okno dialogowe się nie otworzyło"
        return
    fi
    xdo key "$@"
    czekaj glowne_aktywne || zle "$co: okno główne nie wróciło ($(aktywne))"
    sprawdz_komunikat "$co"
}

uruchom() { # <home> [spread file]: starts the program as that user
    dom=$1
    shift
    mkdir -p "$dom"
    chown nobody:nogroup "$dom"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$dom" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$ekran" QT_QPA_PLATFORM=xcb \
        timeout 120 "$root/usr/bin/lomi" "$@" >"$dom.wyjscie" 2>&1 &
    lomi=$!
    # The first start copies the card store for the user: a busy disk may take a while.
    czekaj glowne_aktywne || czekaj glowne_aktywne || czekaj glowne_aktywne ||
        zle "okno programu się nie pokazało: $(cat "$dom.wyjscie")"
}
zamknij() { # closes the main window as its close box does; the exit code
    sprawdz_komunikat "przed zamknięciem"
    # Asked again while the program runs: a key sent before the window
    # manager has taken the window is lost.
    for proba in $(seq 20); do
        kill -0 "$lomi" 2>/dev/null || break
        xdo search --onlyvisible --name '^Lomi$' windowactivate --sync key alt+F4
        czekaj_konca 2 && break
    done
    wait "$lomi"
    kod=$?
    lomi=""
    return $kod
}
ustawienie() { # <ini> <section>: the value of its key 01
    tr -d '\r' <"$1" | grep -A1 -x "\[$2\]" | sed -n 's/^01=//p'
}

u1="$tmp/dom pierwszy"
uruchom "$u1" "$rozklad"
dok="$u1/Documents/Lomi"
z_dialogiem ctrl+s "zapis" Return
z_dialogiem ctrl+t "eksport" Return
# The settings window opens on the deck list: two Tabs reach the background
# list, Down picks the next background, Enter is OK.
z_dialogiem ctrl+comma "ustawienia" Tab Tab Down Return
zamknij
kod=$?
[ $kod -eq 0 ] || zle "program skończył się kodem $kod: $(cat "$u1.wyjscie")"
[ "$(xdo search --onlyvisible --name '^Lomi$' | wc -l)" -eq 0 ] || zle "okno nie zamknęło się"
# The file from the command line was on the table: its save is the same file.
cmp -s "$dok/uklad.rzk" "$rozklad" || zle "zapisany rozkład (w proponowanym $dok) różni się od wczytanego"
[ -s "$dok/uklad.txt" ] || zle "brak eksportu w proponowanym $dok"
[ -s "$u1/.local/share/lomi/Data/karty.db" ] || zle "brak magazynu kart użytkownika"
[ -s "$u1/.local/share/lomi/tmptlo.bmp" ] || zle "brak tła stolika użytkownika"
ini="$u1/.config/lomi/Lomi.ini"
if [ -f "$ini" ]; then
    tlo=$(ustawienie "$ini" Stolik)
    [ -n "$tlo" ] && [ "$tlo" != 1 ] || zle "Lomi.ini nie ma nowego tła: $(cat "$ini")"
else
    zle "brak $ini"
fi
po=$(find "$root" -printf '%p %s %T@ %m\n' | sort)
[ "$przed" = "$po" ] || zle "program zapisał coś pod rozpakowanym pakietem: $(echo "$po" | diff - "$(echo "$przed")" 2>/dev/null | head)"

# A second user: the defaults, not the first user's choice; closing writes them.
u2="$tmp/dom drugi"
uruchom "$u2"
zamknij || zle "drugi użytkownik: program skończył się błędem: $(cat "$u2.wyjscie")"
ini2="$u2/.config/lomi/Lomi.ini"
if [ -f "$ini2" ]; then
    [ "$(ustawienie "$ini2" Talia) $(ustawienie "$ini2" NastUklad) $(ustawienie "$ini2" Stolik)" = "3 1 1" ] ||
        zle "drugi użytkownik nie zaczął od ustawień domyślnych: $(tr -d '\r' <"$ini2")"
else
    zle "brak $ini2"
fi

if [ $bledy -ne 0 ]; then
    echo "$bledy błędów (pliki w $tmp)"
    exit 1
fi
rm -rf "$tmp"
echo "pakiet: wszystko w porządku"
