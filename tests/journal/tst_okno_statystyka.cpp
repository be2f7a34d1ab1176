#include "journal/UDziennik.h"
#include "journal/UWykresRun.h"
#include "oknoglowne.h"

#include <QAction>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QUuid>
#include <QtTest>

using namespace TestSupport;

// The journal window's chart and outcomes on a planted journal of known counts:
//  - 60 readings of "Ambasada" (5 cards) dealt at random: Fehu in each (40 of
//    them reversed), Othala in none, the other positions going round runes
//    2..22 upright; 20 came true, 10 did not, 5 partly, the rest too early;
//  - readings holding Othala that were not left to chance: 10 changed by
//    hand after the deal, 10 opened from files, 5 from the journal;
//  - 8 readings laid by hand, Othala reversed in each;
//  - 12 days' runes, all Dagaz, in January (the readings are in June).
class TstOknoStatystyka : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wykresLiczyTylkoLosowane();
    void filtryZawezajaTest();
    void filtrRunyISzukanieWylaczajaTest();
    void wynikiRozkladowIRun();

private:
    std::unique_ptr<ProgramTestowy> m_p;
    TFDziennik *m_okno = nullptr;
    QList<double> Slupek(int runa) const;
};

namespace {

constexpr int Ambasada = 6;

WpisDziennika Wpis(const QList<int> &runy, PochodzenieKart pochodzenie, QDateTime czas, QList<int> odwrocone = {})
{
    WpisDziennika w;
    w.Uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    w.Czas = czas;
    w.NumerTalii = 1;
    w.NazwaTalii = QStringLiteral("Talia 1");
    w.NumerUkladu = Ambasada;
    w.NazwaUkladu = NazwaUkladu(Ambasada);
    w.Pochodzenie = pochodzenie;
    w.Pytanie = QStringLiteral("Pytanie o drogę");
    for (int p = 0; p < runy.size(); ++p)
        w.Karty.append(KartaWpisu{p + 1, runy[p], odwrocone.contains(runy[p]), NazwaRuny(runy[p])});
    return w;
}

} // namespace

void TstOknoStatystyka::init()
{
    m_p = std::make_unique<ProgramTestowy>();
    QVERIFY(m_p->Uruchom());
    TForm1 &f = *m_p->f();
    Dziennik *d = f.DziennikProgramu();
    QVERIFY(d);

    const QDateTime czerwiec(QDate(2025, 6, 10), QTime(12, 0));
    QVector<WpisDziennika> wpisy;
    int nastepna = 0;
    auto reszta = [&nastepna] {
        QList<int> r;
        for (int j = 0; j < 4; ++j)
            r << 2 + nastepna++ % 21;
        return r;
    };
    for (int i = 0; i < 60; ++i) {
        WpisDziennika w = Wpis(QList<int>{1} + reszta(), PochodzenieKart::Losowo, czerwiec.addSecs(i * 60),
                               i < 40 ? QList<int>{1} : QList<int>{});
        w.Wynik = i < 20 ? WynikWpisu::Sprawdzilo
            : i < 30     ? WynikWpisu::NieSprawdzilo
            : i < 35     ? WynikWpisu::Czesciowo
                         : WynikWpisu::ZaWczesnie;
        if (i == 7)
            w.Notatka = QStringLiteral("igła w stogu");
        wpisy << w;
    }
    for (const auto &[ile, pochodzenie] :
         {std::pair{10, PochodzenieKart::LosowoZmienione}, std::pair{10, PochodzenieKart::ZPliku},
          std::pair{5, PochodzenieKart::ZDziennika}})
        for (int i = 0; i < ile; ++i)
            wpisy << Wpis({24, 2, 3, 4, 5}, pochodzenie, czerwiec.addDays(1));
    for (int i = 0; i < 8; ++i)
        wpisy << Wpis(QList<int>{24} + reszta(), PochodzenieKart::Recznie, czerwiec.addDays(2), {24});
    for (int i = 0; i < 12; ++i) {
        WpisDziennika w = Wpis({23}, PochodzenieKart::Losowo, QDateTime(QDate(2025, 1, 1 + i), QTime(8, 0)));
        w.Rodzaj = RodzajWpisu::RunaDnia;
        w.Dzien = w.Czas.date().toString(Qt::ISODate);
        w.NumerUkladu = 0;
        w.NazwaUkladu = QStringLiteral("Runa dnia");
        wpisy << w;
    }
    Dziennik::WynikImportu wynik;
    QString blad;
    QVERIFY2(d->Importuj(wpisy, &wynik, &blad), qPrintable(blad));
    QCOMPARE(wynik.Dodane, int(wpisy.size()));

    f.Dziennik1->trigger();
    m_okno = f.OknoDziennika();
    QVERIFY(m_okno && m_okno->isVisible());
    m_okno->Zakladki->setCurrentWidget(m_okno->Wykres);
}

