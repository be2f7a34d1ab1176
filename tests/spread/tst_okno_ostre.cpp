#include "oknoglowne.h"

#include "spread/ekran.h"

#include <QBuffer>
#include <QtTest>

using namespace TestSupport;

namespace {

// A picture no enlargement of a plain one gives: black and white pixels in
// turn, with a white top row that shows which way up it lies.
QImage Szachownica(QSize rozmiar)
{
    QImage o(rozmiar, QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            o.setPixel(x, y, (y == 0 || (x + y) % 2 == 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return o;
}

QByteArray Png(const QImage &o)
{
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    o.save(&bufor, "PNG");
    return b;
}

} // namespace

// The table on a screen of twice the pixel density: cards are drawn from the
// store's sharp pictures at the screen's own pixels.
class TestOknoOstre : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UstawSzerokoscEkranu(0); }

    void kartyZOstrychObrazow()
    {
        UstawSzerokoscEkranu(1366);
        ProgramTestowy t;
        QVERIFY(t.Uruchom());
        TForm1 *f = t.f();
        QCOMPARE(f->devicePixelRatioF(), 2.0);
        const QImage ostry = Szachownica(RozmiarRamki(1366) * 2);
        for (int k = 1; k <= 24; ++k)
            f->Magazyn().ZapiszObrazekOstry(24 + k, Png(ostry));
        Rozdaj(f, 2);
        for (int p = 1; p <= 4; ++p) {
            TObrazKarty *o = f->Obrazki[p];
            const bool odwrocona = f->Pozycje[p].Odwrocona;
            QCOMPARE(o->Ostry(), odwrocona ? OdwrocObraz(ostry) : ostry);
            // What the screen shows: the pixels of the sharp picture, one for one.
            const QImage widac = o->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(widac.size(), o->size() * 2);
            const int y = widac.height() / 2;
            QVERIFY2(qAbs(qGray(widac.pixel(10, y)) - qGray(widac.pixel(11, y))) > 200,
                     qPrintable(QStringLiteral("card %1 is drawn soft").arg(p)));
            // Turning the card turns its sharp picture with it.
            f->MenuItem1Click(p);
            QCOMPARE(o->Ostry(), odwrocona ? ostry : OdwrocObraz(ostry));
            f->OdwrocObrazek(p);
            QCOMPARE(o->Ostry(), odwrocona ? OdwrocObraz(ostry) : ostry);
            QCOMPARE(o->Obraz(),
                     ObrazKarty(f->Magazyn().ObrazekKarty(f->Pozycje[p].NrKarty, 1, f->KolumnaObrazka), odwrocona));
        }
        QVERIFY(t.komunikaty.isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Before the application exists: the scale is read once, at its start.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestOknoOstre t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_okno_ostre.moc"
