// Own spreads through the program: imported from the shipped samples, dealt,
// read, exported, printed, saved and reopened, shared and deleted.
#include "app/Uglowna.h"
#include "files/eksporttekstu.h"
#include "journal/UDziennik.h"
#include "journal/dziennik.h"
#include "oknoglowne.h"
#include "ownspreads/UWlasneRozklady.h"
#include "ownspreads/magazynrozkladow.h"
#include "ownspreads/wymiana.h"
#include "print/Uwydruki.h"
#include "print/raport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace TestSupport;

namespace {

QString probka(const QString &nazwa)
{
    // Samples are read from the source tree, not from the build directory.
    return sourceDir() + QStringLiteral("/data/rozklady/") + nazwa;
}

DefinicjaRozkladu definicjaProbki(const QString &nazwa)
{
    QByteArray b;
    DefinicjaRozkladu d;
    // A sample that fails to read or parse aborts the whole run, since every test below depends on
    // the samples.
    if (!CzytajPlikWlasny(probka(nazwa), b, nullptr) || !DefinicjaZPliku(b, d, nullptr))
        qFatal("sample %s", qPrintable(nazwa));
    return d;
}

// Adds a sample through the window's "Dodaj z pliku…"; its id.
qint64 Importuj(ProgramTestowy &t, const QString &plik)
{
    // A short-lived window; the sample's path is queued as the answer to its file chooser, and the
    // id is read before the window is destroyed.
    TFWlasneRozklady okno(*t.f());
    t.wybor.odpowiedzi << probka(plik);
    okno.Dodaj->click();
    return okno.Wybrany();
}

// Deals own spread id at random from deck 1.
void RozdajWlasny(ProgramTestowy &t, qint64 id)
{
    t.f()->Dodatki.WlasnyDomyslny = QString::number(id);
    // Deals with the own spread set as default, from deck 1.
    Rozdaj(t.f(), 1, 1);
}

int Zprzodu(QWidget *w)
{
    // The widget's index among its siblings; a later sibling is drawn on top of an earlier one, so
    // a larger index means nearer the front.
    return w->parentWidget()->children().indexOf(w);
}

} // namespace

class TstOknoWlasne : public QObject
{
    Q_OBJECT
private slots:
    // Both reset the yes/no responder, so no test inherits another test's answers.
    void init() { UstawOdpowiadajacego({}); }
    void cleanup() { UstawOdpowiadajacego({}); }
    void probkiRozdaneICzytane_data();
    void probkiRozdaneICzytane();
    void ustawieniaPokazujaWlasne();
    void zapisIOtwarcieNaCzystymFolderze();
    void zlyPlikOdrzuconyWCalosci_data();
    void zlyPlikOdrzuconyWCalosci();
    void udostepnienieIPonownyImport();
    void usuniecieRozkladuZeStolu();
    void wydrukUkladaZMiejsc();
    void dziennikTrzymaKopieDefinicji();
};

void TstOknoWlasne::probkiRozdaneICzytane_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addRow("the Celtic cross deals ten cards, one across") << "krzyz_celtycki.json";
    QTest::addRow("the simple cross deals five cards") << "krzyz_prosty.json";
    QTest::addRow("the path deals seven cards in a row") << "sciezka.json";
}

