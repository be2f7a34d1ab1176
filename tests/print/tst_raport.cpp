/*
 * Tests for the report functions (PrzygotujRaport, DrukujRaport, PoliczStrony, UstalPlikWyjsciowy
 * and the file-name helpers). Each test prints to a real PDF through the WydrukPdf fixture, then
 * reads the result back with the poppler command-line tools: pdfinfo, pdftotext, pdftoppm,
 * pdffonts and pdftohtml. Jedenascie supplies the readings: each card has its own name, and its
 * picture is filled with a colour picked from the card number, so a picture can be recognised in
 * the output by its colour. Tests that need the tools skip when they are not on the PATH; some
 * check the report's fields before skipping. The helpers SlowaPdf and ObrazyPdf turn the tools'
 * output into boxes in points. nazwyKartNaWydruku uses these boxes to check spacing around names,
 * numbers, pictures, the title band and the legend.
 */
#include "print/raport.h"
#include "spread/interpretacja.h"
#include "spread/katalog.h"
#include "spread/pogrubienie.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// A pool of 15 words that Znaczenie picks from to make meanings differ from card to card.
const QStringList Slowa = {QStringLiteral("runa"),   QStringLiteral("znaczy"),  QStringLiteral("drogę"),
                           QStringLiteral("siłę"),   QStringLiteral("zmianę"),  QStringLiteral("ochronę"),
                           QStringLiteral("wiedzę"), QStringLiteral("mądrość"), QStringLiteral("dom"),
                           QStringLiteral("los"),    QStringLiteral("wiatr"),   QStringLiteral("ogień"),
                           QStringLiteral("wodę"),   QStringLiteral("ziemię"),  QStringLiteral("czas")};

// A meaning of about `slowa` words, different for every card.
QString Znaczenie(int karta, int slowa)
{
    // The first word names the card. Each further word is Slowa[(i*7 + karta) % 15]. For example,
    // karta 2 with slowa 3 takes indexes 9 and 1, giving "Znaczenie2 los znaczy.". A slowa of 1 or
    // less gives only "Znaczenie2.".
    QStringList tekst{QStringLiteral("Znaczenie%1").arg(karta)};
    for (int i = 1; i < slowa; ++i)
        tekst << Slowa.at((i * 7 + karta) % Slowa.size());
    return tekst.join(QLatin1Char(' ')) + QLatin1Char('.');
}

QColor Kolor(int p)
{
    // The hue is p*360/16 in integer maths: 22 for card 1, 45 for card 2, up to 337 for card 15.
    // These are far enough apart for the per-channel colour tolerances used when matching
    // pictures.
    return QColor::fromHsv((p * 360 / 16) % 360, 255, 220);
}

// An eleven-card reading of Piramida Wenus; dlugosc sets the words per meaning.
DaneWydruku Jedenascie(int dlugosc)
{
    // Layout 10, with names and 40×60 pictures for all 15 positions. Card 3 carries the reversed
    // suffix, and the interpretation is built by Interpretacja from a heading and a meaning for
    // each card.
    DaneWydruku d;
    d.uklad = 10;
    for (int p = 1; p <= 15; ++p) {
        d.nazwyKart[size_t(p)] = QStringLiteral("Runa%1").arg(p) + (p == 3 ? QStringLiteral(" (Odw.)") : QString());
        QImage obraz(40, 60, QImage::Format_RGB32);
        obraz.fill(Kolor(p));
        d.obrazy[size_t(p)] = obraz;
    }
    d.tytulTalii = QStringLiteral("Runy Wikingów");
    ZrodlaInterpretacji z;
    // The first argument is ignored; the heading depends only on the card number.
    z.naglowek = [](int, int k) -> std::optional<QString> { return QStringLiteral("Nagłówek pozycji %1").arg(k); };
    z.znaczenie = [dlugosc](int k) { return Znaczenie(k, dlugosc); };
    d.interpretacja = Interpretacja(10, d.nazwyKart, z);
    return d;
}

QString Narzedzie(const QString &nazwa)
{
    // Returns an empty string when the tool is not on the PATH. This is how the tests detect that
    // poppler is missing.
    return QStandardPaths::findExecutable(nazwa);
}

QString Uruchom(const QString &program, const QStringList &argumenty)
{
    QProcess proces;
    proces.start(program, argumenty);
    // A run that fails to start, takes longer than 30 s or exits with a non-zero code gives empty
    // text. Callers then fail on missing content rather than on an error.
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0)
        return QString();
    return QString::fromUtf8(proces.readAllStandardOutput());
}

QString Uproszczony(const QString &s)
{
    // Runs of whitespace, line breaks included, collapse into single spaces. A phrase that the PDF
    // wraps across lines can then be found as one string.
    return s.simplified();
}

