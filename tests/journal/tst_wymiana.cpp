/*
 * Checks the journal's exchange formats from write to import. JsonWymiany writes entries as a JSON
 * document tagged with a format name and version 1, and CzytajWymiane reads it back or refuses it
 * with a message. CsvWymiany writes one CSV row per card, DopasujTalie renumbers decks by name,
 * and Dziennik::Importuj merges the read entries into a database. The three entries from Wpisy
 * cover a question with characters both formats must escape, a day's rune, a spread numbered 0
 * that carries its own definition, and times with different UTC offsets. A refused file must leave
 * the output vector untouched, and an import must not duplicate entries already present or a day's
 * rune for a day that has one.
 */
#include "journal/dziennik.h"
#include "journal/wymiana.h"
#include "wpisytestowe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::WpisProbny;

class TstWymiana : public QObject
{
    Q_OBJECT
private slots:
    void eksportIImportBezPodwojen();
    void zlyPlikNieZmieniaNiczego_data();
    void zlyPlikNieZmieniaNiczego();
    void taliePoNumerzeINazwie();
    void runaDniaZTejSamejDatyZostajeTutejsza();
    void csvWierszNaKarte();
};

namespace {

QVector<WpisDziennika> Wpisy()
{
    // The question mixes a double quote, a comma, a line break and a NUL, so JSON escaping and CSV
    // quoting both get exercised.
    WpisDziennika a = WpisProbny(4, 1, QStringLiteral("Pytanie \"z\" cudzysłowem,\nprzecinkiem i \0 NUL"));
    a.Uuid = QStringLiteral("a-1");
    // Milliseconds and a +1 hour offset must both survive the round trip, or the equality check
    // below fails.
    a.Czas = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::OffsetFromUTC, 3600);
    a.Notatka = QStringLiteral("notatka");
    a.Wynik = WynikWpisu::NieSprawdzilo;
    WpisDziennika b = WpisProbny(15, 2);
    b.Uuid = QStringLiteral("b-2");
    b.Rodzaj = RodzajWpisu::RunaDnia;
    b.Dzien = QStringLiteral("2026-01-03");
    b.Czas = QDateTime(QDate(2026, 1, 3), QTime(7, 0), Qt::OffsetFromUTC, 3600);
    WpisDziennika c = WpisProbny(2, 3);
    c.Uuid = QStringLiteral("c-3");
    // Spread number 0 with a DefinicjaUkladu is an own spread whose definition travels inside the
    // entry.
    c.NumerUkladu = 0;
    c.NazwaUkladu = QStringLiteral("Mój krzyż");
    c.DefinicjaUkladu = QStringLiteral("{\"name\":\"Mój krzyż\",\"positions\":[1,2]}");
    c.Czas = QDateTime(QDate(2025, 12, 31), QTime(23, 0), Qt::OffsetFromUTC, -18000);
    return {a, b, c};
}

} // namespace

void TstWymiana::eksportIImportBezPodwojen()
{
    const QVector<WpisDziennika> wpisy = Wpisy();
    // The same bytes are parsed here and compared again at the end, so the export must be
    // deterministic.
    const QByteArray json = JsonWymiany(wpisy);
    const QJsonObject korzen = QJsonDocument::fromJson(json).object();
    QCOMPARE(korzen.value(QStringLiteral("format")).toString(), QStringLiteral("lomi-dziennik"));
    QCOMPARE(korzen.value(QStringLiteral("version")).toInt(), 1);
    QVector<WpisDziennika> wczytane;
    QString blad;
    // On failure the reader's message is printed with the assertion.
    QVERIFY2(CzytajWymiane(json, &wczytane, &blad), qPrintable(blad));
    // Field-for-field equality with the originals proves the reader loses nothing the writer
    // wrote.
    QCOMPARE(wczytane, wpisy);

    QTemporaryDir dir;
    QString komunikat;
    auto d = Dziennik::Otworz(dir.filePath(QStringLiteral("dziennik.db")), &komunikat);
    QVERIFY(d);
    Dziennik::WynikImportu w;
    QVERIFY(d->Importuj(wczytane, &w));
    QCOMPARE(w.Dodane, 3);
    // The second import of the same entries adds none and reports all three in Obecne, so the
    // database still holds 3.
    QVERIFY(d->Importuj(wczytane, &w)); // the same file again adds nothing
    QCOMPARE(w.Dodane, 0);
    QCOMPARE(w.Obecne, 3);
    QCOMPARE(d->Liczba(), 3);
    // Kept, exported again: the same entries, byte for byte.
    QVector<WpisDziennika> zDziennika = d->Wszystkie();
    // Ids given by the database are cleared, and the entries are sorted by Uuid, which puts them
    // in Wpisy's a-1, b-2, c-3 order, so the second export can match the first byte for byte.
    for (WpisDziennika &x : zDziennika)
        x.Id = 0;
    std::sort(zDziennika.begin(), zDziennika.end(),
              [](const WpisDziennika &x, const WpisDziennika &y) { return x.Uuid < y.Uuid; });
    QCOMPARE(JsonWymiany(zDziennika), json);
}

