#include "journal/UDziennik.h"
#include "journal/URunaDnia.h"
#include "journal/zegar.h"
#include "oknoglowne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace TestSupport;

class TstOknoRunaDnia : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tenSamDzienTaSamaRunaNowyDzienNowa();
    void poRestarcieIWDrugiejKopiiTaSama();
    void wpisWDziennikuNotatkaFiltrIKalendarz();
    void dziennikNiedostepnyRunaJestTylkoNaSesje();
    void opcjaPrzyUruchomieniu();

private:
    std::unique_ptr<ProgramTestowy> m_p;
    QDateTime m_teraz;
    TForm1 &F() { return *m_p->f(); }
    KartaWpisu Runa()
    {
        F().RunaDnia1->trigger();
        return F().OknoRunyDnia()->Runa().Karty.value(0);
    }
};

void TstOknoRunaDnia::init()
{
    m_teraz = QDateTime(QDate(2026, 3, 10), QTime(8, 0));
    UstawZegar([this] { return m_teraz; });
    m_p = std::make_unique<ProgramTestowy>();
    QVERIFY(m_p->Uruchom());
    F().Talia = 1;
}

void TstOknoRunaDnia::cleanup()
{
    m_p.reset();
    UstawZegar({});
    UstawOdpowiedzNaPytanie({});
}