void TstOknoWlasne::probkiRozdaneICzytane()
{
    QFETCH(QString, plik);
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    TForm1 *f = t.f();
    const DefinicjaRozkladu d = definicjaProbki(plik);
    const qint64 id = Importuj(t, plik);
    QVERIFY(id > 0);
    QVERIFY(t.komunikaty.isEmpty());
    RozdajWlasny(t, id);

    const int n = d.Pozycje.size();
    // An own spread never sets one of the sixteen shipped numbers, which is why AktualnyUklad
    // stays 0.
    QCOMPARE(f->AktualnyUklad, 0); // never a number the sixteen do not know
    QCOMPARE(f->Rozklad.id, id);
    QCOMPARE(LiczbaKart(f->Uklad()), n);
    QCOMPARE(Pokazane(f), n);
    QCOMPARE(f->LabelNazwaRozkl->text(), d.Nazwa);
    QCOMPARE(f->NastUklad, 1);

    // On screen: every card inside the table, none over another but the card across over the one it crosses.
    const QRect stol = f->Image16->geometry();
    for (int p = 1; p <= n; ++p) {
        const QRect a = f->Obrazki[p]->geometry();
        QVERIFY2(stol.contains(a), qPrintable(QString::number(p)));
        const bool wPoprzek = d.Pozycje[p - 1].WPoprzek;
        QCOMPARE(a.width() > a.height(), wPoprzek);
        QCOMPARE(f->Obrazki[p]->toolTip().contains("w poprzek"), wPoprzek);
        QCOMPARE(f->Obrazki[p]->accessibleName().contains("w poprzek"), wPoprzek);
        // Each pair is checked once; two cards may overlap only when one of them crosses the
        // other.
        for (int q = p + 1; q <= n; ++q) {
            const bool krzyz = KrzyzowanaPozycja(d, p) == q || KrzyzowanaPozycja(d, q) == p;
            QVERIFY2(krzyz || !a.intersects(f->Obrazki[q]->geometry()),
                     qPrintable(QStringLiteral("%1 %2").arg(p).arg(q)));
        }
        if (const int pod = KrzyzowanaPozycja(d, p)) {
            QVERIFY(a.intersects(f->Obrazki[pod]->geometry()));
            // A card lying across must be in front of the card it crosses, even when it has the
            // lower number.
            QVERIFY(Zprzodu(f->Obrazki[p]) > Zprzodu(f->Obrazki[pod])); // above, whatever the numbers
            // Its number beside it, to the right.
            QVERIFY(f->Etykiety[p]->x() >= a.right());
            // Turned a quarter: the upright picture's left column is the turned one's top row.
            const QImage prosty = ObrazZMagazynu(f, f->Pozycje[p].NrKarty, 1, f->KolumnaObrazka);
            const QImage obraz = f->Obrazki[p]->Obraz();
            // A quarter turn swaps width and height, so the shown picture has the transposed size
            // of the upright one.
            QCOMPARE(obraz.size(), prosty.size().transposed());
        }
    }

    // The interpretation: the description, the headings from the definition, the significator line only when marked.
    f->Interpretacja();
    const QString tekst = f->Memo1->toPlainText();
    QVERIFY(tekst.startsWith(d.Opis));
    QCOMPARE(tekst.contains("[1] Sygnifikator: " + f->NazwyKart[1]), d.Sygnifikator);
    // With a significator, position 1 has its own line, so the heading lines start at position 2.
    for (int k = d.Sygnifikator ? 2 : 1; k <= n; ++k)
        QVERIFY2(tekst.contains(QStringLiteral("[%1] %2\n%3").arg(k).arg(d.Pozycje[k - 1].Naglowek, f->NazwyKart[k])),
                 qPrintable(QString::number(k)));

    // The text export lists exactly the spread's positions.
    const QString eksport = TekstEksportu(
        f->Uklad(), f->Pozycje, [f](qint32 nr) { return f->Magazyn().NazwaKarty(nr); }, tekst);
    // Each position adds one "   Karta " line to the export, so the count must equal the number of
    // positions.
    QCOMPARE(eksport.count("   Karta "), n);

    // A manual deal offers as many positions as the spread has; its frames turn with the cards.
    f->PokazRamki();
    for (int p = 1; p <= n; ++p) {
        QVERIFY(f->Ramki[p]->isVisible());
        QCOMPARE(f->Ramki[p]->width() > f->Ramki[p]->height(), d.Pozycje[p - 1].WPoprzek);
    }
    // The first frame past the spread, clamped to 15, must stay hidden unless the spread uses all
    // 15 positions.
    QVERIFY(!f->Ramki[n + 1 <= 15 ? n + 1 : 15]->isVisible() || n == 15);
    f->UkryjRamki();
}

