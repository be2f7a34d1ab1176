/*
 * Tests the settings window TFUstawienia as the main window TForm1 opens and reads it. Each test
 * builds a Program: a temporary folder, a card store made by the fixture, a scripted file chooser,
 * and the main window with the settings window registered as at start-up. init and cleanup divert
 * program messages into m_komunikaty so each test can count and read them. Dialog runs follow one
 * order: KliknijGdyOtwarte schedules a button click first, then ZmienUstawienia blocks in the
 * modal dialog until that click closes it. After that the test checks what the main window took
 * over.
 */
#include "fixture.h"

#include "app/UElementyStolu.h"
#include "app/UPomoc.h"
#include "app/Uglowna.h"
#include "app/komunikaty.h"
#include "files/wyborpliku.h"
#include "settings/UUstawienia.h"
#include "settings/import.h"
#include "spread/katalog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace Fixture;

namespace {

// File chooser with scripted answers. Only DowolnyPlik returns anything; the save and open
// variants always return an empty string.
class SkryptWyboru : public WyborPliku
{
public:
    // Queue of paths handed out front first. Tests read its size afterwards to learn whether a
    // choice was asked for at all.
    QStringList odpowiedzi;
    QString PlikDoZapisu(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString PlikDoOdczytu(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString DowolnyPlik(QWidget *, const QString &) override
    {
        // An empty queue yields an empty string, which the import tests use as a cancelled choice.
        return odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
    }
};

using Komunikaty = QList<QPair<QString, QString>>;

// A program folder with a store of four decks and three backgrounds, the main
// window and the settings window wired as at start-up.
struct Program
{
    // Declared first, so it is destroyed last, after the store and windows that use files inside
    // it. magazyn and wybor come before glowna for the same reason: the settings window gets
    // references to them and must go first.
    QTemporaryDir tmp;
    std::unique_ptr<MagazynKart> magazyn;
    SkryptWyboru wybor;
    std::unique_ptr<TForm1> glowna;
    TFUstawienia *okno = nullptr;

    // The defaults 2 and 3 exist in the fixture's store; wyborPrzyUtworzeniu also passes keys that
    // are not there.
    explicit Program(int talia = 2, int stolik = 3)
    {
        magazyn = Magazyn(tmp.path(), 4, 3);
        glowna = std::make_unique<TForm1>(tmp.path());
        glowna->PolaczMagazyn(magazyn.get());
        glowna->Talia = talia;
        glowna->Stolik = stolik;
        // Built only after Talia and Stolik are set, because the window picks its selection when
        // it is created. It gets glowna as its last argument and is not deleted here.
        okno = new TFUstawienia(*glowna, *magazyn, wybor, glowna.get());
        OknaProgramu okna;
        okna.Ustawienia = okno;
        // Registering the window through OknaProgramu is what lets ZmienUstawienia open this very
        // instance.
        glowna->PolaczOkna(okna);
    }
    QString Plik(const QString &nazwa) const { return tmp.path() + QLatin1Char('/') + nazwa; }
};

// Clicks the button once its modal dialog is open.
void KliknijGdyOtwarte(QPushButton *przycisk)
{
    // Polls every 20 ms, re-arming itself until the dialog's window is visible. The timer fires
    // inside the modal dialog's own event loop. Tying it to przycisk as context drops a pending
    // shot if the button is destroyed.
    QTimer::singleShot(20, przycisk, [przycisk] {
        if (przycisk->window()->isVisible())
            przycisk->click();
        else
            KliknijGdyOtwarte(przycisk);
    });
}

// Solid image 20 pixels high. Tests tell thumbnails apart by the width alone.
void ZapiszJpeg(const QString &plik, int szerokosc)
{
    QImage obraz(szerokosc, 20, QImage::Format_RGB32);
    obraz.fill(Qt::darkCyan);
    QVERIFY(obraz.save(plik, "JPG"));
}

} // namespace

class TestOknoUstawienia : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wyglad();
    void wyborPrzyUtworzeniu_data();
    void wyborPrzyUtworzeniu();
    void okZapisujeTloIKladzieJeNaStol();
    void okGdyTlaNieDaSieZapisac();
    void anulujNieZmieniaUstawien();
    void rundaUstawien_data();
    void rundaUstawien();
    void miniaturaUkladu();
    void import_data();
    void import();
    void podpowiedzImportuProwadziDoPomocy();

private:
    // Every program message as a pair; the hint text lands in first and the failure details in
    // second.
    Komunikaty m_komunikaty;
};

void TestOknoUstawienia::init()
{
    m_komunikaty.clear();
    // Cleared per test, so counts such as size() == 1 cover only the current test.
    UstawOdbiorceKomunikatow([this](const QString &t, const QString &s) { m_komunikaty.append({t, s}); });
}

void TestOknoUstawienia::cleanup()
{
    // An empty receiver restores the real message box, as podpowiedzImportuProwadziDoPomocy relies
    // on.
    UstawOdbiorceKomunikatow({});
}

void TestOknoUstawienia::wyglad()
{
    Program p;
    TFUstawienia &o = *p.okno;
    o.show();
    QCOMPARE(o.windowTitle(), QStringLiteral("Ustawienia"));
    QCOMPARE(o.size(), QSize(451, 201 + 24)); // one row for the additions' option
    // Equal minimum and maximum make the window fixed-size.
    QCOMPARE(o.minimumSize(), o.maximumSize());
    const Qt::WindowFlags flagi = o.windowFlags();
    QVERIFY(flagi & Qt::CustomizeWindowHint);
    // With no title-bar buttons the dialog can only be left through OK or Anuluj.
    QVERIFY(!(flagi & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QStringList grupy;
    // findChildren returns children in creation order, which fixes the order of the expected list.
    for (auto *g : o.findChildren<QGroupBox *>())
        grupy << g->title() + QStringLiteral("|%1x%2").arg(g->width()).arg(g->height());
    QCOMPARE(grupy,
             (QStringList{QStringLiteral(" Szczegóły |441x89"), QStringLiteral(" Ułożenie |230x61"),
                          QStringLiteral(" Minimalizacja|207x61")}));
    for (QComboBox *c : {o.DBLookupComboBox1, o.ComboBox2, o.DBLookupComboBox2})
        QCOMPARE(c->width(), 140);
    QCOMPARE(o.DBImage1->size(), QSize(49, 65));
    QCOMPARE(o.ImgUklad->size(), QSize(64, 64));
    QCOMPARE(o.DBImage2->size(), QSize(80, 64));
    // Deck and background previews stretch to their labels; the spread thumbnail is shown
    // unscaled.
    QVERIFY(o.DBImage1->hasScaledContents() && o.DBImage2->hasScaledContents() && !o.ImgUklad->hasScaledContents());

    QStringList przyciski;
    for (QPushButton *b : {o.BitBtn3, o.BitBtnload, o.BitBtn1, o.BitBtn2}) {
        QCOMPARE(b->size(), QSize(79, 38));
        przyciski << QString(b->text()).remove(QLatin1Char('&')) + QLatin1Char('|') + b->toolTip();
    }
    QCOMPARE(przyciski,
             (QStringList{QStringLiteral("Stoliki|Załaduj nowy stolik"), QStringLiteral("Karty|Załaduj nową talię"),
                          QStringLiteral("OK|"), QStringLiteral("Anuluj|")}));
    // Buttons run left to right: Stoliki, Karty, OK, Anuluj.
    QVERIFY(o.BitBtn3->x() < o.BitBtnload->x() && o.BitBtnload->x() < o.BitBtn1->x()
            && o.BitBtn1->x() < o.BitBtn2->x());
    QVERIFY(o.BitBtn2->geometry().right() >= 440);

    QStringList radia;
    for (QButtonGroup *g : {o.RGUlozenie, o.RGmini})
        for (int i = 0; i < 2; ++i)
            radia << g->button(i)->text().remove(QLatin1Char('&'));
    QCOMPARE(radia,
             (QStringList{QStringLiteral("Ułóż karty losowo"), QStringLiteral("Ręczne ułożenie kart"),
                          QStringLiteral("do ikony na pasku zadań"), QStringLiteral("na pasek zadań")}));

    QStringList uklady;
    // Spread names exist for 1 to 16 only; 0 and 17 give empty strings.
    for (int n = 1; n <= 16; ++n)
        uklady << o.NazwaUkladu(n);
    QCOMPARE(uklady, NazwyUkladow());
    QVERIFY(o.NazwaUkladu(0).isEmpty() && o.NazwaUkladu(17).isEmpty());
    QVERIFY(!o.ComboBox1->isVisible());
    // The store holds four decks, so key 5 has no title.
    QCOMPARE((QStringList{o.TytulTalii(1), o.TytulTalii(2), o.TytulTalii(3), o.TytulTalii(4), o.TytulTalii(5)}),
             (QStringList{QStringLiteral("Kamienne runy"), QStringLiteral("Drewniane runy"),
                          QStringLiteral("Runy z kości"), QStringLiteral("Złote runy nocy"), QString()}));

    // Nothing clipped: every text fits its control, every control its parent.
    for (QWidget *w : o.findChildren<QWidget *>()) {
        // Hidden controls such as ComboBox1 are not checked for clipping.
        if (!w->isVisible())
            continue;
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->metaObject()->className()));
        const QString tekst = w->property("text").toString();
        if ((qobject_cast<QLabel *>(w) || qobject_cast<QRadioButton *>(w)) && !tekst.isEmpty())
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(tekst));
    }
}