void TstOknoRunaDnia::tenSamDzienTaSamaRunaNowyDzienNowa()
{
    QVERIFY(F().RunaDnia1->isEnabled());
    QCOMPARE(F().RunaDnia1->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    const KartaWpisu rano = Runa();
    QVERIFY(rano.NrKarty >= 1 && rano.NrKarty <= 24);
    TFRunaDnia *o = F().OknoRunyDnia();
    QVERIFY(o->isVisible());
    QVERIFY(!o->isModal());
    QCOMPARE(o->Nazwa->text(), rano.Nazwa);
    QCOMPARE(rano.Nazwa, QStringLiteral("Karta %1%2").arg(rano.NrKarty).arg(rano.Odwrocona ? " (Odw.)" : ""));
    QVERIFY(o->Znaczenie->toPlainText().contains(
        QStringLiteral("Znaczenie %1 %2").arg(rano.NrKarty).arg(rano.Odwrocona ? "odwrócone" : "proste")));
    QVERIFY(!o->Stan->isVisible());
    // Asked again the same day, even just before midnight: the same rune.
    for (const QTime t : {QTime(8, 0, 1), QTime(23, 59, 59)}) {
        m_teraz = QDateTime(QDate(2026, 3, 10), t);
        const KartaWpisu znow = Runa();
        QCOMPARE(znow.NrKarty, rano.NrKarty);
        QCOMPARE(znow.Odwrocona, rano.Odwrocona);
    }
    // After midnight a new day draws anew; twenty days cannot all repeat.
    Dziennik *d = F().DziennikProgramu();
    QSet<int> karty;
    for (int dzien = 11; dzien <= 30; ++dzien) {
        m_teraz = QDateTime(QDate(2026, 3, dzien), QTime(0, 0, 1));
        karty.insert(Runa().NrKarty * 2 + F().OknoRunyDnia()->Runa().Karty[0].Odwrocona);
    }
    QVERIFY(karty.size() > 1);
    QCOMPARE(d->Liczba(), 21);
    // A clock turned back shows the rune kept for that date, never a new one.
    m_teraz = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    QCOMPARE(Runa().NrKarty, rano.NrKarty);
    QCOMPARE(d->Liczba(), 21);
    // A day skipped leaves no entry.
    QVERIFY(!d->RunaDnia(QStringLiteral("2026-03-09")));
}

void TstOknoRunaDnia::poRestarcieIWDrugiejKopiiTaSama()
{
    const KartaWpisu pierwsza = Runa();
    const QString folder = m_p->folder;
    const QString plik = F().Foldery().PlikDziennika();
    // A second copy of the program at the same moment keeps nothing new.
    {
        QString komunikat;
        auto druga = Dziennik::Otworz(plik, &komunikat);
        QVERIFY(druga);
        RunyDni runy;
        const auto w = runy.Daj(druga.get(), m_teraz, 1, QStringLiteral("Talia testowa"), {});
        QCOMPARE(w.Wpis.Karty[0].NrKarty, pierwsza.NrKarty);
        QVERIFY(w.Zachowana);
    }
    // The other copy kept tomorrow's rune first: this one shows that one.
    m_teraz = m_teraz.addDays(1);
    WpisDziennika obca;
    obca.Dzien = m_teraz.date().toString(Qt::ISODate);
    obca.NumerTalii = 1;
    obca.NumerUkladu = 15;
    obca.Karty = {KartaWpisu{1, 24, true, QStringLiteral("Othala")}};
    {
        QString komunikat;
        auto druga = Dziennik::Otworz(plik, &komunikat);
        QVERIFY(druga->ZachowajRuneDnia(obca));
    }
    QCOMPARE(Runa().NrKarty, 24);
    // Restarted the same day: the same rune.
    m_p->program.reset();
    m_p->program = std::make_unique<TProgram>();
    QVERIFY(m_p->program->Uruchom(folder, nullptr));
    const KartaWpisu poRestarcie = Runa();
    QCOMPARE(poRestarcie.NrKarty, 24);
    QVERIFY(poRestarcie.Odwrocona);
}

void TstOknoRunaDnia::wpisWDziennikuNotatkaFiltrIKalendarz()
{
    Rozdaj(&F(), 2, 1);
    UstawOdpowiedzNaPytanie([](const QString &) { return std::optional<QString>(QStringLiteral("Odczyt")); });
    F().ZapiszWDzienniku(); // a reading too, so that the filter has something to leave out
    const KartaWpisu k = Runa();
    TFRunaDnia *o = F().OknoRunyDnia();
    const qint64 id = o->Wpis();
    QVERIFY(id > 0);
    Dziennik *d = F().DziennikProgramu();
    auto w = d->Wpis(id);
    QVERIFY(w);
    QCOMPARE(w->Rodzaj, RodzajWpisu::RunaDnia);
    QCOMPARE(w->Dzien, QStringLiteral("2026-03-10"));
    QCOMPARE(w->Karty.size(), 1);
    QCOMPARE(w->NumerTalii, 1);
    QCOMPARE(w->NazwaTalii, QStringLiteral("Talia testowa"));
    QCOMPARE(w->Karty[0].Nazwa, k.Nazwa);
    QCOMPARE(w->Wynik, WynikWpisu::ZaWczesnie);
    // The note is saved as typed.
    o->Notatka->setFocus();
    QTest::keyClicks(o->Notatka, QStringLiteral("Dzien spokojny"));
    QCOMPARE(d->Wpis(id)->Notatka, QStringLiteral("Dzien spokojny"));
    // A deck change later does not alter it.
    F().Talia = 2;
    QCOMPARE(Runa().Nazwa, k.Nazwa);

    F().Dziennik1->trigger();
    TFDziennik *j = F().OknoDziennika();
    QVERIFY(j);
    QCOMPARE(j->Model->rowCount(), 2);
    j->FiltrUkladu->setCurrentIndex(TFDziennik::FiltrRunDni);
    QCOMPARE(j->Model->rowCount(), 1);
    QCOMPARE(j->Model->IdWiersza(0), id);
    j->Szukaj->setText(QStringLiteral("spokojny"));
    QCOMPARE(j->Model->rowCount(), 1);
    j->Szukaj->clear();
    j->FiltrUkladu->setCurrentIndex(0);
    // The calendar holds the rune on its date; a click selects its entry.
    QVERIFY(j->Kalendarz->Runy.contains(QDate(2026, 3, 10)));
    QCOMPARE(j->Kalendarz->Runy.value(QDate(2026, 3, 10)).NrKarty, k.NrKarty);
    j->Zakladki->setCurrentWidget(j->Kalendarz);
    j->Lista->selectRow(1);
    QVERIFY(j->WybranyWpis() != id);
    emit j->Kalendarz->clicked(QDate(2026, 3, 10));
    QCOMPARE(j->WybranyWpis(), id);
    QCOMPARE(j->Zakladki->currentIndex(), 0);
    // "Otwórz" lays it as the one-card spread.
    QTest::mouseClick(j->Otworz, Qt::LeftButton);
    QCOMPARE(LiczbaKart(F().AktualnyUklad), 1);
    QCOMPARE(F().Pozycje[1].NrKarty, k.NrKarty);
    QCOMPARE(F().Pozycje[1].Odwrocona, k.Odwrocona);
}

void TstOknoRunaDnia::dziennikNiedostepnyRunaJestTylkoNaSesje()
{
    QVERIFY(QDir().mkpath(F().Foldery().PlikDziennika()));
    const KartaWpisu k = Runa();
    QVERIFY(k.NrKarty >= 1 && k.NrKarty <= 24);
    TFRunaDnia *o = F().OknoRunyDnia();
    QVERIFY(o->isVisible());
    QVERIFY(!o->Stan->isHidden());
    QCOMPARE(m_p->komunikaty.size(), 1);
    for (int i = 0; i < 5; ++i) {
        m_teraz = m_teraz.addSecs(600);
        QCOMPARE(Runa().NrKarty, k.NrKarty);
    }
    QCOMPARE(m_p->komunikaty.size(), 1);
}

void TstOknoRunaDnia::opcjaPrzyUruchomieniu()
{
    TFUstawienia *u = m_p->ustawienia();
    F().WypelnijUstawienia();
    QVERIFY(!u->RunaDniaPrzyStarcie->isChecked()); // off by default
    QTimer::singleShot(0, u, [u] {
        u->RunaDniaPrzyStarcie->setChecked(true);
        u->accept();
    });
    F().ZmienUstawienia();
    QVERIFY(F().Dodatki.RunaDniaPrzyStarcie);
    F().close(); // the close box writes Dodatki.ini with Lomi.ini
    UstawieniaDodatkow zapisane(F().Foldery().PlikDodatkow());
    zapisane.Wczytaj();
    QVERIFY(zapisane.RunaDniaPrzyStarcie);

    // Started with the option on: the window comes once that day.
    const QString folder = m_p->folder;
    for (int start = 0; start < 2; ++start) {
        m_p->program.reset();
        m_p->program = std::make_unique<TProgram>();
        QVERIFY(m_p->program->Uruchom(folder, nullptr));
        QVERIFY(!QFileInfo::exists(F().Foldery().PlikDziennika()) || start > 0);
        F().RunaDniaPoStarcie();
        QCOMPARE(F().OknoRunyDnia() != nullptr, start == 0);
    }
    // The next day it comes again.
    m_teraz = m_teraz.addDays(1);
    F().RunaDniaPoStarcie();
    QVERIFY(F().OknoRunyDnia() && F().OknoRunyDnia()->isVisible());
}

QTEST_MAIN(TstOknoRunaDnia)
#include "tst_okno_runadnia.moc"