void TstOknoWlasne::ustawieniaPokazujaWlasne()
{
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    TForm1 *f = t.f();
    const qint64 id = Importuj(t, "krzyz_celtycki.json");
    TFUstawienia *u = t.ustawienia();
    u->OdswiezWlasne();
    // Own spreads are listed after the sixteen shipped ones and a separator, so the first one is
    // at index 17.
    QCOMPARE(u->ComboBox2->count(), 18); // sixteen, a separator, one own
    QCOMPARE(u->ComboBox2->itemText(17), QStringLiteral("Krzyż celtycki"));
    u->UstawIndeksUkladu(2);
    // The shipped spread's miniature is captured so the own spread's miniature can be shown to
    // replace it.
    const QImage trzecia = u->ImgUklad->pixmap().toImage();
    u->ComboBox2->setCurrentIndex(17);
    QCOMPARE(u->WlasnyUklad(), id);
    const QImage wlasna = u->ImgUklad->pixmap().toImage();
    QVERIFY(!wlasna.isNull() && wlasna != trzecia); // its own miniature, never the previous spread's
    // ZmienUstawienia runs the settings dialog in its own event loop, so the OK click is queued to
    // run inside that loop.
    QTimer::singleShot(0, u, [u] { u->BitBtn1->click(); });
    f->ZmienUstawienia();
    QCOMPARE(f->Dodatki.WlasnyDomyslny, QString::number(id));
    QCOMPARE(f->NastUklad, 1); // keeps the last shipped spread
    f->UlozenieLosowo = true;
    f->NowyRozklad();
    QCOMPARE(f->Rozklad.id, id);
    // A shipped spread chosen clears the own default.
    u->ComboBox2->setCurrentIndex(4);
    QTimer::singleShot(0, u, [u] { u->BitBtn1->click(); });
    f->ZmienUstawienia();
    QVERIFY(f->Dodatki.WlasnyDomyslny.isEmpty());
    QCOMPARE(f->NastUklad, 5);
}

void TstOknoWlasne::zapisIOtwarcieNaCzystymFolderze()
{
    // The file is kept in its own temporary folder so it survives the first program, which is
    // destroyed at the end of the block below.
    QTemporaryDir inny;
    const QString plik = inny.filePath("odczyt.rzw");
    TablicaPozycji zapisane;
    {
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        RozdajWlasny(t, Importuj(t, "krzyz_celtycki.json"));
        t.f()->MenuItem1Click(2); // the card across reversed
        zapisane = t.f()->Pozycje;
        t.wybor.odpowiedzi << plik;
        t.f()->Zapisz->trigger();
        QCOMPARE(t.wybor.filtr, FiltrOdczytowWlasnych);
        QCOMPARE(t.wybor.proponowanaNazwa, QStringLiteral("uklad.rzw"));
        QVERIFY(t.komunikaty.isEmpty());
    }
    QByteArray bajty;
    QVERIFY(CzytajPlikWlasny(plik, bajty, nullptr));
    QVERIFY(JestPlikiemJson(bajty));

    // A fresh user folder that lacks the spread: the file opens, and the spread is offered.
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    QStringList pytania;
    UstawOdpowiadajacego([&](const QString &p) {
        pytania << p;
        return true;
    });
    // The question is answered yes, so opening the file adds the spread it carries.
    t.f()->WczytajUklad(plik);
    QVERIFY2(t.komunikaty.isEmpty(), qPrintable(t.komunikaty.join('\n')));
    QCOMPARE(pytania.size(), 1);
    QVERIFY(pytania[0].contains("Krzyż celtycki"));
    QCOMPARE(t.f()->Rozklad.rodzaj, TozsamoscUkladu::Rodzaj::Wlasny);
    QCOMPARE(NazwaUkladu(t.f()->Uklad()), QStringLiteral("Krzyż celtycki"));
    for (int p = 1; p <= 10; ++p) {
        QCOMPARE(t.f()->Pozycje[p].NrKarty, zapisane[p].NrKarty);
        QCOMPARE(t.f()->Pozycje[p].Odwrocona, zapisane[p].Odwrocona);
    }
    QCOMPARE(Pokazane(t.f()), 10);
    QCOMPARE(t.f()->Rozklady()->Lista().size(), 1);
    // Opened again, it is known: no second question, no second copy.
    t.f()->WczytajUklad(plik);
    QCOMPARE(pytania.size(), 1);
    QCOMPARE(t.f()->Rozklady()->Lista().size(), 1);

    // Declined, the reading still opens with its carried definition.
    ProgramTestowy bez;
    QVERIFY(bez.Uruchom());
    // With the offer declined, the reading opens using the definition carried in the file.
    UstawOdpowiadajacego([](const QString &) { return false; });
    bez.f()->WczytajUklad(plik);
    QCOMPARE(bez.f()->Rozklad.rodzaj, TozsamoscUkladu::Rodzaj::Niesiony);
    QCOMPARE(Pokazane(bez.f()), 10);
}