void TstOknoStatystyka::cleanup()
{
    m_okno = nullptr;
    m_p.reset();
}

QList<double> TstOknoStatystyka::Slupek(int runa) const
{
    return {m_okno->Wykres->Proste->at(runa - 1), m_okno->Wykres->Odwrocone->at(runa - 1)};
}

void TstOknoStatystyka::wykresLiczyTylkoLosowane()
{
    TWykresRun &w = *m_okno->Wykres;
    // 60 readings and 12 days' runes: 312 cards.
    QCOMPARE(Slupek(1), (QList<double>{20, 40}));
    QCOMPARE(Slupek(24), (QList<double>{0, 0})); // none of the changed, opened or hand-laid readings
    QCOMPARE(Slupek(23), (QList<double>{12, 0}));
    QCOMPARE(Slupek(2)[0] + Slupek(22)[0], 12.0 + 11); // 240 positions round 21 runes
    QCOMPARE(w.Oczekiwane->count(), LiczbaRun);
    for (const QPointF &p : w.Oczekiwane->points())
        QCOMPARE(p.y(), 312.0 / 24);
    QCOMPARE(w.Zdania->text(), u"Częściej, niż wynikałoby z przypadku: Fehu.\nRzadziej: Othala."_qs);
    QVERIFY2(w.Odwrocenia->text().startsWith(u"Odwróconych było 40 z 312 kart"_qs), qPrintable(w.Odwrocenia->text()));
    QVERIFY(w.Podsumowanie->text().startsWith(u"Odczyty: 72, karty: 312."_qs));
    if (!qEnvironmentVariableIsEmpty("LOMI_ZRZUT")) { // to look at the window by eye
        m_okno->resize(1060, 760);
        QCoreApplication::processEvents();
        m_okno->grab().save(qEnvironmentVariable("LOMI_ZRZUT"));
    }

    // The hand-laid readings join the bars and the test, not the reversals.
    w.TakzeReczne->setChecked(true);
    QCOMPARE(Slupek(24), (QList<double>{0, 8}));
    QCOMPARE(w.Oczekiwane->at(0).y(), 352.0 / 24);
    QCOMPARE(w.Zdania->text(), u"Częściej, niż wynikałoby z przypadku: Fehu."_qs);
    QVERIFY2(w.Odwrocenia->text().startsWith(u"Odwróconych było 40 z 312 kart"_qs), qPrintable(w.Odwrocenia->text()));
}

void TstOknoStatystyka::filtryZawezajaTest()
{
    TWykresRun &w = *m_okno->Wykres;
    // The spread filter leaves the days' runes out, and with them every Dagaz.
    m_okno->FiltrUkladu->setCurrentIndex(Ambasada);
    QCOMPARE(Slupek(23), (QList<double>{0, 0}));
    QCOMPARE(w.Oczekiwane->at(5).y(), 300.0 / 24);
    QCOMPARE(w.Zdania->text(), u"Częściej, niż wynikałoby z przypadku: Fehu.\nRzadziej: Dagaz, Othala."_qs);
    // ...and "Runa dnia" keeps only them: too few to see a missing rune.
    m_okno->FiltrUkladu->setCurrentIndex(TFDziennik::FiltrRunDni);
    QCOMPARE(m_okno->FiltrUkladu->currentText(), u"Runa dnia"_qs);
    QCOMPARE(Slupek(1), (QList<double>{0, 0}));
    QCOMPARE(Slupek(23), (QList<double>{12, 0}));
    QCOMPARE(w.Zdania->text(),
             u"Częściej, niż wynikałoby z przypadku: Dagaz.\n"
             "Za mało odczytów, by zauważyć runę, która nie wypada wcale."_qs);
    // Dates: January holds the days' runes only, whatever the spread filter.
    m_okno->FiltrUkladu->setCurrentIndex(0);
    m_okno->Od->setDate(QDate(2025, 1, 1));
    m_okno->Do->setDate(QDate(2025, 1, 31));
    m_okno->ZakresDat->setChecked(true);
    QCOMPARE(Slupek(23), (QList<double>{12, 0}));
    QCOMPARE(Slupek(1), (QList<double>{0, 0}));
    QCOMPARE(w.Podsumowanie->text().section(QLatin1Char('.'), 0, 0), u"Odczyty: 12, karty: 12"_qs);
    // A range with nothing in it.
    m_okno->Od->setDate(QDate(2024, 1, 1));
    m_okno->Do->setDate(QDate(2024, 1, 31));
    QCOMPARE(w.Podsumowanie->text(), u"Brak odczytów do policzenia."_qs);
    QCOMPARE(w.Zdania->text(), u"Za mało odczytów, by cokolwiek stwierdzić."_qs);
    QCOMPARE(w.Oczekiwane->count(), 0);
}

