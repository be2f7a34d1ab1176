/*
 * Tests how own spreads and readings are written to and read from JSON. Sample definitions must
 * parse, keep their across flags and come back unchanged after a write and a read. Malformed bytes
 * must be refused with a reason naming the fault, and the target must be left untouched. Readings
 * must also round-trip, and a spread file and a reading file must not be accepted in place of each
 * other. Format recognition looks only at the opening bytes, and an oversized file or a directory
 * is refused before it is read.
 */
#include "ownspreads/wymiana.h"

#include "testsupport.h"

#include <QtTest>

namespace {

// Every data row depends on these samples, so a missing file stops the whole run with qFatal
// instead of failing one row.
QByteArray probka(const QString &nazwa)
{
    QFile f(TestSupport::sourceDir() + QStringLiteral("/data/rozklady/") + nazwa);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no sample %s", qPrintable(nazwa));
    return f.readAll();
}

// Only the first occurrence of co is replaced. For example, "\"T\": 418" becomes "\"T\": 600" in
// the first position that has it. Aborting when co is absent keeps a row from quietly testing an
// unchanged, valid file.
QByteArray zamien(QByteArray b, const QByteArray &co, const QByteArray &na)
{
    const qsizetype i = b.indexOf(co);
    if (i < 0)
        qFatal("fixture: %s not found", co.constData());
    return b.replace(i, co.size(), na);
}

} // namespace

class TstWymianaRozkladow : public QObject
{
    Q_OBJECT
private slots:
    void probki_data();
    void probki();
    void zlePliki_data();
    void zlePliki();
    void odczyt();
    void zleOdczyty_data();
    void zleOdczyty();
    void rozpoznanie_data();
    void rozpoznanie();
    void duzyPlikNieCzytany();
};

void TstWymianaRozkladow::probki_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<int>("pozycji");
    QTest::addColumn<int>("wPoprzek");
    // The wPoprzek column gives the 1-based number of the one position lying across, with 0
    // meaning none. The Celtic cross row therefore expects WPoprzek to be true only at k == 2.
    QTest::addRow("the Celtic cross has ten positions, the second across") << "krzyz_celtycki.json" << 10 << 2;
    QTest::addRow("the simple cross has five upright positions") << "krzyz_prosty.json" << 5 << 0;
    QTest::addRow("the path has seven upright positions") << "sciezka.json" << 7 << 0;
}

void TstWymianaRozkladow::probki()
{
    QFETCH(QString, plik);
    QFETCH(int, pozycji);
    QFETCH(int, wPoprzek);
    DefinicjaRozkladu d;
    QString blad;
    QVERIFY2(DefinicjaZPliku(probka(plik), d, &blad), qPrintable(blad));
    QCOMPARE(d.Pozycje.size(), pozycji);
    for (int k = 1; k <= pozycji; ++k)
        QCOMPARE(d.Pozycje[k - 1].WPoprzek, k == wPoprzek);
    QVERIFY(!d.Nazwa.isEmpty() && !d.Opis.isEmpty());
    // Written and read back, nothing changes.
    DefinicjaRozkladu znow;
    // Comparing the whole definition catches any field that the writer drops or the reader fills
    // differently.
    QVERIFY(DefinicjaZPliku(DefinicjaDoPliku(d), znow, &blad));
    QCOMPARE(znow, d);
}

