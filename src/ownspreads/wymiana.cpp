/*
 * Converts own-spread definitions and readings to and from JSON files, and reads such files from
 * disk. Writing builds a JSON object, either the definition alone or a reading that wraps it, and
 * zFormatem writes "format" and "version" ahead of the object's other keys. Reading goes the other
 * way. obiekt checks the size, the UTF-8, the JSON syntax, the format name and the version.
 * DefinicjaZJson or OdczytZPliku then checks every field, building into a local value that reaches
 * the caller only when all checks pass. Each failure sets an optional message pointer through zle
 * and returns false.
 */
#include "ownspreads/wymiana.h"

#include "disk/odczytpliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// Places far outside the table are refused as such; this only keeps the
// conversion to int defined.
constexpr double MaksLiczba = 1e9;

// Sets the message only when the caller asked for one, and returns false so that every failure
// path is a single return statement.
bool zle(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

bool liczbaCalkowita(const QJsonValue &v, qint64 &wynik)
{
    // JSON numbers arrive as doubles and are accepted only when finite, within ±MaksLiczba and
    // whole. For example, 3.0 passes while 3.5 and 1e12 fail, so the cast below is exact.
    if (!v.isDouble())
        return false;
    const double x = v.toDouble();
    if (!std::isfinite(x) || std::fabs(x) > MaksLiczba || std::floor(x) != x)
        return false;
    wynik = static_cast<qint64>(x);
    return true;
}

bool tekst(const QJsonObject &o, const char *klucz, QString &wynik, bool wymagany, QString *blad)
{
    const QJsonValue v = o.value(QLatin1String(klucz));
    // A missing optional field reads as empty text. A missing required field, or a present field
    // of another type, fails with a message naming the key.
    if (v.isUndefined() && !wymagany) {
        wynik.clear();
        return true;
    }
    if (!v.isString())
        return zle(blad, QStringLiteral("Brak pola \"%1\" z tekstem.").arg(QLatin1String(klucz)));
    wynik = v.toString();
    return true;
}

bool flaga(const QJsonObject &o, const char *klucz, bool &wynik, QString *blad)
{
    const QJsonValue v = o.value(QLatin1String(klucz));
    // A missing flag reads as false. Otherwise only JSON true or false is accepted, so 1 or "true"
    // are refused.
    if (v.isUndefined()) {
        wynik = false;
        return true;
    }
    if (!v.isBool())
        return zle(blad, QStringLiteral("Pole \"%1\" musi mieć wartość true albo false.").arg(QLatin1String(klucz)));
    wynik = v.toBool();
    return true;
}

// Parses our JSON file: valid UTF-8, one object, the expected format and a
// version this program reads.
bool obiekt(const QByteArray &bajty, const char *format, int wersja, QJsonObject &o, QString *blad)
{
    // The size is checked before any decoding or parsing.
    if (bajty.size() > MaksRozmiarPlikuWlasnego)
        return zle(blad, QStringLiteral("Plik jest za duży."));
    QByteArrayView widok(bajty);
    // A leading UTF-8 byte order mark is skipped for both the decoder and the JSON parser.
    if (widok.startsWith("\xEF\xBB\xBF"))
        widok = widok.sliced(3);
    // A stateless decode over the whole text lets hasError report any broken sequence, so bad
    // UTF-8 gets its own message before JSON parsing.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekstPliku = utf8.decode(widok);
    Q_UNUSED(tekstPliku); // decoded only to find broken sequences
    if (utf8.hasError())
        return zle(blad, QStringLiteral("Plik nie jest poprawnym tekstem UTF-8."));
    QJsonParseError b;
    const QJsonDocument doc = QJsonDocument::fromJson(widok.toByteArray(), &b);
    if (b.error != QJsonParseError::NoError)
        return zle(
            blad,
            QStringLiteral("Plik nie jest poprawnym plikiem JSON (%1, znak %2).").arg(b.errorString()).arg(b.offset));
    if (!doc.isObject())
        return zle(blad, QStringLiteral("Plik nie zawiera obiektu JSON."));
    o = doc.object();
    // A missing or non-string "format" reads as empty text and so fails the comparison.
    if (o.value(QLatin1String("format")).toString() != QLatin1String(format))
        return zle(blad, QStringLiteral("Plik nie jest w formacie \"%1\".").arg(QLatin1String(format)));
    qint64 v = 0;
    // The version must be a whole number of at least 1. Older versions pass, while a version above
    // the one this program reads is refused and its number is shown.
    if (!liczbaCalkowita(o.value(QLatin1String("version")), v) || v < 1)
        return zle(blad, QStringLiteral("Plik nie ma poprawnego numeru wersji."));
    if (v > wersja)
        return zle(blad, QStringLiteral("Plik pochodzi z nowszej wersji programu (wersja %1).").arg(v));
    return true;
}

// The object as a file, its format and version first: a file cut short is
// still known by its content as one of ours (and refused), never taken for a
// spread file of 132 bytes.
QByteArray zFormatem(const QJsonObject &o, const char *format, int wersja)
{
    // The format and version are written by hand first, and the object's own indented text after
    // its opening brace is spliced in behind them.
    const QByteArray reszta = QJsonDocument(o).toJson(QJsonDocument::Indented);
    QByteArray t = "{\n    \"format\": \"" + QByteArray(format) + "\",\n    \"version\": " + QByteArray::number(wersja);
    // Takes everything after the first '{' and trims it. For an empty object this is just "}" and
    // closes the file at once. Otherwise a comma joins the rest: {"a":1} becomes format, version,
    // then "a": 1 and the closing brace.
    const QByteArray wnetrze = reszta.mid(reszta.indexOf('{') + 1).trimmed(); // "...}" or "}"
    t += wnetrze == "}" ? QByteArray("\n}\n") : ",\n    " + wnetrze + '\n';
    return t;
}

} // namespace

