/*
 * Drives the own-spread designer dialog the way a user would, through key clicks, mnemonics, mouse
 * drags and typed text, and checks the design it returns. Reka wraps a live designer window and
 * turns table units into preview pixels, so drags and keys can target a position by number.
 * Projektant opens the designer on its own. GdyProjektant waits until the designer is open as a
 * modal dialog from the main program and then runs a step on it. The last test goes through the
 * whole chain: the own-spreads list opens the designer, the designs are stored and dealt, and an
 * edit of the spread on the table either keeps the dealt cards or clears the table.
 */
#include "oknoglowne.h"

#include "app/UElementyStolu.h"
#include "app/Uglowna.h"
#include "ownspreads/UProjektant.h"
#include "ownspreads/UWlasneRozklady.h"
#include "ownspreads/magazynrozkladow.h"
#include "spread/katalog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A user's hand on a designer window.
struct Reka
{
    // The designer being driven; every helper below reads positions and geometry from it live, so
    // each result reflects the last key or drag.
    TFProjektant &okno;
    // Positions are numbered from 1, as on the table and in the list.
    const PozycjaWlasna &poz(int k) const { return okno.Projekt().Pozycja(k); }
    QPoint miejsce(int k) const { return QPoint(poz(k).L, poz(k).T); }
    // The pixel at a point of the table (units).
    QPoint piksel(QPointF u) const
    {
        // WidokStolu holds the preview's current origin and scale, so the mapping follows resizes;
        // a unit point u lands at poczatek + u·skala, rounded to whole pixels.
        const WidokStolu w = okno.Podglad->Widok();
        return (w.poczatek + u * w.skala).toPoint();
    }
    QPointF srodek(int k) const
    {
        // The centre comes from the card's rectangle, not from L and T alone, so it also works for
        // a card lying across.
        const ProstokatWzorcowy r = ProstokatKarty(poz(k));
        return QPointF(r.x + r.w / 2.0, r.y + r.h / 2.0);
    }
    void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int ile = 1)
    {
        // Each press goes to whichever widget has focus at that moment, so a mnemonic that moves
        // focus redirects the presses that follow.
        for (int i = 0; i < ile; ++i)
            QTest::keyClick(QApplication::focusWidget(), k, m);
        // A button's mnemonic clicks it as a user sees it: released a moment later.
        if (m & Qt::AltModifier)
            QTest::qWait(150);
    }
    void ciagnij(QPointF z, QPointF na)
    {
        // The drag happens in preview pixels, so rounding to whole pixels can leave the result a
        // unit or so off the target.
        QWidget *p = okno.Podglad;
        QTest::mousePress(p, Qt::LeftButton, {}, piksel(z));
        // In steps, as a hand moves.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(p, piksel(z + (na - z) * i / 8.0));
        // The release goes exactly at the target pixel, so the last move and the release agree.
        QTest::mouseRelease(p, Qt::LeftButton, {}, piksel(na));
    }
    // Non-ASCII text, a character at a time, as a keyboard sends it.
    void pisz(const QString &tekst)
    {
        // Each QChar is sent as text with Qt::Key_unknown instead of through QTest::keyClicks,
        // which converts every character to Latin-1 first.
        for (const QChar c : tekst)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

// The designer opened alone on a new spread, shown and active as a user sees it.
struct Projektant : Reka
{
    // The window that the Reka base refers to; the base holds only a reference and is not used
    // until the constructor body runs.
    TFProjektant wlasne;
    // Without an argument the designer opens on the definition that NowaDefinicja returns; the
    // tests below assume it starts with one position.
    explicit Projektant(const DefinicjaRozkladu &d = ProjektRozkladu::NowaDefinicja()) : Reka{wlasne}
    {
        // A plain coloured background for the preview, set before Zacznij so the table is drawn on
        // it from the start.
        QImage tlo(90, 64, QImage::Format_RGB32);
        tlo.fill(QColor(30, 90, 40));
        okno.UstawTlo(tlo);
        okno.Zacznij(d, NazwyUkladow());
        // Shown and activated so that focus checks and keyboard input reach real widgets.
        okno.show();
        okno.activateWindow();
    }
};

// Runs krok on the designer once it is open (it is modal: from the event loop).
void GdyProjektant(std::function<void(Reka &)> krok, int proby = 500)
{
    // The designer is modal, so its exec blocks the code that opened it; the step must be started
    // from the event loop. Each attempt checks again after 10 ms, so the default 500 attempts wait
    // about five seconds.
    QTimer::singleShot(10, [krok, proby] {
        // Only a visible modal TFProjektant counts; any other modal window makes the helper keep
        // waiting.
        auto *okno = qobject_cast<TFProjektant *>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible()) {
            // When the attempts run out the step is dropped without a message, and the caller's
            // own checks then fail.
            if (proby > 0)
                GdyProjektant(krok, proby - 1);
            return;
        }
        // Waiting for activation lets mnemonics and focusWidget() reach the designer.
        QTest::qWaitForWindowActive(okno);
        Reka r{*okno};
        krok(r);
    });
}