void TstWymiana::zlyPlikNieZmieniaNiczego_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("wKomunikacie");
    const QByteArray dobry = JsonWymiany(Wpisy());
    // Rebuilds the valid file with one entry changed by `zmiana`; `wpis` counts from 0, while
    // messages count from 1, so zmien(1, …) is expected to report "Wpis nr 2".
    auto zmien = [&](int wpis, const std::function<void(QJsonObject &)> &zmiana) {
        QJsonObject korzen = QJsonDocument::fromJson(dobry).object();
        QJsonArray lista = korzen.value(QStringLiteral("entries")).toArray();
        QJsonObject o = lista.at(wpis).toObject();
        zmiana(o);
        lista.replace(wpis, o);
        korzen.insert(QStringLiteral("entries"), lista);
        return QJsonDocument(korzen).toJson();
    };
    // Half of a valid document is not valid JSON, so the message must mention JSON.
    QTest::newRow("a file cut short") << dobry.left(dobry.size() / 2) << QStringLiteral("JSON");
    QTest::newRow("another program's JSON") << QByteArray("{\"format\":\"x\",\"version\":1}") << QStringLiteral("Lomi");
    QTest::newRow("a newer version of the format")
        << QByteArray("{\"format\":\"lomi-dziennik\",\"version\":2,\"entries\":[]}") << QStringLiteral("nowsza");
    // The card number 25 is the bad value; the message must name the entry both by number and by
    // its id.
    QTest::newRow("card 25 names the second entry") << zmien(1, [](QJsonObject &o) {
        o.insert(QStringLiteral("cards"),
                 QJsonArray{QJsonObject{{QStringLiteral("position"), 1},
                                        {QStringLiteral("card"), 25},
                                        {QStringLiteral("reversed"), false},
                                        {QStringLiteral("name"), QStringLiteral("x")}}});
    }) << QStringLiteral("Wpis nr 2 (id \"b-2\")");
    // Moving entry 3 to shipped spread 4 leaves it with cards that do not fill that spread's
    // positions.
    QTest::newRow("a card missing from a shipped spread names the third entry") << zmien(2, [](QJsonObject &o) {
        o.insert(QStringLiteral("spread"), QJsonObject{{QStringLiteral("number"), 4}, {QStringLiteral("name"), "x"}});
    }) << QStringLiteral("Wpis nr 3 (id \"c-3\")");
    QTest::newRow("a spread number outside 0..16") << zmien(0, [](QJsonObject &o) {
        o.insert(QStringLiteral("spread"), QJsonObject{{QStringLiteral("number"), 17}, {QStringLiteral("name"), "x"}});
    }) << QStringLiteral("Wpis nr 1 (id \"a-1\")");
    // Entry 3 repeats entry 1's id, and the later entry is the one reported.
    QTest::newRow("a repeated id") << zmien(2, [](QJsonObject &o) { o.insert(QStringLiteral("id"), "a-1"); })
                                   << QStringLiteral("Wpis nr 3");
    QTest::newRow("a text where a number belongs") << zmien(0, [](QJsonObject &o) {
        o.insert(QStringLiteral("deck"), QJsonObject{{QStringLiteral("number"), "1"}});
    }) << QStringLiteral("\"deck\"");
    QTest::newRow("a bad time") << zmien(0, [](QJsonObject &o) { o.insert(QStringLiteral("time"), "wczoraj"); })
                                << QStringLiteral("\"time\"");
    // 100000 opening brackets must be refused as bad JSON rather than parsed.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << QStringLiteral("JSON");
}

