#include "spread/obraz.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace {

bool WGranicach(qint64 szerokosc, qint64 wysokosc)
{
    return szerokosc > 0 && wysokosc > 0 && szerokosc <= NajwiekszyBokObrazu && wysokosc <= NajwiekszyBokObrazu
        && szerokosc * wysokosc <= NajwiecejPikseliObrazu;
}

quint32 U32(const QByteArray &b, int i)
{
    return qFromLittleEndian<quint32>(b.constData() + i);
}

quint16 U16(const QByteArray &b, int i)
{
    return qFromLittleEndian<quint16>(b.constData() + i);
}

// For BMP bytes (b: at least the headers; rozmiar: the whole size): whether
// the header's size is within bounds and, for pixels stored uncompressed,
// whether the bytes hold all the rows the header claims.
// A short file is damaged; refusing it here keeps a tiny file from making the
// decoder allocate a picture it cannot fill. A negative height (rows stored
// top down) is valid BMP.
bool BmpWGranicach(const QByteArray &b, qint64 rozmiar)
{
    constexpr int Plik = 14; // BITMAPFILEHEADER
    if (b.size() < Plik + 12)
        return false;
    const quint32 naglowek = U32(b, Plik);
    qint64 szerokosc = 0, wysokosc = 0;
    int bity = 0;
    quint32 kompresja = 0;
    if (naglowek == 12) { // OS/2 BITMAPCOREHEADER
        szerokosc = U16(b, Plik + 4);
        wysokosc = U16(b, Plik + 6);
        bity = U16(b, Plik + 10);
    } else {
        if (naglowek < 40 || b.size() < Plik + 40)
            return false;
        szerokosc = qint32(U32(b, Plik + 4));
        wysokosc = qint32(U32(b, Plik + 8));
        bity = U16(b, Plik + 14);
        kompresja = U32(b, Plik + 16);
        wysokosc = wysokosc < 0 ? -wysokosc : wysokosc;
    }
    if (!WGranicach(szerokosc, wysokosc))
        return false;
    constexpr quint32 BI_RGB = 0, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;
    if (kompresja == BI_RGB || kompresja == BI_BITFIELDS || kompresja == BI_ALPHABITFIELDS) {
        if (bity <= 0 || bity > 32)
            return false;
        const qint64 wiersz = (szerokosc * bity + 31) / 32 * 4;
        return rozmiar - Plik - qint64(naglowek) >= wiersz * wysokosc;
    }
    return true; // run-length pictures: the size bound above and the decoder's own limit
}

// Decodes a picture from its device: BMP bytes (by their first two) go to
// the BMP decoder, anything else to the format its content shows, each
// within the size limits.
QImage Odczytaj(QIODevice &zrodlo, const QByteArray &poczatek, qint64 rozmiar)
{
    const bool bmp = poczatek.startsWith("BM");
    if (bmp && !BmpWGranicach(poczatek, rozmiar))
        return QImage();
    // Imported decks may carry other formats under the same field: BMP bytes
    // go to the BMP decoder, JPEG and PNG (the sharp pictures) straight to
    // theirs, anything else to the format its content shows.
    QByteArray format;
    if (bmp)
        format = "bmp";
    else if (poczatek.startsWith("\xff\xd8\xff"))
        format = "jpeg";
    else if (poczatek.startsWith("\x89PNG\r\n\x1a\n"))
        format = "png";
    QImageReader czytnik(&zrodlo, format);
    czytnik.setAllocationLimit(LimitPamieciObrazuMB);
    if (!bmp) {
        const QSize rozmiarObrazu = czytnik.size();
        if (!rozmiarObrazu.isValid() || !WGranicach(rozmiarObrazu.width(), rozmiarObrazu.height()))
            return QImage();
    }
    QImage obraz = czytnik.read();
    if (!obraz.isNull() && !WGranicach(obraz.width(), obraz.height()))
        return QImage();
    // A palette shorter than its pixels' indices (a damaged header) is filled
    // up with black, so that every index names a colour: parts of Qt read
    // the palette by index unchecked.
    const int kolorow = obraz.format() == QImage::Format_Indexed8 ? 256 : obraz.depth() == 1 ? 2 : 0;
    if (obraz.colorCount() < kolorow) {
        QList<QRgb> paleta = obraz.colorTable();
        paleta.resize(kolorow, qRgb(0, 0, 0));
        obraz.setColorTable(paleta);
    }
    return obraz;
}

} // namespace

QSize RozmiarZNaglowka(const QByteArray &bajty)
{
    constexpr int Plik = 14; // BITMAPFILEHEADER
    if (bajty.startsWith("BM") && bajty.size() >= Plik + 12) {
        const quint32 naglowek = U32(bajty, Plik);
        if (naglowek == 12) // OS/2 BITMAPCOREHEADER
            return QSize(U16(bajty, Plik + 4), U16(bajty, Plik + 6));
        if (naglowek < 40 || bajty.size() < Plik + 40)
            return QSize();
        const qint64 w = qint32(U32(bajty, Plik + 4)), h = qint32(U32(bajty, Plik + 8));
        // Sides beyond int are far beyond every limit: reported as the largest.
        auto bok = [](qint64 b) { return int(qMin<qint64>(b < 0 ? -b : b, std::numeric_limits<int>::max())); };
        return QSize(bok(w), bok(h));
    }
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return QImageReader(&bufor).size();
}

QImage ObrazZBajtow(const QByteArray &bajty)
{
    if (bajty.isEmpty())
        return QImage();
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return Odczytaj(bufor, bajty, bajty.size());
}

QImage ObrazZPliku(const QString &plik)
{
    // Room for the largest picture uncompressed, with its headers.
    constexpr qint64 NajwiekszyPlik = NajwiecejPikseliObrazu * 4 + 64 * 1024;
    const QFileInfo info(plik);
    if (!info.isFile() || info.size() > NajwiekszyPlik || info.size() == 0)
        return QImage();
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    // Decoded straight from the file: a copy of its bytes would cost as much
    // memory again and the time to fill it.
    return Odczytaj(f, f.peek(64), info.size());
}

QByteArray BajtyBmp(const QImage &obraz)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    // Qt writes an RGB888 picture with 24 bits per pixel, whatever its source format.
    if (obraz.isNull() || !obraz.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"))
        return {};
    return b;
}

QImage OdwrocObraz(const QImage &obraz)
{
    if (obraz.isNull())
        return QImage();
    return obraz.mirrored(true, true);
}
