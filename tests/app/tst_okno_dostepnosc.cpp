// The program without a mouse and without sight: what the accessibility tree
// holds, when cards get their names, the Alt+letters and shortcuts, and where
// the keyboard focus goes.
#include "oknoglowne.h"

#include "app/Ankieta.h"
#include "app/UAbout.h"
#include "description/UPowieksz.h"
#include "files/DialogWyboruPliku.h"
#include "manual/UReczneMA.h"
#include "print/Uwydruki.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

// Runs krok on the modal window of type T once it is open: the dialogs block
// in exec(), so the test acts from the event loop.
template <typename T> void GdyOtwarte(std::function<void(T *)> krok)
{
    // The dialog's exec() blocks the test, so this timer polls every 10 ms from inside that
    // dialog's event loop. It deletes itself through deleteLater once it has found the window.
    auto *zegar = new QTimer;
    QObject::connect(zegar, &QTimer::timeout, [zegar, krok] {
        // The cast fails while no modal window, or a modal window of another type, is active, and
        // the polling goes on.
        if (auto *okno = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before krok runs, because krok may open another modal loop, as accept() on a
            // save dialog does; a timer still running would call krok again from inside that loop.
            zegar->stop();
            zegar->deleteLater();
            krok(okno);
        }
    });
    zegar->start(10);
}

// Walks the tree depth first, each parent before its children, so the list follows the order a
// screen reader would see. A null child is skipped.
void Zbierz(QAccessibleInterface *i, QList<QAccessibleInterface *> &wszystkie)
{
    if (!i)
        return;
    wszystkie << i;
    for (int k = 0; k < i->childCount(); ++k)
        Zbierz(i->child(k), wszystkie);
}

// What a screen reader lists on the table: the buttons named after a
// position that are not reported hidden.
QStringList KartyWDrzewie(TForm1 *f)
{
    QList<QAccessibleInterface *> wszystkie;
    Zbierz(QAccessible::queryAccessibleInterface(f), wszystkie);
    QStringList karty;
    for (QAccessibleInterface *i : wszystkie)
        if (i->role() == QAccessible::Button && i->text(QAccessible::Name).startsWith(QLatin1String("Pozycja "))
            && !i->state().invisible)
            karty << i->text(QAccessible::Name);
    return karty;
}

// The Alt+letter a caption marks with '&' ("&&" is a plain '&').
QString Litera(const QString &podpis)
{
    // mnemonic() gives Alt plus the letter after a single '&', or nothing at all.
    const QKeySequence m = QKeySequence::mnemonic(podpis);
    // Upper-cased so that it matches the form LiteryOkna gives button shortcuts: "&Otwórz" and a
    // button with the shortcut Alt+O both give "ALT+O".
    return m.isEmpty() ? QString() : m.toString(QKeySequence::PortableText).toUpper();
}

// Alt+letters of a window: its buttons (a picture button's own shortcut),
// the labels that lead to a control and the group titles; hidden controls
// do not count. Each entry is "caption: letter".
QStringList LiteryOkna(QWidget *okno)
{
    QStringList litery;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        // Skips widgets that belong to another window nested inside, and those that stay hidden
        // when the window shows.
        if (w->window() != okno || !w->isVisibleTo(okno))
            continue;
        // A button contributes its shortcut() text, and a button without one gives an empty
        // letter, which BezLubPowtorzone reports. A label counts only when it has a buddy, because
        // only then does its letter move the focus.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            litery << b->text() + QStringLiteral(": ") + b->shortcut().toString(QKeySequence::PortableText).toUpper();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            litery << l->text() + QStringLiteral(": ") + Litera(l->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w); g && !Litera(g->title()).isEmpty())
            litery << g->title() + QStringLiteral(": ") + Litera(g->title());
    }
    return litery;
}

QStringList LiteryMenu(const QList<QAction *> &akcje)
{
    QStringList litery;
    // Separators and hidden actions have no letter a user could press.
    for (QAction *a : akcje)
        if (!a->isSeparator() && a->isVisible())
            litery << a->text() + QStringLiteral(": ") + Litera(a->text());
    return litery;
}