QJsonObject DefinicjaDoJson(const DefinicjaRozkladu &d)
{
    QJsonArray pozycje;
    // Positions are numbered from 1 in list order, and "number" is what DefinicjaZJson sorts by
    // when reading back.
    for (int i = 0; i < d.Pozycje.size(); ++i) {
        const PozycjaWlasna &p = d.Pozycje[i];
        pozycje.append(
            QJsonObject{{"number", i + 1}, {"heading", p.Naglowek}, {"T", p.T}, {"L", p.L}, {"across", p.WPoprzek}});
    }
    return QJsonObject{
        {"name", d.Nazwa}, {"description", d.Opis}, {"significator", d.Sygnifikator}, {"positions", pozycje}};
}

QByteArray DefinicjaDoPliku(const DefinicjaRozkladu &d)
{
    return zFormatem(DefinicjaDoJson(d), FormatRozkladu, WersjaRozkladu);
}

bool DefinicjaZJson(const QJsonObject &o, DefinicjaRozkladu &d, QString *blad)
{
    DefinicjaRozkladu w;
    // The name is required, while description and significator are optional. The first helper that
    // fails has already set *blad.
    if (!tekst(o, "name", w.Nazwa, true, blad) || !tekst(o, "description", w.Opis, false, blad)
        || !flaga(o, "significator", w.Sygnifikator, blad))
        return false;
    const QJsonValue pv = o.value(QLatin1String("positions"));
    if (!pv.isArray())
        return zle(blad, QStringLiteral("Brak listy pozycji (\"positions\")."));
    const QJsonArray tablica = pv.toArray();
    if (tablica.isEmpty())
        return zle(blad, QStringLiteral("Rozkład nie ma żadnej pozycji."));
    // Empty lists and lists longer than MaksPozycjiRozkladu are refused before any position is
    // read.
    if (tablica.size() > MaksPozycjiRozkladu)
        return zle(blad,
                   QStringLiteral("Rozkład ma %1 pozycji, a może mieć najwyżej %2.")
                       .arg(tablica.size())
                       .arg(MaksPozycjiRozkladu));
    QList<std::pair<qint64, PozycjaWlasna>> numerowane;
    for (int i = 0; i < tablica.size(); ++i) {
        if (!tablica[i].isObject())
            return zle(blad, QStringLiteral("Pozycja %1 nie jest obiektem.").arg(i + 1));
        const QJsonObject po = tablica[i].toObject();
        PozycjaWlasna p;
        qint64 nr = 0, t = 0, l = 0;
        if (!liczbaCalkowita(po.value(QLatin1String("number")), nr))
            return zle(blad, QStringLiteral("Pozycja %1 nie ma poprawnego numeru.").arg(i + 1));
        // T and L must lie between minus the table width and 100000, which keeps the int casts
        // below in range. Wider rules about the table are left to SprawdzDefinicje.
        if (!liczbaCalkowita(po.value(QLatin1String("T")), t) || !liczbaCalkowita(po.value(QLatin1String("L")), l)
            || t < -SzerokoscStoluWzorcowego || l < -SzerokoscStoluWzorcowego || t > 100000 || l > 100000)
            return zle(blad, QStringLiteral("Pozycja %1 nie ma poprawnego miejsca (T, L).").arg(i + 1));
        p.T = int(t);
        p.L = int(l);
        if (!tekst(po, "heading", p.Naglowek, false, blad) || !flaga(po, "across", p.WPoprzek, blad))
            return false;
        numerowane.append({nr, p});
    }
    // A stable sort by number, after which the numbers must be exactly 1..n. For example, 2,1,3 is
    // accepted and reordered; 1,1,3 fails at the second entry because 1 ≠ 2; a 0 or a gap fails
    // too.
    std::stable_sort(numerowane.begin(), numerowane.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 0; i < numerowane.size(); ++i) {
        if (numerowane[i].first != i + 1)
            return zle(blad, QStringLiteral("Pozycje muszą mieć numery od 1 do %1, każdy raz.").arg(numerowane.size()));
        w.Pozycje.append(numerowane[i].second);
    }
    // The whole-definition check comes last, and d is replaced only if it passes.
    const WynikSprawdzenia s = SprawdzDefinicje(w);
    if (!s.ok())
        return zle(blad, s.powod);
    d = std::move(w);
    return true;
}

