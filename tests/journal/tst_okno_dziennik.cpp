/*
 * Drives the journal through the main window TForm1 of a program started fresh by ProgramTestowy
 * in init and destroyed in cleanup. The question and confirmation dialogs are replaced by
 * callbacks: the question returns m_odpowiedz and is counted, and each confirmation text is
 * recorded and answered with m_potwierdz. Zapisz triggers the keep action and reads back the entry
 * now linked to the table. Okno opens or reuses the journal window. The tests cover when the
 * command is enabled, the origin recorded for each way of laying cards, updating versus adding,
 * searching and filters, laying an entry back, editing, deleting, window settings, keyboard reach
 * and a bad journal path.
 */
#include "files/plikukladu.h"
#include "journal/UDziennik.h"
#include "manual/UReczneMA.h"
#include "oknoglowne.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace TestSupport;

// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(PochodzenieKart)

class TstOknoDziennik : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startNieOtwieraDziennika();
    void zapisKazdymSposobem_data();
    void zapisKazdymSposobem();
    void stanPolecenia();
    void tenSamRozkladAktualizujeWpis();
    void szukanieIFiltry();
    void otworzKladzieWpisJakZapisany();
    void edycjaUsuwanieIMiejsceOkna();
    void zlaSciezkaJedenKomunikatNaSesje();

private:
    // Recreated for every test in init, so no state carries over from one test to the next.
    std::unique_ptr<ProgramTestowy> m_p;
    TForm1 &F() { return *m_p->f(); }
    // Text returned by the stubbed question dialog. Zapisz sets it before each keep.
    QString m_odpowiedz = QStringLiteral("Pytanie testowe");
    // Counts how often the question dialog was shown, so a test can prove a keep never asked.
    int m_pytania = 0;
    // The answer given to every confirmation. Tests set it to false to check the declined path.
    bool m_potwierdz = true;
    // Records each confirmation text in order, so tests can count how many were asked.
    QStringList m_potwierdzenia;
    // Keeps what lies on the table, answering the question dialog.
    WpisDziennika Zapisz(const QString &pytanie);
    TFDziennik &Okno();
};

void TstOknoDziennik::init()
{
    m_p = std::make_unique<ProgramTestowy>();
    QVERIFY(m_p->Uruchom());
    m_pytania = 0;
    m_potwierdzenia.clear();
    m_potwierdz = true;
    // The callbacks capture this and are cleared in cleanup, so no later program calls back into
    // this fixture's fields.
    UstawOdpowiedzNaPytanie([this](const QString &) -> std::optional<QString> {
        ++m_pytania;
        return m_odpowiedz;
    });
    UstawPotwierdzanie([this](const QString &t) {
        m_potwierdzenia << t;
        return m_potwierdz;
    });
}

void TstOknoDziennik::cleanup()
{
    // The program is destroyed first, while the stubs are still set, and only then are the
    // callbacks removed.
    m_p.reset();
    UstawOdpowiedzNaPytanie({});
    UstawPotwierdzanie({});
}

// Returns the entry stored under F().WpisUkladu, or a default entry with Id 0 when there is no
// journal or nothing is linked. After a declined update it returns the entry that was linked
// before.
WpisDziennika TstOknoDziennik::Zapisz(const QString &pytanie)
{
    m_odpowiedz = pytanie;
    F().ZapiszWDzienniku1->trigger();
    Dziennik *d = F().DziennikProgramu();
    if (!d || F().WpisUkladu == 0)
        return {};
    return d->Wpis(F().WpisUkladu).value_or(WpisDziennika{});
}

// Triggers the menu action only when the window is absent or hidden, so repeated calls reuse the
// open window.
TFDziennik &TstOknoDziennik::Okno()
{
    if (!F().OknoDziennika() || !F().OknoDziennika()->isVisible())
        F().Dziennik1->trigger();
    return *F().OknoDziennika();
}