void TstOknoWlasne::zlyPlikOdrzuconyWCalosci_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QByteArray dobry;
    {
        OdczytWlasny o;
        o.Definicja = definicjaProbki("krzyz_prosty.json");
        o.AktualnaTalia = 1;
        for (int p = 1; p <= 5; ++p)
            o.Pozycje[p].NrKarty = p;
        // A valid reading of the simple cross with cards 1 to 5, used as the base for the damaged
        // variants.
        dobry = OdczytDoPliku(o);
    }
    QTest::addRow("a truncated reading is refused, never read as a spread file") << dobry.left(140);
    // Sixteen positions are one more than the fifteen the table holds.
    QTest::addRow("a reading with 16 positions is refused")
        << QByteArray(R"({"format":"lomi-odczyt","version":1,"deck":1,"cards":[],"spread":{"name":"x","positions":[)")
            + QByteArray(R"({"number":1,"T":0,"L":0},)").repeated(15) + R"({"number":16,"T":0,"L":0}]}})";
    QTest::addRow("a reading in broken UTF-8 is refused") << QByteArray(dobry).replace("Krzyż", "Krzy\xff\xfe");
}

void TstOknoWlasne::zlyPlikOdrzuconyWCalosci()
{
    QFETCH(QByteArray, bajty);
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    // A shipped deal first, so there is a table to compare once the bad file is refused.
    Rozdaj(t.f(), 3, 1);
    const TablicaPozycji przed = t.f()->Pozycje;
    const QString plik = t.dir.filePath("zly.rzw");
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bajty);
    f.close();
    t.f()->WczytajUklad(plik);
    QCOMPARE(t.komunikaty.size(), 1);
    QVERIFY2(t.komunikaty[0].contains("zly.rzw"), qPrintable(t.komunikaty[0]));
    QCOMPARE(t.f()->AktualnyUklad, 3);
    for (int p = 1; p <= 15; ++p)
        QCOMPARE(t.f()->Pozycje[p].NrKarty, przed[p].NrKarty);
    // Either no spreads file was written or it holds no spreads, so the bad file added nothing.
    QVERIFY(!QFile::exists(t.f()->Foldery().PlikRozkladow()) || t.f()->Rozklady()->Lista().isEmpty());
}

void TstOknoWlasne::udostepnienieIPonownyImport()
{
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    const qint64 id = Importuj(t, "krzyz_celtycki.json");
    TFWlasneRozklady okno(*t.f());
    okno.Wybierz(id);
    const QString plik = t.dir.filePath("udostepniony.json");
    t.wybor.odpowiedzi << plik;
    okno.Eksport->click();
    // The proposed file name is the spread's name with the space turned into an underscore.
    QCOMPARE(t.wybor.proponowanaNazwa, QStringLiteral("Krzyż_celtycki.json"));
    DefinicjaRozkladu d;
    QByteArray b;
    QVERIFY(CzytajPlikWlasny(plik, b, nullptr));
    QVERIFY(DefinicjaZPliku(b, d, nullptr));
    // The exported file parses back into a definition equal to the sample's.
    QCOMPARE(d, definicjaProbki("krzyz_celtycki.json"));
    // Back in under a free name.
    t.wybor.odpowiedzi << plik;
    // Importing the same file again is accepted under a numbered free name, not refused as a
    // duplicate.
    okno.Dodaj->click();
    QCOMPARE(okno.Lista->count(), 2);
    QCOMPARE(okno.Lista->currentItem()->text(), QStringLiteral("Krzyż celtycki (2)"));
    // Every control has its name and a mnemonic of its own.
    QStringList litery;
    for (QPushButton *p : {okno.Dodaj, okno.Eksport, okno.Kasuj, okno.Zamknij}) {
        QVERIFY(!p->accessibleName().isEmpty());
        const int i = p->text().indexOf('&');
        QVERIFY(i >= 0);
        litery << p->text().mid(i + 1, 1).toLower();
    }
    litery << "r"; // the list's label
    litery.removeDuplicates();
    // Four buttons plus the list label give five letters, and all five must be different.
    QCOMPARE(litery.size(), 5);
}

