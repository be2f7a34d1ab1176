/*
 * Tests importing decks and table backgrounds into a MagazynKart store that the Fixture helpers
 * build inside a temporary folder. ImportujTalieZ is checked for numbering a new deck after the
 * existing ones, storing ids, card names and picture bytes unchanged, reading descriptors in UTF-8
 * or Windows-1250, cutting long names, and leaving the store untouched when any file is missing.
 * Picture limits (side length, pixel count, file size, format, damage) are checked for both deck
 * and background imports, and the help page must name each limit. ImportujTlaZ is checked for ids,
 * names, stopping at the first incomplete background, and the sample add-ons the build ships.
 */
#include "fixture.h"
#include "settings/import.h"
#include "spread/obraz.h"
#include "testsupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Fixture;

namespace {

// Card names of a deck in the order Ikonki returns them.
QStringList NazwyKart(MagazynKart &m, int talia)
{
    QStringList nazwy;
    for (const auto &i : m.Ikonki(talia))
        nazwy << i.NazwaKarty;
    return nazwy;
}

// Returns a list rather than one name, so a test can see how many deck entries carry that number.
QStringList NazwyTalii(MagazynKart &m, int talia)
{
    QStringList nazwy;
    for (const auto &t : m.Talie())
        if (t.NumerTalii == talia)
            nazwy << t.NazwaTalii;
    return nazwy;
}

// 24 names: the given ones, then empty ones.
QStringList Karty(QStringList nazwy)
{
    // Pads to 24 with empty strings, since an imported deck always has 24 cards and unnamed ones
    // read back empty.
    while (nazwy.size() < 24)
        nazwy << QString();
    return nazwy;
}

// For example Ponumerowane("Runa %1", 3) gives "Runa 1", "Runa 2", "Runa 3".
QStringList Ponumerowane(const QString &wzor, int ile)
{
    QStringList l;
    for (int i = 1; i <= ile; ++i)
        l << wzor.arg(i);
    return l;
}

} // namespace

// Each *_data slot fills the table for the slot of the same name without the suffix.
class TestImport : public QObject
{
    Q_OBJECT
private slots:
    void importTalii_data();
    void importTalii();
    void opisTalii_data();
    void opisTalii();
    void kodowanieOpisu_data();
    void kodowanieOpisu();
    void bladTalii_data();
    void bladTalii();
    void obrazyWGranicach_data();
    void obrazyWGranicach();
    void pomocNazywaGranice();
    void importTel_data();
    void importTel();
    void dodatkiProgramu();
};

void TestImport::importTalii_data()
{
    QTest::addColumn<int>("taliePrzed");
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("pierwszeId");
    // The first id is the deck number times 24 plus 1: deck 5 gives 121 and deck 1 gives 25.
    QTest::addRow("into a store holding decks 1 to 4 the deck becomes number 5 with ids 121 to 144") << 4 << 5 << 121;
    QTest::addRow("into an empty store the deck becomes number 1 with ids 25 to 48") << 0 << 1 << 25;
}

