/*
 * Checks that the add-on settings file gives back its values, window geometry and last folders to
 * a second reader, keeps unconfirmed values out of window-place writes, and falls back to defaults
 * on newer, unversioned, noisy, oversized or pipe contents. It also checks that a failed write
 * names the file. Each test works in its own temporary folder: one object writes, then a second
 * object on the same path reads the file back with Wczytaj.
 */
#include "app/ustawieniadodatkow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestUstawieniaDodatkow : public QObject
{
    Q_OBJECT
private slots:
    void wartosciWracajaPoPonownymWczytaniu()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("Dodatki.ini"));
        UstawieniaDodatkow u(plik);
        u.RunaDniaPrzyStarcie = true;
        u.WlasnyDomyslny = QStringLiteral("7");
        QVERIFY(u.ZapiszZUstawieniami());
        // The geometry holds a NUL and a 0xff byte, and its length is given as 4 so the NUL is
        // kept; it must come back as raw bytes, not as text cut short at the NUL.
        QVERIFY(u.UstawGeometrie(QStringLiteral("Dziennik"), QByteArray("\x01\x02\0\xff", 4)));
        // Non-ASCII letters and blanks in the folder path must survive the write and the read
        // unchanged.
        QVERIFY(u.UstawOstatniFolder(QStringLiteral("wydruk"), QStringLiteral("/tmp/zażółć gęślą")));

        UstawieniaDodatkow w(plik);
        w.Wczytaj();
        QCOMPARE(w.RunaDniaPrzyStarcie, true);
        QCOMPARE(w.WlasnyDomyslny, QStringLiteral("7"));
        QCOMPARE(w.Geometria(QStringLiteral("Dziennik")), QByteArray("\x01\x02\0\xff", 4));
        QCOMPARE(w.OstatniFolder(QStringLiteral("wydruk")), QStringLiteral("/tmp/zażółć gęślą"));
    }

    // The settings window's values reach the file only with Lomi.ini: a
    // window place written meanwhile must not carry them early.
    void miejsceOknaNieZapisujeNiepotwierdzonychUstawien()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("Dodatki.ini"));
        UstawieniaDodatkow u(plik);
        u.RunaDniaPrzyStarcie = true;
        // Only the geometry is written here; ZapiszZUstawieniami is never called, so the reader
        // must still see false for RunaDniaPrzyStarcie.
        QVERIFY(u.UstawGeometrie(QStringLiteral("RunaDnia"), QByteArray("abc")));

        UstawieniaDodatkow w(plik);
        w.Wczytaj();
        QCOMPARE(w.RunaDniaPrzyStarcie, false);
        QCOMPARE(w.Geometria(QStringLiteral("RunaDnia")), QByteArray("abc"));
    }

    void zlyPlikDajeWartosciDomyslne_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addRow("a later version's keys are not trusted")
            << QByteArray("[Dodatki]\nWersja=2\nRunaDniaPrzyStarcie=true\n");
        QTest::addRow("a file without a version is not ours") << QByteArray("[Dodatki]\nRunaDniaPrzyStarcie=true\n");
        // The explicit length of 9 keeps the leading NUL, which would otherwise end the literal.
        QTest::addRow("binary noise gives the defaults") << QByteArray("\0\xff[\n=\n\x80\x81", 9);
        // The content itself is valid (version 1), and 2 MiB of '#' (1 << 21 bytes) push the file
        // past a megabyte, so only its size can cause the refusal.
        QTest::addRow("a file over a megabyte is not read")
            << (QByteArray("[Dodatki]\nWersja=1\nRunaDniaPrzyStarcie=true\n") + QByteArray(1 << 21, '#'));
    }
    void zlyPlikDajeWartosciDomyslne()
    {
        QFETCH(QByteArray, tresc);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("Dodatki.ini"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        f.close();
        UstawieniaDodatkow u(plik);
        u.Wczytaj();
        QCOMPARE(u.RunaDniaPrzyStarcie, false);
        QVERIFY(u.WlasnyDomyslny.isEmpty());
    }

    // A named pipe would block a plain open until a writer appears.
    void potokNieZatrzymujeWczytania()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("Dodatki.ini"));
        // The fifo never gets a writer, so a plain open inside Wczytaj would hang this test.
        QCOMPARE(::mkfifo(QFile::encodeName(plik).constData(), 0600), 0);
        UstawieniaDodatkow u(plik);
        u.Wczytaj();
        QCOMPARE(u.RunaDniaPrzyStarcie, false);
    }

    void nieudanyZapisNazywaPlik()
    {
        QTemporaryDir dir;
        // The folder "brak" is never created, so any write into it fails.
        const QString plik = dir.filePath(QStringLiteral("brak/Dodatki.ini"));
        UstawieniaDodatkow u(plik);
        QString blad;
        QVERIFY(!u.UstawOstatniFolder(QStringLiteral("eksport"), QStringLiteral("/x"), &blad));
        QVERIFY2(blad.contains(plik), qPrintable(blad));
    }
};

QTEST_GUILESS_MAIN(TestUstawieniaDodatkow)
#include "tst_ustawieniadodatkow.moc"