// The text layer of the PDF, of one page or (strona 0) of all.
QString TekstPdf(const QString &plik, int strona = 0)
{
    // UTF-8 keeps the Polish letters, and "-" as the output file sends the text to standard
    // output.
    const QString pdftotext = Narzedzie(QStringLiteral("pdftotext"));
    QStringList argumenty{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // -f and -l with the same number select that one page.
    if (strona > 0)
        argumenty << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l") << QString::number(strona);
    return Uruchom(pdftotext, argumenty << plik << QStringLiteral("-"));
}

int StronyPdf(const QString &plik)
{
    // Reads the "Pages: N" line. It gives -1 when the line is absent, for example when pdfinfo is
    // missing.
    const QString info = Uruchom(Narzedzie(QStringLiteral("pdfinfo")), {plik});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool MaPoppler()
{
    // Both tools are needed, by TekstPdf and by StronyPdf.
    return !Narzedzie(QStringLiteral("pdftotext")).isEmpty() && !Narzedzie(QStringLiteral("pdfinfo")).isEmpty();
}

// A reading of `wiersze` short plain lines, one a paragraph.
QString Wiersze(int od, int ile, const QString &slowo)
{
    // od is the first number and ile the count. For example, Wiersze(1, 3, "wiersz") gives "wiersz
    // 1\r\nwiersz 2\r\nwiersz 3".
    QStringList t;
    for (int i = od; i < od + ile; ++i)
        t << QStringLiteral("%1 %2").arg(slowo).arg(i);
    return t.join(QStringLiteral("\r\n"));
}

// Fixture for one PDF printout. The printer writes at high resolution into a fresh temporary
// folder, and the report lays its interpretation out in doc.
struct WydrukPdf
{
    // katalog must be declared before plik, because plik's initialiser reads it.
    QTemporaryDir katalog;
    QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
    // Tests compare the document layout's paint device against this printer, so the report is
    // expected to lay out text for it.
    QPrinter drukarka{QPrinter::HighResolution};
    QTextDocument doc;
    Raport r;
    WydrukPdf()
    {
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik);
        // The report only points at doc. doc is declared before r, so it outlives it.
        r.tekst = &doc;
    }
    // Prepares the report and then prints it, returning the page count. Calling it twice on one
    // fixture reuses the same Raport, which is how leftover state from a previous print is tested.
    int drukuj(const DaneWydruku &d)
    {
        PrzygotujRaport(r, d, drukarka);
        return DrukujRaport(drukarka, r);
    }
};

// The card names the program ships to every deck (cards 1 to 22 are dealt),
// widest first.
QStringList NazwyKartStore(bool odwrocone)
{
    // The card data file in the source tree. If it cannot be read, the list comes back empty and
    // the size check of 22 fails.
    QFile plik(QStringLiteral(LOMI_SOURCE_DIR "/data/runy.tsv"));
    QStringList nazwy;
    if (!plik.open(QIODevice::ReadOnly))
        return nazwy;
    // One card per line with tab-separated fields. Lines starting with '#' are skipped, the first
    // field must be a card number from 1 to 22, and the third field is the name, trimmed so a
    // trailing CR is dropped.
    for (const QString &wiersz : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
        const QStringList pola = wiersz.split(QLatin1Char('\t'));
        if (pola.size() >= 3 && !wiersz.startsWith(QLatin1Char('#')) && pola.at(0).toInt() >= 1
            && pola.at(0).toInt() <= 22)
            nazwy << pola.at(2).trimmed() + (odwrocone ? QStringLiteral(" (Odw.)") : QString());
    }
    // Sorted by width at label size, widest first. Tests place the head of this list at the first
    // or the last positions of a spread to stress the layout.
    std::sort(nazwy.begin(), nazwy.end(), [](const QString &a, const QString &b) {
        return SzerokoscTekstu(a, RozmiarEtykiety) > SzerokoscTekstu(b, RozmiarEtykiety);
    });
    return nazwy;
}

// One word of the PDF's text layer, in points from the page's top-left.
struct SlowoPdf
{
    // The word as pdftotext prints it, with entities already decoded.
    QString tekst;
    // x and y are in points from the page's top-left; width and height come from the word's max
    // minus min.
    QRectF r;
};

// The words of page 1 in the order the PDF draws them.
std::vector<SlowoPdf> SlowaPdf(const QString &plik)
{
    // -bbox writes an XHTML list of words with their boxes, -raw keeps the order in which the
    // content stream draws them, and -f/-l limit the output to page 1.
    const QString html = Uruchom(Narzedzie(QStringLiteral("pdftotext")),
                                 {QStringLiteral("-bbox"), QStringLiteral("-raw"), QStringLiteral("-enc"),
                                  QStringLiteral("UTF-8"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), plik, QStringLiteral("-")});
    // The groups capture xMin, yMin, xMax, yMax and the word. The expression is static, so it is
    // compiled once.
    static const QRegularExpression slowo(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    std::vector<SlowoPdf> wynik;
    for (auto it = slowo.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString t = m.captured(5);
        // &amp; is decoded last, so "&amp;lt;" becomes the literal "&lt;" rather than "<".
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        wynik.push_back({t, QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0)});
    }
    return wynik;
}

// The pictures placed on page 1 (points from the page's top-left), each with
// the colour it is filled with. pdftohtml gives whole pixels at three times
// the size at most: the places are good to a sixth of a point.
constexpr double PrecyzjaObrazow = 1.0 / 6;

std::vector<std::pair<QRectF, QColor>> ObrazyPdf(const QString &plik, const QString &katalog)
{
    // pdftohtml writes obrazy.xml and the extracted picture files into the fixture's folder, named
    // after this prefix.
    const QString wyjscie = katalog + QStringLiteral("/obrazy");
    // -zoom 3 scales every coordinate to three times the page size, which gives sub-point
    // precision; -xml writes positioned elements.
    Uruchom(Narzedzie(QStringLiteral("pdftohtml")),
            {QStringLiteral("-xml"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-zoom"), QStringLiteral("3"), plik, wyjscie});
    QFile xml(wyjscie + QStringLiteral(".xml"));
    std::vector<std::pair<QRectF, QColor>> wynik;
    if (!xml.open(QIODevice::ReadOnly))
        return wynik;
    const QString tresc = QString::fromUtf8(xml.readAll());
    // Pixels per point, from the width of the A4 page.
    const QRegularExpressionMatch strona =
        QRegularExpression(QStringLiteral("<page number=\"1\"[^>]* width=\"([\\d.]+)\"")).match(tresc);
    if (!strona.hasMatch())
        return wynik;
    // Pixels per point: the XML page width divided by the A4 width in points, 210 / 25.4 × 72 ≈
    // 595.3. At zoom 3 this is about 3.
    const double skala = strona.captured(1).toDouble() / (210 / 25.4 * 72);
    static const QRegularExpression obraz(QStringLiteral(
        "<image top=\"([-\\d.]+)\" left=\"([-\\d.]+)\" width=\"([-\\d.]+)\" height=\"([-\\d.]+)\" src=\"([^\"]+)\""));
    for (auto it = obraz.globalMatch(tresc); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // src may carry a path, so only its file name is looked up in the folder.
        const QImage obrazek(katalog + QLatin1Char('/') + QFileInfo(m.captured(5)).fileName());
        const QColor kolor =
            obrazek.isNull() ? QColor() : obrazek.pixelColor(obrazek.width() / 2, obrazek.height() / 2);
        // The XML gives top, left, width and height in pixels. Each is divided by the scale to
        // make a rectangle at x = left, y = top, in points.
        wynik.push_back({QRectF(m.captured(2).toDouble() / skala, m.captured(1).toDouble() / skala,
                                m.captured(3).toDouble() / skala, m.captured(4).toDouble() / skala),
                         kolor});
    }
    return wynik;
}

// Gap between two boxes: how far apart they are across or down, whichever is more.
double Odstep(const QRectF &a, const QRectF &b)
{
    // Each term is positive when the boxes are apart on that axis and negative when they overlap
    // on it. For example, a = (0,0,10,10) and b = (12,5,5,5) give dx = 2 and dy = -5, so the gap
    // is 2. Boxes that overlap give a negative gap.
    const double dx = qMax(b.left() - a.right(), a.left() - b.right());
    const double dy = qMax(b.top() - a.bottom(), a.top() - b.bottom());
    return qMax(dx, dy);
}

} // namespace

// The test cases; each slot ending in _data supplies the rows for the slot of the same name.
class TestRaport : public QObject
{
    Q_OBJECT
private slots:
    void wydrukJedenastuKartDoPdf();
    void pustaInterpretacjaToJednaStrona();
    void dlugiOdczytPokazujeRzeczywistaLiczbeStron();
    void mniejszyRozkladPoWiekszymNieDrukujeStarychKart();
    void stopkaLiczyStronyWydrukowane();
    void pusteWierszeNaKoncuNieDajaStrony();
    void naglowekIdzieNaStroneZeSwoimTekstem_data();
    void naglowekIdzieNaStroneZeSwoimTekstem();
    void zakresStronIKopie_data();
    void zakresStronIKopie();
    void plikWyjsciowy_data();
    void plikWyjsciowy();
    void nazwaPlikuWydruku_data();
    void nazwaPlikuWydruku();
    void nazwyKartNaWydruku_data();
    void nazwyKartNaWydruku();
};

void TestRaport::wydrukJedenastuKartDoPdf()
{
    const QString pdfinfo = Narzedzie(QStringLiteral("pdfinfo"));
    const QString pdftotext = Narzedzie(QStringLiteral("pdftotext"));
    const QString pdftoppm = Narzedzie(QStringLiteral("pdftoppm"));
    const QString pdffonts = Narzedzie(QStringLiteral("pdffonts"));
    // Every tool used below must be present, or the whole check is skipped.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty() || pdftoppm.isEmpty() || pdffonts.isEmpty())
        QSKIP("poppler-utils are not installed");

    WydrukPdf w;
    // With 90 words per meaning, the eleven-card reading fills exactly three pages.
    const int strony = w.drukuj(Jedenascie(90));
    QCOMPARE(strony, 3);
    QCOMPARE(w.r.znakStron, QStringLiteral("/ 3"));
    // Lines were counted as the printer lays them out, not as the screen would.
    QCOMPARE(w.doc.documentLayout()->paintDevice(), &w.drukarka);

    const QString info = Uruchom(pdfinfo, {w.plik});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    // A4 is 595 × 842 points. The pattern also accepts 841 and fractional sizes, to allow for
    // rounding in the PDF.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))),
             qPrintable(info));

    const QString tekst =
        Uruchom(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), w.plik, QStringLiteral("-")});
    // Expected phrases are searched in the flattened text, so line wrapping in the PDF does not
    // matter.
    const QString plaski = Uproszczony(tekst);
    const QStringList oczekiwane = {QStringLiteral("Rozkład \"Piramida Wenus\""),
                                    QStringLiteral("Runa1"),
                                    QStringLiteral("Runa3 (Odw.)"),
                                    QStringLiteral("Runa11"),
                                    QStringLiteral("Strona 1"),
                                    QStringLiteral("Strona 3"),
                                    QStringLiteral("[5] Nagłówek pozycji 5"),
                                    QStringLiteral("Program Lomi 1.0 – odczytywanie run - Talia Runy Wikingów")};
    for (const QString &o : oczekiwane)
        QVERIFY2(plaski.contains(o), qPrintable(o));
    // The raw text is used so that "/ 3" is counted once per page footer, three in all.
    QCOMPARE(tekst.count(QStringLiteral("/ 3")), 3);
    // Layout 10 has eleven positions, so the names the data holds for positions 12 and above must
    // not be printed.
    QVERIFY(!plaski.contains(QStringLiteral("Runa12")));

    // No laid-out line is lost or cut at a page turn.
    for (const QString &wiersz : WierszeUlozone(w.doc)) {
        // Each non-empty line as laid out in doc must appear in the PDF, which shows that no line
        // was dropped between pages.
        const QString w1 = Uproszczony(wiersz);
        if (!w1.isEmpty())
            QVERIFY2(plaski.contains(w1), qPrintable(w1));
    }

    const QString czcionki = Uruchom(pdffonts, {w.plik});
    // A bold serif font must be embedded. The alternatives cover how different systems name it.
    QVERIFY2(czcionki.contains(QRegularExpression(QStringLiteral("Serif-Bold|Roman.*Bold|Times.*Bold"))),
             qPrintable(czcionki));

    // Every picture fills its own place on page 1: check the middle pixel.
    const QString obrazy = w.katalog.filePath(QStringLiteral("strona"));
    // Page 1 is rendered at 60 dpi into strona-1.png.
    Uruchom(pdftoppm,
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), w.plik, obrazy});
    QImage strona(obrazy + QStringLiteral("-1.png"));
    QVERIFY(!strona.isNull());
    // px turns a picture's stored place into pixels at 60 dpi. margines is the 10 mm page margin
    // in those pixels, about 23.6. The fixed offsets then move the sample point inside each
    // picture.
    const double px = 60.0 / 57.6, margines = 10 / 25.4 * 60;
    for (int p = 1; p <= 11; ++p) {
        const QPoint m = w.r.elementy.ObrazyWydruku[size_t(p)].miejsce;
        const QColor c = strona.pixelColor(int(margines + (m.x() + 25) * px), int(margines + (m.y() + 36) * px));
        const QColor o = Kolor(p);
        // A tolerance of 16 per channel allows for colour shifts from rendering.
        QVERIFY2(qAbs(c.red() - o.red()) < 16 && qAbs(c.green() - o.green()) < 16 && qAbs(c.blue() - o.blue()) < 16,
                 qPrintable(QStringLiteral("picture %1: %2 instead of %3").arg(p).arg(c.name(), o.name())));
    }
}