void TestOknoUstawienia::wyborPrzyUtworzeniu_data()
{
    QTest::addColumn<int>("talia");
    QTest::addColumn<int>("stolik");
    QTest::addColumn<QString>("tekstTalii");
    QTest::addColumn<QString>("tekstTla");
    QTest::addRow("the stored deck and background are selected with their previews")
        << 2 << 3 << QStringLiteral("Talia 2") << QStringLiteral("Stół 3");
    // Keys 9 and 42 are not in the store, so neither list has a matching entry.
    QTest::addRow("a deck and background missing from the store leave the lists empty and come back unchanged")
        << 9 << 42 << QString() << QString();
}

void TestOknoUstawienia::wyborPrzyUtworzeniu()
{
    QFETCH(int, talia);
    QFETCH(int, stolik);
    QFETCH(QString, tekstTalii);
    QFETCH(QString, tekstTla);
    Program p(talia, stolik);
    TFUstawienia &o = *p.okno;
    QCOMPARE(o.TekstTalii(), tekstTalii);
    QCOMPARE(o.DBLookupComboBox1->currentText(), tekstTalii);
    QCOMPARE(o.DBLookupComboBox2->currentText(), tekstTla);
    // The key survives even when the list has no entry for it, so OK hands it back unchanged.
    QCOMPARE(o.KluczTalii(), talia);
    QCOMPARE(o.KluczTla(), stolik);
    // The previews are fetched when the window shows: nobody sees them before.
    QVERIFY(o.DBImage1->pixmap().isNull() && o.DBImage2->pixmap().isNull());
    o.show();
    // Only sizes are compared. Scaled contents affect painting, not the stored pixmap, so its size
    // equals the decoded store image.
    QCOMPARE(o.DBImage1->pixmap().toImage().size(), QImage::fromData(p.magazyn->Koszulka(talia)).size());
    QCOMPARE(o.DBImage2->pixmap().isNull(), tekstTla.isEmpty());
    if (!tekstTla.isEmpty())
        QCOMPARE(o.DBImage2->pixmap().toImage().size(), QImage::fromData(p.magazyn->ObrazTla(stolik, true)).size());
    o.hide();

    // Zeroed so that the values seen after OK can only come from the window.
    p.glowna->Talia = p.glowna->Stolik = 0;
    KliknijGdyOtwarte(o.BitBtn1);
    p.glowna->ZmienUstawienia();
    QCOMPARE(p.glowna->Talia, talia);
    QCOMPARE(p.glowna->Stolik, stolik);
    // A background without a picture does not wipe the background cache.
    QCOMPARE(QFile::exists(p.Plik(QStringLiteral("tmptlo.bmp"))), !tekstTla.isEmpty());
}

