/*
 * Checks the program folder a build ships: the SQLite card store, the spread miniatures and the
 * two sample add-on folders. initTestCase opens the store read-only on its own named connection,
 * and the store tests share it through `db` until cleanupTestCase removes it. Those tests query
 * tables such as kartygraf, Koszulki, pary, Karty and Tla and check counts, names, texts and
 * picture formats. The file tests read bytes from disk with zawartosc and check them with
 * bledyBmp. They also decode descriptors with windows1250 and compare them line by line with the
 * source files that linieZrodla reads.
 */
#include "store/schemat.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QtTest>

// The card store, miniatures and sample add-ons the build ships in the
// program folder: complete, and in the formats the program and its import read.
class TestZawartosc : public QObject
{
    Q_OBJECT

    QSqlDatabase db;

    // Empty when `b` is a 24-bit BMP file of `rozmiar` (at least that size
    // with `conajmniej`); otherwise what is wrong with it.
    static QString bledyBmp(const QByteArray &b, QSize rozmiar, bool conajmniej = false)
    {
        // Thirty bytes is enough to reach the 16-bit bits-per-pixel field, which the BMP info
        // header keeps at offsets 28 and 29.
        if (b.size() < 30 || !b.startsWith("BM"))
            return QStringLiteral("not a BMP file (%1 bytes)").arg(b.size());
        // The field is little-endian, so the bytes 0x18 0x00 read as 24.
        const int bity = quint8(b[28]) | (quint8(b[29]) << 8);
        if (bity != 24)
            return QStringLiteral("%1 bits per pixel, not 24").arg(bity);
        // The header check alone says nothing of the pixel data, so the whole file must also
        // decode.
        const QImage img = QImage::fromData(b, "BMP");
        if (img.isNull())
            return QStringLiteral("does not decode");
        // With conajmniej, a required 1280 x 1024 accepts 1600 x 1200. Without it, only exactly
        // 1280 x 1024 passes.
        const bool dobry =
            conajmniej ? img.width() >= rozmiar.width() && img.height() >= rozmiar.height() : img.size() == rozmiar;
        if (!dobry)
            return QStringLiteral("%1 x %2, expected %3%4 x %5")
                .arg(img.width())
                .arg(img.height())
                .arg(conajmniej ? "at least " : "")
                .arg(rozmiar.width())
                .arg(rozmiar.height());
        // An empty string means no fault, and every caller tests it with isEmpty.
        return {};
    }

    // A file that cannot be opened reads as an empty array, so a missing file later shows up as
    // "not a BMP file (0 bytes)" or as a failed JPEG check.
    static QByteArray zawartosc(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Lines of a UTF-8 source file, without trailing empty lines.
    static QStringList linieZrodla(const QString &sciezka)
    {
        // Removing CR first lets sources saved with CR LF or LF give the same lines.
        QStringList l = QString::fromUtf8(zawartosc(sciezka)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        // Lines holding only whitespace count as empty here, so a final line end or trailing blank
        // lines add no entries.
        while (!l.isEmpty() && l.last().trimmed().isEmpty())
            l.removeLast();
        return l;
    }

    // Decodes a descriptor the way the import reads it: Windows-1250, CR LF.
    static QString windows1250(const QByteArray &b)
    {
        QStringDecoder dec("windows-1250");
        const QString tekst = dec.decode(b);
        // On a decode error the result is empty, which callers treat as "not Windows-1250". An
        // empty input gives the same result.
        return dec.hasError() ? QString() : tekst;
    }

    // Ends with a slash, so folder names can be appended directly.
    static QString dodatki() { return TestSupport::programDir() + QStringLiteral("/dodatki/"); }

private slots:
    // The read-only option and the separate connection name keep the tests from changing the
    // shipped file or touching Qt's default connection.
    void initTestCase()
    {
        const QString plik =
            TestSupport::programDir() + QStringLiteral("/Data/") + QLatin1String(Schemat::PlikMagazynu);
        QVERIFY2(QFile::exists(plik), qPrintable(plik));
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zawartosc"));
        db.setDatabaseName(plik);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }

    // The handle is dropped before removeDatabase, because Qt warns and keeps the connection if a
    // QSqlDatabase still refers to it.
    void cleanupTestCase()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("zawartosc"));
    }

    void taliaMaKompletKart_data()
    {
        QTest::addColumn<int>("talia");
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("deck %d has cards 1 to 24, named, with four 24-bit pictures and a back", n) << n;
    }

