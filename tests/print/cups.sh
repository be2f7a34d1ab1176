#!/bin/sh
# A print system of the suite's own: a cupsd with its own configuration,
# socket and spool under <dir>, and one queue "PDF" (cups-pdf) as its default.
# The system's print setup is not touched. The printing window tests run once
# with CUPS_SERVER=<dir>/cups.sock and once without.
#   cups.sh start <dir>   leaves <dir>/stan: "gotowy", or why cups cannot start
#   cups.sh stop <dir>    ends that cupsd (by its PID) and removes <dir>
set -u
dir=$2
stan="$dir/stan"

case "$1" in
start)
    # A cupsd left over from an interrupted run goes first.
    [ -f "$dir/cupsd.pid" ] && kill "$(cat "$dir/cupsd.pid")" 2>/dev/null
    rm -rf "$dir"
    mkdir -p "$dir/conf/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
    nie() { echo "$*" >"$stan"; echo "POMINIĘTE: $*"; exit 0; }
    [ -x /usr/sbin/cupsd ] || nie "brak cupsd (pakiet cups)"
    [ -x /usr/lib/cups/backend/cups-pdf ] || nie "brak cups-pdf (pakiet printer-driver-cups-pdf)"
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$ppd" ] || nie "brak $ppd"
    # cups-pdf runs as root and filters as lp; the spool must be readable
    # by lp along the whole path.
    [ "$(id -u)" -eq 0 ] || nie "cups-pdf pisze pliki tylko pod cupsd uruchomionym przez roota"
    chmod 755 "$dir" "$dir/conf" "$dir/spool" "$dir/cache" "$dir/state"
    chmod 1777 "$dir/spool/tmp"
    grupa=lp
    getent group lpadmin >/dev/null && grupa=lpadmin
    cat >"$dir/conf/cups-files.conf" <<KONIEC
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root $grupa
User lp
Group lp
KONIEC
    cat >"$dir/conf/cupsd.conf" <<KONIEC
Listen $dir/cups.sock
LogLevel warn
Browsing No
DefaultAuthType None
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONIEC
    /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    i=0
    until [ -S "$dir/cups.sock" ] && lpstat -h "$dir/cups.sock" -r >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            nie "cupsd nie wystartował: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
        fi
        sleep 0.1
    done
    if ! lpadmin -h "$dir/cups.sock" -p PDF -E -v cups-pdf:/ -P "$ppd" >"$dir/log/lpadmin" 2>&1 ||
        ! lpadmin -h "$dir/cups.sock" -d PDF >>"$dir/log/lpadmin" 2>&1; then
        nie "lpadmin nie założył kolejki PDF: $(cat "$dir/log/lpadmin")"
    fi
    echo gotowy >"$stan"
    echo "cupsd (PID $(cat "$dir/cupsd.pid")) na $dir/cups.sock z kolejką PDF"
    ;;
stop)
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do
            sleep 0.1
            i=$((i + 1))
        done
    fi
    rm -rf "$dir"
    ;;
*)
    echo "użycie: $0 start|stop <folder>" >&2
    exit 2
    ;;
esac
