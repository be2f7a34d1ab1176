/*
 * Builds test results from hand-made readings with ZbadajOdczyty and ZliczWyniki, hands them to
 * TWykresRun and TWynikiOdczytow through Pokaz, and reads back the bar sets, the expected-count
 * markers and the label texts. Pokaz given a reason string is checked to keep the bars while
 * dropping the markers and the reversal line. The outcomes view is checked row by row, per spread
 * and per rune.
 */
#include "journal/UWykresRun.h"

#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QScatterSeries>
#include <QTableWidget>
#include <QtTest>

// The chart and the outcomes view drawn from known counts.
class TstOknoWykres : public QObject
{
    Q_OBJECT
private slots:
    void slupkiZnacznikiIZdania();
    void bezTestu();
    void wyniki();
};

void TstOknoWykres::slupkiZnacznikiIZdania()
{
    // 48 one-card readings: Fehu 20 times (5 reversed), the rest once each
    // but Othala, never; 4 readings of 3 cards.
    QList<OdczytTestowany> odczyty;
    // Fehu 20 times with the first five reversed: 15 upright and 5 reversed, as the bars at index
    // 0 show.
    for (int i = 0; i < 20; ++i)
        odczyty << OdczytTestowany{{TPozycja{1, i < 5}}};
    for (int r = 2; r <= 23; ++r)
        odczyty << OdczytTestowany{{TPozycja{r, false}}};
    // Each 3-card reading adds rune 3 reversed, so rune 3 ends with 1 upright and 4 reversed; the
    // 42 one-card readings plus 12 cards here make 54 cards.
    for (int i = 0; i < 4; ++i)
        odczyty << OdczytTestowany{{TPozycja{2, false}, TPozycja{3, true}, TPozycja{4, false}}};
    const WynikTestu w = ZbadajOdczyty(odczyty);

    TWykresRun wykres;
    wykres.resize(900, 700);
    wykres.show();
    wykres.Pokaz(w);
    QCOMPARE(wykres.Proste->count(), LiczbaRun);
    QCOMPARE(wykres.Proste->at(0), 15.0);
    QCOMPARE(wykres.Odwrocone->at(0), 5.0);
    QCOMPARE(wykres.Proste->at(2) + wykres.Odwrocone->at(2), 5.0);
    QCOMPARE(wykres.Odwrocone->at(2), 4.0);
    QCOMPARE(wykres.Proste->at(23) + wykres.Odwrocone->at(23), 0.0);
    const QList<QPointF> znaczniki = wykres.Oczekiwane->points();
    QCOMPARE(znaczniki.size(), LiczbaRun);
    for (int r = 0; r < LiczbaRun; ++r) {
        // qRound(x - 0.5) == r holds for x in [r, r + 1): a marker at r + 0.3 rounds r - 0.2 to r,
        // while one at r + 1.2 would give r + 1.
        QCOMPARE(qRound(znaczniki[r].x() - 0.5), r); // beside bar r, not on the next one
        // Every marker sits at 54 / 24 = 2.25, the same for each rune.
        QCOMPARE(znaczniki[r].y(), (42 + 12) / 24.0);
    }
    // Fehu, in 20 of 46 readings, is named; Othala never comes up, but with this few readings its
    // absence cannot be told from chance.
    QCOMPARE(wykres.Zdania->text(),
             u"Częściej, niż wynikałoby z przypadku: Fehu.\n"
             "Za mało odczytów, by zauważyć runę, która nie wypada wcale."_qs);
    QVERIFY(wykres.Podsumowanie->text().contains(u"2,3 raza"_qs));
    // Nine reversed: the five reversed Fehu plus rune 3 in each of the four 3-card readings.
    QVERIFY(wykres.Odwrocenia->text().startsWith(u"Odwróconych było 9 z 54 kart"_qs));
    QVERIFY(wykres.Widok->accessibleDescription().contains(u"Fehu"_qs));
    if (!qEnvironmentVariableIsEmpty("LOMI_ZRZUT")) {
        QCoreApplication::processEvents();
        wykres.grab().save(qEnvironmentVariable("LOMI_ZRZUT"));
    }
}

void TstOknoWykres::bezTestu()
{
    TWykresRun wykres;
    wykres.Pokaz(ZbadajOdczyty(QList<OdczytTestowany>(200, OdczytTestowany{{TPozycja{7, false}}})));
    QVERIFY(!wykres.Oczekiwane->points().isEmpty());
    const QString dlaczego = ZdanieBezTestu(true, false);
    // The same counts with a reason given: the bars stay, the markers and the reversal line go,
    // and the reason replaces the sentences.
    wykres.Pokaz(ZbadajOdczyty(QList<OdczytTestowany>(200, OdczytTestowany{{TPozycja{7, false}}})), dlaczego);
    QCOMPARE(wykres.Proste->at(6), 200.0); // the bars still count
    QVERIFY(wykres.Oczekiwane->points().isEmpty());
    QCOMPARE(wykres.Zdania->text(), dlaczego);
    QVERIFY(wykres.Odwrocenia->isHidden());
}

void TstOknoWykres::wyniki()
{
    TWynikiOdczytow okno;
    // Three readings of spread 3, two decided and one of those come true; Fehu is in all three, so
    // its row matches the spread's.
    okno.Pokaz(ZliczWyniki({OdczytWyniku{3, u"Trzy runy"_qs, {1, 2, 3}, true, true},
                            OdczytWyniku{3, u"Trzy runy"_qs, {1, 4, 5}, true, false},
                            OdczytWyniku{3, u"Trzy runy"_qs, {1, 2, 6}, false, false}}));
    QCOMPARE(okno.Uklady->rowCount(), 1);
    QCOMPARE(okno.Uklady->item(0, 0)->text(), u"Trzy runy"_qs);
    QCOMPARE(okno.Uklady->item(0, 1)->text(), u"3"_qs);
    QCOMPARE(okno.Uklady->item(0, 2)->text(), u"2"_qs);
    QCOMPARE(okno.Uklady->item(0, 3)->text(), u"1 z 2 (50%)"_qs);
    // One row per rune even for runes never drawn, as row 23 (Othala) shows.
    QCOMPARE(okno.Runy->rowCount(), LiczbaRun);
    QCOMPARE(okno.Runy->item(0, 3)->text(), u"1 z 2 (50%)"_qs);
    QCOMPARE(okno.Runy->item(23, 3)->text(), u"brak rozstrzygniętych"_qs);
}

QTEST_MAIN(TstOknoWykres)
#include "tst_okno_wykres.moc"