// The keyboard design: two positions, the second across the first.
void ProjektujKlawiatura(Reka &t, const QString &nazwa)
{
    // The name goes first so that OK can be enabled at the end.
    QTest::keyClicks(t.okno.EditNazwa, nazwa);
    t.klawisz(Qt::Key_D, Qt::AltModifier);
    // Alt+D adds position 2 on a free place; Alt+T gives focus to the table so the arrows move it.
    t.klawisz(Qt::Key_T, Qt::AltModifier);
    const PozycjaWlasna jeden = t.poz(1);
    // Only Shift+arrows to the right and down are used, at 1 unit per press, so position 2 must
    // start left of and above position 1; the loops then land it exactly on L and T.
    while (t.poz(2).L < jeden.L)
        t.klawisz(Qt::Key_Right, Qt::ShiftModifier);
    while (t.poz(2).T < jeden.T)
        t.klawisz(Qt::Key_Down, Qt::ShiftModifier);
    // Space turns it across position 1, which makes the overlap allowed again; Return accepts the
    // dialog.
    t.klawisz(Qt::Key_Space);
    t.klawisz(Qt::Key_Return);
}

} // namespace

class TstOknoProjektant : public QObject
{
    Q_OBJECT
private slots:
    void projektTylkoKlawiatura();
    void projektMysza();
    void nazwaSprawdzanaNaBiezaco_data();
    void nazwaSprawdzanaNaBiezaco();
    void listaNumerujeWedlugKolejnosci();
    void kazdaKontrolkaOsiagalnaTabulatorem();
    void rozkladyRozdaneIZmienioneNaStole();
};