void TstWymianaRozkladow::zlePliki_data()
{
    QTest::addColumn<QByteArray>("bajty");
    // The powod column is a fragment that must appear in the error message, not the whole message.
    QTest::addColumn<QString>("powod");
    // Most rows start from this valid sample and change one token, so each differs from an
    // accepted file by exactly one fault.
    const QByteArray dobry = probka("krzyz_prosty.json");
    QTest::addRow("a truncated file is refused") << dobry.left(dobry.size() / 2) << "JSON";
    QTest::addRow("an empty file is refused") << QByteArray() << "JSON";
    QTest::addRow("an array instead of an object is refused") << QByteArray("[1,2]") << "obiektu";
    QTest::addRow("another format is refused") << zamien(dobry, "\"lomi-rozklad\"", "\"lomi-odczyt\"") << "formacie";
    QTest::addRow("a newer version is refused") << zamien(dobry, "\"version\": 1", "\"version\": 2") << "nowszej";
    QTest::addRow("a version that is text is refused")
        << zamien(dobry, "\"version\": 1", "\"version\": \"1\"") << "wersji";
    QTest::addRow("invalid UTF-8 is refused") << zamien(dobry, "Krzyż prosty", "Krzy\xff prosty") << "UTF-8";
    // The explicit length of 6 is needed because a plain C string would end at the NUL and lose
    // the z.
    QTest::addRow("a raw NUL byte is refused")
        << zamien(dobry, "Krzyż prosty", QByteArray("Krzy\0z", 6)) << "niedozwolone";
    QTest::addRow("an escaped NUL in the name is refused")
        << zamien(dobry, "Krzyż prosty", "Krzy\\u0000z") << "niedozwolone";
    QTest::addRow("a name of 10000 characters is refused")
        << zamien(dobry, "Krzyż prosty", QByteArray(10000, 'x')) << "za długa";
    QTest::addRow("no name is refused") << zamien(dobry, "\"name\"", "\"nazwa\"") << "name";
    QTest::addRow("a place outside the table is refused") << zamien(dobry, "\"T\": 418", "\"T\": 600") << "poza stolik";
    QTest::addRow("an enormous place is refused") << zamien(dobry, "\"T\": 418", "\"T\": 1e300") << "miejsca";
    QTest::addRow("a fractional place is refused") << zamien(dobry, "\"T\": 418", "\"T\": 418.5") << "miejsca";
    // Moving T from 418 to 300 makes this position overlap an upright neighbour without leaving
    // the table.
    QTest::addRow("overlapping upright positions are refused")
        << zamien(dobry, "\"T\": 418", "\"T\": 300") << "nachodzą";
    QTest::addRow("a repeated number is refused") << zamien(dobry, "\"number\": 5", "\"number\": 4") << "numery";
    QTest::addRow("across given as text is refused")
        << zamien(dobry, "\"across\": false", "\"across\": \"nie\"") << "across";
    // This row is built by hand because no sample has an empty positions array.
    QTest::addRow("no positions are refused") << QByteArray(R"({"format":"lomi-rozklad","version":1,"name":"a",)"
                                                            R"("positions":[]})")
                                              << "żadnej";
    // All sixteen positions sit at T 10, L 10. The row still expects the count limit to be
    // reported, not the overlap these identical places also cause.
    QByteArray szesnascie = R"({"format":"lomi-rozklad","version":1,"name":"a","positions":[)";
    for (int i = 1; i <= 16; ++i)
        szesnascie += (i > 1 ? "," : "") + QByteArray(R"({"number":)") + QByteArray::number(i) + R"(,"T":10,"L":10})";
    QTest::addRow("sixteen positions are refused") << szesnascie + "]}"
                                                   << "najwyżej 15";
}

void TstWymianaRozkladow::zlePliki()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, powod);
    DefinicjaRozkladu d;
    // This sentinel name shows that a refused file leaves the passed definition as it was.
    d.Nazwa = QStringLiteral("nietknięta");
    QString blad;
    QVERIFY(!DefinicjaZPliku(bajty, d, &blad));
    QVERIFY2(blad.contains(powod), qPrintable(blad));
    QCOMPARE(d.Nazwa, QStringLiteral("nietknięta"));
}

void TstWymianaRozkladow::odczyt()
{
    OdczytWlasny o;
    // A null error pointer is accepted here.
    QVERIFY(DefinicjaZPliku(probka("krzyz_celtycki.json"), o.Definicja, nullptr));
    o.AktualnaTalia = 3;
    for (int p = 1; p <= 10; ++p)
        o.Pozycje[p] = {qint32(p * 2), p % 3 == 0};
    const QByteArray plik = OdczytDoPliku(o);
    QVERIFY(JestPlikiemJson(plik));
    // Format and version lead, so that even a file cut short is known as ours.
    QVERIFY(JestPlikiemJson(plik.left(40)));
    QVERIFY(JestPlikiemJson(DefinicjaDoPliku(o.Definicja).left(40)));
    OdczytWlasny znow;
    QString blad;
    QVERIFY2(OdczytZPliku(plik, znow, &blad), qPrintable(blad));
    QCOMPARE(znow.Definicja, o.Definicja);
    QCOMPARE(znow.AktualnaTalia, 3);
    for (int p = 1; p <= 15; ++p) {
        QCOMPARE(znow.Pozycje[p].NrKarty, o.Pozycje[p].NrKarty);
        QCOMPARE(znow.Pozycje[p].Odwrocona, o.Pozycje[p].Odwrocona);
    }
    // A shared-spread file is not a reading, nor the other way round.
    QVERIFY(!OdczytZPliku(probka("krzyz_celtycki.json"), znow, &blad));
    // The check runs both ways, so a reading's extra fields do not make it pass as a plain
    // definition.
    QVERIFY(!DefinicjaZPliku(plik, o.Definicja, &blad));
}