void TestImport::importTalii()
{
    QFETCH(int, taliePrzed);
    QFETCH(int, numer);
    QFETCH(int, pierwszeId);
    QTemporaryDir tmp;
    // The last two arguments are the decks and backgrounds the store starts with, as the counts
    // checked in bladTalii and importTel show.
    auto m = Magazyn(tmp.path(), taliePrzed, 0);
    const QString folder = tmp.path() + QStringLiteral("/talia");
    const QStringList karty = Ponumerowane(QStringLiteral("Runa %1"), 24);
    // The descriptor holds the deck name on its first line, then the 24 card names, with CRLF line
    // ends.
    ZrobTalie(folder, (QStringList{QStringLiteral("Bursztyn")} + karty).join(QStringLiteral("\r\n")).toUtf8());

    int n = -1;
    QString szczegoly;
    QVERIFY2(ImportujTalieZ(*m, folder + QStringLiteral("/talia.txt"), &n, &szczegoly), qPrintable(szczegoly));
    QCOMPARE(n, numer);

    QSqlQuery q(m->Baza());
    // Rows come in id order, so ids must be consecutive while NrKarty runs 1 to 24.
    QVERIFY(q.exec(
        QStringLiteral("select ID, NrKarty, NazwaTalii from kartygraf where NumerTalii = %1 order by ID").arg(n)));
    for (int k = 1; k <= 24; ++k) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), pierwszeId + k - 1);
        QCOMPARE(q.value(1).toInt(), k);
        QCOMPARE(q.value(2).toString(), QStringLiteral("Bursztyn"));
    }
    // Exactly 24 rows, no more.
    QVERIFY(!q.next());
    QCOMPARE(NazwyKart(*m, n), karty);

    // Every picture byte for byte as the file holds it.
    const auto ikonki = m->Ikonki(n);
    for (int k = 1; k <= 24; ++k) {
        // PlikiKarty(k) gives card k's four files, in the order of the three picture columns and
        // then the icon.
        const QStringList pliki = PlikiKarty(k);
        QCOMPARE(m->ObrazekKarty(k, n, QStringLiteral("Obrazek800")), Czytaj(folder + QLatin1Char('/') + pliki[0]));
        QCOMPARE(m->ObrazekKarty(k, n, QStringLiteral("Obrazek1024")), Czytaj(folder + QLatin1Char('/') + pliki[1]));
        QCOMPARE(m->ObrazekKarty(k, n, QStringLiteral("ObrazekBig")), Czytaj(folder + QLatin1Char('/') + pliki[2]));
        QCOMPARE(ikonki[k - 1].ObrazekMaly, Czytaj(folder + QLatin1Char('/') + pliki[3]));
    }
    QCOMPARE(m->Koszulka(n), Czytaj(folder + QStringLiteral("/koszulka.bmp")));

    // The same deck again is a second deck of the same name.
    int drugi = -1;
    // Importing the same folder again adds another deck under the next number, with the deck name
    // not made unique.
    QVERIFY(ImportujTalieZ(*m, folder + QStringLiteral("/talia.txt"), &drugi, &szczegoly));
    QCOMPARE(drugi, numer + 1);
    QCOMPARE(NazwyTalii(*m, numer), QStringList{QStringLiteral("Bursztyn")});
    QCOMPARE(NazwyTalii(*m, numer + 1), QStringList{QStringLiteral("Bursztyn")});
}