    // Rows come ordered by NrKarty, so the running counter catches gaps and duplicates as well as
    // missing cards.
    void taliaMaKompletKart()
    {
        QFETCH(int, talia);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT ID, NrKarty, NazwaTalii, NazwaKarty, Obrazek800, Obrazek1024, ObrazekBig, "
                                 "ObrazekMaly FROM kartygraf WHERE NumerTalii = :talia ORDER BY NrKarty"));
        q.bindValue(QStringLiteral(":talia"), talia);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        int karta = 0;
        QString nazwaTalii;
        while (q.next()) {
            ++karta;
            QCOMPARE(q.value(1).toInt(), karta);
            // The ID follows 24 * deck + card, so deck 2 card 5 must be 53.
            QCOMPARE(q.value(0).toInt(), 24 * talia + karta);
            // The first card's deck name becomes the reference. Every card, the first included,
            // must carry it, and it must not be empty.
            if (karta == 1)
                nazwaTalii = q.value(2).toString();
            QVERIFY2(!nazwaTalii.isEmpty() && q.value(2).toString() == nazwaTalii,
                     qPrintable(QStringLiteral("card %1: deck name \"%2\"").arg(karta).arg(q.value(2).toString())));
            QVERIFY2(!q.value(3).toString().trimmed().isEmpty(),
                     qPrintable(QStringLiteral("card %1 has no name").arg(karta)));
            // Each entry gives the query column, a name for the message and the exact pixel size
            // that picture must have.
            const struct
            {
                int pole;
                const char *nazwa;
                QSize rozmiar;
            } obrazki[] = {
                {4, "Obrazek800", {80, 122}},
                {5, "Obrazek1024", {114, 173}},
                {6, "ObrazekBig", {169, 273}},
                {7, "ObrazekMaly", {64, 32}},
            };
            for (const auto &o : obrazki) {
                const QString b = bledyBmp(q.value(o.pole).toByteArray(), o.rozmiar);
                QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("card %1 %2: %3").arg(karta).arg(o.nazwa, b)));
            }
        }
        // Fewer than 24 rows, including none at all, fail only here.
        QCOMPARE(karta, 24);

        // Only the first back row found is checked.
        q.prepare(QStringLiteral("SELECT Koszulka FROM Koszulki WHERE NumerTalii = :talia"));
        q.bindValue(QStringLiteral(":talia"), talia);
        QVERIFY(q.exec());
        QVERIFY2(q.next(), "no card back");
        // A size of 1 x 1 with conajmniej only asks for a decodable 24-bit BMP of any size.
        const QString b = bledyBmp(q.value(0).toByteArray(), {1, 1}, true);
        QVERIFY2(b.isEmpty(), qPrintable(b));
    }

    // Every shipped card has its sharp picture: twice the size of its
    // Obrazek1024 picture and that same card (brought down to the smaller
    // size it is clearly nearer to its own card than to the next one), compressed,
    // all of them together adding at most 10 MB to the store.
    void ostreObrazyKart()
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("SELECT NumerTalii, NrKarty, Obrazek1024, Obrazek2x FROM kartygraf "
                                       "ORDER BY NumerTalii, NrKarty")),
                 qPrintable(q.lastError().text()));
        struct Karta
        {
            QString opis;
            QImage zwykly, mniejszy;
        };
        std::vector<Karta> karty;
        qint64 razem = 0;
        while (q.next()) {
            Karta k;
            k.opis = QStringLiteral("deck %1 card %2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
            const QByteArray bajty = q.value(3).toByteArray();
            // Every JPEG starts with the marker bytes FF D8.
            QVERIFY2(bajty.startsWith("\xff\xd8"), qPrintable(k.opis + QStringLiteral(": not a JPEG")));
            const QImage ostry = QImage::fromData(bajty);
            // Both images are converted to RGB32 so that the pixel-by-pixel comparison reads both
            // the same way.
            k.zwykly = QImage::fromData(q.value(2).toByteArray(), "BMP").convertToFormat(QImage::Format_RGB32);
            // For example, a 114 x 173 card needs a 228 x 346 sharp picture.
            QCOMPARE(ostry.size(), k.zwykly.size() * 2);
            // The sharp picture is scaled down to the ordinary size so the two can be compared
            // pixel for pixel.
            k.mniejszy = ostry.scaled(k.zwykly.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
            razem += bajty.size();
            karty.push_back(k);
        }
        // 96 is 4 decks of 24 cards. The neighbour lookup below relies on that layout.
        QCOMPARE(int(karty.size()), 96);
        // Only the JPEG bytes of the sharp pictures are counted.
        QVERIFY2(razem <= 10 * 1024 * 1024, qPrintable(QString::number(razem)));
        // Gives the mean absolute grey difference per pixel, from 0 to 255. Both images must have
        // the same size, which the scaling above ensures.
        auto roznica = [](const QImage &a, const QImage &b) {
            double r = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    r += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            return r / (a.width() * a.height());
        };
        for (size_t i = 0; i < karty.size(); ++i) {
            const Karta &k = karty[i];
            const double swoja = roznica(k.zwykly, k.mniejszy);
            // The neighbour stays inside the same deck. Card 24 (i % 24 == 23) is compared with
            // card 1 of its deck, so i = 47 compares with i = 24.
            const double inna = roznica(karty[i % 24 == 23 ? i - 23 : i + 1].zwykly, k.mniejszy);
            // A card's own distance must be under two thirds of the neighbour's. With 4 against 7
            // it passes (6 < 7); with 4 against 5 it fails.
            QVERIFY2(swoja * 1.5 < inna,
                     qPrintable(k.opis
                                + QStringLiteral(": %1 grey levels from its own card, "
                                                 "%2 from the next")
                                      .arg(swoja)
                                      .arg(inna)));
        }
    }

    void kartaMaZnaczenie_data()
    {
        QTest::addColumn<bool>("odwrocona");
        QTest::addRow("every card upright has one meaning of at least 40 words") << false;
        QTest::addRow("every card reversed has one meaning of at least 40 words") << true;
    }

    void kartaMaZnaczenie()
    {
        QFETCH(bool, odwrocona);
        // The program's own lookup: booleans bound as booleans.
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("SELECT opis FROM pary WHERE NrPierwszej = :Pierwsza AND Czy1wszaOdwrocona = :Czy1Odwr "
                           "AND NrDrugiej = :Druga AND Czy2gaOdwrocona = :Czy2Odwr"));
        // The second card is bound as 99999, upright, so only rows stored with that pair are found
        // for each card.
        for (int karta = 1; karta <= 24; ++karta) {
            q.bindValue(QStringLiteral(":Pierwsza"), karta);
            q.bindValue(QStringLiteral(":Czy1Odwr"), odwrocona);
            q.bindValue(QStringLiteral(":Druga"), 99999);
            q.bindValue(QStringLiteral(":Czy2Odwr"), false);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QVERIFY2(q.next(), qPrintable(QStringLiteral("card %1 has no meaning").arg(karta)));
            // Words are runs of non-whitespace, so repeated spaces or line breaks do not add
            // words.
            const int slowa =
                q.value(0).toString().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
            QVERIFY2(slowa >= 40, qPrintable(QStringLiteral("card %1: %2 words").arg(karta).arg(slowa)));
            // A second row under the same key fails even when the first one was long enough.
            QVERIFY2(!q.next(), qPrintable(QStringLiteral("card %1 has two meanings").arg(karta)));
        }
    }

    void pozycjaMaNaglowek_data()
    {
        QTest::addColumn<int>("uklad");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        // Position 1 of spreads 1-14 is the significator and 1 of spread 16 the past: both have fixed titles.
        const int liczba[] = {8, 4, 8, 6, 9, 5, 7, 6, 6, 11, 7, 7, 9, 9, 1, 3};
        for (int n = 1; n <= 16; ++n) {
            // Spread 15 has a single position and is checked from 1. Every other spread is checked
            // from 2, so spread 10 checks positions 2 to 11.
            const int od = n == 15 ? 1 : 2;
            QTest::addRow("spread %d has headings for positions %d to %d", n, od, liczba[n - 1])
                << n << od << liczba[n - 1];
        }
    }

    void pozycjaMaNaglowek()
    {
        QFETCH(int, uklad);
        QFETCH(int, od);
        QFETCH(int, do_);
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("select Opis from Karty where (Karty.NrUkladu=:NrUkladu) and (Karty.NrKarty=:NrKarty)"));
        for (int p = od; p <= do_; ++p) {
            q.bindValue(QStringLiteral(":NrUkladu"), uklad);
            // Positions are stored from 0, so position 2 is looked up as NrKarty 1.
            q.bindValue(QStringLiteral(":NrKarty"), p - 1);
            QVERIFY(q.exec());
            QVERIFY2(q.next() && !q.value(0).toString().trimmed().isEmpty(),
                     qPrintable(QStringLiteral("position %1 has no heading").arg(p)));
        }
    }

    void tlaSaPelnejWielkosci()
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT ID, Nazwa, Tlo, MaleTlo FROM Tla")));
        int ile = 0;
        while (q.next()) {
            const QString kto =
                QStringLiteral("background %1 \"%2\"").arg(q.value(0).toInt()).arg(q.value(1).toString());
            QVERIFY2(!q.value(1).toString().trimmed().isEmpty(), qPrintable(kto));
            // The full background must be at least 1280 x 1024, while the miniature below only has
            // to decode.
            const QString b = bledyBmp(q.value(2).toByteArray(), {1280, 1024}, true);
            QVERIFY2(b.isEmpty(), qPrintable(kto + QStringLiteral(": ") + b));
            QVERIFY2(!QImage::fromData(q.value(3).toByteArray(), "BMP").isNull(),
                     qPrintable(kto + QStringLiteral(": miniature")));
            ++ile;
        }
        // Fewer than five rows, including an empty table, fail here.
        QVERIFY2(ile >= 5, qPrintable(QStringLiteral("%1 backgrounds").arg(ile)));
    }

    void miniaturaUkladu_data()
    {
        QTest::addColumn<int>("uklad");
        for (int n = 1; n <= 16; ++n)
            QTest::addRow("miniature of spread %d is a 64 x 64 JPEG", n) << n;
    }

    void miniaturaUkladu()
    {
        QFETCH(int, uklad);
        // A missing file reads as empty and fails the JPEG marker check.
        const QByteArray b = zawartosc(TestSupport::programDir() + QStringLiteral("/miniatury/%1uklad.jpg").arg(uklad));
        QVERIFY2(b.startsWith("\xFF\xD8"), "not a JPEG file");
        QCOMPARE(QImage::fromData(b, "JPG").size(), QSize(64, 64));
    }

    void dodatekTalii()
    {
        const QString kat = dodatki() + QStringLiteral("talia_bursztyn/");
        const QByteArray opis = zawartosc(kat + QStringLiteral("talia.txt"));
        QVERIFY2(!opis.isEmpty(), "talia.txt missing");
        // Equal counts mean every LF belongs to a CR LF pair, so no bare LF is present.
        QCOMPARE(opis.count('\n'), opis.count("\r\n"));
        const QString tekst = windows1250(opis);
        QVERIFY2(!tekst.isEmpty(), "talia.txt is not Windows-1250");
        // The final CR LF leaves an empty last entry, which is removed before the comparison.
        QStringList linie = tekst.split(QStringLiteral("\r\n"));
        while (!linie.isEmpty() && linie.last().isEmpty())
            linie.removeLast();
        QCOMPARE(linie, linieZrodla(TestSupport::sourceDir() + QStringLiteral("/data/przyklad/talia.txt")));
        QCOMPARE(linie.size(), 25);

        // Card k's file name is k padded to two digits plus the suffix, so card 7 has "07_1
        // kopia.bmp" and "07.bmp".
        const struct
        {
            const char *koncowka;
            QSize rozmiar;
        } pliki[] = {
            {"_1 kopia.bmp", {80, 122}},
            {"_2 kopia.bmp", {114, 173}},
            {"_3 kopia.bmp", {169, 273}},
            {".bmp", {64, 32}},
        };
        for (int k = 1; k <= 24; ++k)
            for (const auto &p : pliki) {
                const QString nazwa =
                    QStringLiteral("%1%2").arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(p.koncowka));
                const QString b = bledyBmp(zawartosc(kat + nazwa), p.rozmiar);
                QVERIFY2(b.isEmpty(), qPrintable(nazwa + QStringLiteral(": ") + b));
            }
        const QString b = bledyBmp(zawartosc(kat + QStringLiteral("koszulka.bmp")), {1, 1}, true);
        QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("koszulka.bmp: ") + b));
    }

    void dodatekStolikow()
    {
        const QString kat = dodatki() + QStringLiteral("stoliki_przyklad/");
        const QByteArray opis = zawartosc(kat + QStringLiteral("stoliki.txt"));
        QVERIFY2(!opis.isEmpty(), "stoliki.txt missing");
        QCOMPARE(opis.count('\n'), opis.count("\r\n"));
        // A line end after the last name would make the import read one more, empty, background.
        QVERIFY(!opis.endsWith('\n'));
        const QString tekst = windows1250(opis);
        QVERIFY2(!tekst.isEmpty(), "stoliki.txt is not Windows-1250");
        // No trimming is needed here, since the check above rules out a final line end.
        const QStringList linie = tekst.split(QStringLiteral("\r\n"));
        QCOMPARE(linie, linieZrodla(TestSupport::sourceDir() + QStringLiteral("/data/przyklad/stoliki.txt")));
        for (int k = 1; k <= linie.size(); ++k) {
            const QString tlo = QStringLiteral("tlo_%1.bmp").arg(k);
            QString b = bledyBmp(zawartosc(kat + tlo), {1280, 1024}, true);
            QVERIFY2(b.isEmpty(), qPrintable(tlo + QStringLiteral(": ") + b));
            const QString male = QStringLiteral("m_tlo_%1.bmp").arg(k);
            b = bledyBmp(zawartosc(kat + male), {1, 1}, true);
            QVERIFY2(b.isEmpty(), qPrintable(male + QStringLiteral(": ") + b));
        }
    }
};

QTEST_GUILESS_MAIN(TestZawartosc)
#include "tst_zawartosc.moc"