void TestRaport::pustaInterpretacjaToJednaStrona()
{
    WydrukPdf w;
    // Layout 15 with no interpretation and no deck title must fit on a single page.
    DaneWydruku d = Jedenascie(10);
    d.uklad = 15;
    d.interpretacja.clear();
    d.tytulTalii.clear(); // an imported deck has no title
    QCOMPARE(w.drukuj(d), 1);
    QCOMPARE(w.r.znakStron, QStringLiteral("/ 1"));
    // With an empty deck title, the footer ends right after "Talia ".
    QCOMPARE(w.r.stopka, QStringLiteral("Program Lomi 1.0 – odczytywanie run - Talia "));
    QCOMPARE(w.r.tytul, QStringLiteral("Rozkład \"Jedna karta\""));
    // The report fields above are checked even when the tools are missing; only the PDF text check
    // is skipped.
    const QString pdftotext = Narzedzie(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils are not installed");
    const QString tekst =
        Uruchom(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), w.plik, QStringLiteral("-")});
    QVERIFY(tekst.contains(QStringLiteral("Strona 1")));
    QVERIFY(tekst.contains(QStringLiteral("Runa1")));
    // This layout prints one card, so the name at position 2 must not appear.
    QVERIFY(!tekst.contains(QStringLiteral("Runa2")));
}