void TstWymiana::zlyPlikNieZmieniaNiczego()
{
    QFETCH(QByteArray, plik);
    QFETCH(QString, wKomunikacie);
    // The vector starts with one entry, so a failed read that cleared it or appended to it would
    // change the size.
    QVector<WpisDziennika> wpisy{WpisProbny(1, 1)};
    QString blad;
    QVERIFY(!CzytajWymiane(plik, &wpisy, &blad));
    QVERIFY2(blad.contains(wKomunikacie), qPrintable(blad));
    QCOMPARE(wpisy.size(), 1); // untouched
}

void TstWymiana::taliePoNumerzeINazwie()
{
    QVector<WpisDziennika> w(3);
    w[0].NumerTalii = 1;
    w[0].NazwaTalii = QStringLiteral("Klasyczna");
    w[1].NumerTalii = 1;
    w[1].NazwaTalii = QStringLiteral("Nordycka"); // here number 2
    w[2].NumerTalii = 7;
    w[2].NazwaTalii = QStringLiteral("Nieznana");
    // Entries whose deck name is in the local list take its number, so Nordycka moves from 1 to 2;
    // an unknown name keeps its number 7.
    DopasujTalie(w, {{1, QStringLiteral("Klasyczna")}, {2, QStringLiteral("Nordycka")}});
    QCOMPARE(w[0].NumerTalii, 1);
    QCOMPARE(w[1].NumerTalii, 2);
    QCOMPARE(w[2].NumerTalii, 7);
}

void TstWymiana::runaDniaZTejSamejDatyZostajeTutejsza()
{
    QTemporaryDir dir;
    QString komunikat;
    auto d = Dziennik::Otworz(dir.filePath(QStringLiteral("dziennik.db")), &komunikat);
    QVERIFY(d);
    WpisDziennika tutejsza = WpisProbny(15, 9);
    tutejsza.Dzien = QStringLiteral("2026-01-03");
    // The local rune for 2026-01-03 is stored first; the imported file has a rune for the same
    // day.
    const auto kept = d->ZachowajRuneDnia(tutejsza);
    QVERIFY(kept);
    Dziennik::WynikImportu w;
    QVERIFY(d->Importuj(Wpisy(), &w));
    // Of the three imported entries, the day's rune for 2026-01-03 is skipped and the other two
    // are added; the local rune keeps its cards.
    QCOMPARE(w.Dodane, 2);
    QCOMPARE(w.PominieteRunyDni, 1);
    QCOMPARE(d->RunaDnia(QStringLiteral("2026-01-03"))->Karty, kept->Karty);
}

void TstWymiana::csvWierszNaKarte()
{
    const QVector<WpisDziennika> wpisy = Wpisy();
    const QByteArray csv = CsvWymiany(wpisy);
    // The CSV must begin with the UTF-8 byte order mark and a fixed header ending in CRLF.
    QVERIFY(csv.startsWith("\xEF\xBB\xBFid,czas,rodzaj,numer_talii,talia,numer_ukladu,uklad,pochodzenie,pytanie,"
                           "wynik,pozycja,numer_karty,odwrocona,karta\r\n"));
    // The quoted question holds a line break: count rows by the id at the start.
    int wiersze = 0;
    // Splitting on '\n' also splits the quoted question, so only lines starting with an entry id
    // are counted, one per card.
    for (const QByteArray &linia : csv.split('\n'))
        wiersze += linia.startsWith("a-1,") || linia.startsWith("b-2,") || linia.startsWith("c-3,");
    QCOMPARE(wiersze, wpisy[0].Karty.size() + wpisy[1].Karty.size() + wpisy[2].Karty.size());
    // Inner quotes are doubled and the line break stays inside the quoted field.
    QVERIFY(csv.contains("\"Pytanie \"\"z\"\" cudzysłowem,\nprzecinkiem"));
    // WynikWpisu::NieSprawdzilo is written as "did-not-come-true", followed by position 1 of that
    // entry's first card.
    QVERIFY(csv.contains(",did-not-come-true,1,"));
}

QTEST_GUILESS_MAIN(TstWymiana)
#include "tst_wymiana.moc"
