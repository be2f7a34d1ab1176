#include "ownspreads/projektrozkladu.h"

#include <QtTest>

namespace {

PozycjaWlasna poz(int T, int L, bool wPoprzek = false, const QString &naglowek = {})
{
    PozycjaWlasna p;
    p.Naglowek = naglowek;
    p.T = T;
    p.L = L;
    p.WPoprzek = wPoprzek;
    return p;
}

DefinicjaRozkladu def(QList<PozycjaWlasna> pozycje, const QString &nazwa = QStringLiteral("Krzyż"))
{
    DefinicjaRozkladu d;
    d.Nazwa = nazwa;
    d.Pozycje = std::move(pozycje);
    return d;
}

} // namespace

class TstProjektRozkladu : public QObject
{
    Q_OBJECT
private slots:
    void ruch_data();
    void ruch();
    void obrotWokolSrodka();
    void listaNiesieMiejscaINaglowki();
    void dodawanieSzukaWolnegoMiejsca();
    void sprawdzenie_data();
    void sprawdzenie();
    void trafionaLezacaNaWierzchu();
    void widokWPikselach();
    void opisDostepny();
    void kartyPoZmianie();
};

// Moves start from (L 100, T 100), upright unless the row says across.
void TstProjektRozkladu::ruch_data()
{
    QTest::addColumn<bool>("wPoprzek");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QPoint>("miejsce"); // L, T after the move
    QTest::addColumn<bool>("przesunieta");

    QTest::addRow("an arrow to the right moves five units") << false << 5 << 0 << QPoint(105, 100) << true;
    QTest::addRow("shift with an arrow up moves one unit") << false << 0 << -1 << QPoint(100, 99) << true;
    QTest::addRow("a move far to the left stops at the margin")
        << false << -1000 << 0 << QPoint(-MarginesProjektu, 100) << true;
    QTest::addRow("a move far down stops at the margin, by the upright height")
        << false << 0 << 5000 << QPoint(100, 640 + MarginesProjektu - 122) << true;
    QTest::addRow("a card across stops at the margin by its own width")
        << true << 5000 << 0 << QPoint(900 + MarginesProjektu - 122, 100) << true;
    QTest::addRow("a move by nothing is no move") << false << 0 << 0 << QPoint(100, 100) << false;
    QTest::addRow("an enormous move does not overflow")
        << false << std::numeric_limits<int>::max() << std::numeric_limits<int>::min()
        << QPoint(900 + MarginesProjektu - 80, -MarginesProjektu) << true;
}

void TstProjektRozkladu::ruch()
{
    QFETCH(bool, wPoprzek);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QPoint, miejsce);
    QFETCH(bool, przesunieta);
    ProjektRozkladu p(def({poz(100, 100, wPoprzek)}));
    QCOMPARE(p.Przesun(1, dx, dy), przesunieta);
    QCOMPARE(QPoint(p.Pozycja(1).L, p.Pozycja(1).T), miejsce);
    // Once at the margin, a further step the same way does not move it.
    if (miejsce.x() == -MarginesProjektu)
        QVERIFY(!p.Przesun(1, -KrokKlawisza, 0));
}

void TstProjektRozkladu::obrotWokolSrodka()
{
    ProjektRozkladu p(def({poz(200, 300), poz(600, 860)}));
    QVERIFY(p.Obroc(1));
    QVERIFY(p.Pozycja(1).WPoprzek);
    // Centre (340, 261) kept: the 122 x 80 box starts 21 units left and down.
    QCOMPARE(QPoint(p.Pozycja(1).L, p.Pozycja(1).T), QPoint(279, 221));
    QVERIFY(p.Obroc(1));
    QCOMPARE(p.Pozycja(1), poz(200, 300));
    // Turned at the table's corner it is kept within the margin.
    QVERIFY(p.Obroc(2));
    QCOMPARE(QPoint(p.Pozycja(2).L, p.Pozycja(2).T), QPoint(900 + MarginesProjektu - 122, 640 + MarginesProjektu - 80));
}