void TestRaport::dlugiOdczytPokazujeRzeczywistaLiczbeStron()
{
    WydrukPdf w;
    // With 400 words per meaning, the reading runs well past three pages.
    const DaneWydruku d = Jedenascie(400);
    PrzygotujRaport(w.r, d, w.drukarka);
    // PoliczStrony counts pages without printing. The marker must match that count, and the real
    // print must produce the same number.
    const int strony = PoliczStrony(w.drukarka, w.r);
    QVERIFY2(strony > 3, qPrintable(QString::number(strony)));
    QCOMPARE(w.r.znakStron, QStringLiteral("/ %1").arg(strony));
    QCOMPARE(DrukujRaport(w.drukarka, w.r), strony);
}

void TestRaport::mniejszyRozkladPoWiekszymNieDrukujeStarychKart()
{
    WydrukPdf w;
    DaneWydruku d = Jedenascie(10);
    d.uklad = 1;
    d.interpretacja.clear();
    // The first print fills more positions, at least up to position 8, which the next print must
    // clear.
    w.drukuj(d);
    QVERIFY(!w.r.obrazy[8].isNull());
    d.uklad = 2;
    for (int p = 1; p <= 15; ++p)
        d.nazwyKart[size_t(p)] = QStringLiteral("Nowa%1").arg(p);
    // Layout 2 prints one page, and every picture above position 4 must be empty again.
    QCOMPARE(w.drukuj(d), 1);
    for (int p = 5; p <= 15; ++p)
        QVERIFY(w.r.obrazy[size_t(p)].isNull());
    const QString pdftotext = Narzedzie(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils are not installed");
    const QString tekst =
        Uruchom(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), w.plik, QStringLiteral("-")});
    QVERIFY(tekst.contains(QStringLiteral("Nowa4")));
    // Names up to position 4 are printed and none after, so layout 2 shows four cards.
    QVERIFY(!tekst.contains(QStringLiteral("Nowa5")));
    // No name from the first print survives. The deck title in the footer contains "Runy", which
    // does not match "Runa".
    QVERIFY(!tekst.contains(QStringLiteral("Runa")));
}

