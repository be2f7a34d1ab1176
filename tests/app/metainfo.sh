#!/bin/sh
# The AppStream description software centres list Lomi by: valid for
# appstreamcli without network, with the desktop entry's id, the file types
# the entry opens and the package's version.
#   metainfo.sh <metainfo.xml> <desktop entry template> <Debian changelog>
set -u
xml=$1
wpis=$2
changelog=$3
bledy=0
zle() { echo "BŁĄD: $*"; bledy=$((bledy + 1)); }

if ! command -v appstreamcli >/dev/null; then
    echo "BŁĄD: brak appstreamcli (pakiet appstream)"
    exit 1
fi
# The one note kept: the id is the desktop entry's "lomi", not a reverse
# domain name (the project owns no domain to build one from). Every other
# note, pedantic ones too, fails.
wynik=$(appstreamcli validate --no-net --pedantic --override=cid-desktopapp-is-not-rdns=info "$xml" 2>&1)
kod=$?
echo "$wynik"
[ $kod -eq 0 ] || zle "appstreamcli validate: kod $kod"
echo "$wynik" | grep -E '^[EWP]:' && zle "appstreamcli zgłasza uwagi"

id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$xml")
[ "$(basename "$xml" .metainfo.xml)" = "$id" ] || zle "plik $(basename "$xml") nie nazywa się jak identyfikator $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$xml" || zle "brak launchable $id.desktop"
for typ in $(sed -n 's/^MimeType=//p' "$wpis" | tr ';' ' '); do
    grep -q "<mediatype>$typ</mediatype>" "$xml" || zle "brak typu pliku $typ"
done
wersja=$(sed -n '1s/^lomi (\([^-)]*\).*/\1/p' "$changelog")
data=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" +%Y-%m-%d)
grep -q "<release version=\"$wersja\" date=\"$data\"" "$xml" || zle "brak wydania $wersja z dnia $data"
grep -q '<content_rating type="oars-1.1"' "$xml" || zle "brak content_rating"
for jezyk in pl; do
    grep -q "<name xml:lang=\"$jezyk\">" "$xml" || zle "brak nazwy ($jezyk)"
    grep -q "<summary xml:lang=\"$jezyk\">" "$xml" || zle "brak streszczenia ($jezyk)"
done
grep -q '<screenshots>' "$xml" && zle "zrzuty ekranu wymagają pełnych adresów w sieci"

[ $bledy -eq 0 ] || { echo "$bledy błędów"; exit 1; }
echo "metainfo: wszystko w porządku"