// Builds a two-position design with the keyboard alone and checks focus, the live reasons, the
// accessible texts and the accepted result.
void TstOknoProjektant::projektTylkoKlawiatura()
{
    Projektant t;
    QVERIFY(QTest::qWaitForWindowActive(&t.okno));
    // Focus starts in the name field, so typing can begin at once.
    QCOMPARE(QApplication::focusWidget(), t.okno.EditNazwa);
    // No name yet: said beside the field, OK disabled.
    QVERIFY(!t.okno.BtnOK->isEnabled());
    QVERIFY(t.okno.LabelPowodNazwy->text().contains(QStringLiteral("nazwy")));
    QTest::keyClicks(t.okno.EditNazwa, QStringLiteral("Krzyz klawiatury"));
    QVERIFY(t.okno.LabelPowodNazwy->text().isEmpty());
    QVERIFY(t.okno.BtnOK->isEnabled());

    // Alt+D adds a second position on a free place and chooses it; Alt+K
    // goes to its heading.
    t.klawisz(Qt::Key_D, Qt::AltModifier);
    QCOMPARE(t.okno.Projekt().Liczba(), 2);
    QCOMPARE(t.okno.Projekt().Wybrana(), 2);
    t.klawisz(Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), t.okno.EditNaglowek);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Przeszkoda"));
    QCOMPARE(t.poz(2).Naglowek, QStringLiteral("Przeszkoda"));

    // On the table (Alt+T): arrows move by 5, Shift+arrows by 1.
    t.klawisz(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), t.okno.Podglad);
    const QPoint start = t.miejsce(2);
    t.klawisz(Qt::Key_Right, Qt::NoModifier, 3);
    t.klawisz(Qt::Key_Down, Qt::ShiftModifier, 2);
    // Three plain Right presses at 5 units each and two Shift+Down presses at 1 unit each give
    // (15, 2).
    QCOMPARE(t.miejsce(2), start + QPoint(15, 2));

    // Walked onto position 1 it overlaps: both red, the reason shown, no OK.
    const PozycjaWlasna jeden = t.poz(1);
    // Plain Left moves 5 units and may overshoot; the Shift+Right loop then closes the gap one
    // unit at a time.
    while (t.poz(2).L > jeden.L)
        t.klawisz(Qt::Key_Left);
    while (t.poz(2).L < jeden.L)
        t.klawisz(Qt::Key_Right, Qt::ShiftModifier);
    while (t.poz(2).T < jeden.T)
        t.klawisz(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(t.miejsce(2), QPoint(jeden.L, jeden.T));
    QVERIFY(!t.okno.BtnOK->isEnabled());
    QVERIFY(t.okno.LabelPowody->text().contains(QStringLiteral("nachodzą")));

    // Space lays it across position 1, centred over it: whole again.
    t.klawisz(Qt::Key_Space);
    QVERIFY(t.poz(2).WPoprzek);
    // When a rectangle's width and height swap around a fixed centre, L and T move by the same
    // amount with opposite signs; here that amount is 21.
    QCOMPARE(t.miejsce(2), QPoint(jeden.L - 21, jeden.T + 21));
    QVERIFY2(t.okno.BtnOK->isEnabled(), qPrintable(t.okno.LabelPowody->text()));
    QVERIFY(
        t.okno.ListaPozycji->item(1)->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("w poprzek")));
    // The preview's accessible name repeats the chosen list row's accessible text, so a screen
    // reader hears the same description in both places.
    QCOMPARE(t.okno.Podglad->accessibleName(),
             QStringLiteral("Stolik: ") + t.okno.ListaPozycji->item(1)->data(Qt::AccessibleTextRole).toString());
    QAccessibleInterface *stolik = QAccessible::queryAccessibleInterface(t.okno.Podglad);
    QCOMPARE(stolik->role(), QAccessible::Canvas);
    QCOMPARE(stolik->text(QAccessible::Name), t.okno.Podglad->accessibleName());

    // Page Up chooses position 1; far up it leaves the table and is refused.
    t.klawisz(Qt::Key_PageUp);
    QCOMPARE(t.okno.Projekt().Wybrana(), 1);
    // 80 presses at 5 units would go 400 units up; the position stops at the margin, where it is
    // still visible but outside the table.
    t.klawisz(Qt::Key_Up, Qt::NoModifier, 80);
    QCOMPARE(t.poz(1).T, -MarginesProjektu); // stops at the margin, still in sight
    QVERIFY(!t.okno.BtnOK->isEnabled());
    QVERIFY(t.okno.LabelPowody->text().contains(QStringLiteral("poza stolik")));
    // 60 presses at 5 units bring it 300 units down from the margin stop, which the expected value
    // ties back to position 1's starting T.
    t.klawisz(Qt::Key_Down, Qt::NoModifier, 60);
    QCOMPARE(t.poz(1).T, jeden.T + 1);
    QVERIFY(t.okno.BtnOK->isEnabled());

    // Alt+S marks the significator; Enter (OK) accepts.
    t.klawisz(Qt::Key_S, Qt::AltModifier);
    QVERIFY(t.okno.CheckSygnifikator->isChecked());
    // Focus goes back to the table so that Return reaches the dialog's default button instead of
    // the checkbox.
    t.klawisz(Qt::Key_T, Qt::AltModifier);
    t.klawisz(Qt::Key_Return);
    QCOMPARE(t.okno.result(), int(QDialog::Accepted));
    const DefinicjaRozkladu d = t.okno.Wynik();
    QCOMPARE(d.Nazwa, QStringLiteral("Krzyz klawiatury"));
    QVERIFY(d.Sygnifikator);
    QCOMPARE(d.Pozycje.size(), 2);
    // The returned definition passes the same check as stored definitions, and position 2 is
    // recorded as crossing position 1.
    QVERIFY(SprawdzDefinicje(d).ok());
    QCOMPARE(KrzyzowanaPozycja(d, 2), 1);
}