void TestRaport::stopkaLiczyStronyWydrukowane()
{
    if (!MaPoppler())
        QSKIP("poppler-utils are not installed");
    // More than 75 lines, yet two pages hold them: the footer reads "/ 2".
    WydrukPdf w;
    DaneWydruku d = Jedenascie(10);
    d.uklad = 15;
    // 80 one-line paragraphs, with no card headings.
    d.interpretacja = Wiersze(1, 80, QStringLiteral("wiersz"));
    QCOMPARE(w.drukuj(d), 2);
    QCOMPARE(StronyPdf(w.plik), 2);
    const QString tekst = TekstPdf(w.plik);
    QVERIFY2(tekst.contains(QStringLiteral("Strona 1 / 2")) && tekst.contains(QStringLiteral("Strona 2 / 2")),
             qPrintable(tekst.right(300)));
    // No page footer may claim a third page.
    QVERIFY(!tekst.contains(QStringLiteral("/ 3")));
    QCOMPARE(w.r.znakStron, QStringLiteral("/ 2"));
}

void TestRaport::pusteWierszeNaKoncuNieDajaStrony()
{
    // Every reading ends with blank lines; past the foot of a page they are
    // no reason for a page holding only its footer.
    WydrukPdf w;
    DaneWydruku d = Jedenascie(10);
    d.uklad = 15;
    // 20 lines followed by 40 empty CRLF lines. Only the 20 lines may count towards the pages.
    d.interpretacja = Wiersze(1, 20, QStringLiteral("wiersz")) + QString(QStringLiteral("\r\n")).repeated(40);
    // The blank tail must not add a second page.
    QCOMPARE(w.drukuj(d), 1);
    QCOMPARE(w.r.znakStron, QStringLiteral("/ 1"));
}

void TestRaport::naglowekIdzieNaStroneZeSwoimTekstem_data()
{
    QTest::addColumn<int>("przed");
    // Page 1 holds about 28 lines under the title band: these put the heading
    // on each of the last lines of page 1 and on the first of page 2.
    for (int przed = 23; przed <= 31; ++przed)
        QTest::addRow("a heading after %d lines keeps its text and prints once", przed) << przed;
}

void TestRaport::naglowekIdzieNaStroneZeSwoimTekstem()
{
    QFETCH(int, przed);
    if (!MaPoppler())
        QSKIP("poppler-utils are not installed");
    const QString naglowek = QStringLiteral("[2] Nagłówek drugiej pozycji");
    const QString pierwszeZdanie = QStringLiteral("Pierwsze zdanie znaczenia.");
    WydrukPdf w;
    DaneWydruku d = Jedenascie(10);
    d.uklad = 15;
    // The heading is followed by the card's name line and the first sentence, then 30 more lines.
    // przed places the heading at or near the page turn.
    d.interpretacja = Wiersze(1, przed, QStringLiteral("wiersz")) + QStringLiteral("\r\n") + naglowek
        + QStringLiteral("\r\nFehu – bogactwo\r\n") + pierwszeZdanie + QStringLiteral("\r\n")
        + Wiersze(1, 30, QStringLiteral("dalej"));
    const int strony = w.drukuj(d);
    QVERIFY(strony >= 2);
    // Every line is in the text layer once: none is drawn, clipped, at a page foot.
    const QString wszystko = TekstPdf(w.plik);
    // The heading is printed once; it is not drawn at the foot of page 1 and again at the top of
    // page 2.
    QCOMPARE(wszystko.count(naglowek), 1);
    // pdftotext ends lines with \n and pages with \f, so splitting on both gives one entry per
    // printed line.
    const QStringList wydrukowane = wszystko.split(QRegularExpression(QStringLiteral("[\\n\\f]")));
    // Each laid-out line appears exactly once, so no line is repeated or lost at the page turn.
    for (const QString &wiersz : WierszeUlozone(w.doc))
        if (!wiersz.trimmed().isEmpty())
            QVERIFY2(wydrukowane.count(wiersz.trimmed()) == 1, qPrintable(wiersz));
    // Whatever page the heading lands on, its card line and first sentence land there too.
    for (int s = 1; s <= strony; ++s) {
        const QString tekst = TekstPdf(w.plik, s);
        if (tekst.contains(naglowek)) {
            QVERIFY2(tekst.contains(pierwszeZdanie), qPrintable(QStringLiteral("heading alone on page %1").arg(s)));
            QVERIFY(tekst.contains(QStringLiteral("Fehu – bogactwo")));
        }
    }
}

void TestRaport::zakresStronIKopie_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doo");
    QTest::addColumn<int>("kopie");
    QTest::addColumn<QStringList>("strony"); // footers of the pages printed, in order
    QTest::addRow("page 2 asked for prints page 2 alone") << 2 << 2 << 1 << QStringList{"Strona 2 / 3"};
    QTest::addRow("pages 2 to 3 print those two") << 2 << 3 << 1 << QStringList{"Strona 2 / 3", "Strona 3 / 3"};
    // A range that runs past the end is clipped to the last page that exists.
    QTest::addRow("a range running past the end stops at the last page") << 3 << 9 << 1 << QStringList{"Strona 3 / 3"};
    // Copies are counted in the pages returned: two copies of page 1 give two pages.
    QTest::addRow("two copies of page 1 print it twice") << 1 << 1 << 2 << QStringList{"Strona 1 / 3", "Strona 1 / 3"};
    QTest::addRow("no range prints every page")
        << 0 << 0 << 1 << QStringList{"Strona 1 / 3", "Strona 2 / 3", "Strona 3 / 3"};
}

