#!/usr/bin/python3
# Walks the running program through AT-SPI, the way a screen reader such as
# Orca sees it, and prints what it would say: the main window, a deal as it
# happens, the settings window and the journal window (when the program has
# one). Keys are sent with xdotool, as a keyboard user would press them.
#
#   czytnik.py            (run by czytnik.sh inside its own D-Bus session)
#
# Exit status 1 when the program did not appear, 2 when what it heard breaks
# one of the rules below (a phantom position, a card not named as it appeared,
# a focus lost after a dialog).
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ROLE = {
    "push button": "przycisk",
    "toggle button": "przełącznik",
    "radio button": "przycisk opcji",
    "check box": "pole wyboru",
    "combo box": "lista rozwijana",
    "menu bar": "pasek menu",
    "menu": "menu",
    "menu item": "pozycja menu",
    "label": "etykieta",
    "text": "pole tekstowe",
    "frame": "okno",
    "dialog": "okno dialogowe",
    "panel": "panel",
    "filler": "wypełnienie",
    "page tab list": "karty",
    "table": "tabela",
    "list": "lista",
    "list item": "element listy",
    "scroll bar": "pasek przewijania",
    "separator": "separator",
    "tool bar": "pasek narzędzi",
}
ZNACZACE = {"push button", "toggle button", "radio button", "check box", "combo box", "menu item", "menu",
            "label", "text", "list", "table", "page tab list", "tool bar", "dialog"}
bledy = []


def klawisz(*klawisze):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *klawisze], check=False)
    time.sleep(0.4)


def rola(o):
    return o.getRoleName()


def stany(o):
    return o.getState()