// Entries whose letter is missing or taken by an earlier one.
QStringList BezLubPowtorzone(const QStringList &litery, const QStringList &bezLitery = {})
{
    // Every letter goes into zajete, empty ones too, so only later repeats are reported: ["Plik:
    // ALT+P", "Pomoc: ALT+P", "Ankieta: "] gives ["Pomoc: ALT+P", "Ankieta: "].
    QStringList zle, zajete;
    for (const QString &wpis : litery) {
        // The entry splits at its first ": ", into the caption before it and the letter after it.
        const QString podpis = wpis.section(QStringLiteral(": "), 0, 0);
        const QString litera = wpis.section(QStringLiteral(": "), 1);
        // Captions listed in bezLitery are exempt and take no letter; this is used for the card
        // buttons of the manual window, which are reached with the arrow keys.
        if (bezLitery.contains(podpis))
            continue;
        if (litera.isEmpty() || zajete.contains(litera))
            zle << wpis;
        zajete << litera;
    }
    return zle;
}

QStringList BezAmpersandow(const QList<QAction *> &akcje)
{
    QStringList podpisy;
    for (QAction *a : akcje)
        if (!a->isSeparator())
            podpisy << QString(a->text()).remove(QLatin1Char('&'));
    return podpisy;
}

// wzor appears in lista in its order (other items may stand between).
bool WKolejnosci(const QStringList &wzor, const QStringList &lista)
{
    // i advances only when the next wanted item turns up, so other items may lie between: wzor
    // {"A","C"} in {"A","B","C"} ends at i == 2 and passes, while {"C","A"} stops at i == 1 and
    // fails.
    qsizetype i = 0;
    for (const QString &s : lista)
        if (i < wzor.size() && s == wzor[i])
            ++i;
    return i == wzor.size();
}

QMenu *Menu(TForm1 *f, const QString &podpis)
{
    // Finds a top-level menu by its caption without '&'; it returns nullptr when no menu has that
    // caption.
    for (QAction *a : f->menuBar()->actions())
        if (a->menu() && QString(a->text()).remove(QLatin1Char('&')) == podpis)
            return a->menu();
    return nullptr;
}

// Records the accessible name each card has at the moment it shows, with
// the number of cards then on the table.
class Obserwator : public QObject
{
public:
    // Watches every position's picture from the start, so the first Show of each card is recorded.
    explicit Obserwator(TForm1 *f) : m_f(f)
    {
        for (int p = 1; p <= LiczbaPozycjiStolu; ++p)
            f->Obrazki[p]->installEventFilter(this);
    }
    struct Chwila
    {
        int pozycja;
        QString nazwa;
        int pokazane;
    };
    QList<Chwila> chwile;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // On Show, records the position, the accessible name it has at that moment and how many
        // cards are then on the table. Returning false lets the event through unchanged.
        if (e->type() == QEvent::Show)
            for (int p = 1; p <= LiczbaPozycjiStolu; ++p)
                if (o == m_f->Obrazki[p])
                    chwile << Chwila{p, m_f->Obrazki[p]->accessibleName(), Pokazane(m_f)};
        return false;
    }

private:
    TForm1 *m_f;
};

} // namespace

class TestDostepnosc : public QObject
{
    Q_OBJECT
    QTimer m_zapas;
    // Becomes null when the dialog is destroyed, so a later dialog at the same address does not
    // count as the one already seen.
    QPointer<QDialog> m_widziany;

private slots:
    void initTestCase()
    {
        // A step that fails inside a dialog returns without closing it: the
        // dialog then goes after a few seconds, so that the test ends.
        connect(&m_zapas, &QTimer::timeout, [this] {
            // A dialog is rejected only if it was already active at the previous tick, so a dialog
            // left open goes after 4 to 8 seconds. Dialogs that open and close between two ticks
            // are left alone.
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (d && d == m_widziany)
                d->reject();
            m_widziany = d;
        });
        m_zapas.start(4000);
    }