void TestImport::opisTalii_data()
{
    QTest::addColumn<QByteArray>("opis");
    QTest::addColumn<QString>("nazwaTalii");
    QTest::addColumn<QStringList>("karty");

    // 60 characters, longer than the 50 kept.
    const QString dluga = QString(60, QLatin1Char('x'));
    QTest::addRow("a ten-line descriptor leaves cards 10 to 24 unnamed")
        << QByteArray("Krotka\n1\n2\n3\n4\n5\n6\n7\n8\n9\n") << QStringLiteral("Krotka")
        << Karty({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // The second line looks like SQL; it must come back as a card name, and the table count of 48
    // in opisTalii shows it ran as nothing.
    QTest::addRow("a name with a quote is stored as written, not run as SQL")
        << QByteArray("Runy O'Neila\r\nx'); drop table kartygraf; --\r\n") << QStringLiteral("Runy O'Neila")
        << Karty({QStringLiteral("x'); drop table kartygraf; --")});
    QTest::addRow("a UTF-8 descriptor keeps its Polish letters")
        << QStringLiteral("Złote łąki\nŻółć\nĘś ćma\n").toUtf8() << QStringLiteral("Złote łąki")
        << Karty({QStringLiteral("Żółć"), QStringLiteral("Ęś ćma")});
    QTest::addRow("a UTF-8 descriptor with a byte order mark loses only the mark")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Źródło\r\nŁza\r\n").toUtf8() << QStringLiteral("Źródło")
        << Karty({QStringLiteral("Łza")});
    QTest::addRow("a Windows-1250 descriptor keeps its Polish letters")
        << Cp1250(QStringLiteral("Złote łąki\r\nŻółć\r\nĘś ćma\r\n")) << QStringLiteral("Złote łąki")
        << Karty({QStringLiteral("Żółć"), QStringLiteral("Ęś ćma")});
    QTest::addRow("names longer than 50 characters are cut to 50")
        << (dluga + QLatin1Char('\n') + dluga).toUtf8() << QString(50, QLatin1Char('x'))
        << Karty({QString(50, QLatin1Char('x'))});
    // 31 lines: the deck name and 30 cards, of which only the first 24 are kept.
    QTest::addRow("lines after the 25th are ignored")
        << (QStringList{QStringLiteral("Pelna")} + Ponumerowane(QStringLiteral("K%1"), 30))
               .join(QLatin1Char('\n'))
               .toUtf8()
        << QStringLiteral("Pelna") << Ponumerowane(QStringLiteral("K%1"), 24);
    // An empty descriptor still gives a deck, with an empty name and 24 empty card names.
    QTest::addRow("an empty descriptor gives a deck without names") << QByteArray() << QString() << Karty({});
}

void TestImport::opisTalii()
{
    QFETCH(QByteArray, opis);
    QFETCH(QString, nazwaTalii);
    QFETCH(QStringList, karty);
    QTemporaryDir tmp;
    // The store starts with one deck, so the import must become number 2.
    auto m = Magazyn(tmp.path(), 1, 0);
    ZrobTalie(tmp.path() + QStringLiteral("/t"), opis);
    int n = 0;
    QString szczegoly;
    QVERIFY2(ImportujTalieZ(*m, tmp.path() + QStringLiteral("/t/talia.txt"), &n, &szczegoly), qPrintable(szczegoly));
    QCOMPARE(n, 2);
    QCOMPARE(NazwyTalii(*m, n), QStringList{nazwaTalii});
    QCOMPARE(NazwyKart(*m, n), karty);
    // 48 rows are the two decks of 24, so nothing was dropped and nothing extra was added.
    QCOMPARE(Liczba(*m, QStringLiteral("select count(*) from kartygraf")), 48);
}

void TestImport::kodowanieOpisu_data()
{
    QTest::addColumn<QByteArray>("opis");
    QTest::addColumn<QStringList>("nazwy");

    // Words whose Windows-1250 bytes, per the rows below, also happen to be valid UTF-8; the
    // reader must still take them as Windows-1250.
    const QStringList slowa{QStringLiteral("ZIELONY STÓŁ"), QStringLiteral("RÓŻOWY"), QStringLiteral("KÓŁKO")};
    const QStringList litery{QStringLiteral("ąćęłńóśźż"), QStringLiteral("ĄĆĘŁŃÓŚŹŻ")};
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::addRow("plain ASCII reads as it stands")
        << QByteArray("Stol\r\nLas O'Neila\r\n") << QStringList{"Stol", "Las O'Neila"};
    for (const QString &slowo : slowa)
        QTest::addRow("Windows-1250 \"%s\", valid UTF-8 by chance, reads as Windows-1250", qPrintable(slowo))
            << Cp1250(slowo + QStringLiteral("\r\n")) << QStringList{slowo};
    QTest::addRow("Windows-1250 with all three words reads as Windows-1250")
        << Cp1250(slowa.join(QStringLiteral("\r\n"))) << slowa;
    QTest::addRow("UTF-8 without a byte order mark reads as UTF-8") << slowa.join(QLatin1Char('\n')).toUtf8() << slowa;
    QTest::addRow("UTF-8 with a byte order mark reads as UTF-8 without the mark")
        << bom + slowa.join(QStringLiteral("\r\n")).toUtf8() << slowa;
    QTest::addRow("UTF-8 of Polish letters only reads as UTF-8") << litery.join(QLatin1Char('\n')).toUtf8() << litery;
    QTest::addRow("Windows-1250 of Polish letters only reads as Windows-1250")
        << Cp1250(litery.join(QLatin1Char('\n'))) << litery;
    // Even with the mark, one invalid byte becomes U+FFFD and the letters on both sides still read
    // as UTF-8.
    QTest::addRow("UTF-8 with a mark and one broken byte keeps the letters around it")
        << bom + QByteArray("Z\xC3\xB3\xC5\x82w \xFF\xC4\x85") << QStringList{QStringLiteral("Zółw \uFFFDą")};
    QTest::addRow("UTF-8 of letters beyond Polish stays UTF-8")
        << QStringLiteral("Руны\nMüller").toUtf8() << QStringList{QStringLiteral("Руны"), QStringLiteral("Müller")};
}

// Both descriptors share one reading of their bytes: the background names and
// the deck name come out the same.
void TestImport::kodowanieOpisu()
{
    QFETCH(QByteArray, opis);
    QFETCH(QStringList, nazwy);
    // Background names are all the lines; the deck reader takes the first line as the deck name
    // and the rest as card names.
    QCOMPARE(CzytajOpisTel(opis), nazwy);
    const OpisTalii talia = CzytajOpisTalii(opis);
    // value() gives an empty string when an index is missing, so lists shorter than two lines
    // compare too.
    QCOMPARE(talia.NazwaTalii, nazwy.value(0));
    QCOMPARE(talia.NazwyKart.value(0), nazwy.value(1));
}

void TestImport::bladTalii_data()
{
    // Each row names one file to remove from an otherwise complete deck folder.
    QTest::addColumn<QString>("brak");
    QTest::addRow("a missing face of card 13 leaves nothing of the deck") << QStringLiteral("13_2 kopia.bmp");
    QTest::addRow("a missing icon of the last card leaves nothing of the deck") << QStringLiteral("24.bmp");
    QTest::addRow("a missing card back leaves nothing of the deck") << QStringLiteral("koszulka.bmp");
    QTest::addRow("a missing descriptor leaves nothing of the deck") << QStringLiteral("talia.txt");
}

void TestImport::bladTalii()
{
    QFETCH(QString, brak);
    QTemporaryDir tmp;
    auto m = Magazyn(tmp.path(), 4, 0);
    const QString folder = tmp.path() + QStringLiteral("/talia");
    // ZrobTalie writes the descriptor and every picture file; one is then removed.
    ZrobTalie(folder, "Niepelna\nA\nB\n");
    QVERIFY(QFile::remove(folder + QLatin1Char('/') + brak));

    int n = -1;
    QString szczegoly;
    QVERIFY(!ImportujTalieZ(*m, folder + QStringLiteral("/talia.txt"), &n, &szczegoly));
    // The failure details must name the missing file.
    QVERIFY2(szczegoly.contains(brak), qPrintable(szczegoly));
    // On failure the out-number is left at the -1 it started with.
    QCOMPARE(n, -1);
    // Still 4 decks of 24 cards and 4 card backs: nothing of the failed deck remains.
    QCOMPARE(Liczba(*m, QStringLiteral("select count(*) from kartygraf")), 4 * 24);
    QCOMPARE(Liczba(*m, QStringLiteral("select count(*) from koszulki")), 4);
    QCOMPARE(m->Talie().size(), 4);

    // The store stays usable and the failed attempt used up no number.
    ZrobTalie(folder, "Pelna\n");
    QVERIFY(ImportujTalieZ(*m, folder + QStringLiteral("/talia.txt"), &n, &szczegoly));
    QCOMPARE(n, 5);
}

namespace {

// BMP bytes whose header claims w × h pixels (the pixel rows are not there).
QByteArray NaglowekBmp(qint32 w, qint32 h)
{
    // Bmp(1, 1) is a complete 1x1 BMP; offsets 18 and 22 hold the width and height of its info
    // header, overwritten here in little-endian.
    QByteArray b = Bmp(1, 1);
    qToLittleEndian<qint32>(w, b.data() + 18);
    qToLittleEndian<qint32>(h, b.data() + 22);
    return b;
}

QByteArray Png(int w, int h)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::darkYellow);
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return b;
}

} // namespace