def widoczny(o):
    s = stany(o)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def skroty(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return ""
    wiazania = [a.getKeyBinding(i) for i in range(a.nActions)]
    wiazania = [w for w in wiazania if w]
    return "; ".join(wiazania)


def powiedz(o, wciecie=""):
    """One object as a screen reader announces it: role, name, description,
    shortcut, and the states that matter."""
    r = rola(o)
    czesci = [ROLE.get(r, r)]
    if o.name:
        czesci.append("„%s”" % o.name)
    if o.description:
        czesci.append(o.description)
    k = skroty(o)
    if k:
        czesci.append("klawisze: " + k)
    s = stany(o)
    if not s.contains(pyatspi.STATE_ENABLED) and r in ZNACZACE:
        czesci.append("niedostępny")
    if s.contains(pyatspi.STATE_FOCUSED):
        czesci.append("[FOKUS]")
    if s.contains(pyatspi.STATE_CHECKED):
        czesci.append("zaznaczony")
    for rel in o.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            cel = rel.getTarget(0)
            czesci.append("(etykieta dla „%s”)" % (cel.name if cel else "?"))
    print(wciecie + ", ".join(czesci))


def przejdz(o, wciecie="  ", tylko_widoczne=True):
    for i in range(o.childCount):
        d = o.getChildAtIndex(i)
        if d is None:
            continue
        if tylko_widoczne and not widoczny(d):
            continue
        if rola(d) == "label" and not d.name:
            continue  # an empty caption says nothing
        if rola(d) in ZNACZACE or d.name:
            powiedz(d, wciecie)
            przejdz(d, wciecie + "  ", tylko_widoczne)
        else:
            przejdz(d, wciecie, tylko_widoczne)


def szukaj(o, warunek, wynik=None):
    wynik = [] if wynik is None else wynik
    if o is None:
        return wynik
    if warunek(o):
        wynik.append(o)
    for i in range(o.childCount):
        szukaj(o.getChildAtIndex(i), warunek, wynik)
    return wynik


def program(czekaj=30):
    koniec = time.time() + czekaj
    while time.time() < koniec:
        pulpit = pyatspi.Registry.getDesktop(0)
        for i in range(pulpit.childCount):
            a = pulpit.getChildAtIndex(i)
            if a is not None and (a.name or "").lower() == "lomi":
                for j in range(a.childCount):
                    w = a.getChildAtIndex(j)
                    if w is not None and w.name == "Lomi" and widoczny(w):
                        return a
        time.sleep(0.5)
    return None


def okno(app, tytul, czekaj=5):
    koniec = time.time() + czekaj
    while time.time() < koniec:
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and w.name == tytul and widoczny(w):
                return w
        time.sleep(0.3)
    return None


def fokus(app):
    f = szukaj(app, lambda o: stany(o).contains(pyatspi.STATE_FOCUSED) and widoczny(o))
    return f[0] if f else None


def karty(glowne):
    return [o for o in szukaj(glowne, lambda o: rola(o) == "push button" and (o.name or "").startswith("Pozycja "))]


def naglowek(tekst):
    print()
    print("=== " + tekst + " ===")


def main():
    app = program()
    if app is None:
        print("Program lomi nie pojawił się na szynie dostępności.")
        return 1
    glowne = okno(app, "Lomi")
    time.sleep(1)

    naglowek("Okno główne po uruchomieniu")
    powiedz(glowne)
    przejdz(glowne)
    f = fokus(app)
    print("Fokus: " + (("%s „%s”" % (ROLE.get(rola(f), rola(f)), f.name)) if f else "brak"))
    if f is not None and rola(f) == "text":
        bledy.append("na starcie fokus jest w polu tekstowym")

    naglowek("Menu (klawisze: skrót Alt, pełna ścieżka, skrót klawiszowy)")
    for pasek in szukaj(glowne, lambda o: rola(o) == "menu bar"):
        for i in range(pasek.childCount):
            m = pasek.getChildAtIndex(i)
            powiedz(m, "  ")
            for p in szukaj(m, lambda o: rola(o) == "menu item" and o is not m):
                powiedz(p, "    ")

    naglowek("Rozdanie: Ctrl+N, zmiany nazw kart w chwili, gdy się pojawiają")
    start = time.time()
    slyszane = []

    def zmiana(e):
        o = e.source
        if o is not None and rola(o) == "push button" and (o.name or "").startswith("Pozycja "):
            slyszane.append((time.time() - start, o.name))
            print("  %5.1f s  %s" % (time.time() - start, o.name))

    pyatspi.Registry.registerEventListener(zmiana, "object:property-change:accessible-name")
    GLib.timeout_add(200, lambda: (klawisz("ctrl+n"), False)[1])
    GLib.timeout_add(int(ROZDANIE * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(zmiana, "object:property-change:accessible-name")

    naglowek("Stolik po rozdaniu")
    wszystkie = karty(glowne)
    pokazane = [k for k in wszystkie if widoczny(k)]
    for k in pokazane:
        e = k.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        powiedz(k, "  ")
        if e.width == 0 or e.height == 0:
            bledy.append("widoczna pozycja bez rozmiaru: " + k.name)
    for e in szukaj(glowne, lambda o: rola(o) == "label" and widoczny(o) and (o.name or "").isdigit()):
        powiedz(e, "  ")
    ukryte = len(wszystkie) - len(pokazane)
    print("  Widoczne karty: %d, ukryte pozycje: %d" % (len(pokazane), ukryte))
    wczesne = {}
    for t, n in slyszane:
        wczesne.setdefault(n.split(":")[0], n)
    for k in pokazane:
        poz = k.name.split(":")[0]
        if wczesne.get(poz) != k.name:
            bledy.append("%s: w chwili pojawienia się „%s”, po rozdaniu „%s”" % (poz, wczesne.get(poz), k.name))

    naglowek("Okno „Ustawienia” (Ctrl+,)")
    klawisz("ctrl+comma")
    u = okno(app, "Ustawienia")
    if u is None:
        bledy.append("okno Ustawienia się nie otworzyło")
    else:
        time.sleep(0.5)
        powiedz(u)
        przejdz(u)
        klawisz("Escape")
        f = fokus(app)
        print("Po zamknięciu (Esc) fokus: " + (("%s „%s”" % (ROLE.get(rola(f), rola(f)), f.name)) if f else "brak"))
        if f is None:
            bledy.append("po oknie Ustawienia fokus zginął")

    naglowek("Okno dziennika (Ctrl+Shift+D)")
    pozycje = szukaj(glowne, lambda o: rola(o) == "menu item" and o.name.replace("&", "") == "Dziennik")
    if not pozycje:
        print("  Ta wersja programu nie ma okna dziennika.")
    elif not stany(pozycje[0]).contains(pyatspi.STATE_ENABLED):
        powiedz(pozycje[0], "  ")
        print("  Polecenie „Dziennik” jest w tej wersji niedostępne: okna dziennika jeszcze nie ma.")
    else:
        klawisz("ctrl+shift+d")
        d = None
        koniec = time.time() + 5
        while d is None and time.time() < koniec:
            for j in range(app.childCount):
                w = app.getChildAtIndex(j)
                if w is not None and "Dziennik" in (w.name or "") and widoczny(w):
                    d = w
            time.sleep(0.3)
        if d is None:
            print("  Okno dziennika się nie otworzyło.")
        else:
            powiedz(d)
            przejdz(d)
            klawisz("Escape")

    if bledy:
        naglowek("Błędy")
        for b in bledy:
            print("  " + b)
        return 2
    return 0


ROZDANIE = float(sys.argv[1]) if len(sys.argv) > 1 else 6.0

if __name__ == "__main__":
    sys.exit(main())