bool DefinicjaZPliku(const QByteArray &bajty, DefinicjaRozkladu &d, QString *blad)
{
    QJsonObject o;
    // Short-circuit: when the envelope is refused, no fields are read.
    return obiekt(bajty, FormatRozkladu, WersjaRozkladu, o, blad) && DefinicjaZJson(o, d, blad);
}

QByteArray OdczytDoPliku(const OdczytWlasny &o)
{
    QJsonArray karty;
    // One entry per position of the definition, capped at the table's slots. o.Pozycje is indexed
    // from 1.
    for (int p = 1; p <= o.Definicja.Pozycje.size() && p <= LiczbaPozycjiStolu; ++p)
        karty.append(
            QJsonObject{{"position", p}, {"card", o.Pozycje[p].NrKarty}, {"reversed", o.Pozycje[p].Odwrocona}});
    return zFormatem(QJsonObject{{"deck", o.AktualnaTalia}, {"cards", karty}, {"spread", DefinicjaDoJson(o.Definicja)}},
                     FormatOdczytu, WersjaOdczytu);
}

bool OdczytZPliku(const QByteArray &bajty, OdczytWlasny &wynik, QString *blad)
{
    QJsonObject o;
    if (!obiekt(bajty, FormatOdczytu, WersjaOdczytu, o, blad))
        return false;
    OdczytWlasny w;
    const QJsonValue sv = o.value(QLatin1String("spread"));
    if (!sv.isObject())
        return zle(blad, QStringLiteral("Brak definicji rozkładu (\"spread\")."));
    if (!DefinicjaZJson(sv.toObject(), w.Definicja, blad))
        return false;
    qint64 talia = 0;
    // The deck must be a whole number in 0..0x7fffffff so that it fits qint32.
    if (!liczbaCalkowita(o.value(QLatin1String("deck")), talia) || talia < 0 || talia > 0x7fffffff)
        return zle(blad, QStringLiteral("Brak poprawnego numeru talii (\"deck\")."));
    w.AktualnaTalia = qint32(talia);
    const QJsonValue kv = o.value(QLatin1String("cards"));
    if (!kv.isArray())
        return zle(blad, QStringLiteral("Brak listy kart (\"cards\")."));
    const QJsonArray karty = kv.toArray();
    // There must be exactly one card per position.
    const int n = w.Definicja.Pozycje.size();
    if (karty.size() != n)
        return zle(blad, QStringLiteral("Rozkład ma %1 pozycji, a plik podaje %2 kart.").arg(n).arg(karty.size()));
    // Marks positions that already have a card, so a position named twice is refused. With equal
    // counts and no repeats, each position gets exactly one card.
    std::array<bool, LiczbaPozycjiStolu + 1> zajete{};
    for (int i = 0; i < karty.size(); ++i) {
        const QJsonObject ko = karty[i].toObject();
        qint64 poz = 0, nr = 0;
        bool odwr = false;
        if (!karty[i].isObject() || !liczbaCalkowita(ko.value(QLatin1String("position")), poz) || poz < 1 || poz > n
            || zajete[poz])
            return zle(blad, QStringLiteral("Karta %1 nie ma poprawnej pozycji.").arg(i + 1));
        if (!liczbaCalkowita(ko.value(QLatin1String("card")), nr) || nr < 1 || nr > LiczbaKartTalii)
            return zle(blad,
                       QStringLiteral("Karta %1 nie ma poprawnego numeru (1..%2).").arg(i + 1).arg(LiczbaKartTalii));
        if (!flaga(ko, "reversed", odwr, blad))
            return false;
        zajete[poz] = true;
        // A card is stored in the 1-based slot of its "position" field, not by its place in the
        // list.
        w.Pozycje[poz].NrKarty = qint32(nr);
        w.Pozycje[poz].Odwrocona = odwr;
    }
    wynik = std::move(w);
    return true;
}