void TstOknoStatystyka::filtrRunyISzukanieWylaczajaTest()
{
    TWykresRun &w = *m_okno->Wykres;
    m_okno->FiltrRuny->setCurrentIndex(2); // Uruz: it came up in some of the dealt readings
    QCOMPARE(w.Zdania->text(), ZdanieBezTestu(true, false));
    QCOMPARE(w.Oczekiwane->count(), 0);
    QVERIFY(w.Odwrocenia->isHidden());
    QCOMPARE(Slupek(2)[0], 12.0); // the bars count the dealt readings holding Uruz
    QCOMPARE(Slupek(1)[0] + Slupek(1)[1], 12.0);
    QCOMPARE(Slupek(24)[0] + Slupek(24)[1], 0.0);

    m_okno->FiltrRuny->setCurrentIndex(0);
    QCOMPARE(w.Zdania->text(), u"Częściej, niż wynikałoby z przypadku: Fehu.\nRzadziej: Othala."_qs);
    m_okno->Szukaj->setText(u"IGŁA"_qs);
    QCOMPARE(w.Zdania->text(), ZdanieBezTestu(false, true));
    QCOMPARE(Slupek(1)[0] + Slupek(1)[1], 1.0);
    m_okno->FiltrRuny->setCurrentIndex(1);
    QCOMPARE(w.Zdania->text(), ZdanieBezTestu(true, true));
    m_okno->Szukaj->clear();
    QCOMPARE(w.Zdania->text(), ZdanieBezTestu(true, false));
    m_okno->FiltrRuny->setCurrentIndex(0);
    QVERIFY(w.Odwrocenia->isVisible());
    QCOMPARE(w.Oczekiwane->count(), LiczbaRun);
}

void TstOknoStatystyka::wynikiRozkladowIRun()
{
    m_okno->Zakladki->setCurrentWidget(m_okno->Wyniki);
    const QTableWidget &u = *m_okno->Wyniki->Uklady;
    QCOMPARE(u.rowCount(), 2);
    QCOMPARE(u.item(0, 0)->text(), NazwaUkladu(Ambasada));
    QCOMPARE(u.item(0, 1)->text(), u"93"_qs); // every reading of the spread, however its cards came
    QCOMPARE(u.item(0, 2)->text(), u"35"_qs);
    QCOMPARE(u.item(0, 3)->text(), u"20 z 35 (57%)"_qs);
    QCOMPARE(u.item(1, 0)->text(), u"Runa dnia"_qs);
    QCOMPARE(u.item(1, 3)->text(), u"brak rozstrzygniętych"_qs);
    const QTableWidget &r = *m_okno->Wyniki->Runy;
    QCOMPARE(r.item(0, 0)->text(), u"Fehu"_qs);
    QCOMPARE(r.item(0, 3)->text(), u"20 z 35 (57%)"_qs);
    QCOMPARE(r.item(23, 1)->text(), u"33"_qs); // Othala: changed, opened and hand-laid readings

    // An outcome changed in the list shows when the view is seen again.
    m_okno->Zakladki->setCurrentIndex(0);
    m_okno->FiltrUkladu->setCurrentIndex(TFDziennik::FiltrRunDni);
    m_okno->Lista->selectRow(0);
    m_okno->Wynik->setCurrentIndex(m_okno->Wynik->findData(int(WynikWpisu::Sprawdzilo)));
    m_okno->Zakladki->setCurrentWidget(m_okno->Wyniki);
    QCOMPARE(u.rowCount(), 1); // the filters narrow the outcomes as they narrow the list
    QCOMPARE(u.item(0, 3)->text(), u"1 z 1 (100%)"_qs);
}

QTEST_MAIN(TstOknoStatystyka)
#include "tst_okno_statystyka.moc"