void TstProjektRozkladu::listaNiesieMiejscaINaglowki()
{
    ProjektRozkladu p(def({poz(10, 10, false, QStringLiteral("A")), poz(10, 200, false, QStringLiteral("B")),
                           poz(10, 400, true, QStringLiteral("C"))}));
    QVERIFY(p.WDol(1));
    QCOMPARE(p.Wybrana(), 2);
    QCOMPARE(p.Pozycja(1), poz(10, 200, false, QStringLiteral("B")));
    QCOMPARE(p.Pozycja(2), poz(10, 10, false, QStringLiteral("A")));
    QVERIFY(!p.WGore(1));
    QVERIFY(!p.WDol(3));
    QVERIFY(p.Usun(1));
    QCOMPARE(p.Liczba(), 2);
    QCOMPARE(p.Pozycja(1).Naglowek, QStringLiteral("A"));
    QVERIFY(p.WGore(2));
    QCOMPARE(p.Wybrana(), 1);
    QVERIFY(p.Dodaj() == 3);
    // Where each position came from: C was 3, A was 1, the new one none.
    QCOMPARE(p.Pochodzenie(), (QList<int>{3, 1, 0}));
    QVERIFY(p.Usun(3));
    QCOMPARE(p.Wybrana(), 2);
    QVERIFY(!p.Usun(3));
}

void TstProjektRozkladu::dodawanieSzukaWolnegoMiejsca()
{
    ProjektRozkladu p(ProjektRozkladu::NowaDefinicja());
    p.UstawNazwe(QStringLiteral("Siatka"));
    QCOMPARE(p.Liczba(), 1);
    for (int k = 2; k <= MaksPozycjiRozkladu; ++k) {
        QCOMPARE(p.Dodaj(), k);
        QCOMPARE(p.Wybrana(), k);
        QVERIFY2(p.Sprawdz().kompletny, qPrintable(p.Sprawdz().powody.join(QLatin1Char('\n'))));
    }
    QCOMPARE(p.Dodaj(), 0);
    QCOMPARE(p.Liczba(), MaksPozycjiRozkladu);
}

void TstProjektRozkladu::sprawdzenie_data()
{
    QTest::addColumn<DefinicjaRozkladu>("d");
    QTest::addColumn<bool>("kompletny");
    QTest::addColumn<bool>("zlaNazwa");
    QTest::addColumn<QList<int>>("czerwone");

    const QList<PozycjaWlasna> dwie{poz(100, 100), poz(100, 300)};
    QTest::addRow("two cards apart under a free name are whole") << def(dwie) << true << false << QList<int>{};
    QTest::addRow("a missing name is refused beside the name")
        << def(dwie, QStringLiteral("  ")) << false << true << QList<int>{};
    QTest::addRow("a name taken by a shipped spread, in other case, is refused")
        << def(dwie, QStringLiteral(" podkowa ")) << false << true << QList<int>{};
    QTest::addRow("a name of 51 characters is refused")
        << def(dwie, QString(51, QLatin1Char('x'))) << false << true << QList<int>{};
    QTest::addRow("two overlapping uprights are both red")
        << def({poz(100, 100), poz(100, 300), poz(150, 150)}) << false << false << QList<int>{1, 3};
    QTest::addRow("a card sticking out of the table is red")
        << def({poz(100, 100), poz(-5, 300)}) << false << false << QList<int>{2};
    QTest::addRow("a card across over one upright is whole")
        << def({poz(100, 100), poz(121, 79, true)}) << true << false << QList<int>{};
    QTest::addRow("a card across over two uprights is red")
        << def({poz(100, 100), poz(100, 182), poz(121, 120, true)}) << false << false << QList<int>{2, 3};
    QTest::addRow("no positions at all is not whole") << def({}) << false << false << QList<int>{};
}

void TstProjektRozkladu::sprawdzenie()
{
    QFETCH(DefinicjaRozkladu, d);
    QFETCH(bool, kompletny);
    QFETCH(bool, zlaNazwa);
    QFETCH(QList<int>, czerwone);
    const ProjektRozkladu p(d, {QStringLiteral("Podkowa"), QStringLiteral("Trzy karty")});
    const StanProjektu s = p.Sprawdz();
    QCOMPARE(s.kompletny, kompletny);
    QCOMPARE(!s.powodNazwy.isEmpty(), zlaNazwa);
    QList<int> c = s.czerwone.values();
    std::sort(c.begin(), c.end());
    QCOMPARE(c, czerwone);
    // Whatever keeps it from being whole is said somewhere.
    if (!kompletny)
        QVERIFY(!s.powodNazwy.isEmpty() || !s.powody.isEmpty());
}