void TstOknoProjektant::projektMysza()
{
    Projektant t;
    QVERIFY(QTest::qWaitForWindowActive(&t.okno));
    QTest::keyClicks(t.okno.EditNazwa, QStringLiteral("Krzyz myszy"));
    // Two more positions; the new definition already has one, so there are three.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(t.okno.BtnDodaj, Qt::LeftButton);
    QCOMPARE(t.okno.Projekt().Liczba(), 3);

    // Position 3 dragged by its middle onto position 1 is refused as an overlap...
    auto srodek = [&](int k) { return t.srodek(k); };
    t.ciagnij(srodek(3), srodek(1));
    QCOMPARE(t.okno.Projekt().Wybrana(), 3);
    // A drag in whole pixels ends within a few units of the target, not on it exactly.
    QVERIFY(qAbs(t.poz(3).L - t.poz(1).L) <= 3 && qAbs(t.poz(3).T - t.poz(1).T) <= 3);
    QVERIFY(!t.okno.BtnOK->isEnabled());
    // ... and turned across with the button it crosses it.
    QTest::mouseClick(t.okno.BtnPoprzek, Qt::LeftButton);
    QVERIFY(t.poz(3).WPoprzek);
    QVERIFY2(t.okno.BtnOK->isEnabled(), qPrintable(t.okno.LabelPowody->text()));

    // Position 2 dragged past the right edge stops at the margin, outside, red.
    t.ciagnij(srodek(2), QPointF(2000, srodek(2).y()));
    QCOMPARE(t.poz(2).L, SzerokoscStoluWzorcowego + MarginesProjektu - SzerokoscKartyWzorcowej);
    QVERIFY(!t.okno.BtnOK->isEnabled());
    QVERIFY(t.okno.LabelPowody->text().contains(QStringLiteral("Pozycja 2 wychodzi poza stolik")));
    const QImage obraz = t.okno.Podglad->grab().toImage();
    const QRect r2 = t.okno.Podglad->Ramka(2);
    // A pixel just inside the top edge of position 2's frame must be strongly red, which shows
    // that the out-of-table state is drawn as well as reported.
    const QColor brzeg = obraz.pixelColor(r2.center().x(), r2.top() + 1);
    QVERIFY2(brzeg.red() > 150 && brzeg.green() < 100, qPrintable(brzeg.name()));
    // Back inside: whole.
    t.ciagnij(srodek(2), srodek(2) - QPointF(300, 0));
    QVERIFY(t.okno.BtnOK->isEnabled());

    QTest::mouseClick(t.okno.BtnOK, Qt::LeftButton);
    QCOMPARE(t.okno.result(), int(QDialog::Accepted));
    const DefinicjaRozkladu d = t.okno.Wynik();
    QVERIFY(SprawdzDefinicje(d).ok());
    // Position 3, turned across position 1, is stored as crossing position 1.
    QCOMPARE(KrzyzowanaPozycja(d, 3), 1);
}

void TstOknoProjektant::nazwaSprawdzanaNaBiezaco_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("powod");
    QTest::addRow("an empty name is missing") << QString() << QStringLiteral("nie ma nazwy");
    // The mixed case checks that a shipped spread's name counts as taken whatever its letter case.
    QTest::addRow("a shipped spread's name is taken") << QStringLiteral("trzy KARTY") << QStringLiteral("zajęta");
    QTest::addRow("51 characters are too long") << QString(51, QLatin1Char('a')) << QStringLiteral("za długa");
    QTest::addRow("a free name has no reason") << QStringLiteral("Mój rozkład") << QString();
}

void TstOknoProjektant::nazwaSprawdzanaNaBiezaco()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, powod);
    Projektant t;
    t.okno.EditNazwa->setText(nazwa);
    // setText does not emit textEdited, so the signal is emitted by hand to run the live check as
    // typing would.
    emit t.okno.EditNazwa->textEdited(nazwa);
    QCOMPARE(t.okno.BtnOK->isEnabled(), powod.isEmpty());
    if (powod.isEmpty())
        QVERIFY(t.okno.LabelPowodNazwy->text().isEmpty());
    else
        QVERIFY2(t.okno.LabelPowodNazwy->text().contains(powod), qPrintable(t.okno.LabelPowodNazwy->text()));
    // The field's accessible description always holds the same text as the reason label, including
    // an empty text when there is no reason.
    QCOMPARE(t.okno.EditNazwa->accessibleDescription(), t.okno.LabelPowodNazwy->text());
}