void TstOknoWlasne::usuniecieRozkladuZeStolu()
{
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    const qint64 id = Importuj(t, "krzyz_prosty.json");
    RozdajWlasny(t, id);
    QCOMPARE(Pokazane(t.f()), 5);
    TFWlasneRozklady okno(*t.f());
    okno.Wybierz(id);
    // A "no" answer to the delete question leaves the spread in the list.
    UstawOdpowiadajacego([](const QString &) { return false; });
    okno.Kasuj->click();
    QCOMPARE(okno.Lista->count(), 1); // a "no" keeps it
    UstawOdpowiadajacego([](const QString &) { return true; });
    okno.Kasuj->click();
    QCOMPARE(okno.Lista->count(), 0);
    QCOMPARE(Pokazane(t.f()), 0);
    QVERIFY(t.f()->Rozklad.pusty());
    QVERIFY(t.f()->LabelNazwaRozkl->text().isEmpty());
    QVERIFY(!t.f()->Zapisz->isEnabled());
    QVERIFY(t.f()->Dodatki.WlasnyDomyslny.isEmpty());
    // The next deal falls back to the shipped spread.
    Rozdaj(t.f(), 2, 1);
    QCOMPARE(t.f()->AktualnyUklad, 2);
}

void TstOknoWlasne::wydrukUkladaZMiejsc()
{
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    const DefinicjaRozkladu d = definicjaProbki("krzyz_celtycki.json");
    RozdajWlasny(t, Importuj(t, "krzyz_celtycki.json"));
    t.f()->Interpretacja();
    t.f()->PrzygotujWydruk();
    TFWydruki *w = t.f()->Okna().Wydruki;
    QCOMPARE(w->QuickRep1.tytul, QStringLiteral("Rozkład \"Krzyż celtycki\""));
    const ElementyWydruku &e = w->QuickRep1.elementy;
    // Places and pictures scaled by one factor: positions 4 and 10 (L 100 and 700) give it.
    const double f =
        double(e.ObrazyWydruku[10].miejsce.x() - e.ObrazyWydruku[4].miejsce.x()) / (d.Pozycje[9].L - d.Pozycje[3].L);
    QVERIFY(f > 0.2 && f <= 0.625);
    QVERIFY(std::abs(e.ObrazyWydruku[4].rozmiar.width() - f * SzerokoscKartyWzorcowej) <= 1.5);
    for (int p = 1; p <= 10; ++p) {
        const ObrazWydruku &o = e.ObrazyWydruku[p];
        QVERIFY(o.widoczny);
        QCOMPARE(o.wPoprzek, p == 2);
        const QRect r(o.miejsce, o.rozmiar);
        // Every picture must fit across the band and lie between the top offset and the title
        // height.
        QVERIFY2(r.left() >= 0 && r.right() <= SzerokoscPasma && r.top() > 15 && r.bottom() < WysokoscTytulu,
                 qPrintable(QString::number(p)));
        QCOMPARE(o.rozmiar.width() > o.rozmiar.height(), p == 2);
        for (int q = p + 1; q <= 10; ++q)
            QVERIFY(p == 2 || q == 2 || !r.intersects(QRect(e.ObrazyWydruku[q].miejsce, e.ObrazyWydruku[q].rozmiar)));
        // The places relative to position 4 must equal the design's offsets times the factor,
        // within 1.5 for rounding.
        QVERIFY(std::abs((o.miejsce.x() - e.ObrazyWydruku[4].miejsce.x()) - f * (d.Pozycje[p - 1].L - d.Pozycje[3].L))
                <= 1.5);
        QVERIFY(std::abs((o.miejsce.y() - e.ObrazyWydruku[4].miejsce.y()) - f * (d.Pozycje[p - 1].T - d.Pozycje[3].T))
                <= 1.5);
        QCOMPARE(e.NumeryWydruku[p].tekst, QString::number(p));
    }
    // The card across has its name and number beside it, on its right.
    QVERIFY(e.NumeryWydruku[2].miejsce.x() > e.ObrazyWydruku[2].miejsce.x() + e.ObrazyWydruku[2].rozmiar.width());
    QVERIFY(e.NazwyWydruku[2].miejsce.x() > e.ObrazyWydruku[2].miejsce.x() + e.ObrazyWydruku[2].rozmiar.width());

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The PDF part needs the external pdftotext tool; without it the test is skipped after the
    // layout checks.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing");
    const QString pdf = t.dir.filePath("wlasny.pdf");
    w->Drukarka().setOutputFormat(QPrinter::PdfFormat);
    w->Drukarka().setOutputFileName(pdf);
    QVERIFY(w->Drukuj() >= 1);
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    // Waits up to 30 seconds for the tool to finish.
    QVERIFY(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(tekst.contains(QStringLiteral("Rozkład \"Krzyż celtycki\"")), qPrintable(tekst.left(300)));
    QVERIFY(tekst.contains(QStringLiteral("Co krzyżuje sprawę")));
}

void TstOknoWlasne::dziennikTrzymaKopieDefinicji()
{
    ProgramTestowy t;
    QVERIFY(t.Uruchom());
    TForm1 *f = t.f();
    const qint64 id = Importuj(t, "krzyz_celtycki.json");
    RozdajWlasny(t, id);
    f->Interpretacja();
    const TablicaPozycji rozdane = f->Pozycje;
    QVERIFY(f->ZapiszWDzienniku1->isEnabled());
    // The question the journal asks while saving is answered with a fixed text; the answer is
    // reset right after the save.
    UstawOdpowiedzNaPytanie([](const QString &) -> std::optional<QString> { return QStringLiteral("Co dalej?"); });
    f->ZapiszWDzienniku();
    UstawOdpowiedzNaPytanie({});
    Dziennik *d = f->DziennikProgramu();
    QVERIFY(d);
    const qint64 wpisId = f->WpisUkladu;
    const std::optional<WpisDziennika> wpis = d->Wpis(wpisId);
    QVERIFY(wpis);
    // An own spread is stored with number 0 and its name, plus its own copy of the definition.
    QCOMPARE(wpis->NumerUkladu, 0);
    QCOMPARE(wpis->NazwaUkladu, QStringLiteral("Krzyż celtycki"));
    QCOMPARE(wpis->Karty.size(), 10);
    QVERIFY(!wpis->DefinicjaUkladu.isEmpty());

    // The spread deleted: the entry still opens, from the copy it keeps.
    UstawOdpowiadajacego([](const QString &) { return true; });
    TFWlasneRozklady okno(*f);
    okno.Wybierz(id);
    okno.Kasuj->click();
    QVERIFY(f->Rozklad.pusty());
    // The spread is deleted by now, so the entry can open only from the definition copy it keeps.
    f->OtworzWpis(*wpis);
    QVERIFY2(t.komunikaty.isEmpty(), qPrintable(t.komunikaty.join('\n')));
    QCOMPARE(f->Rozklad.rodzaj, TozsamoscUkladu::Rodzaj::Niesiony);
    QCOMPARE(NazwaUkladu(f->Uklad()), QStringLiteral("Krzyż celtycki"));
    QCOMPARE(Pokazane(f), 10);
    for (int p = 1; p <= 10; ++p)
        QCOMPARE(f->Pozycje[p].NrKarty, rozdane[p].NrKarty);
    QVERIFY(f->Obrazki[2]->width() > f->Obrazki[2]->height()); // still across

    // A damaged copy is refused with a message, the table as it was.
    WpisDziennika zly = *wpis;
    // A copy that has no positions must be refused.
    zly.DefinicjaUkladu = QStringLiteral("{\"name\":\"x\",\"positions\":[]}");
    f->OtworzWpis(zly);
    // Only one message, and the table keeps the ten cards it already showed.
    QCOMPARE(t.komunikaty.size(), 1);
    QCOMPARE(Pokazane(f), 10);
}

QTEST_MAIN(TstOknoWlasne)
#include "tst_okno_wlasne.moc"
