/*
 * Drives the main window's save, open and text-export commands through a test program whose file
 * chooser returns queued answers. Before and after each command, the test compares a snapshot of
 * the table. Stol and StanStolu record positions 1 to 15, deck, spread, pictures, card names and
 * the note, so a single equality covers everything a command could change. Bad input files, failed
 * writes and a broken card store must leave the table as it was and give exactly one message. A
 * good save and reopen must restore the table exactly, and the export is checked byte by byte.
 */
#include "limitpliku.h"
#include "oknoglowne.h"

#include "files/plikukladu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include <optional>

using namespace TestSupport;

namespace {

// Returns true only when the file opens and every byte is written; a short write counts as a
// failure.
bool Zapisz(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}

// What the table shows, to compare before and after a command.
struct Stol
{
    // One pair per table position, 1 to 15: the card number and whether the card lies reversed.
    QList<std::pair<int, bool>> pozycje;
    int talia, uklad;
    QList<QImage> obrazy;
    QStringList nazwy;
    QString tekst;
    // The defaulted equality compares every field, so a change to any picture, tooltip or the note
    // makes two snapshots differ.
    bool operator==(const Stol &) const = default;
};

Stol StanStolu(TForm1 *f)
{
    // The braces follow the field order: positions, deck, spread, pictures, names, note; the loop
    // fills the three lists.
    Stol s{{}, f->AktualnaTalia, f->AktualnyUklad, {}, {}, f->Memo1->toPlainText()};
    // Positions are counted from 1, so index 0 is never read.
    for (int p = 1; p <= 15; ++p) {
        s.pozycje << std::pair{f->Pozycje[p].NrKarty, f->Pozycje[p].Odwrocona};
        s.obrazy << f->Obrazki[p]->Obraz();
        s.nazwy << f->Obrazki[p]->toolTip();
    }
    return s;
}

} // namespace

// The main window's spread files and text export, through its commands.
class TestOknoPliki : public QObject
{
    Q_OBJECT

private slots:
    void zapisIOtwarcieDajaTenSamStol()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        const QString plik = t.folder + "/Save/moj.rzk";

        t.f()->SpeedButton3->click(); // a cancelled dialog writes nothing
        QVERIFY(QDir(t.folder + "/Save").isEmpty());

        // The reopened file must later give back spread 2 and deck 1, the values dealt here.
        Rozdaj(f, 2, 1);
        const Stol zapisany = StanStolu(f);
        t.wybor.odpowiedzi << plik;
        f->Zapisz->trigger();
        QCOMPARE(t.wybor.filtr, FiltrUkladow);
        QCOMPARE(t.wybor.proponowanaNazwa, QStringLiteral("uklad.rzk"));
        QCOMPARE(t.wybor.rozszerzenie, QStringLiteral("rzk"));
        QCOMPARE(t.wybor.folderStartowy, t.folder + "/Save/");
        // A saved spread file is 132 bytes.
        QCOMPARE(QFileInfo(plik).size(), 132);