void TestOknoUstawienia::okZapisujeTloIKladzieJeNaStol()
{
    Program p(2, 3);
    TFUstawienia &o = *p.okno;
    // Entries are located by key through findData, not by position: background 2, deck 4.
    o.DBLookupComboBox2->setCurrentIndex(o.DBLookupComboBox2->findData(2));
    o.DBLookupComboBox1->setCurrentIndex(o.DBLookupComboBox1->findData(4));
    // Frames 1 to 15 are shown first so the check can prove that OK hides them.
    for (int i = 1; i <= 15; ++i)
        p.glowna->Ramki[i]->show();
    const QByteArray tlo = p.magazyn->ObrazTla(2, false);

    KliknijGdyOtwarte(o.BitBtn1);
    p.glowna->ZmienUstawienia();
    // The cache file holds the store's bytes exactly, and Image16 shows their decoded image.
    QCOMPARE(Czytaj(p.Plik(QStringLiteral("tmptlo.bmp"))), tlo);
    QCOMPARE(p.glowna->Image16->Obraz(), QImage::fromData(tlo));
    for (int i = 1; i <= 15; ++i)
        QVERIFY(p.glowna->Ramki[i]->isHidden());
    QCOMPARE(p.glowna->Stolik, 2);
    QCOMPARE(p.glowna->Talia, 4);
    QVERIFY(m_komunikaty.isEmpty());

    // OK without a change writes the cache again from the store.
    QVERIFY(QFile::remove(p.Plik(QStringLiteral("tmptlo.bmp"))));
    p.glowna->Image16->UstawObraz(QImage());
    KliknijGdyOtwarte(o.BitBtn1);
    p.glowna->ZmienUstawienia();
    QCOMPARE(Czytaj(p.Plik(QStringLiteral("tmptlo.bmp"))), tlo);
    QCOMPARE(p.glowna->Image16->Obraz(), QImage::fromData(tlo));
}