    void drzewoPokazujeTylkoKartyLezaceNaStole_data()
    {
        QTest::addColumn<int>("wczesniej");
        QTest::addColumn<int>("uklad");
        QTest::addRow("Podkowa po pustym stoliku: osiem kart") << 0 << 1;
        QTest::addRow("Podkowa po jedenastu kartach: osiem kart") << 10 << 1;
        QTest::addRow("jedna karta po Podkowie") << 1 << 15;
        QTest::addRow("jedenaście kart po jednej: wszystkie wracają") << 15 << 10;
    }
    void drzewoPokazujeTylkoKartyLezaceNaStole()
    {
        QFETCH(int, wczesniej);
        QFETCH(int, uklad);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        // Before any deal, not a single card button is reported.
        QVERIFY(KartyWDrzewie(f).isEmpty());
        // An earlier deal of more cards checks that positions beyond the new layout are hidden
        // again; an earlier deal of fewer checks that they come back.
        if (wczesniej)
            Rozdaj(f, wczesniej);
        Rozdaj(f, uklad);
        const int n = LiczbaKart(uklad);
        const QStringList karty = KartyWDrzewie(f);
        QCOMPARE(karty.size(), n);
        for (int p = 1; p <= n; ++p) {
            // The tree lists the cards in position order, so karty[p - 1] is position p's name.
            QCOMPARE(karty[p - 1], NazwaDostepnaKarty(p, f->NazwyKart[p]));
            // A non-empty rectangle shows that the button is really laid out on screen and not
            // merely left unmarked as invisible.
            QVERIFY(!QAccessible::queryAccessibleInterface(f->Obrazki[p])->rect().isEmpty());
            // The number beside the card is the card's label, read with it.
            const auto etykieta = QAccessible::queryAccessibleInterface(f->Etykiety[p]);
            QVERIFY(!etykieta->state().invisible);
            // The label's Labelled relation lists what it labels: exactly one object, the card of
            // its own position.
            const auto dla = etykieta->relations(QAccessible::Labelled);
            QCOMPARE(dla.size(), 1);
            QCOMPARE(dla.first().first->object(), f->Obrazki[p]);
        }
        // The labels of positions outside the layout are reported invisible, so no orphan numbers
        // are read.
        for (int p = n + 1; p <= LiczbaPozycjiStolu; ++p)
            QVERIFY(QAccessible::queryAccessibleInterface(f->Etykiety[p])->state().invisible);
    }

    void kartaMaNazweOdChwiliPojawieniaSie_data()
    {
        QTest::addColumn<int>("taliaUstawien");
        QTest::addRow("talia ustawień ta sama co rozdania") << 1;
        QTest::addRow("talia ustawień inna niż rozdania") << 2;
    }
    void kartaMaNazweOdChwiliPojawieniaSie()
    {
        QFETCH(int, taliaUstawien);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        // Installed before the deal, so that no card's Show is missed.
        Obserwator obserwator(f);
        f->NastUklad = 1;
        f->Talia = 1;
        f->UlozenieLosowo = true;
        // The dealt deck is 1; the settings point either to the same deck or to another one, and
        // in both cases the name must match f->NazwyKart.
        t.ustawienia()->UstawKluczTalii(taliaUstawien);
        f->NowyRozklad();
        const int n = LiczbaKart(1);
        for (int p = 1; p <= n; ++p) {
            // The card shows with the name it keeps, while it is the last one
            // on the table.
            const auto &chwile = obserwator.chwile;
            // Finds the first Show of position p, the moment a screen reader first meets the card.
            auto z = std::find_if(chwile.begin(), chwile.end(), [p](const auto &c) { return c.pozycja == p; });
            QVERIFY2(z != chwile.end(), qPrintable(QStringLiteral("pozycja %1 się nie pokazała").arg(p)));
            // The cards appear one by one in position order, so position p shows when p cards are
            // on the table; the third card shows with 3.
            QCOMPARE(z->pokazane, p);
            QCOMPARE(z->nazwa, f->Obrazki[p]->accessibleName());
            QCOMPARE(z->nazwa, NazwaDostepnaKarty(p, f->NazwyKart[p]));
            // The tooltip carries the card's bare name, while the accessible name adds its
            // position.
            QCOMPARE(f->Obrazki[p]->toolTip(), f->NazwyKart[p]);
        }
    }