// Every picture of an add-on is one the program can show, within the size any
// of its pictures may have; a refusal names the limit it hit.
void TestImport::obrazyWGranicach_data()
{
    QTest::addColumn<QByteArray>("obraz");
    QTest::addColumn<qint64>("rozmiarPliku");  // > 0: a sparse file of that size instead
    QTest::addColumn<QString>("wSzczegolach"); // empty: accepted
    QTest::addRow("a picture 4097 pixels wide is refused naming the 4096-pixel side")
        << NaglowekBmp(4097, 10) << qint64(0) << QStringLiteral("bok obrazka może mieć najwyżej 4096 pikseli");
    // A negative BMP height means the rows are stored top-down; its size is still 4097.
    QTest::addRow("a picture 4097 pixels high is refused naming the 4096-pixel side")
        << NaglowekBmp(10, -4097) << qint64(0) << QStringLiteral("bok obrazka może mieć najwyżej 4096 pikseli");
    // 4096 x 2049 is 8,392,704 pixels, over the 8,388,608 of 4096 x 2048, while each side stays
    // within 4096.
    QTest::addRow("a 4096 x 2049 picture is refused naming the 8.4-megapixel limit")
        << NaglowekBmp(4096, 2049) << qint64(0) << QStringLiteral("najwyżej 8388608 pikseli (8,4 megapiksela");
    // A real PNG of exactly the limit, with real pixel rows, must pass.
    QTest::addRow("a picture of exactly 4096 x 2048 pixels (a PNG) is accepted")
        << Png(4096, 2048) << qint64(0) << QString();
    QTest::addRow("bytes that are no picture are refused naming the kinds read")
        << QByteArray("to nie obrazek") << qint64(0) << QStringLiteral("(BMP, PNG lub JPEG)");
    // The header claims 400 x 400 while the file holds data for a single pixel.
    QTest::addRow("a BMP header promising rows the file lacks is refused as damaged")
        << NaglowekBmp(400, 400) << qint64(0) << QStringLiteral("obrazek jest uszkodzony");
    // 64 MB plus one byte, that is 67,108,865; the file is made by resize rather than by writing
    // data.
    QTest::addRow("a picture file over 64 MB is refused naming the limit")
        << QByteArray() << qint64(64) * 1024 * 1024 + 1 << QStringLiteral("najwyżej 64 MB");
}