void TstOknoDziennik::startNieOtwieraDziennika()
{
    // Startup creates no journal file and leaves keeping disabled. The file first appears when the
    // window is opened.
    QVERIFY(!QFileInfo::exists(F().Foldery().PlikDziennika()));
    QVERIFY(!F().ZapiszWDzienniku1->isEnabled());
    QVERIFY(!F().SpeedButton13->isEnabled());
    QVERIFY(F().Dziennik1->isEnabled());
    QCOMPARE(F().ZapiszWDzienniku1->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    // An empty journal opens to an empty list.
    TFDziennik &o = Okno();
    QVERIFY(QFileInfo::exists(F().Foldery().PlikDziennika()));
    QCOMPARE(o.Model->rowCount(), 0);
    QVERIFY(!o.Otworz->isEnabled());
    QVERIFY(m_p->komunikaty.isEmpty());
}

void TstOknoDziennik::zapisKazdymSposobem_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<PochodzenieKart>("pochodzenie");
    QTest::newRow("a random deal is kept as dealt") << QStringLiteral("losowo") << PochodzenieKart::Losowo;
    QTest::newRow("a random deal with a card turned afterwards is dealt and changed")
        << QStringLiteral("obrot") << PochodzenieKart::LosowoZmienione;
    QTest::newRow("a card turned while the deal still shows counts as changed")
        << QStringLiteral("obrot w trakcie") << PochodzenieKart::LosowoZmienione;
    QTest::newRow("a card replaced by hand counts as changed")
        << QStringLiteral("wymiana") << PochodzenieKart::LosowoZmienione;
    QTest::newRow("cards laid by hand are kept as laid") << QStringLiteral("recznie") << PochodzenieKart::Recznie;
    QTest::newRow("a spread file opened is kept as opened from a file")
        << QStringLiteral("plik") << PochodzenieKart::ZPliku;
    QTest::newRow("an entry laid from the journal and kept again counts as opened")
        << QStringLiteral("dziennik") << PochodzenieKart::ZDziennika;
}