void TestOknoUstawienia::okGdyTlaNieDaSieZapisac()
{
    Program p(2, 3);
    // A folder where the cache file should be: the write cannot succeed.
    QVERIFY(QDir().mkpath(p.Plik(QStringLiteral("tmptlo.bmp"))));
    // Index 0 holds background key 1, as the check on Stolik below confirms.
    p.okno->DBLookupComboBox2->setCurrentIndex(0);
    KliknijGdyOtwarte(p.okno->BitBtn1);
    p.glowna->ZmienUstawienia();
    QCOMPARE(m_komunikaty.size(), 1);
    // The single message names the cache file in its text.
    QVERIFY2(m_komunikaty[0].first.contains(QStringLiteral("tmptlo.bmp")), qPrintable(m_komunikaty[0].first));
    // Image16 stays empty when the cache write fails.
    QVERIFY(p.glowna->Image16->Obraz().isNull());
    QCOMPARE(p.glowna->Stolik, 1); // reported, and the dialog still closed with OK
}

void TestOknoUstawienia::anulujNieZmieniaUstawien()
{
    Program p(2, 3);
    p.glowna->NastUklad = 4;
    p.glowna->UlozenieLosowo = true;
    p.glowna->MinimalizacjaDoTraya = false;
    // Copies the main window's settings into the controls before the test changes them.
    p.glowna->WypelnijUstawienia();
    TFUstawienia &o = *p.okno;
    // Index 9 is spread 10.
    o.ComboBox2->setCurrentIndex(9);
    o.DBLookupComboBox1->setCurrentIndex(o.DBLookupComboBox1->findData(1));
    o.DBLookupComboBox2->setCurrentIndex(o.DBLookupComboBox2->findData(1));
    o.RGUlozenie->button(1)->setChecked(true);
    o.RGmini->button(0)->setChecked(true);

    // BitBtn2 is Anuluj, so none of the changes below may reach the main window.
    KliknijGdyOtwarte(o.BitBtn2);
    p.glowna->ZmienUstawienia();
    QCOMPARE(p.glowna->NastUklad, 4);
    QCOMPARE(p.glowna->Talia, 2);
    QCOMPARE(p.glowna->Stolik, 3);
    QCOMPARE(p.glowna->UlozenieLosowo, true);
    QCOMPARE(p.glowna->MinimalizacjaDoTraya, false);
    QVERIFY(!QFile::exists(p.Plik(QStringLiteral("tmptlo.bmp"))));
    // The controls keep the choice for the next opening and the live reads.
    QCOMPARE(o.IndeksUkladu(), 9);
    QCOMPARE(o.KluczTalii(), 1);
    QCOMPARE(o.TekstTalii(), QStringLiteral("Talia 1"));
    QCOMPARE(o.KluczTla(), 1);
    QCOMPARE(o.IndeksUlozenia(), 1);
    QCOMPARE(o.IndeksMinimalizacji(), 0);
}