void TestImport::obrazyWGranicach()
{
    QFETCH(QByteArray, obraz);
    QFETCH(qint64, rozmiarPliku);
    QFETCH(QString, wSzczegolach);
    QTemporaryDir tmp;
    // One deck and one background, so success shows as two decks and as one added background.
    auto m = Magazyn(tmp.path(), 1, 1);
    const QString folder = tmp.path() + QStringLiteral("/talia");
    ZrobTalie(folder, "Duza\n");
    // The tested picture replaces one face file of the folder ZrobTalie made.
    const QString plik = folder + QStringLiteral("/05_3 kopia.bmp");
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Either extends the file to the given size or writes every byte of the picture.
    QVERIFY(rozmiarPliku > 0 ? f.resize(rozmiarPliku) : f.write(obraz) == obraz.size());
    f.close();

    int n = -1;
    QString szczegoly;
    const bool udane = ImportujTalieZ(*m, folder + QStringLiteral("/talia.txt"), &n, &szczegoly);
    // The import must succeed exactly when no detail text is expected.
    QCOMPARE(udane, wSzczegolach.isEmpty());
    QCOMPARE(m->Talie().size(), udane ? 2 : 1);
    if (!udane) {
        QVERIFY2(szczegoly.contains(wSzczegolach), qPrintable(szczegoly));
        QVERIFY2(szczegoly.contains(QStringLiteral("05_3 kopia.bmp")), qPrintable(szczegoly));
    }

    // The same picture as a table background: the same rule.
    const QString tla = tmp.path() + QStringLiteral("/stoliki");
    // Writes only miniature 1; the full picture 1 is the copy made on the next line.
    ZrobTla(tla, "Stol\n", {}, {1});
    QVERIFY(QFile::copy(plik, tla + QStringLiteral("/tlo_1.bmp")));
    int dodane = -1;
    // The background import must reach the same verdict as the deck import did for the same file.
    QCOMPARE(ImportujTlaZ(*m, tla + QStringLiteral("/stoliki.txt"), &dodane, &szczegoly), udane);
    // Nothing is added when the one background fails.
    QCOMPARE(dodane, udane ? 1 : 0);
    if (!udane)
        QVERIFY2(szczegoly.contains(wSzczegolach), qPrintable(szczegoly));
}