void TstOknoDziennik::zapisKazdymSposobem()
{
    QFETCH(QString, sposob);
    QFETCH(PochodzenieKart, pochodzenie);
    // These three ways start from a random deal of layout 2 with deck 1. "obrot" then turns
    // position 2 after the deal.
    if (sposob == QLatin1String("losowo") || sposob == QLatin1String("obrot") || sposob == QLatin1String("dziennik")) {
        Rozdaj(&F(), 2, 1);
        if (sposob == QLatin1String("obrot"))
            F().MenuItem1Click(2);
    } else if (sposob == QLatin1String("obrot w trakcie")) {
        // A real pause makes the deal take time, so the 150 ms timer turns position 1 while the
        // cards are still being shown.
        m_p->PrawdziwaPauza();
        QTimer::singleShot(150, &F(), [this] { F().MenuItem1Click(1); });
        Rozdaj(&F(), 2, 1);
    } else if (sposob == QLatin1String("wymiana")) {
        Rozdaj(&F(), 2, 1);
        TFReczneMA *r = F().Okna().ReczneMA;
        // The first card number from 1 to 24 that is not on positions 1 to 4, or 0 if all are
        // used.
        const int wolna = [&] {
            for (int k = 1; k <= 24; ++k) {
                bool zajeta = false;
                for (int p = 1; p <= 4; ++p)
                    zajeta |= F().Pozycje[p].NrKarty == k;
                if (!zajeta)
                    return k;
            }
            return 0;
        }();
        // A zero timer runs once the modal manual dialog is spinning its own event loop. It clicks
        // the free card, then OK if the dialog is still open.
        QTimer::singleShot(0, r, [r, wolna] {
            QTest::mouseClick(r->PrzyciskiKart[wolna], Qt::LeftButton);
            if (r->isVisible())
                QTest::mouseClick(r->OK, Qt::LeftButton);
        });
        F().Wymiekart1Click(2);
        QCOMPARE(F().Pozycje[2].NrKarty, wolna);
    } else if (sposob == QLatin1String("recznie")) {
        TFReczneMA *r = F().Okna().ReczneMA;
        QTimer::singleShot(0, r, [r] {
            // Cards are clicked in position order, so positions 1 to 4 get 5, 23, 24 and 1, and
            // position 2 holds 23.
            for (int k : {5, 23, 24, 1})
                QTest::mouseClick(r->PrzyciskiKart[k], Qt::LeftButton);
            if (r->isVisible())
                QTest::mouseClick(r->OK, Qt::LeftButton);
        });
        F().UlozenieLosowo = false;
        F().NastUklad = 2;
        F().Talia = 1;
        F().NowyRozklad();
        QCOMPARE(F().Pozycje[2].NrKarty, 23);
    } else if (sposob == QLatin1String("plik")) {
        StanUkladu s;
        s.AktualnaTalia = 1;
        s.AktualnyUklad = 2;
        for (int p = 1; p <= 15; ++p)
            s.Pozycje[p] = TPozycja{p <= 4 ? 20 + p : -1, p == 2};
        const QString plik = m_p->dir.filePath(QStringLiteral("u.rzk"));
        QVERIFY(ZapiszUkladDoPliku(plik, s));
        F().WczytajUklad(plik);
    }
    // The interpretation text plus an appended note must become the stored text exactly.
    F().Interpretacja();
    F().Memo1->appendPlainText(QStringLiteral("Moje dopiski"));
    QVERIFY(F().ZapiszWDzienniku1->isEnabled());
    WpisDziennika w = Zapisz(QStringLiteral("Czy to działa?"));
    if (sposob == QLatin1String("dziennik")) {
        TFDziennik &o = Okno();
        o.Wybierz(w.Id);
        QTest::mouseClick(o.Otworz, Qt::LeftButton);
        QCOMPARE(F().WpisUkladu, w.Id);
        // Clearing the link makes the second keep add a new entry instead of updating the opened
        // one, so its origin can be checked.
        F().WpisUkladu = 0; // kept as a new entry, to see its origin
        w = Zapisz(QStringLiteral("Drugi raz"));
    }
    QVERIFY(w.Id > 0);
    QCOMPARE(w.Pochodzenie, pochodzenie);
    QCOMPARE(w.Pytanie, m_odpowiedz);
    QCOMPARE(w.NumerUkladu, 2);
    QCOMPARE(w.NazwaUkladu, NazwaUkladu(2));
    QCOMPARE(w.NumerTalii, 1);
    QCOMPARE(w.NazwaTalii, QStringLiteral("Talia testowa"));
    QCOMPARE(w.Tekst, F().Memo1->toPlainText());
    QVERIFY(w.Tekst.endsWith(QStringLiteral("Moje dopiski")));
    // Layout 2 has four cards, and Karty[p-1] holds position p.
    QCOMPARE(w.Karty.size(), 4);
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(w.Karty[p - 1].Pozycja, p);
        QCOMPARE(w.Karty[p - 1].NrKarty, F().Pozycje[p].NrKarty);
        QCOMPARE(w.Karty[p - 1].Odwrocona, F().Pozycje[p].Odwrocona);
        QCOMPARE(w.Karty[p - 1].Nazwa, F().NazwyKart[p]);
    }
}