void TstOknoProjektant::listaNumerujeWedlugKolejnosci()
{
    DefinicjaRozkladu d;
    d.Nazwa = QStringLiteral("Trzy");
    for (const char *n : {"Przeszłość", "Teraz", "Przyszłość"}) {
        PozycjaWlasna p;
        p.Naglowek = QString::fromUtf8(n);
        p.T = 200;
        // The three positions lie at L = 100, 300 and 500, all at T = 200.
        p.L = 100 + 200 * int(d.Pozycje.size());
        d.Pozycje.append(p);
    }
    Projektant t(d);
    t.okno.ListaPozycji->setCurrentRow(2);
    QCOMPARE(t.okno.EditNaglowek->text(), QStringLiteral("Przyszłość"));
    // Moving row 2 up swaps the list order; the rows are renumbered by their new order.
    QTest::mouseClick(t.okno.BtnWGore, Qt::LeftButton);
    QStringList wiersze;
    for (int i = 0; i < t.okno.ListaPozycji->count(); ++i)
        wiersze << t.okno.ListaPozycji->item(i)->text();
    QCOMPARE(
        wiersze,
        (QStringList{QStringLiteral("1. Przeszłość"), QStringLiteral("2. Przyszłość"), QStringLiteral("3. Teraz")}));
    // The heading travels with its place: the number on the table is now 2.
    QCOMPARE(t.miejsce(2), QPoint(500, 200));
    QCOMPARE(t.okno.ListaPozycji->currentRow(), 1);
    QCOMPARE(t.okno.ListaPozycji->item(1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Pozycja 2: Przyszłość, miejsce: od lewej 500, od góry 200"));
    // Removing the chosen row, now 2, leaves Przeszłość and Teraz, renumbered 1 and 2.
    QTest::mouseClick(t.okno.BtnUsun, Qt::LeftButton);
    QCOMPARE(t.okno.ListaPozycji->count(), 2);
    QCOMPARE(t.okno.ListaPozycji->item(1)->text(), QStringLiteral("2. Teraz"));
    // The significator takes position 1's heading away from editing.
    t.okno.ListaPozycji->setCurrentRow(0);
    QVERIFY(t.okno.EditNaglowek->isEnabled());
    // Marking the significator renames row 1 and disables its heading field.
    t.okno.CheckSygnifikator->setChecked(true);
    QCOMPARE(t.okno.ListaPozycji->item(0)->text(), QStringLiteral("1. Sygnifikator"));
    QVERIFY(!t.okno.EditNaglowek->isEnabled());
}

void TstOknoProjektant::kazdaKontrolkaOsiagalnaTabulatorem()
{
    Projektant t;
    QVERIFY(QTest::qWaitForWindowActive(&t.okno));
    QTest::keyClicks(t.okno.EditNazwa, QStringLiteral("Nowy"));
    QList<QWidget *> odwiedzone;
    // Tabbing stops when focus comes back to a widget it has already visited, which means the tab
    // cycle is closed; 30 presses is the upper bound.
    for (int i = 0; i < 30; ++i) {
        QWidget *w = QApplication::focusWidget();
        if (odwiedzone.contains(w))
            break;
        odwiedzone << w;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    const QList<QWidget *> kontrolki{t.okno.EditNazwa,    t.okno.MemoOpis,     t.okno.Podglad,
                                     t.okno.ListaPozycji, t.okno.EditNaglowek, t.okno.CheckSygnifikator,
                                     t.okno.BtnDodaj,     t.okno.BtnUsun,      t.okno.BtnPoprzek,
                                     t.okno.BtnOK,        t.okno.BtnAnuluj};
    for (QWidget *k : kontrolki)
        QVERIFY2(odwiedzone.contains(k), qPrintable(k->metaObject()->className() + k->property("text").toString()));
}

void TstOknoProjektant::rozkladyRozdaneIZmienioneNaStole()
{
    // Runs the whole program so the designer is reached through the own-spreads list and the
    // results can be dealt.
    TestSupport::ProgramTestowy p;
    QVERIFY(p.Uruchom());
    TForm1 *f = p.f();
    QStringList pytania;
    bool odpowiedz = false;
    // Every yes/no question is recorded and answered with odpowiedz; the answer is false until the
    // last part of the test changes it.
    UstawOdpowiadajacego([&](const QString &t) {
        pytania << t;
        return odpowiedz;
    });
    TFWlasneRozklady lista(*f, f);
    lista.show();

    // "Nowy" designed by keyboard alone, another by mouse, and a copy of
    // "Podkowa" with "Na wzór…".
    GdyProjektant([](Reka &t) { ProjektujKlawiatura(t, QStringLiteral("Klawiatura")); });
    QTest::mouseClick(lista.Nowy, Qt::LeftButton);
    GdyProjektant([](Reka &t) {
        QTest::keyClicks(t.okno.EditNazwa, QStringLiteral("Mysz"));
        QTest::mouseClick(t.okno.BtnDodaj, Qt::LeftButton);
        QTest::mouseClick(t.okno.BtnDodaj, Qt::LeftButton);
        t.ciagnij(t.srodek(2), t.srodek(1));
        QTest::mouseClick(t.okno.BtnPoprzek, Qt::LeftButton);
        QTest::mouseClick(t.okno.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(lista.Nowy, Qt::LeftButton);
    QString nazwaKopii;
    // Capturing by reference works here because the click below blocks until this step has closed
    // the dialog.
    GdyProjektant([&](Reka &t) {
        nazwaKopii = t.okno.EditNazwa->text();
        QTest::mouseClick(t.okno.BtnOK, Qt::LeftButton);
    });
    // "Na wzór" on row 1 opens the designer on a copy, with a free name made by adding a number.
    lista.NaWzor(1);
    QCOMPARE(nazwaKopii, QStringLiteral("Podkowa (2)"));
    QCOMPARE(lista.Lista->count(), 3);

    QHash<QString, qint64> id;
    for (const WpisRozkladu &w : f->Rozklady()->Lista())
        id.insert(w.definicja.Nazwa, w.id);
    const DefinicjaRozkladu kopia = *f->Rozklady()->Definicja(id.value(QStringLiteral("Podkowa (2)")));
    QCOMPARE(kopia.Pozycje.size(), 8);
    // These values come unchanged from the shipped definition, so the copy carries its positions
    // over exactly.
    QCOMPARE(kopia.Pozycje[1].T, 56);
    QCOMPARE(kopia.Pozycje[1].L, 8);
    QVERIFY(kopia.Sygnifikator);

    // Both designs deal, the card across turned.
    for (const QString &nazwa : {QStringLiteral("Mysz"), QStringLiteral("Klawiatura")}) {
        // The default own spread is stored as a decimal id string, and the next deal uses it.
        f->Dodatki.WlasnyDomyslny = QString::number(id.value(nazwa));
        TestSupport::Rozdaj(f, 1);
        QCOMPARE(f->Rozklad.id, id.value(nazwa));
        QCOMPARE(TestSupport::Pokazane(f), nazwa == QStringLiteral("Mysz") ? 3 : 2);
        // In both designs position 2 lies across, so its picture is wider than it is tall.
        QVERIFY(f->Obrazki[2]->width() > f->Obrazki[2]->height());
    }

    // "Klawiatura" lies on the table with its interpretation: a new heading,
    // position 1 moved, a position added and moved to the front.
    f->Interpretacja();
    // The positions and the card picture as they were before the edit, used to check that the
    // cards follow their positions.
    const TablicaPozycji przed = f->Pozycje;
    const QPoint miejsce1 = f->Obrazki[1]->pos();
    lista.Wybierz(id.value(QStringLiteral("Klawiatura")));
    GdyProjektant([](Reka &t) {
        t.okno.ListaPozycji->setCurrentRow(1);
        t.okno.EditNaglowek->setFocus();
        t.pisz(QStringLiteral("Przeszkoda na drodze"));
        t.okno.ListaPozycji->setCurrentRow(0);
        t.okno.Podglad->setFocus();
        // Four Up presses at 5 units each move position 1 up 20 units.
        t.klawisz(Qt::Key_Up, Qt::NoModifier, 4);
        QTest::mouseClick(t.okno.BtnDodaj, Qt::LeftButton);
        // The added position goes from third place to first, so the old positions 1 and 2 become 2
        // and 3.
        QTest::mouseClick(t.okno.BtnWGore, Qt::LeftButton);
        QTest::mouseClick(t.okno.BtnWGore, Qt::LeftButton);
        QTest::mouseClick(t.okno.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(lista.Edycja, Qt::LeftButton);
    // No position that holds a card was removed, so no question was asked.
    QVERIFY(pytania.isEmpty());
    QCOMPARE(LiczbaKart(f->Uklad()), 3);
    QCOMPARE(TestSupport::Pokazane(f), 3);
    // The same cards, by where each position came from; the added one a new card.
    QCOMPARE(f->Pozycje[2].NrKarty, przed[1].NrKarty);
    QCOMPARE(f->Pozycje[2].Odwrocona, przed[1].Odwrocona);
    QCOMPARE(f->Pozycje[3].NrKarty, przed[2].NrKarty);
    QVERIFY(f->Pozycje[1].NrKarty >= 1 && f->Pozycje[1].NrKarty != przed[1].NrKarty
            && f->Pozycje[1].NrKarty != przed[2].NrKarty);
    // The old position 1, now 2, was moved up, so its picture now sits higher than it did.
    QVERIFY(f->Obrazki[2]->pos().y() < miejsce1.y());
    QVERIFY(f->Memo1->toPlainText().contains(QStringLiteral("[3] Przeszkoda na drodze")));
    QCOMPARE(f->LabelNazwaRozkl->text(), QStringLiteral("Klawiatura"));
    QVERIFY(f->ZapiszWDzienniku1->isEnabled());

    // Removing a position that holds a card asks first; "Nie" goes back to
    // the design and keeps nothing, "Tak" keeps it and clears the table.
    bool otwartyPoOdmowie = false;
    // Removing position 1 drops a dealt card, so OK asks first; the nested step is scheduled
    // before that click because a "Nie" answer reopens the designer.
    GdyProjektant([&](Reka &t) {
        t.okno.ListaPozycji->setCurrentRow(0);
        QTest::mouseClick(t.okno.BtnUsun, Qt::LeftButton);
        QTest::mouseClick(t.okno.BtnOK, Qt::LeftButton);
        // Shown again after "Nie": answer "Tak" this time.
        GdyProjektant([&](Reka &t2) {
            // The reopened designer still shows the edit, with two positions, while the stored
            // definition and the table are unchanged.
            otwartyPoOdmowie = t2.okno.Projekt().Liczba() == 2;
            QCOMPARE(f->Rozklady()->Definicja(id.value(QStringLiteral("Klawiatura")))->Pozycje.size(), 3);
            QCOMPARE(TestSupport::Pokazane(f), 3);
            odpowiedz = true;
            QTest::mouseClick(t2.okno.BtnOK, Qt::LeftButton);
        });
    });
    QTest::mouseClick(lista.Edycja, Qt::LeftButton);
    QVERIFY(otwartyPoOdmowie);
    // Two questions were asked: the one that was refused and the one that was accepted.
    QCOMPARE(pytania.size(), 2);
    QVERIFY(pytania.first().contains(QStringLiteral("usunięte pozycje 1")));
    QCOMPARE(f->Rozklady()->Definicja(id.value(QStringLiteral("Klawiatura")))->Pozycje.size(), 2);
    QCOMPARE(TestSupport::Pokazane(f), 0);
    // Clearing the table also leaves no own spread and no shipped spread chosen.
    QVERIFY(!f->Rozklad.jestWlasny() && f->AktualnyUklad == 0);
    // Resets the responder, whose lambda captures locals of this test, before they go out of
    // scope.
    UstawOdpowiadajacego({});
}

QTEST_MAIN(TstOknoProjektant)
#include "tst_okno_projektant.moc"