void TstWymianaRozkladow::zleOdczyty_data()
{
    QTest::addColumn<QByteArray>("bajty");
    OdczytWlasny o;
    // The return value is ignored because the same sample is parsed successfully in probki.
    DefinicjaZPliku(probka("krzyz_prosty.json"), o.Definicja, nullptr);
    o.AktualnaTalia = 1;
    for (int p = 1; p <= 5; ++p)
        o.Pozycje[p] = {qint32(p), false};
    const QByteArray dobry = OdczytDoPliku(o);
    QTest::addRow("a truncated reading is refused") << dobry.left(dobry.size() - 10);
    QTest::addRow("a card outside the deck is refused") << zamien(dobry, "\"card\": 5", "\"card\": 25");
    QTest::addRow("a card number zero is refused") << zamien(dobry, "\"card\": 5", "\"card\": 0");
    QTest::addRow("two cards on one position are refused") << zamien(dobry, "\"position\": 5", "\"position\": 4");
    QTest::addRow("a position beyond the spread is refused") << zamien(dobry, "\"position\": 5", "\"position\": 6");
    QTest::addRow("a missing deck is refused") << zamien(dobry, "\"deck\"", "\"talia\"");
    // A T of 9999 breaks only the embedded spread, so a reading must validate its definition as
    // well as its cards.
    QTest::addRow("a spread that is not whole is refused") << zamien(dobry, "\"T\": 418", "\"T\": 9999");
    // The last card is removed through the JSON model because replacing text cannot cleanly drop
    // one array element.
    QJsonObject bezKarty = QJsonDocument::fromJson(dobry).object();
    QJsonArray karty = bezKarty.value("cards").toArray();
    karty.removeLast();
    bezKarty.insert("cards", karty);
    QTest::addRow("fewer cards than positions are refused") << QJsonDocument(bezKarty).toJson();
}

void TstWymianaRozkladow::zleOdczyty()
{
    QFETCH(QByteArray, bajty);
    OdczytWlasny o;
    // The value 77 is a sentinel: a refused reading must not overwrite the current deck.
    o.AktualnaTalia = 77;
    QString blad;
    QVERIFY(!OdczytZPliku(bajty, o, &blad));
    QVERIFY(!blad.isEmpty());
    QCOMPARE(o.AktualnaTalia, 77);
}

void TstWymianaRozkladow::rozpoznanie_data()
{
    QTest::addColumn<QByteArray>("poczatek");
    QTest::addColumn<bool>("nasz");
    QTest::addRow("an object naming its format is ours") << QByteArray("{\"format\":\"x\"}") << true;
    // EF BB BF is the UTF-8 byte order mark. It must be skipped together with the spaces and line
    // breaks.
    QTest::addRow("blanks and a byte order mark before the brace are allowed")
        << QByteArray("\xEF\xBB\xBF \r\n\t{\"format\"") << true;
    QTest::addRow("an object without a format is not ours") << QByteArray("{\"name\":1}") << false;
    // The 4100 spaces push "format" past the first 4096 bytes, so recognition must give up there.
    QTest::addRow("a format beyond the first 4 KB is not ours")
        << QByteArray("{") + QByteArray(4100, ' ') + "\"format\"" << false;
    // A single opening brace is not enough: the key "format" must also follow.
    QByteArray rzk(132, '\0');
    rzk[0] = '{';
    QTest::addRow("a spread file starting with the brace byte is not ours") << rzk << false;
    QTest::addRow("a spread file of zeros is not ours") << QByteArray(132, '\0') << false;
}

void TstWymianaRozkladow::rozpoznanie()
{
    QFETCH(QByteArray, poczatek);
    QFETCH(bool, nasz);
    QCOMPARE(JestPlikiemJson(poczatek), nasz);
}

void TstWymianaRozkladow::duzyPlikNieCzytany()
{
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("duzy.json");
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the size is set, so no data is written. The refusal must come from the file's size
    // alone: the error names the file, and the output buffer stays empty.
    QVERIFY(f.resize(100 * 1024 * 1024)); // sparse: 100 MB without writing them
    f.close();
    QByteArray b;
    QString blad;
    QVERIFY(!CzytajPlikWlasny(sciezka, b, &blad));
    QVERIFY2(blad.contains("duzy.json") && blad.contains("za duży"), qPrintable(blad));
    QVERIFY(b.isEmpty());
    // A directory path opens without a size problem, so it needs its own refusal.
    QVERIFY(!CzytajPlikWlasny(dir.path(), b, &blad));
    QVERIFY2(blad.contains("nie jest plikiem"), qPrintable(blad));
}

QTEST_APPLESS_MAIN(TstWymianaRozkladow)
#include "tst_wymianarozkladow.moc"