void TstOknoDziennik::stanPolecenia()
{
    auto wlaczone = [this] { return F().ZapiszWDzienniku1->isEnabled() && F().SpeedButton13->isEnabled(); };
    // Off while the cards are being dealt, on once the spread lies whole.
    m_p->PrawdziwaPauza();
    bool wTrakcie = true;
    // The timer samples the command at 100 ms, while the real-paced deal is still running.
    QTimer::singleShot(100, &F(), [&] { wTrakcie = F().ZapiszWDzienniku1->isEnabled(); });
    Rozdaj(&F(), 2, 1);
    QVERIFY(!wTrakcie);
    QVERIFY(wlaczone());
    // A manual laying: off while it runs and after it was cancelled.
    TFReczneMA *r = F().Okna().ReczneMA;
    bool wOknie = true;
    // Inside the manual dialog: sample the command, click one card, then cancel.
    QTimer::singleShot(0, r, [&] {
        wOknie = F().ZapiszWDzienniku1->isEnabled();
        QTest::mouseClick(r->PrzyciskiKart[3], Qt::LeftButton);
        r->reject();
    });
    UstawPauzeOdslony(0);
    F().UlozenieLosowo = false;
    F().NowyRozklad();
    QVERIFY(!wOknie);
    // The cancelled laying leaves position 1 empty (-1), and the command stays off.
    QCOMPARE(F().Pozycje[1].NrKarty, -1);
    QVERIFY(!wlaczone());
    const int pytaniaPrzed = m_pytania;
    // A direct call bypasses the disabled action. The unchanged question count shows nothing was
    // asked or kept.
    F().ZapiszWDzienniku(); // even called directly it keeps nothing
    QCOMPARE(m_pytania, pytaniaPrzed);
    // A file with a spread outside the catalogue.
    StanUkladu s;
    s.AktualnaTalia = 1;
    // A file with layout 17 leaves the command off, while the same file with layout 16 turns it
    // on.
    s.AktualnyUklad = 17;
    for (int p = 1; p <= 15; ++p)
        s.Pozycje[p] = TPozycja{p, false};
    const QString plik = m_p->dir.filePath(QStringLiteral("obcy.rzk"));
    QVERIFY(ZapiszUkladDoPliku(plik, s));
    F().WczytajUklad(plik);
    QVERIFY(!wlaczone());
    s.AktualnyUklad = 16;
    QVERIFY(ZapiszUkladDoPliku(plik, s));
    F().WczytajUklad(plik);
    QVERIFY(wlaczone());
}

void TstOknoDziennik::tenSamRozkladAktualizujeWpis()
{
    Rozdaj(&F(), 5, 1);
    const WpisDziennika a = Zapisz(QStringLiteral("Pierwsze"));
    QVERIFY(m_potwierdzenia.isEmpty());
    // Turning position 1 on the same deal makes the next keep an update, which first asks for
    // confirmation.
    F().MenuItem1Click(1);
    m_potwierdz = false; // declined: nothing changes
    // The update is declined, so the entry keeps "Pierwsze" and one confirmation has been
    // recorded.
    Zapisz(QStringLiteral("Nie"));
    QCOMPARE(m_potwierdzenia.size(), 1);
    QCOMPARE(F().DziennikProgramu()->Wpis(a.Id)->Pytanie, QStringLiteral("Pierwsze"));
    m_potwierdz = true;
    // Accepted, the update keeps the same Id, the origin becomes changed, and the first card's
    // turned flag is flipped.
    const WpisDziennika b = Zapisz(QStringLiteral("Poprawione"));
    QCOMPARE(b.Id, a.Id);
    QCOMPARE(b.Pochodzenie, PochodzenieKart::LosowoZmienione);
    QCOMPARE(b.Karty[0].Odwrocona, !a.Karty[0].Odwrocona);
    QCOMPARE(F().DziennikProgramu()->Liczba(), 1);
    // A new deal is a new entry.
    Rozdaj(&F(), 5, 1);
    // A fresh deal is no longer linked to the entry, so keeping adds a second one.
    QVERIFY(Zapisz(QStringLiteral("Nowe")).Id != a.Id);
    QCOMPARE(F().DziennikProgramu()->Liczba(), 2);
}