    void literyMenuSaJedyneAPodpisyBezZmian()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        // The top-level letters are checked first, then each menu's items separately, because a
        // letter need only be unique within one menu.
        QStringList bledy = BezLubPowtorzone(LiteryMenu(f->menuBar()->actions()));
        QCOMPARE(BezAmpersandow(f->menuBar()->actions()), (QStringList{"Plik", "Pomoc", "O Runach", "Ankieta"}));
        // Every menu, whatever items it holds now.
        for (QAction *a : f->menuBar()->actions())
            if (a->menu())
                bledy << BezLubPowtorzone(LiteryMenu(a->menu()->actions()));
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QStringLiteral(" | "))));
        // "Zapisz " keeps the trailing space of its caption. Other items may lie between the
        // listed ones.
        QVERIFY(WKolejnosci({"Nowy", "Otwórz", "Zapisz ", "Zapisz do TXT", "Podglad Wydruku", "Drukuj", "Wyjście"},
                            BezAmpersandow(Menu(f, "Plik")->actions())));
        QCOMPARE(BezAmpersandow(Menu(f, "Pomoc")->actions()), (QStringList{"Pomoc", "O programie"}));
        QCOMPARE(BezAmpersandow(Menu(f, "O Runach")->actions()), (QStringList{"Samouczek", "Literatura"}));
    }

    void skrotyWidacWMenuIWOpisiePrzyciskow()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        QList<QKeySequence> skroty;
        // Collects the shortcut of every action under the main window, including actions that sit
        // in no menu.
        for (QAction *a : f->findChildren<QAction *>())
            if (!a->shortcut().isEmpty())
                skroty << a->shortcut();
        // Each key listed must be the shortcut of some action; the order does not matter.
        for (const QKeySequence &k :
             {QKeySequence(QKeySequence::New), QKeySequence(QKeySequence::Open), QKeySequence(QKeySequence::Save),
              QKeySequence(QKeySequence::Print), QKeySequence(Qt::CTRL | Qt::Key_T),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_I),
              QKeySequence(Qt::CTRL | Qt::Key_Comma), QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::Key_F1)})
            QVERIFY2(skroty.contains(k), qPrintable(k.toString()));
        // A menu item shows its shortcut when the action carries it.
        for (QAction *a :
             {f->Nowy1, f->Wczytaj, f->Zapisz, f->ZapiszdoTxt1, f->Podglad, f->Drukuj, f->Wyjcie1, f->Help2})
            QVERIFY2(!a->shortcut().isEmpty(), qPrintable(a->text()));
        // Each toolbar button but "O programie" names a shortcut that exists.
        for (QToolButton *b : f->Panel1->findChildren<QToolButton *>()) {
            // Buttons hidden in the window are not checked.
            if (!b->isVisibleTo(f))
                continue;
            const QString opis = b->accessibleDescription();
            // SpeedButton8 is the one button whose description must stay empty.
            if (b == f->SpeedButton8) {
                QVERIFY(opis.isEmpty());
                continue;
            }
            QVERIFY2(opis.startsWith(QStringLiteral("Skrót: ")), qPrintable(b->toolTip()));
            // mid(7) drops the seven characters of "Skrót: ". The rest is parsed as NativeText,
            // the form in which the description shows keys, so "Skrót: Ctrl+T" gives Ctrl+T.
            const QKeySequence k = QKeySequence::fromString(opis.mid(7), QKeySequence::NativeText);
            QVERIFY2(skroty.contains(k), qPrintable(b->toolTip() + QStringLiteral(" → ") + opis));
        }
    }

    void literyOkienSaJedyne_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::addRow("Ustawienia") << "Ustawienia";
        QTest::addRow("Ręczne układanie kart po wczytaniu talii") << "Ręczne";
        QTest::addRow("Opis karty") << "Opis";
        QTest::addRow("O programie") << "About";
        QTest::addRow("Ankieta") << "Ankieta";
    }
    void literyOkienSaJedyne()
    {
        QFETCH(QString, okno);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        const OknaProgramu &o = f->Okna();
        // Picks the window to examine from the row's name.
        QWidget *w = okno == "Ustawienia" ? static_cast<QWidget *>(o.Ustawienia)
            : okno == "Ręczne"            ? static_cast<QWidget *>(o.ReczneMA)
            : okno == "Opis"              ? static_cast<QWidget *>(o.Powieksz)
            : okno == "About"             ? static_cast<QWidget *>(o.About)
                                          : static_cast<QWidget *>(o.Ankieta);
        QStringList bezLitery;
        if (okno == "Ręczne") {
            Rozdaj(f, 1);
            o.ReczneMA->FormActivate(); // the deck's names replace the runes' captions
            for (int k = 1; k <= 24; ++k) {
                const QString podpis = o.ReczneMA->PrzyciskiKart[k]->text();
                QVERIFY2(Litera(podpis).isEmpty(), qPrintable(podpis)); // moved with the arrows instead
                // Exempts these captions from the check for missing letters.
                bezLitery << podpis;
            }
        }
        const QStringList litery = LiteryOkna(w);
        // An empty list would pass the check without testing anything, so at least one letter is
        // required.
        QVERIFY(!litery.isEmpty());
        const QStringList bledy = BezLubPowtorzone(litery, bezLitery);
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QStringLiteral(" | "))));
    }

    void strzalkiChodzaPoKartachRecznegoUkladania()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        TFReczneMA *r = f->Okna().ReczneMA;
        f->AktualnyUklad = 1;
        // The step is registered before exec(), which then blocks; the step runs inside the
        // dialog's own event loop.
        GdyOtwarte<TFReczneMA>([&](TFReczneMA *) {
            QCOMPARE(QApplication::focusWidget(), r->PrzyciskiKart[1]);
            QTest::keyClick(r->PrzyciskiKart[1], Qt::Key_Down);
            // Down from card 1 lands on card 9, so the buttons go in rows of eight: 24 cards make
            // three rows.
            QCOMPARE(QApplication::focusWidget(), r->PrzyciskiKart[9]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // lays card 9, whose button goes off
            QCOMPARE(f->Pozycje[1].NrKarty, 9);
            r->PrzyciskiKart[1]->setFocus();
            // Card 9's button is now disabled, so Down passes over it from card 1 to card 17.
            QTest::keyClick(r->PrzyciskiKart[1], Qt::Key_Down); // over the card laid
            QCOMPARE(QApplication::focusWidget(), r->PrzyciskiKart[17]);
            QTest::keyClick(r->PrzyciskiKart[17], Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), r->PrzyciskiKart[18]);
            // Alt+A is Anuluj, so exec() returns Rejected.
            QTest::keyClick(r->PrzyciskiKart[18], Qt::Key_A, Qt::AltModifier); // Anuluj
        });
        QCOMPARE(r->exec(), int(QDialog::Rejected));
    }

    void ostatniaKartaSamaKlawiaturaIEnterZatwierdza()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        TFReczneMA *r = f->Okna().ReczneMA;
        f->AktualnyUklad = 15; // one position
        t.ustawienia()->UstawKluczTalii(1); // its card names replace the runes' captions and their letters
        GdyOtwarte<TFReczneMA>([&](TFReczneMA *) {
            // The first card holds the focus when the window opens, so Right moves to card 2.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), r->PrzyciskiKart[2]);
            QTest::keyClick(r->PrzyciskiKart[2], Qt::Key_D, Qt::AltModifier); // Odwrócona
            // QTRY waits until the box is checked, allowing for the shortcut to be handled through
            // the event loop.
            QTRY_VERIFY(r->Odwrocona->isChecked());
            r->PrzyciskiKart[2]->setFocus(Qt::BacktabFocusReason);
            // Space lays card 2 on the only position, which fills the layout, so the focus moves
            // on to OK.
            QTest::keyClick(r->PrzyciskiKart[2], Qt::Key_Space);
            QCOMPARE(QApplication::focusWidget(), r->OK);
            // Return on OK accepts, and the main window then holds card 2 reversed.
            QTest::keyClick(r->OK, Qt::Key_Return);
        });
        QCOMPARE(r->exec(), int(QDialog::Accepted));
        QCOMPARE(f->Pozycje[1].NrKarty, 2);
        QVERIFY(f->Pozycje[1].Odwrocona);
    }

    void oknoOtwieraSieZFokusemNaPierwszymElemencie_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::addRow("Ustawienia: lista talii") << "Ustawienia";
        QTest::addRow("O programie: Zamknij") << "About";
        QTest::addRow("Ankieta: Otwórz ankietę") << "Ankieta";
        QTest::addRow("Ręczne układanie: pierwsza karta") << "Ręczne";
        QTest::addRow("Opis karty: panel karty, żaden przycisk") << "Opis";
    }
    void oknoOtwieraSieZFokusemNaPierwszymElemencie()
    {
        QFETCH(QString, okno);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        const OknaProgramu &o = f->Okna();
        Rozdaj(f, 1);
        QDialog *d = nullptr;
        QWidget *pierwszy = nullptr;
        // Names the widget each window must focus when it opens.
        if (okno == "Ustawienia")
            d = o.Ustawienia, pierwszy = o.Ustawienia->DBLookupComboBox1;
        else if (okno == "About")
            d = o.About, pierwszy = o.About->findChild<QPushButton *>();
        else if (okno == "Ankieta")
            d = o.Ankieta, pierwszy = o.Ankieta->Otworz;
        else if (okno == "Ręczne")
            d = o.ReczneMA, pierwszy = o.ReczneMA->PrzyciskiKart[1];
        else
            d = o.Powieksz, pierwszy = o.Powieksz->Panel1;
        QWidget *fokus = nullptr;
        bool ramka = false;
        // Reads the focus and the keyboard-focus flag on the first poll after the dialog becomes
        // active, then rejects it so that exec() returns.
        GdyOtwarte<QDialog>([&](QDialog *otwarte) {
            fokus = otwarte->focusWidget();
            ramka = otwarte->testAttribute(Qt::WA_KeyboardFocusChange);
            otwarte->reject();
        });
        d->exec();
        QCOMPARE(fokus, pierwszy);
        // In the description window the focus sits on a panel, not a button, so the frame is not
        // checked there.
        if (okno != "Opis")
            QVERIFY(ramka); // the style draws the focus frame
    }

    void fokusWracaTamSkadOknoOtwarto_data()
    {
        QTest::addColumn<QString>("droga");
        QTest::addRow("Ustawienia przyciskiem: na przycisk Ustawienia") << "przycisk Ustawienia";
        QTest::addRow("Ustawienia przez Ctrl+, z karty: na kartę") << "Ctrl+,";
        QTest::addRow("O programie z menu, z karty: na kartę") << "menu O programie";
        QTest::addRow("O programie przyciskiem: na przycisk") << "przycisk O programie";
        QTest::addRow("Opis karty z blokadą, Enter na karcie: na kartę") << "opis karty";
    }
    void fokusWracaTamSkadOknoOtwarto()
    {
        QFETCH(QString, droga);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Rozdaj(f, 1);
        f->Obrazki[3]->setFocus(Qt::MouseFocusReason);
        // Registered before the action that opens the dialog; whichever dialog opens is rejected
        // at once.
        GdyOtwarte<QDialog>([](QDialog *d) { d->reject(); });
        // The focus is by default expected back on card 3. The paths through a button expect that
        // button instead, since the click gives it the focus.
        QWidget *oczekiwany = f->Obrazki[3];
        if (droga == "przycisk Ustawienia") {
            QTest::mouseClick(f->SpeedButton12, Qt::LeftButton);
            oczekiwany = f->SpeedButton12;
        } else if (droga == "Ctrl+,") {
            QTest::keyClick(f->Obrazki[3], Qt::Key_Comma, Qt::ControlModifier);
        } else if (droga == "menu O programie") {
            f->About1->trigger();
        } else if (droga == "przycisk O programie") {
            QTest::mouseClick(f->SpeedButton8, Qt::LeftButton);
            oczekiwany = f->SpeedButton8;
        } else {
            f->SpeedButton10->setChecked(true);
            QTest::keyClick(f->Obrazki[3], Qt::Key_Return);
        }
        QTRY_COMPARE(QApplication::focusWidget(), oczekiwany);
        QVERIFY(f->testAttribute(Qt::WA_KeyboardFocusChange)); // the focus frame is drawn
        if (oczekiwany == f->Obrazki[3]) {
            // The card is grabbed with the focus and again without it; the two pictures differ
            // only if a focus frame is drawn.
            const QImage zRamka = f->Obrazki[3]->grab().toImage();
            f->SpeedButton6->setFocus(Qt::MouseFocusReason);
            QVERIFY(zRamka != f->Obrazki[3]->grab().toImage());
        }
    }

    void poPytaniuONadpisaniuFokusWracaDoOknaGlownego()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        // Uses a real file chooser, so a real QFileDialog and the overwrite question both open.
        DialogWyboruPliku prawdziwy;
        f->UstawWyborPliku(&prawdziwy);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Rozdaj(f, 15);
        const QString plik = t.folder + "/Save/istniejacy.rzk";
        // Leaves an empty file under the chosen name, so saving must ask whether to overwrite it.
        QFile(plik).open(QIODevice::WriteOnly);
        bool zapytano = false;
        GdyOtwarte<QFileDialog>([&](QFileDialog *d) {
            // "fileNameEdit" is the name field of Qt's widget-based file dialog.
            d->findChild<QLineEdit *>("fileNameEdit")->setText(plik);
            // The question opens inside accept(), so its watcher has to start before accept() is
            // called.
            GdyOtwarte<QMessageBox>([&](QMessageBox *pytanie) {
                zapytano = true;
                pytanie->button(QMessageBox::Yes)->click();
            });
            static_cast<QDialog *>(d)->accept();
        });
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        QVERIFY(zapytano);
        // A file that is no longer empty shows the save went through after the answer Yes.
        QVERIFY(QFileInfo(plik).size() > 0);
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QCOMPARE(QApplication::focusWidget(), f->SpeedButton3);
    }

    void naStarcieKlawiszeNieTrafiajaDoInterpretacji()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(QApplication::focusWidget());
        QVERIFY(QApplication::focusWidget() != f->Memo1);
        // At start the focus is on SpeedButton6, so typing "abc" cannot reach the interpretation
        // text.
        QCOMPARE(QApplication::focusWidget(), f->SpeedButton6);
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        QVERIFY(f->Memo1->toPlainText().isEmpty());
    }

    void ankietaOtwieraSieZKlawiatury_data()
    {
        QTest::addColumn<QString>("droga");
        QTest::addRow("F10, trzy razy w prawo, Enter") << "F10";
        QTest::addRow("Alt+A") << "Alt+A";
    }
    void ankietaOtwieraSieZKlawiatury()
    {
        QFETCH(QString, droga);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Obrazki[1]->setFocus(); // no card: the focus stays where it was
        bool otwarta = false;
        GdyOtwarte<TFormAnkieta>([&](TFormAnkieta *a) {
            otwarta = true;
            a->reject();
        });
        // Keys go to the open popup menu if there is one, otherwise to the focused widget. A
        // failing QVERIFY here leaves only the lambda.
        auto klawisz = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QWidget *cel =
                QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
            QVERIFY(cel);
            QTest::keyClick(cel, k, m);
        };
        if (droga == "F10") {
            // F10 activates the menu bar on its first menu. Three presses of Right pass from Plik
            // through Pomoc and O Runach to Ankieta, the order literyMenuSaJedyneAPodpisyBezZmian
            // checks.
            klawisz(Qt::Key_F10);
            QVERIFY(f->menuBar()->activeAction());
            for (int i = 0; i < 3; ++i)
                klawisz(Qt::Key_Right);
            QCOMPARE(f->menuBar()->activeAction(), f->Ankieta1);
            klawisz(Qt::Key_Return);
        } else {
            // Alt+A is sent to the main window, where the Ankieta menu's letter opens it.
            QTest::keyClick(f, Qt::Key_A, Qt::AltModifier);
        }
        QTRY_VERIFY(otwarta);
        QVERIFY(f->Memo1->toPlainText().isEmpty());
        // After the dialog closes, the focus must not fall into the interpretation text.
        QTRY_VERIFY(QApplication::focusWidget() != f->Memo1);
    }

    void podgladDrukujeCtrlPIMaPasekWZasieguTab()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        Rozdaj(f, 15);
        const QString pdf = t.dir.path() + "/podglad.pdf";
        // The preview's printer writes a PDF in the scratch folder, so no real printer is needed.
        f->Okna().Wydruki->Drukarka().setOutputFileName(pdf);
        int osiagalne = 0;
        bool zapytano = false;
        GdyOtwarte<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Counts the preview toolbar's buttons that Tab can reach; at least 10 are required.
            for (QToolButton *b : d->findChildren<QToolBar *>().value(0)->findChildren<QToolButton *>())
                osiagalne += (b->focusPolicy() & Qt::TabFocus) ? 1 : 0;
            // Ctrl+P prints from the preview: Qt asks where to first.
            auto *zegar = new QTimer(d);
            // Waits for a second modal dialog above the preview, the one Ctrl+P opens. It rejects
            // that dialog first, then rejects the preview on a later pass, so the inner exec()
            // returns before the outer one.
            QObject::connect(zegar, &QTimer::timeout, d, [&, d, zegar] {
                auto *drugi = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (drugi && drugi != d) {
                    zegar->stop();
                    zapytano = true;
                    drugi->reject();
                    QTimer::singleShot(0, d, &QDialog::reject);
                }
            });
            zegar->start(10);
            QTimer::singleShot(3000, d, &QDialog::reject); // never left open when Ctrl+P does nothing
            QTest::keyClick(d, Qt::Key_P, Qt::ControlModifier);
        });
        f->PodgladClick();
        QVERIFY(osiagalne >= 10);
        QVERIFY(zapytano);
    }
};

// Uses a QApplication main, since the tests drive widgets.
QTEST_MAIN(TestDostepnosc)
#include "tst_okno_dostepnosc.moc"