void TstProjektRozkladu::trafionaLezacaNaWierzchu()
{
    // Position 1 lies across position 2: painted last and hit first, though
    // its number is lower.
    ProjektRozkladu p(def({poz(121, 79, true), poz(100, 100)}));
    QCOMPARE(p.KolejnoscRysowania(), (QList<int>{2, 1}));
    QCOMPARE(p.Trafiona(QPointF(140, 160)), 1); // where both lie
    QCOMPARE(p.Trafiona(QPointF(140, 110)), 2); // the upright card's top, above the one across
    QCOMPARE(p.Trafiona(QPointF(5, 5)), 0);
}

void TstProjektRozkladu::widokWPikselach()
{
    // 490 x 360 pixels hold the table and its margin at half size.
    const WidokStolu w = WidokStolu::Dopasuj(QSize(490, 400));
    QCOMPARE(w.skala, 0.5);
    QCOMPARE(w.Stol(), QRectF(20, 40, 450, 320));
    const QRectF karta = w.NaPiksele(ProstokatKarty(poz(100, 200)));
    QCOMPARE(karta, QRectF(120, 90, 40, 61));
    QCOMPARE(w.NaJednostki(karta.topLeft()), QPointF(200, 100));
}

void TstProjektRozkladu::opisDostepny()
{
    DefinicjaRozkladu d = def({poz(56, 240, false, QStringLiteral("Ignored")), poz(80, 300, true),
                               poz(200, 500, false, QStringLiteral("Przeszłość"))});
    d.Sygnifikator = true;
    const ProjektRozkladu p(d);
    QCOMPARE(p.OpisDostepny(1), QStringLiteral("Pozycja 1: Sygnifikator, miejsce: od lewej 240, od góry 56"));
    QCOMPARE(p.OpisDostepny(2),
             QStringLiteral("Pozycja 2: bez nagłówka, miejsce: od lewej 300, od góry 80, w poprzek"));
    QCOMPARE(p.WierszListy(3), QStringLiteral("3. Przeszłość"));
    QCOMPARE(p.WierszListy(2), QStringLiteral("2. (bez nagłówka) — w poprzek"));
}

void TstProjektRozkladu::kartyPoZmianie()
{
    // A deal of three positions: cards 5, 6, 7 on the table, 8 and 9 drawn beyond.
    TablicaPozycji stare{};
    for (int p = 1; p <= 15; ++p)
        stare[p] = TPozycja{p + 4, p % 2 == 0};
    auto nigdy = [](int) -> int {
        qFatal("nothing should be drawn");
        return 0;
    };

    // Reordered and one added: each keeps its card, the added one takes 8.
    KartyPoZmianie w = PrzeniesKarty(stare, 3, {3, 1, 2, 0}, nigdy);
    QVERIFY(w.usunieteZKartami.isEmpty());
    QCOMPARE(w.pozycje[1].NrKarty, 7);
    QCOMPARE(w.pozycje[2].NrKarty, 5);
    QCOMPARE(w.pozycje[3].NrKarty, 6);
    QCOMPARE(w.pozycje[3].Odwrocona, stare[2].Odwrocona);
    QCOMPARE(w.pozycje[4].NrKarty, 8);
    QCOMPARE(w.pozycje[5].NrKarty, 9); // the rest of the deal stays beyond

    // Removing positions 1 and 3, which hold cards, cannot keep the table.
    w = PrzeniesKarty(stare, 3, {2}, nigdy);
    QCOMPARE(w.usunieteZKartami, (QList<int>{1, 3}));

    // A removed position that held no card (a cancelled laying) is no loss.
    TablicaPozycji reczne{};
    reczne[1] = TPozycja{3, false};
    reczne[2] = TPozycja{-1, false};
    for (int p = 3; p <= 15; ++p)
        reczne[p] = TPozycja{-1, false};
    // With nothing drawn beyond, an added position gets a card not on the table.
    QList<int> losowania;
    w = PrzeniesKarty(reczne, 2, {1, 0}, [&](int n) {
        losowania << n;
        return 2 % n;
    });
    QVERIFY(w.usunieteZKartami.isEmpty());
    QCOMPARE(w.pozycje[1].NrKarty, 3);
    QCOMPARE(losowania, (QList<int>{21, 2})); // 22 cards less the one lying there, then the side
    QCOMPARE(w.pozycje[2].NrKarty, 4);        // the third of 1, 2, 4, 5, ...
    QCOMPARE(w.pozycje[2].Odwrocona, false);
}

QTEST_GUILESS_MAIN(TstProjektRozkladu)
#include "tst_projektrozkladu.moc"