void TstOknoDziennik::szukanieIFiltry()
{
    Dziennik *d = F().DziennikProgramu();
    QVERIFY(d);
    // Adds an entry straight to the store, dated at noon on the given day. Positions with no card
    // listed get 10+p, so layout 3 with {24} has 24 at position 1 and 12 at position 2.
    auto wpis = [&](int uklad, QList<int> karty, const QString &pytanie, const QString &notatka, QDate data) {
        WpisDziennika w;
        w.NumerTalii = 1;
        w.NazwaTalii = QStringLiteral("Talia testowa");
        w.NumerUkladu = uklad;
        w.NazwaUkladu = NazwaUkladu(uklad);
        w.Pytanie = pytanie;
        w.Notatka = notatka;
        w.Czas = QDateTime(data, QTime(12, 0));
        for (int p = 1; p <= LiczbaKart(uklad); ++p)
            w.Karty.append(KartaWpisu{p, karty.value(p - 1, 10 + p), false, QStringLiteral("K")});
        w.Tekst = QStringLiteral("Tekst rozkładu");
        d->Dodaj(w);
        return w.Id;
    };
    const qint64 laguz = wpis(2, {21}, QStringLiteral("Czy Laguz?"), {}, QDate(2026, 1, 5));
    const qint64 zrodlo = wpis(3, {24}, QStringLiteral("Praca"), QStringLiteral("źródło spokoju"), QDate(2026, 2, 5));
    const qint64 inne = wpis(16, {1}, QStringLiteral("Nic"), {}, QDate(2026, 3, 5));
    TFDziennik &o = Okno();
    auto widoczne = [&] {
        QList<qint64> ids;
        for (int w = 0; w < o.Model->rowCount(); ++w)
            ids << o.Model->IdWiersza(w);
        return ids;
    };
    // Rows are sorted newest first by date: March, February, January.
    QCOMPARE(widoczne(), (QList<qint64>{inne, zrodlo, laguz})); // newest first
    QCOMPARE(o.Model->data(o.Model->index(0, ModelDziennika::KolumnaPytanie)).toString(), QStringLiteral("Nic"));
    // Typed as people type: the list follows every keystroke.
    QTest::keyClicks(o.Szukaj, QStringLiteral("laguz"));
    QCOMPARE(widoczne(), QList<qint64>{laguz});
    o.Szukaj->clear();
    QTest::keyClicks(o.Szukaj, QStringLiteral("ZRODLO"));
    QCOMPARE(widoczne(), QList<qint64>{zrodlo});
    o.Szukaj->setText(QStringLiteral("ŹRÓDŁO"));
    QCOMPARE(widoczne(), QList<qint64>{zrodlo});
    // When a single row remains it is selected, and its note is shown.
    QCOMPARE(o.WybranyWpis(), zrodlo);
    QCOMPARE(o.Notatka->toPlainText(), QStringLiteral("źródło spokoju"));
    o.Szukaj->clear();
    QCOMPARE(widoczne().size(), 3);
    // Index 3 keeps only the layout-3 entry, and index 0 shows all entries again.
    o.FiltrUkladu->setCurrentIndex(3);
    QCOMPARE(widoczne(), QList<qint64>{zrodlo});
    o.FiltrUkladu->setCurrentIndex(0);
    // Index 21 keeps only the entry holding card 21.
    o.FiltrRuny->setCurrentIndex(21);
    QCOMPARE(widoczne(), QList<qint64>{laguz});
    o.FiltrRuny->setCurrentIndex(0);
    o.ZakresDat->setChecked(true);
    // The range from February 1 to March 5 includes the entry dated March 5, so the end date
    // counts as part of the range.
    o.Od->setDate(QDate(2026, 2, 1));
    o.Do->setDate(QDate(2026, 3, 5));
    QCOMPARE(widoczne(), (QList<qint64>{inne, zrodlo}));
    o.ZakresDat->setChecked(false);
    QCOMPARE(widoczne().size(), 3);
}