void TestRaport::zakresStronIKopie()
{
    QFETCH(int, od);
    QFETCH(int, doo);
    QFETCH(int, kopie);
    QFETCH(QStringList, strony);
    if (!MaPoppler())
        QSKIP("poppler-utils are not installed");
    WydrukPdf w;
    const DaneWydruku d = Jedenascie(90);
    PrzygotujRaport(w.r, d, w.drukarka);
    // od 0 leaves the printer's default range, so every page is printed.
    if (od > 0) {
        w.drukarka.setPrintRange(QPrinter::PageRange);
        w.drukarka.setFromTo(od, doo);
    }
    w.drukarka.setCopyCount(kopie);
    // The return value, the PDF's page count and each page's footer must all agree with the row.
    QCOMPARE(DrukujRaport(w.drukarka, w.r), int(strony.size()));
    QCOMPARE(StronyPdf(w.plik), int(strony.size()));
    for (int s = 1; s <= strony.size(); ++s) {
        const QString tekst = TekstPdf(w.plik, s);
        QVERIFY2(tekst.contains(strony.at(s - 1)), qPrintable(QString::number(s)));
        // The title band is on page 1 only.
        QCOMPARE(tekst.contains(QStringLiteral("Rozkład \"Piramida Wenus\"")),
                 strony.at(s - 1).startsWith("Strona 1 "));
    }
}

void TestRaport::plikWyjsciowy_data()
{
    QTest::addColumn<QString>("wybrany");
    QTest::addColumn<bool>("doZapisu");
    QTest::addRow("a folder as output goes to wydruk.pdf in Save") << "folder" << true;
    QTest::addRow("no output file goes to wydruk.pdf in Save") << "" << true;
    QTest::addRow("a named file is kept") << "moj.pdf" << false;
}

void TestRaport::plikWyjsciowy()
{
    QFETCH(QString, wybrany);
    QFETCH(bool, doZapisu);
    QTemporaryDir katalog;
    // Save stands in for the folder the program saves into. The subfolder "folder" is created so
    // that the first row's output name is an existing directory.
    const QString zapis = katalog.filePath(QStringLiteral("Save"));
    QDir(katalog.path()).mkpath(QStringLiteral("Save/folder"));
    QPrinter drukarka;
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    const QString pelny = wybrany.isEmpty() ? QString() : QDir(zapis).filePath(wybrany);
    drukarka.setOutputFileName(pelny);
    drukarka.setOutputFormat(QPrinter::PdfFormat); // an empty name may reset the format
    UstalPlikWyjsciowy(drukarka, zapis);
    // A directory or an empty name is replaced by wydruk.pdf in Save; a named file is kept as
    // given.
    QCOMPARE(drukarka.outputFileName(), doZapisu ? QDir(zapis).filePath(QStringLiteral("wydruk.pdf")) : pelny);
    // With a document name, the name goes there instead.
    drukarka.setDocName(NazwaDokumentuWydruku(QStringLiteral("Krzyż celtycki")));
    // The output name and format are reset, because the first UstalPlikWyjsciowy call may have
    // changed them.
    drukarka.setOutputFileName(pelny);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    UstalPlikWyjsciowy(drukarka, zapis);
    // With a document name set, a replaced output name is built from that name plus ".pdf" instead
    // of wydruk.pdf.
    QCOMPARE(drukarka.outputFileName(),
             doZapisu ? QDir(zapis).filePath(QStringLiteral("Lomi – Krzyż celtycki.pdf")) : pelny);
}

void TestRaport::nazwaPlikuWydruku_data()
{
    QTest::addColumn<QString>("uklad");
    QTest::addColumn<QString>("plik");
    QTest::addRow("a shipped spread keeps its name and Polish letters") << "Piramida Wenus"
                                                                        << "Lomi – Piramida Wenus.pdf";
    QTest::addRow("a slash in an own spread's name is taken out") << "Dom/praca"
                                                                  << "Lomi – Dompraca.pdf";
    QTest::addRow("control characters are taken out")
        << QStringLiteral("Jeden\n\tdwa\x01\x7f") << "Lomi – Jedendwa.pdf";
    // U+0119 takes two bytes in UTF-8. The name's prefix takes 9 bytes and ".pdf" takes 4, so 121
    // letters give exactly 255 bytes; one more letter would overflow.
    QTest::addRow("a name too long for a file system is cut, never inside a letter")
        << QString(300, QChar(0x0119)) << QStringLiteral("Lomi – ") + QString(121, QChar(0x0119)) + ".pdf";
}

void TestRaport::nazwaPlikuWydruku()
{
    QFETCH(QString, uklad);
    QFETCH(QString, plik);
    const QString nazwa = NazwaPlikuWydruku(NazwaDokumentuWydruku(uklad));
    QCOMPARE(nazwa, plik);
    // 255 bytes is the usual file-name limit of common file systems.
    QVERIFY(nazwa.toUtf8().size() <= 255);
    // A name that is empty, or has nothing left once removed characters are gone, falls back to
    // wydruk.pdf.
    QCOMPARE(NazwaPlikuWydruku(QString()), QStringLiteral("wydruk.pdf"));
    QCOMPARE(NazwaPlikuWydruku(QStringLiteral("/\n")), QStringLiteral("wydruk.pdf"));
}

QTEST_MAIN(TestRaport)
void TestRaport::nazwyKartNaWydruku_data()
{
    // 16 layouts × upright or reversed × widest names first or last give 64 rows.
    QTest::addColumn<int>("uklad");
    QTest::addColumn<bool>("odwrocone");
    QTest::addColumn<bool>("najdluzszeNaPoczatku");
    for (int n = 1; n <= 16; ++n)
        for (const bool odwrocone : {false, true})
            for (const bool poczatek : {true, false})
                QTest::addRow("\"%s\" %s with the longest names at the %s positions prints every name whole, "
                              "at label size, 1 mm clear",
                              qPrintable(NazwaUkladu(n)), odwrocone ? "reversed" : "upright",
                              poczatek ? "first" : "last")
                    << n << odwrocone << poczatek;
}