void TestOknoUstawienia::rundaUstawien_data()
{
    QTest::addColumn<int>("talia");
    QTest::addColumn<int>("uklad");
    QTest::addColumn<int>("stolik");
    QTest::addColumn<bool>("losowo");
    QTest::addColumn<bool>("doTraya");
    QTest::addColumn<int>("ukladPoOk");
    QTest::addRow("deck 1, spread 1, background 1, random, taskbar") << 1 << 1 << 1 << true << false << 1;
    // Spread 16 sits at index 15, the last one.
    QTest::addRow("deck 4, spread 16, background 3, by hand, notification area") << 4 << 16 << 3 << false << true << 16;
    QTest::addRow("a spread outside 1 to 16 selects nothing and leaves the setting alone")
        << 3 << 17 << 2 << true << true << 7;
}

void TestOknoUstawienia::rundaUstawien()
{
    QFETCH(int, talia);
    QFETCH(int, uklad);
    QFETCH(int, stolik);
    QFETCH(bool, losowo);
    QFETCH(bool, doTraya);
    QFETCH(int, ukladPoOk);
    Program p;
    TForm1 &g = *p.glowna;
    g.Talia = talia;
    g.NastUklad = uklad;
    g.Stolik = stolik;
    g.UlozenieLosowo = losowo;
    g.MinimalizacjaDoTraya = doTraya;
    g.WypelnijUstawienia();
    TFUstawienia &o = *p.okno;
    QCOMPARE(o.KluczTalii(), talia);
    QCOMPARE(o.TekstTalii(), QStringLiteral("Talia %1").arg(talia));
    // Index is spread minus one for 1 to 16, else -1; e.g. 16 gives 15.
    QCOMPARE(o.IndeksUkladu(), uklad <= 16 ? uklad - 1 : -1);
    // Index 0 of the minimisation group means the notification area.
    QCOMPARE(o.IndeksMinimalizacji(), doTraya ? 0 : 1);

    g.Talia = g.Stolik = 0;
    g.NastUklad = 7;
    g.UlozenieLosowo = !losowo;
    // Every field is set to something else, so each value after OK must come from the window.
    g.MinimalizacjaDoTraya = !doTraya;
    KliknijGdyOtwarte(o.BitBtn1);
    g.ZmienUstawienia();
    QCOMPARE(g.Talia, talia);
    QCOMPARE(g.NastUklad, ukladPoOk);
    QCOMPARE(g.Stolik, stolik);
    QCOMPARE(g.UlozenieLosowo, losowo);
    QCOMPARE(g.MinimalizacjaDoTraya, doTraya);
}