void TstOknoDziennik::otworzKladzieWpisJakZapisany()
{
    Rozdaj(&F(), 7, 1);
    // Turns position 3 before keeping, so restoring the turned flags is checked.
    F().MenuItem1Click(3);
    F().Interpretacja();
    const WpisDziennika w = Zapisz(QStringLiteral("Otwórz mnie"));
    const TablicaPozycji pozycje = F().Pozycje;
    const QString tekst = F().Memo1->toPlainText();
    // Something else on the table, then the entry laid back.
    F().Talia = 2;
    Rozdaj(&F(), 16, 2);
    TFDziennik &o = Okno();
    o.Wybierz(w.Id);
    QCOMPARE(o.Karty->count(), LiczbaKart(7));
    QCOMPARE(o.Karty->item(0)->text(), QStringLiteral("1"));
    QVERIFY(!o.Karty->item(0)->icon().isNull()); // deck 1 has pictures
    QTest::mouseClick(o.Otworz, Qt::LeftButton);
    QCOMPARE(F().AktualnyUklad, 7);
    QCOMPARE(F().AktualnaTalia, 1);
    for (int p = 1; p <= LiczbaKart(7); ++p) {
        QCOMPARE(F().Pozycje[p].NrKarty, pozycje[p].NrKarty);
        QCOMPARE(F().Pozycje[p].Odwrocona, pozycje[p].Odwrocona);
    }
    QCOMPARE(F().Memo1->toPlainText(), tekst);
    QCOMPARE(F().LabelNazwaRozkl->text(), NazwaUkladu(7));
    QCOMPARE(Pokazane(&F()), LiczbaKart(7));
    QVERIFY(F().ZapiszWDzienniku1->isEnabled());
}