// Read from the PDF itself: the words of its text layer and the places of its
// pictures. Every name is printed whole at the footer's size (the label size)
// and keeps 1 mm from every other name, every number, the title and every
// picture but its own card's; where names are in a legend it stands under the
// title band and over the interpretation, and the numbers stay under the cards.
void TestRaport::nazwyKartNaWydruku()
{
    QFETCH(int, uklad);
    QFETCH(bool, odwrocone);
    QFETCH(bool, najdluzszeNaPoczatku);
    if (!MaPoppler() || Narzedzie(QStringLiteral("pdftohtml")).isEmpty())
        QSKIP("poppler-utils are not installed");
    const QStringList wszystkie = NazwyKartStore(odwrocone);
    // The data file must give names for all 22 cards.
    QCOMPARE(wszystkie.size(), 22);
    const int n = LiczbaKart(uklad);
    WydrukPdf w;
    DaneWydruku d = Jedenascie(8);
    d.uklad = uklad;
    // The widest name goes to position 1 when najdluzszeNaPoczatku is set, and to position n
    // otherwise (index n - p is 0 when p = n). Positions above n stay empty.
    for (int p = 1; p <= 15; ++p)
        d.nazwyKart[size_t(p)] = p <= n ? wszystkie.at(najdluzszeNaPoczatku ? p - 1 : n - p) : QString();
    ZrodlaInterpretacji z;
    z.naglowek = [](int, int k) -> std::optional<QString> { return QStringLiteral("Nagłówek pozycji %1").arg(k); };
    z.znaczenie = [](int k) { return Znaczenie(k, 8); };
    // The interpretation is rebuilt from the new names, so it matches what the spread prints.
    d.interpretacja = Interpretacja(uklad, d.nazwyKart, z);
    QVERIFY(w.drukuj(d) >= 1);

    // mm is points per millimetre and margines is the 10 mm page margin. jednostka converts the
    // report's units to points, and dolPasma is the bottom of the title band in points.
    const double mm = 72 / 25.4, margines = 10 * mm, jednostka = 72 / JednostkiNaCal;
    const double dolPasma = margines + WysokoscTytulu * jednostka;
    std::vector<SlowoPdf> slowa = SlowaPdf(w.plik);
    QVERIFY(!slowa.empty());

    // The words, in drawing order, taken apart into the labels they belong to.
    struct Etykieta
    {
        // A description used in failure messages; its prefix ("name", "legend", "number", "the
        // title") also selects the checks that apply.
        QString co;
        int karta = 0; // the card a name belongs to
        std::vector<QRectF> slowa;
    };
    std::vector<Etykieta> etykiety;
    double wysokoscStopki = 0;
    std::vector<QRectF> tekst; // words of the interpretation
    size_t i = 0;
    // Returns the number of words in t when the next PDF words from i spell it exactly, and 0
    // otherwise. An empty name has no words, so it never matches.
    auto pasuje = [&](const QString &t) {
        const QStringList s = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (i + size_t(s.size()) > slowa.size())
            return 0;
        for (int j = 0; j < s.size(); ++j)
            if (slowa[i + size_t(j)].tekst != s.at(j))
                return 0;
        return int(s.size());
    };
    // e is taken by value. It collects the boxes of the next ile words, advancing i past them.
    auto zabierz = [&](Etykieta e, int ile) {
        for (int j = 0; j < ile; ++j)
            e.slowa.push_back(slowa[i++].r);
        etykiety.push_back(e);
    };
    // These vectors are indexed by card number from 1 to n; index 0 is unused.
    std::vector<bool> znaleziona(size_t(n) + 1, false), wLegendzie(size_t(n) + 1, false);
    std::vector<QRectF> numery(size_t(n) + 1);
    // Each word, in drawing order, is claimed by the first thing it matches: the title, the footer
    // word "Strona", a card's name inside the band, a legend entry "p. name", or a card number
    // inside the band. Anything else is interpretation text.
    while (i < slowa.size()) {
        if (const int k = pasuje(TytulWydruku(uklad)); k > 0) {
            zabierz({QStringLiteral("the title")}, k);
            continue;
        }
        // The height of "Strona" is taken as the label size. The rest of the footer falls through
        // to the interpretation text.
        if (slowa[i].tekst == QStringLiteral("Strona")) {
            wysokoscStopki = slowa[i].r.height();
            ++i;
            continue;
        }
        bool etykieta = false;
        for (int p = 1; p <= n && !etykieta; ++p) {
            const QString nazwa = d.nazwyKart[size_t(p)];
            int k = 0;
            // A bare name counts only when its first word sits inside the title band, where the
            // cards are laid out.
            if (!znaleziona[size_t(p)] && (k = pasuje(nazwa)) > 0 && slowa[i].r.bottom() <= dolPasma) {
                zabierz({QStringLiteral("name %1 \"%2\"").arg(p).arg(nazwa), p}, k);
            } else if (!znaleziona[size_t(p)] && (k = pasuje(QStringLiteral("%1. %2").arg(p).arg(nazwa))) > 0) {
                // A legend entry carries its card number and a dot before the name.
                zabierz({QStringLiteral("legend entry %1").arg(p), p}, k);
                wLegendzie[size_t(p)] = true;
            } else if (numery[size_t(p)].isNull() && pasuje(QString::number(p)) == 1
                       && slowa[i].r.bottom() <= dolPasma) {
                // The first lone word equal to p inside the band is taken as that card's number.
                numery[size_t(p)] = slowa[i].r;
                zabierz({QStringLiteral("number %1").arg(p)}, 1);
                etykieta = true;
                // Skipping the marking line below keeps a number from counting as the card's name.
                // etykieta still ends the loop.
                continue;
            } else {
                // This card does not match here; the next card is tried.
                continue;
            }
            znaleziona[size_t(p)] = etykieta = true;
        }
        // A word that no label claimed is interpretation text.
        if (!etykieta)
            tekst.push_back(slowa[i++].r);
    }
    QVERIFY(wysokoscStopki > 0);
    // The spread uses a legend if any name was found in one.
    const bool legenda = std::count(wLegendzie.begin(), wLegendzie.end(), true) > 0;
    for (int p = 1; p <= n; ++p) {
        QVERIFY2(znaleziona[size_t(p)], qPrintable(QStringLiteral("name %1 is not printed whole").arg(p)));
        QVERIFY2(!numery[size_t(p)].isNull(), qPrintable(QStringLiteral("number %1 is not printed").arg(p)));
        // One rule for the spread: every name in the legend or none.
        QCOMPARE(wLegendzie[size_t(p)], legenda);
    }

    // Pictures, told apart by their colours.
    const auto obrazy = ObrazyPdf(w.plik, w.katalog.path());
    // Page 1 shows exactly one picture per card.
    QCOMPARE(int(obrazy.size()), n);
    std::vector<QRectF> karty(size_t(n) + 1);
    for (const auto &[r, kolor] : obrazy)
        for (int p = 1; p <= n; ++p) {
            const QColor o = Kolor(p);
            // A picture belongs to the card whose colour it matches within 12 per channel.
            if (qAbs(kolor.red() - o.red()) < 12 && qAbs(kolor.green() - o.green()) < 12
                && qAbs(kolor.blue() - o.blue()) < 12)
                karty[size_t(p)] = r;
        }
    for (int p = 1; p <= n; ++p) {
        const QRectF &k = karty[size_t(p)];
        QVERIFY2(!k.isNull(), qPrintable(QStringLiteral("picture %1 is not printed").arg(p)));
        // The number stands under its own card, from its middle.
        const QRectF &nr = numery[size_t(p)];
        // The number's top must lie between 1.5 pt above and 2 pt below the card's bottom, and its
        // left edge within 1.5 pt of the card's centre.
        QVERIFY2(nr.top() >= k.bottom() - 1.5 && nr.top() <= k.bottom() + 2 && qAbs(nr.left() - k.center().x()) < 1.5,
                 qPrintable(QStringLiteral("number %1 is not under its card").arg(p)));
    }

    const double tolerancja = 0.05; // points: the text layer's rounding
    for (const Etykieta &a : etykiety) {
        if (!a.co.startsWith(QStringLiteral("name")) && !a.co.startsWith(QStringLiteral("legend")))
            continue;
        for (const QRectF &s : a.slowa) {
            // Every word of a name must be at least as tall as the footer's "Strona".
            QVERIFY2(s.height() >= wysokoscStopki - tolerancja,
                     qPrintable(QStringLiteral("%1 is smaller than the label size").arg(a.co)));
            // A name must stay between the left margin and the right edge of the band.
            QVERIFY2(s.left() >= margines - tolerancja && s.right() <= margines + SzerokoscPasma * jednostka,
                     qPrintable(a.co + QStringLiteral(" leaves the band")));
            // Words of other labels, including the title and the numbers, must stay 1 mm away.
            // Words within the same label are exempt.
            for (const Etykieta &b : etykiety) {
                if (&a == &b)
                    continue;
                for (const QRectF &t : b.slowa)
                    QVERIFY2(Odstep(s, t) >= mm - tolerancja,
                             qPrintable(QStringLiteral("%1 comes within %2 mm of %3")
                                            .arg(a.co)
                                            .arg(Odstep(s, t) / mm, 0, 'f', 2)
                                            .arg(b.co)));
            }
            // A name may touch its own card but may not reach inside it beyond the pictures'
            // precision. Other pictures must keep 1 mm, less twice that precision because both
            // edges of the picture are rounded.
            for (int p = 1; p <= n; ++p) {
                if (p == a.karta)
                    QVERIFY2(!s.intersects(karty[size_t(p)].adjusted(PrecyzjaObrazow, PrecyzjaObrazow, -PrecyzjaObrazow,
                                                                     -PrecyzjaObrazow)),
                             qPrintable(a.co + QStringLiteral(" covers its card")));
                else
                    QVERIFY2(Odstep(s, karty[size_t(p)]) >= mm - 2 * PrecyzjaObrazow,
                             qPrintable(QStringLiteral("%1 comes within %2 mm of picture %3")
                                            .arg(a.co)
                                            .arg(Odstep(s, karty[size_t(p)]) / mm, 0, 'f', 2)
                                            .arg(p)));
            }
            // A legend word must lie below the title band. Any interpretation word must either
            // start 1 mm below it or end above its top.
            if (a.co.startsWith(QStringLiteral("legend"))) {
                QVERIFY2(s.top() >= dolPasma, qPrintable(a.co + QStringLiteral(" stands in the title band")));
                for (const QRectF &t : tekst)
                    QVERIFY2(t.top() >= s.bottom() + mm - tolerancja || t.bottom() <= s.top(),
                             qPrintable(a.co + QStringLiteral(" runs into the interpretation")));
            } else {
                // A name printed with the cards must stay inside the title band.
                QVERIFY2(s.bottom() <= dolPasma, qPrintable(a.co + QStringLiteral(" leaves the title band")));
            }
        }
    }
}

#include "tst_raport.moc"