// A user whose file is refused finds the limit in the help page on add-ons.
void TestImport::pomocNazywaGranice()
{
    QFile plik(QStringLiteral(LOMI_SOURCE_DIR "/data/help/dodatki.html"));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QString pomoc = QString::fromUtf8(plik.readAll());
    // Inserts a space every three digits from the right; 67108864 becomes "67108 864" and then "67
    // 108 864".
    auto tysiace = [](qint64 n) { // 8388608 -> "8 388 608", as the page writes numbers
        QString t = QString::number(n);
        for (int i = int(t.size()) - 3; i > 0; i -= 3)
            t.insert(i, QLatin1Char(' '));
        return t;
    };
    // Each sentence is built from the limits the code uses, so changing a limit means updating the
    // help page too.
    const QStringList granice{
        QStringLiteral("najwyżej %1 pikseli szerokości i %1 pikseli wysokości").arg(NajwiekszyBokObrazu),
        QStringLiteral("najwyżej %1 pikseli (8,4 megapiksela").arg(tysiace(NajwiecejPikseliObrazu)),
        QStringLiteral("najwyżej 64 MB (%1 bajtów)").arg(tysiace(64 * 1024 * 1024)),
        QStringLiteral("najwyżej %1 znaków").arg(Dodatki::DlugoscNazwyKarty),
        QStringLiteral("najwyżej %1 znaków").arg(Dodatki::DlugoscNazwyTla),
        QStringLiteral("UTF-8"),
        QStringLiteral("Windows-1250"),
        QStringLiteral("BMP, PNG lub JPEG"),
        QStringLiteral("zwykły plik (nie folder, nie potok"),
    };
    for (const QString &g : granice)
        QVERIFY2(pomoc.contains(g), qPrintable(g));
}

void TestImport::importTel_data()
{
    QTest::addColumn<int>("tlaPrzed");
    QTest::addColumn<QByteArray>("opis");
    // Numbers k for which tlo_k.bmp is written.
    QTest::addColumn<QList<int>>("pelne");
    // Numbers k for which the miniature m_tlo_k.bmp is written.
    QTest::addColumn<QList<int>>("male");
    QTest::addColumn<bool>("udane");
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("wSzczegolach");

    QTest::addRow("three Windows-1250 lines add three complete backgrounds after the existing ones")
        << 2 << Cp1250(QStringLiteral("Leśna polana\r\nMorze\r\nGóry\r\n")) << QList<int>{1, 2, 3}
        << QList<int>{1, 2, 3} << true
        << QStringList{QStringLiteral("Leśna polana"), QStringLiteral("Morze"), QStringLiteral("Góry")} << QString();
    QTest::addRow("into an empty store the first background gets id 1")
        << 0 << QStringLiteral("Ściana").toUtf8() << QList<int>{1} << QList<int>{1} << true
        << QStringList{QStringLiteral("Ściana")} << QString();
    QTest::addRow("a Windows-1250 descriptor ending in a Polish letter without a line end keeps the letter")
        << 0 << Cp1250(QStringLiteral("Las\r\nSzary kamień")) << QList<int>{1, 2} << QList<int>{1, 2} << true
        << QStringList{QStringLiteral("Las"), QStringLiteral("Szary kamień")} << QString();
    // The empty last line counts as a third background, which needs tlo_3.bmp; the import fails
    // but keeps A and B.
    QTest::addRow("a trailing empty line without a picture for the extra number stops after the named ones")
        << 2 << QByteArray("A\nB\n\n") << QList<int>{1, 2} << QList<int>{1, 2} << false << QStringList{"A", "B"}
        << QStringLiteral("tlo_3.bmp");
    QTest::addRow("a trailing empty line with a picture for the extra number adds a nameless background")
        << 2 << QByteArray("A\nB\n\n") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << true
        << QStringList{"A", "B", ""} << QString();
    // Miniature 2 is missing, so only A stays, even though C is complete: import stops at the
    // first incomplete line.
    QTest::addRow("a missing miniature stops at its line and keeps the ones before complete")
        << 2 << QByteArray("A\r\nB\r\nC\r\n") << QList<int>{1, 2, 3} << QList<int>{1, 3} << false << QStringList{"A"}
        << QStringLiteral("m_tlo_2.bmp");
    // The 40-character name has no line end and is cut to 30.
    QTest::addRow("a name with a quote and names over 30 characters are stored as written, cut to 30")
        << 1 << QByteArray("Stol O'Briena\n") + QByteArray(40, 'y') << QList<int>{1, 2} << QList<int>{1, 2} << true
        << QStringList{QStringLiteral("Stol O'Briena"), QString(30, QLatin1Char('y'))} << QString();
}