void TestOknoUstawienia::miniaturaUkladu()
{
    Program p;
    TFUstawienia &o = *p.okno;
    // Thumbnails are read from "miniatury/<n>uklad.jpg", where n is the list index plus one.
    QDir().mkpath(p.Plik(QStringLiteral("miniatury")));
    ZapiszJpeg(p.Plik(QStringLiteral("miniatury/1uklad.jpg")), 11);
    ZapiszJpeg(p.Plik(QStringLiteral("miniatury/16uklad.jpg")), 26);
    // 4uklad.jpg exists but holds no image data.
    Zapisz(p.Plik(QStringLiteral("miniatury/4uklad.jpg")), "to nie jest obraz");
    // Width 0 stands for no picture loaded.
    auto szerokosc = [&] { return o.ImgUklad->pixmap().isNull() ? 0 : o.ImgUklad->pixmap().width(); };

    o.UstawIndeksUkladu(0);
    QCOMPARE(szerokosc(), 0); // loaded when shown, not before
    o.show();
    QCOMPARE(szerokosc(), 11);
    // Index 15 reads 16uklad.jpg, width 26.
    o.ComboBox2->setCurrentIndex(15);
    QCOMPARE(szerokosc(), 26); // "16uklad.jpg": two digits, no leading zero
    // Index 1 wants 2uklad.jpg, which was never written.
    o.ComboBox2->setCurrentIndex(1);
    QCOMPARE(szerokosc(), 26); // no file: the old picture stays
    o.ComboBox2->setCurrentIndex(3);
    QCOMPARE(szerokosc(), 26); // not a picture: the old picture stays
    // Neither a missing nor an unreadable thumbnail produces a message.
    QVERIFY(m_komunikaty.isEmpty());

    o.hide();
    o.ComboBox2->setCurrentIndex(0);
    // Rewritten at width 13 while hidden; the index change while hidden must not be what loads it.
    ZapiszJpeg(p.Plik(QStringLiteral("miniatury/1uklad.jpg")), 13);
    o.show(); // every showing reads the file again
    QCOMPARE(szerokosc(), 13);
}

void TestOknoUstawienia::import_data()
{
    QTest::addColumn<bool>("talia");
    // wpisy is the expected list count. Decks go all or nothing: 4 + 1 = 5, or 4 on failure.
    // Backgrounds are added one by one until the failure: 3 + 3 = 6, or 3 + 2 = 5 when the third
    // picture is missing.
    QTest::addColumn<int>("wariant"); // 0 complete, 1 a picture missing, 2 chooser cancelled
    QTest::addColumn<int>("wpisy");
    QTest::addColumn<QString>("wSzczegolach"); // empty: no failure message
    QTest::addRow("a complete deck is listed at once and the selection stays") << true << 0 << 5 << QString();
    QTest::addRow("a deck with a missing picture is reported and not listed")
        << true << 1 << 4 << QStringLiteral("07.bmp");
    QTest::addRow("cancelling the deck chooser leaves no trace after the hint") << true << 2 << 4 << QString();
    QTest::addRow("complete backgrounds are listed at once and the selection stays") << false << 0 << 6 << QString();
    QTest::addRow("backgrounds before a missing picture are listed and the failure reported")
        << false << 1 << 5 << QStringLiteral("tlo_3.bmp");
    QTest::addRow("cancelling the background chooser leaves no trace after the hint") << false << 2 << 3 << QString();
}