void TstOknoDziennik::edycjaUsuwanieIMiejsceOkna()
{
    Rozdaj(&F(), 2, 1);
    const WpisDziennika a = Zapisz(QStringLiteral("Pierwsze"));
    Rozdaj(&F(), 2, 1);
    const WpisDziennika b = Zapisz(QStringLiteral("Drugie"));
    TFDziennik &o = Okno();
    o.Wybierz(a.Id);
    // Saved as typed: each keystroke is in the file at once.
    o.Notatka->setFocus();
    // Each keystroke is stored at once, so the store already holds the full note with no explicit
    // save.
    QTest::keyClicks(o.Notatka, QStringLiteral("Tak bylo"));
    QCOMPARE(F().DziennikProgramu()->Wpis(a.Id)->Notatka, QStringLiteral("Tak bylo"));
    o.Pytanie->selectAll();
    QTest::keyClicks(o.Pytanie, QStringLiteral("Nowe"));
    QCOMPARE(F().DziennikProgramu()->Wpis(a.Id)->Pytanie, QStringLiteral("Nowe"));
    // The list row updates to the new question as well.
    QCOMPARE(o.Model->data(o.Model->index(o.Model->WierszWpisu(a.Id), ModelDziennika::KolumnaPytanie)).toString(),
             QStringLiteral("Nowe"));
    o.Wynik->setCurrentIndex(o.Wynik->findText(QStringLiteral("Sprawdziło się")));
    QCOMPARE(F().DziennikProgramu()->Wpis(a.Id)->Wynik, WynikWpisu::Sprawdzilo);
    // b was never edited and still has ZaWczesnie, so editing a's result did not affect b.
    QCOMPARE(F().DziennikProgramu()->Wpis(b.Id)->Wynik, WynikWpisu::ZaWczesnie);
    // The new note is searched at once.
    o.Szukaj->setText(QStringLiteral("bylo"));
    QCOMPARE(o.Model->rowCount(), 1);
    o.Szukaj->clear();

    // "Usuń" asks first; declined, the entry stays.
    o.Wybierz(b.Id);
    m_potwierdz = false;
    // Declined, the count stays 2. Accepting next makes two confirmations in total and removes b.
    QTest::mouseClick(o.Usun, Qt::LeftButton);
    QCOMPARE(F().DziennikProgramu()->Liczba(), 2);
    m_potwierdz = true;
    QTest::mouseClick(o.Usun, Qt::LeftButton);
    QCOMPARE(m_potwierdzenia.size(), 2);
    QCOMPARE(F().DziennikProgramu()->Liczba(), 1);
    QVERIFY(!F().DziennikProgramu()->Wpis(b.Id));
    QCOMPARE(o.Model->rowCount(), 1);
    // Deleting the entry linked to the table resets the link to 0.
    QCOMPARE(F().WpisUkladu, 0); // the deal's entry is gone: keeping it again makes a new one

    // Size and place go to Dodatki.ini when the window closes.
    o.resize(700, 500);
    o.close();
    QSettings ini(F().Foldery().PlikDodatkow(), QSettings::IniFormat);
    // The geometry is in memory, and a fresh settings object read from the file returns the same
    // bytes as the closed window's saveGeometry.
    QVERIFY(!F().Dodatki.Geometria(QStringLiteral("Dziennik")).isEmpty());
    UstawieniaDodatkow znow(F().Foldery().PlikDodatkow());
    znow.Wczytaj();
    QCOMPARE(znow.Geometria(QStringLiteral("Dziennik")), o.saveGeometry());
    // Keyboard reach: every control takes focus, mnemonics are unique.
    QStringList litery;
    // A mnemonic is the letter after the first '&', lowercased. A duplicate among labels and
    // buttons makes the two list sizes differ.
    for (QLabel *l : o.findChildren<QLabel *>())
        if (l->text().contains(QLatin1Char('&')))
            litery << l->text().section(QLatin1Char('&'), 1).left(1).toLower();
    for (QAbstractButton *b : o.findChildren<QAbstractButton *>())
        if (b->text().contains(QLatin1Char('&')))
            litery << b->text().section(QLatin1Char('&'), 1).left(1).toLower();
    QStringList unikalne = litery;
    unikalne.removeDuplicates();
    QCOMPARE(litery.size(), unikalne.size());
    for (QWidget *w : std::initializer_list<QWidget *>{o.Szukaj, o.FiltrUkladu, o.FiltrRuny, o.Lista, o.Karty,
                                                       o.Pytanie, o.Notatka, o.Wynik, o.Tekst, o.Otworz, o.Usun,
                                                       o.Eksportuj, o.EksportujCsv, o.Importuj, o.Zamknij}) {
        // Every listed control needs an accessible name and must accept Tab focus.
        QVERIFY(!w->accessibleName().isEmpty());
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
    }
}

void TstOknoDziennik::zlaSciezkaJedenKomunikatNaSesje()
{
    const QString plik = F().Foldery().PlikDziennika();
    // A directory at the journal's path makes it unavailable.
    QVERIFY(QDir().mkpath(plik)); // a folder where the journal belongs
    F().Dziennik1->trigger();
    QCOMPARE(m_p->komunikaty.size(), 1);
    QVERIFY(m_p->komunikaty.first().contains(QDir::toNativeSeparators(plik)));
    QVERIFY(!F().OknoDziennika());
    Rozdaj(&F(), 2, 1);
    F().ZapiszWDzienniku1->trigger();
    F().Dziennik1->trigger();
    // Triggering keep and open again adds no message, so the problem is reported once per session,
    // and the directory is left as it was.
    QCOMPARE(m_p->komunikaty.size(), 1); // unavailable for the session, said once
    QVERIFY(QFileInfo(plik).isDir());
    // The rest of the program goes on.
    QCOMPARE(Pokazane(&F()), LiczbaKart(2));
}

// A full GUI application, because the main window and its dialogs are real widgets.
QTEST_MAIN(TstOknoDziennik)
#include "tst_okno_dziennik.moc"