        // Dealing another spread makes the table differ, so the later equality shows that the
        // reopen restored it.
        Rozdaj(f, 15, 2);
        QVERIFY(!(StanStolu(f) == zapisany));
        t.ustawienia()->UstawKluczTalii(1); // names from the deck of the saved spread
        t.wybor.odpowiedzi << plik;
        t.wybor.proponowanaNazwa.clear();
        f->SpeedButton1->click();
        QCOMPARE(t.wybor.filtr, FiltrOtwieraniaUkladow);                 // the spread file first, then own readings
        QCOMPARE(t.wybor.proponowanaNazwa, QStringLiteral("uklad.rzk")); // the open dialog proposes it too
        QCOMPARE(f->AktualnaTalia, 1);
        QCOMPARE(f->AktualnyUklad, 2);
        // A mismatch in the cards alone fails here, before the whole table is compared.
        QCOMPARE(StanStolu(f).pozycje, zapisany.pozycje);
        QVERIFY(StanStolu(f) == zapisany);
        QVERIFY(f->Memo1->toPlainText().isEmpty());
        QVERIFY(f->SpeedButton2->isEnabled() && f->Zapisz->isEnabled());
        QVERIFY(t.komunikaty.isEmpty());
    }

    void zlyPlikNieZmieniaStolu_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addRow("a file of 127 bytes is refused") << "127";
        QTest::addRow("a file that does not exist is refused") << "brak";
        QTest::addRow("a folder in place of the file is refused") << "folder";
    }
    void zlyPlikNieZmieniaStolu()
    {
        QFETCH(QString, rodzaj);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        StanUkladu inny;
        inny.AktualnaTalia = 2;
        inny.AktualnyUklad = 2;
        // Every position holds its own card reversed, so any part of this spread reaching the
        // table would show in the comparison.
        for (int p = 1; p <= 15; ++p)
            inny.Pozycje[p] = {p, true};
        QString plik = t.folder + "/Save/zly.rzk";
        if (rodzaj == "127") {
            QVERIFY(ZapiszUkladDoPliku(plik, inny));
            // Cutting a valid spread file to 127 bytes leaves a file too short to be accepted.
            QVERIFY(QFile::resize(plik, 127));
        } else if (rodzaj == "folder") {
            plik = t.folder + "/Save/folder.rzk";
            // The chosen path is a directory, not a file.
            QVERIFY(QDir().mkpath(plik));
        }
        Rozdaj(f, 15, 1);
        // The note is part of the snapshot, so a failed open must not clear it either.
        f->Memo1->setPlainText("moja interpretacja");
        const Stol przed = StanStolu(f);
        t.wybor.odpowiedzi << plik;
        f->Wczytaj->trigger();
        QCOMPARE(t.komunikaty, QStringList{" Zły format pliku !!!"});
        QVERIFY(StanStolu(f) == przed);
        // The spread name label is not in the snapshot, so it is checked on its own.
        QCOMPARE(f->LabelNazwaRozkl->text(), NazwaUkladu(15));
    }

    void zapisNieudany_data()
    {
        QTest::addColumn<bool>("eksport");
        QTest::addColumn<QString>("cel");
        // Three rows for each command give six rows; the export-only row below makes seven.
        for (bool eksport : {false, true}) {
            const char *co = eksport ? "text export" : "spread save";
            QTest::addRow("%s into a folder under /proc reports the failure", co) << eksport << "proc";
            QTest::addRow("%s onto /dev/full reports the failure", co) << eksport << "full";
            QTest::addRow("%s cut short by a file size limit keeps the old file whole", co) << eksport << "limit";
        }
        QTest::addRow("text export whose card name lookup fails reports the failure") << true << "magazyn";
    }
    void zapisNieudany()
    {
        QFETCH(bool, eksport);
        QFETCH(QString, cel);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        Rozdaj(f, 15, 1);
        f->Memo1->setPlainText(QString(200, 'x')); // longer than the size limit
        const Stol przed = StanStolu(f);
        // The old file is 300 bytes, larger than the 64-byte limit set below, so a write cut at
        // the limit could not pass for the old content.
        const QByteArray stary(300, 's');
        // The proc and full rows use these paths; the limit and magazyn rows replace them below.
        QString plik = cel == "proc" ? "/proc/lomi-nie-ma/uklad" : "/dev/full";
        if (cel == "limit") {
            plik = t.folder + "/Save/stary";
            QVERIFY(Zapisz(plik, stary));
        } else if (cel == "magazyn") {
            plik = t.folder + "/Save/uklad.txt";
            // Dropping the kartygraf table makes the card name lookup fail during the export.
            QVERIFY(QSqlQuery(f->Magazyn().Baza()).exec("drop table kartygraf"));
        }
        t.wybor.odpowiedzi << plik;
        {
            // The limit exists only inside this block, so it covers the trigger and is lifted
            // before the file is read back.
            std::optional<LimitRozmiaruPliku> limit;
            if (cel == "limit")
                limit.emplace(64);
            (eksport ? f->ZapiszdoTxt1 : f->Zapisz)->trigger();
        }
        // Save and export report a failure with different wording.
        QCOMPARE(t.komunikaty,
                 QStringList{eksport ? "Błąd - prawdopodobnie plik zabezpieczony przed zapisem !"
                                     : "Błąd - plik zabezpieczony przed zapisem!"});
        QVERIFY(StanStolu(f) == przed);
        if (cel == "limit") {
            QCOMPARE(CzytajPlik(plik), stary);
            // Only the old file remains in Save, so no partial copy is left beside it.
            QCOMPARE(QDir(t.folder + "/Save").entryList(QDir::Files), QStringList{"stary"});
        }
        // A failed lookup leaves Save empty, with no partial export written.
        if (cel == "magazyn")
            QVERIFY(QDir(t.folder + "/Save").isEmpty());
    }

    // Spread 15 dealt, its interpretation composed and then edited with Polish
    // letters; the export is Windows-1250 with CR LF.
    void eksportBajtPoBajcie()
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        Rozdaj(f, 15, 1);
        // Composing fills Memo1 with the interpretation; the text inserted next goes after it.
        f->SpeedButton2->click();
        QTextCursor c(f->Memo1->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("Łódź: zażółć gęślą jaźń"));
        const QString plik = t.folder + "/Save/uklad.txt";
        t.wybor.odpowiedzi << plik;
        f->SpeedButton7->click();
        QCOMPARE(t.wybor.filtr, FiltrTekstow);
        QCOMPARE(t.wybor.proponowanaNazwa, QStringLiteral("uklad.txt"));
        QCOMPARE(t.wybor.rozszerzenie, QStringLiteral("txt"));
        QCOMPARE(t.wybor.folderStartowy, t.folder + "/Save/");

        // The expected text takes the card number and the reversal from position 1 of the table,
        // not from fixed values.
        const TPozycja k = f->Pozycje[1];
        const QByteArray nr = QByteArray::number(k.NrKarty);
        // Every line ends in CR LF, the last one too. A reversed card adds "  (Odwr.)" in the card
        // list and " (Odw.)" in the interpretation, and changes the word on its meaning line. The
        // final line is the text inserted above, in single-byte form.
        const QByteArray oczekiwany = "\r\n"
                                      "                Rozk\xb3"
                                      "ad z programu Lomi\r\n"
                                      "\r\n"
                                      "   Karta 1 : Karta "
            + nr + (k.Odwrocona ? "  (Odwr.)" : "")
            + "\r\n"
              " \r\n"
              "                 INTERPRETACJA\r\n"
              "[1] Karta "
            + nr + (k.Odwrocona ? " (Odw.)" : "")
            + "\r\n"
              "Znaczenie "
            + nr
            + (k.Odwrocona ? " odwr\xf3"
                             "cone"
                           : " proste")
            + "\r\n"
              "\r\n"
              "\xa3\xf3"
              "d\x9f: za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n";
        // The whole file is compared, so any extra byte, wrong line end or change of encoding
        // fails.
        QCOMPARE(CzytajPlik(plik), oczekiwany);
        QVERIFY(t.komunikaty.isEmpty());
    }
};

QTEST_MAIN(TestOknoPliki)
#include "tst_okno_pliki.moc"