void TestOknoUstawienia::import()
{
    QFETCH(bool, talia);
    QFETCH(int, wariant);
    QFETCH(int, wpisy);
    QFETCH(QString, wSzczegolach);
    Program p(2, 3);
    TFUstawienia &o = *p.okno;
    const QString folder = p.Plik(QStringLiteral("pobrane"));
    QString opis;
    if (talia) {
        // The description is written in Cp1250. With wariant 1 the list passed names 07.bmp, which
        // the failure report must mention.
        ZrobTalie(folder, Cp1250(QStringLiteral("Bursztyn\r\nŁzy\r\n")),
                  wariant == 1 ? QStringList{"07.bmp"} : QStringList{});
        opis = folder + QStringLiteral("/talia.txt");
    } else {
        // With wariant 1 the third background gets 9 instead of 3, and the report must mention
        // tlo_3.bmp.
        ZrobTla(folder, "Las\r\nMorze\r\nPiasek\r\n", {1, 2, wariant == 1 ? 9 : 3}, {1, 2, 3});
        opis = folder + QStringLiteral("/stoliki.txt");
    }
    // Without an answer queued, DowolnyPlik returns an empty path, which acts as a cancelled
    // choice.
    if (wariant != 2)
        p.wybor.odpowiedzi << opis;

    (talia ? o.BitBtnload : o.BitBtn3)->click();

    // The hint comes first in every variant, before the chooser is asked.
    QVERIFY(!m_komunikaty.isEmpty());
    // The hint's lines are split on "\n\r" in that order; there must be exactly three.
    const QStringList linie = m_komunikaty[0].first.split(QStringLiteral("\n\r"));
    QCOMPARE(linie.size(), 3);
    QCOMPARE(linie[0],
             talia ? QStringLiteral("Wskaż plik \"talia.txt\" z informacją o nowej talii kart.")
                   : QStringLiteral("Wskaż plik \"stoliki.txt\" z informacją o nowych stolikach."));
    QCOMPARE(linie[1], QStringLiteral("Jeżeli nie posiadasz takiego pliku, możesz go znaleźć na stronie:"));
    QVERIFY2(linie[2].contains(QStringLiteral("dodatki.html")), qPrintable(linie[2]));
    if (wSzczegolach.isEmpty()) {
        QCOMPARE(m_komunikaty.size(), 1);
    } else {
        QCOMPARE(m_komunikaty.size(), 2);
        // A failed import adds a second message whose details carry the offending file name.
        QCOMPARE(m_komunikaty[1].first, QStringLiteral("Nieprawidlowy format danych"));
        QVERIFY2(m_komunikaty[1].second.contains(wSzczegolach), qPrintable(m_komunikaty[1].second));
    }

    QComboBox *lista = talia ? o.DBLookupComboBox1 : o.DBLookupComboBox2;
    QCOMPARE(lista->count(), wpisy);
    // Importing adds entries but keeps the selected key, 2 for decks or 3 for backgrounds.
    QCOMPARE(lista->currentData().toInt(), talia ? 2 : 3);
    QCOMPARE(talia ? o.KluczTalii() : o.KluczTla(), talia ? 2 : 3);
    if (talia && wariant == 0) {
        // The new deck takes the next key, 5, and its title comes from the first line of the
        // description.
        QCOMPARE(lista->itemText(4), QStringLiteral("Bursztyn"));
        QCOMPARE(lista->itemData(4).toInt(), 5);
    }
    if (!talia && wariant == 0)
        QCOMPARE(lista->itemText(4), QStringLiteral("Morze"));
}

// The hint's last line is a link to the program's own help page on add-ons:
// chosen, it shows that page and the import ends without a file choice.
void TestOknoUstawienia::podpowiedzImportuProwadziDoPomocy()
{
    UstawOdbiorceKomunikatow({}); // the real message box, as the user sees it
    Program p;
    TFUstawienia &o = *p.okno;
    QVERIFY(QDir(p.tmp.path()).mkpath(QStringLiteral("help")));
    const QString strona = p.Plik(QStringLiteral("help/dodatki.html"));
    QFile plik(strona);
    QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write("<p>Dodatki</p>") > 0);
    plik.close();
    // The path is only a marker: if the chooser were called, the queue would be empty afterwards.
    p.wybor.odpowiedzi << p.Plik(QStringLiteral("nie ma/talia.txt"));
    QString tekst;
    bool link = false;
    // Runs inside the message box's event loop. It records the label text and whether links
    // respond to the mouse, then activates a link.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        auto *etykieta = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!etykieta) {
            // Without the label the box is rejected so the click cannot hang; tekst then stays
            // empty and the next check fails.
            if (box)
                box->reject();
            return;
        }
        tekst = etykieta->text();
        link = etykieta->textInteractionFlags() & Qt::LinksAccessibleByMouse;
        // Emitting the signal directly acts as a click on the link. The href passed is not the
        // page path, yet the help page must still open.
        emit etykieta->linkActivated(QStringLiteral("lomi:odnosnik"));
    });
    o.BitBtnload->click();
    QVERIFY2(
        tekst.contains(QStringLiteral("Jeżeli nie posiadasz takiego pliku, możesz go znaleźć na stronie:<br><a href=")),
        qPrintable(tekst));
    QVERIFY(link);
    QCOMPARE(p.wybor.odpowiedzi.size(), 1); // no file was asked for
    TFPomoc *pomoc = p.glowna->OknoPomocy();
    QVERIFY(pomoc && pomoc->isVisible());
    // The help window shows the add-ons page from the program folder as a local file URL.
    QCOMPARE(pomoc->Przegladarka->source(), QUrl::fromLocalFile(strona));
    // No message reached the capture list, since the real box was in use.
    QVERIFY(m_komunikaty.isEmpty());
    pomoc->close();
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestOknoUstawienia)
#include "tst_okno_ustawienia.moc"