void TestImport::importTel()
{
    QFETCH(int, tlaPrzed);
    QFETCH(QByteArray, opis);
    QFETCH(QList<int>, pelne);
    QFETCH(QList<int>, male);
    QFETCH(bool, udane);
    QFETCH(QStringList, nazwy);
    QFETCH(QString, wSzczegolach);
    QTemporaryDir tmp;
    // The store starts with no decks and tlaPrzed backgrounds.
    auto m = Magazyn(tmp.path(), 0, tlaPrzed);
    const QString folder = tmp.path() + QStringLiteral("/stoliki");
    ZrobTla(folder, opis, pelne, male);

    int dodane = -1;
    QString szczegoly;
    QCOMPARE(ImportujTlaZ(*m, folder + QStringLiteral("/stoliki.txt"), &dodane, &szczegoly), udane);
    // For the successful rows the expected text is empty, which contains() always finds.
    QVERIFY2(szczegoly.contains(wSzczegolach), qPrintable(szczegoly));
    // The added count matches the backgrounds kept, even when the import fails partway.
    QCOMPARE(dodane, nazwy.size());

    const auto tla = m->Tla();
    QCOMPARE(tla.size(), tlaPrzed + nazwy.size());
    for (int k = 1; k <= nazwy.size(); ++k) {
        // New backgrounds follow the existing ones, with ids tlaPrzed + k.
        const auto &t = tla[tlaPrzed + k - 1];
        QCOMPARE(t.ID, tlaPrzed + k);
        QCOMPARE(t.Nazwa, nazwy[k - 1]);
        // false reads the full picture and true the miniature, each compared byte for byte with
        // the file it came from.
        QCOMPARE(m->ObrazTla(t.ID, false), Czytaj(folder + QStringLiteral("/tlo_%1.bmp").arg(k)));
        QCOMPARE(m->ObrazTla(t.ID, true), Czytaj(folder + QStringLiteral("/m_tlo_%1.bmp").arg(k)));
    }
}

// The add-ons the build ships as samples import as they are.
void TestImport::dodatkiProgramu()
{
    const QString dodatki = TestSupport::programDir() + QStringLiteral("/dodatki");
    const QString talia = dodatki + QStringLiteral("/talia_bursztyn/talia.txt");
    const QString stoliki = dodatki + QStringLiteral("/stoliki_przyklad/stoliki.txt");
    // The samples exist only where the build generated them, so their absence skips the test
    // rather than failing it.
    if (!QFile::exists(talia) || !QFile::exists(stoliki))
        QSKIP("the sample add-ons have not been generated in this build");
    QTemporaryDir tmp;
    // Four decks and two backgrounds before, so the sample deck becomes number 5 and its
    // backgrounds take ids from 3.
    auto m = Magazyn(tmp.path(), 4, 2);
    // The samples are written in Windows-1250, as add-ons are.
    auto wiersze = [](const QString &plik) {
        QStringDecoder cp1250("windows-1250");
        // Splits on CRLF, the line end these samples use.
        return QString(cp1250.decode(Czytaj(plik))).split(QStringLiteral("\r\n"));
    };
    int n = 0, dodane = 0;
    QString szczegoly;
    QVERIFY2(ImportujTalieZ(*m, talia, &n, &szczegoly), qPrintable(szczegoly));
    QCOMPARE(n, 5);
    const QStringList opis = wiersze(talia);
    QCOMPARE(NazwyTalii(*m, 5), QStringList{opis.value(0)});
    QCOMPARE(NazwyKart(*m, 5), opis.mid(1, 24));
    // fromData must decode the stored bytes into a picture, so they are a usable image and not
    // merely present.
    QVERIFY(!QImage::fromData(m->Koszulka(5)).isNull());
    QVERIFY(!QImage::fromData(m->ObrazekKarty(24, 5, QStringLiteral("ObrazekBig"))).isNull());

    QVERIFY2(ImportujTlaZ(*m, stoliki, &dodane, &szczegoly), qPrintable(szczegoly));
    const QStringList nazwyTel = wiersze(stoliki);
    QCOMPARE(dodane, nazwyTel.size());
    const auto tla = m->Tla();
    for (int k = 1; k <= dodane; ++k) {
        // The new backgrounds sit at indexes 2 onward, after the two existing ones, with ids 2 +
        // k.
        QCOMPARE(tla[1 + k].Nazwa, nazwyTel[k - 1]);
        QVERIFY(!QImage::fromData(m->ObrazTla(2 + k, false)).isNull());
    }
}

// Runs every private slot with a non-GUI application object; the moc output is included because
// the Q_OBJECT class is in this file.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