bool JestPlikiemJson(const QByteArray &poczatek)
{
    QByteArrayView w(poczatek);
    if (w.startsWith("\xEF\xBB\xBF"))
        w = w.sliced(3);
    qsizetype i = 0;
    // Skips spaces, tabs, CR and LF after the optional BOM. The first other byte must be '{'.
    while (i < w.size() && (w[i] == ' ' || w[i] == '\t' || w[i] == '\r' || w[i] == '\n'))
        ++i;
    if (i >= w.size() || w[i] != '{')
        return false;
    // Searches the first 4096 bytes of the original input, BOM included. A file that starts with
    // '{' but has no "format" early on is not counted as ours.
    return QByteArrayView(poczatek).first(std::min<qsizetype>(poczatek.size(), 4096)).indexOf("\"format\"") >= 0;
}

bool CzytajPlikWlasny(const QString &sciezka, QByteArray &bajty, QString *blad)
{
    const QString nazwa = QDir::toNativeSeparators(sciezka);
    QString przyczyna;
    // Each outcome of CzytajPlikUzytkownika becomes a message naming the file with native
    // separators. An open failure also carries the reason that call gave.
    switch (CzytajPlikUzytkownika(sciezka, MaksRozmiarPlikuWlasnego, bajty, &przyczyna)) {
    case OdczytPliku::Dobrze:
        return true;
    case OdczytPliku::NieZwyklyPlik:
        return zle(blad, QStringLiteral("\"%1\" nie jest plikiem.").arg(nazwa));
    case OdczytPliku::ZaDuzy:
        return zle(blad, QStringLiteral("Plik \"%1\" jest za duży.").arg(nazwa));
    case OdczytPliku::BladOtwarcia:
        break;
    }
    return zle(blad, QStringLiteral("Nie można otworzyć pliku \"%1\".\n%2").arg(nazwa, przyczyna));
}
