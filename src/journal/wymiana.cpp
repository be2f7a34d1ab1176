/*
 * Turns journal entries into the exchange JSON and back, and into a CSV table. JsonWymiany writes
 * each WpisDziennika as an object whose enum fields become the words in the three name tables.
 * CzytajWymiane reads a whole file and passes each entry through CzytajWpis, which fills a
 * WpisDziennika field by field and stops at the first fault with a reason. Reading is all or
 * nothing: the result is built aside and stored only when every entry passes and no id repeats.
 * DopasujTalie renumbers entries' decks by name, and CsvWymiany flattens entries into one row per
 * card.
 */
#include "journal/wymiana.h"

#include "spread/katalog.h"
#include "spread/pozycje.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Each word's index is the number of the matching enum value (RodzajWpisu, PochodzenieKart,
// WynikWpisu), so a new value must append its word at that same index.
const char *const Rodzaje[] = {"reading", "rune-of-the-day"};
const char *const Pochodzenia[] = {"dealt", "dealt-changed", "laid", "file", "opened"};
const char *const Wyniki[] = {"too-early", "came-true", "partly", "did-not-come-true"};

// Maps an enum number to its file word; a number outside the table gives an empty string, which
// Indeks will not match when the file is read back.
template <std::size_t N> QString Nazwa(const char *const (&nazwy)[N], int i)
{
    return i >= 0 && i < static_cast<int>(N) ? QString::fromLatin1(nazwy[i]) : QString();
}

// The reverse of Nazwa: returns the word's index, or -1 for a value that is no string or no known
// word, which every caller treats as a fault.
template <std::size_t N> int Indeks(const char *const (&nazwy)[N], const QJsonValue &v)
{
    if (!v.isString())
        return -1;
    for (std::size_t i = 0; i < N; ++i)
        if (v.toString() == QLatin1String(nazwy[i]))
            return static_cast<int>(i);
    return -1;
}

// Writing and reading both use ISODateWithMs, so a time written here parses again in CzytajWpis.
QString CzasTekstem(const QDateTime &czas)
{
    return czas.toString(Qt::ISODateWithMs);
}

} // namespace

// Builds the document in memory and returns it whole; nothing here fails, and an empty list gives
// an empty "entries" array.
QByteArray JsonWymiany(const QVector<WpisDziennika> &wpisy)
{
    QJsonArray lista;
    for (const WpisDziennika &w : wpisy) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), w.Uuid);
        o.insert(QStringLiteral("kind"), Nazwa(Rodzaje, static_cast<int>(w.Rodzaj)));
        o.insert(QStringLiteral("time"), CzasTekstem(w.Czas));
        // Only a day's rune has a date; readings leave "day" out, and CzytajWpis does not look for
        // it on them.
        if (w.Rodzaj == RodzajWpisu::RunaDnia)
            o.insert(QStringLiteral("day"), w.Dzien);
        o.insert(QStringLiteral("deck"),
                 QJsonObject{{QStringLiteral("number"), w.NumerTalii}, {QStringLiteral("name"), w.NazwaTalii}});
        QJsonObject uklad{{QStringLiteral("number"), w.NumerUkladu}, {QStringLiteral("name"), w.NazwaUkladu}};
        // A shipped spread has no definition and so writes no "definition" key at all.
        if (!w.DefinicjaUkladu.isEmpty()) {
            // The copy of an own spread travels as the JSON it is; text that
            // is no JSON object travels as text.
            const QJsonDocument d = QJsonDocument::fromJson(w.DefinicjaUkladu.toUtf8());
            uklad.insert(QStringLiteral("definition"),
                         d.isObject() ? QJsonValue(d.object()) : QJsonValue(w.DefinicjaUkladu));
        }
        o.insert(QStringLiteral("spread"), uklad);
        o.insert(QStringLiteral("origin"), Nazwa(Pochodzenia, static_cast<int>(w.Pochodzenie)));
        o.insert(QStringLiteral("question"), w.Pytanie);
        o.insert(QStringLiteral("text"), w.Tekst);
        o.insert(QStringLiteral("note"), w.Notatka);
        o.insert(QStringLiteral("outcome"), Nazwa(Wyniki, static_cast<int>(w.Wynik)));
        QJsonArray karty;
        for (const KartaWpisu &k : w.Karty)
            karty.append(QJsonObject{{QStringLiteral("position"), k.Pozycja},
                                     {QStringLiteral("card"), k.NrKarty},
                                     {QStringLiteral("reversed"), k.Odwrocona},
                                     {QStringLiteral("name"), k.Nazwa}});
        o.insert(QStringLiteral("cards"), karty);
        lista.append(o);
    }
    const QJsonObject korzen{{QStringLiteral("format"), QString::fromLatin1(FormatWymiany)},
                             {QStringLiteral("version"), WersjaWymiany},
                             {QStringLiteral("entries"), lista}};
    // Indented for people opening the file; toJson gives UTF-8.
    return QJsonDocument(korzen).toJson(QJsonDocument::Indented);
}

namespace {

// A whole number held exactly by a JSON number, within [od, do_].
bool Liczba(const QJsonValue &v, int od, int do_, int *wynik)
{
    // Only JSON numbers count; a digit string such as "3" is refused.
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range test comes before the cast so the cast cannot overflow. The second test drops
    // fractions: 2.5 becomes 2, and 2.0 != 2.5 fails.
    if (!(d >= od && d <= do_) || d != static_cast<double>(static_cast<int>(d)))
        return false;
    *wynik = static_cast<int>(d);
    return true;
}

// A missing or null field reads as empty text and passes unless moznaPominac is false; a
// non-string or text longer than najdluzszy fails.
bool Tekst(const QJsonValue &v, int najdluzszy, QString *wynik, bool moznaPominac = true)
{
    if (v.isUndefined() || v.isNull()) {
        wynik->clear();
        return moznaPominac;
    }
    if (!v.isString() || v.toString().size() > najdluzszy)
        return false;
    *wynik = v.toString();
    return true;
}

// Checks one entry; an empty answer means it is good.
QString CzytajWpis(const QJsonValue &wartosc, WpisDziennika *w)
{
    if (!wartosc.isObject())
        return QStringLiteral("wpis nie jest obiektem");
    const QJsonObject o = wartosc.toObject();
    // The id is required (moznaPominac false), at most 200 characters, and may not be blank.
    if (!Tekst(o.value(QStringLiteral("id")), 200, &w->Uuid, false) || w->Uuid.trimmed().isEmpty())
        return QStringLiteral("brak identyfikatora \"id\"");
    const int rodzaj = Indeks(Rodzaje, o.value(QStringLiteral("kind")));
    if (rodzaj < 0)
        return QStringLiteral("nieznany rodzaj \"kind\"");
    w->Rodzaj = static_cast<RodzajWpisu>(rodzaj);
    const QJsonValue czas = o.value(QStringLiteral("time"));
    w->Czas = czas.isString() ? QDateTime::fromString(czas.toString(), Qt::ISODateWithMs) : QDateTime();
    if (!w->Czas.isValid())
        return QStringLiteral("zła data i godzina \"time\"");
    // The offset the entry was kept with stays with it.
    w->Czas = w->Czas.toOffsetFromUtc(w->Czas.offsetFromUtc());
    if (w->Rodzaj == RodzajWpisu::RunaDnia) {
        const QJsonValue dzien = o.value(QStringLiteral("day"));
        // The date is re-printed from the parsed QDate, so what is kept always has the yyyy-MM-dd
        // form.
        const QDate d = dzien.isString() ? QDate::fromString(dzien.toString(), Qt::ISODate) : QDate();
        if (!d.isValid())
            return QStringLiteral("zła data runy dnia \"day\"");
        w->Dzien = d.toString(Qt::ISODate);
    }
    const QJsonValue talia = o.value(QStringLiteral("deck"));
    // The deck number must be 1..1,000,000; its name may be missing (empty) but not over 1000
    // characters.
    if (!talia.isObject() || !Liczba(talia[QStringLiteral("number")], 1, 1'000'000, &w->NumerTalii)
        || !Tekst(talia[QStringLiteral("name")], 1000, &w->NazwaTalii))
        return QStringLiteral("zła talia \"deck\"");
    const QJsonValue uklad = o.value(QStringLiteral("spread"));
    // Number 0 is an own spread; 1..16 are the shipped ones.
    if (!uklad.isObject() || !Liczba(uklad[QStringLiteral("number")], 0, 16, &w->NumerUkladu)
        || !Tekst(uklad[QStringLiteral("name")], 1000, &w->NazwaUkladu))
        return QStringLiteral("zły rozkład \"spread\"");
    const QJsonValue definicja = uklad[QStringLiteral("definition")];
    // An object definition is kept as compact JSON text, so its whitespace may differ from the
    // file's; a string is kept as written; anything else present, or a string over the limit, is a
    // fault.
    if (definicja.isObject())
        w->DefinicjaUkladu = QString::fromUtf8(QJsonDocument(definicja.toObject()).toJson(QJsonDocument::Compact));
    else if (definicja.isString() && definicja.toString().size() <= NajdluzszyTekstWymiany)
        w->DefinicjaUkladu = definicja.toString();
    else if (!definicja.isUndefined() && !definicja.isNull())
        return QStringLiteral("zła definicja rozkładu \"definition\"");
    // A shipped spread may still bring a definition, but an own one must have one.
    if (w->NumerUkladu == 0 && w->DefinicjaUkladu.isEmpty())
        return QStringLiteral("rozkład własny bez definicji \"definition\"");
    const int pochodzenie = Indeks(Pochodzenia, o.value(QStringLiteral("origin")));
    if (pochodzenie < 0)
        return QStringLiteral("nieznane pochodzenie kart \"origin\"");
    w->Pochodzenie = static_cast<PochodzenieKart>(pochodzenie);
    if (!Tekst(o.value(QStringLiteral("question")), NajdluzszyTekstWymiany, &w->Pytanie))
        return QStringLiteral("złe pytanie \"question\"");
    if (!Tekst(o.value(QStringLiteral("text")), NajdluzszyTekstWymiany, &w->Tekst))
        return QStringLiteral("zły tekst \"text\"");
    if (!Tekst(o.value(QStringLiteral("note")), NajdluzszyTekstWymiany, &w->Notatka))
        return QStringLiteral("zła notatka \"note\"");
    const QJsonValue wynik = o.value(QStringLiteral("outcome"));
    // A missing outcome means "too early" (index 0); an explicit null is no string and is refused.
    const int nrWyniku = wynik.isUndefined() ? 0 : Indeks(Wyniki, wynik);
    if (nrWyniku < 0)
        return QStringLiteral("nieznany wynik \"outcome\"");
    w->Wynik = static_cast<WynikWpisu>(nrWyniku);

    const QJsonValue karty = o.value(QStringLiteral("cards"));
    // Checking the count first bounds the loop and the two sets.
    if (!karty.isArray() || karty.toArray().size() > LiczbaPozycjiStolu)
        return QStringLiteral("złe karty \"cards\"");
    QSet<int> pozycje, numery;
    for (const QJsonValue &kv : karty.toArray()) {
        KartaWpisu k;
        if (!kv.isObject() || !Liczba(kv[QStringLiteral("position")], 1, LiczbaPozycjiStolu, &k.Pozycja)
            || !Liczba(kv[QStringLiteral("card")], 1, LiczbaKartTalii, &k.NrKarty)
            || !kv[QStringLiteral("reversed")].isBool() || !Tekst(kv[QStringLiteral("name")], 1000, &k.Nazwa))
            return QStringLiteral("zła karta nr %1 w \"cards\"").arg(w->Karty.size() + 1);
        k.Odwrocona = kv[QStringLiteral("reversed")].toBool();
        // Positions and card numbers must each be unique within the entry; the second duplicate
        // met is the one named.
        if (pozycje.contains(k.Pozycja))
            return QStringLiteral("pozycja %1 powtórzona w \"cards\"").arg(k.Pozycja);
        if (numery.contains(k.NrKarty))
            return QStringLiteral("karta %1 powtórzona w \"cards\"").arg(k.NrKarty);
        pozycje.insert(k.Pozycja);
        numery.insert(k.NrKarty);
        w->Karty.append(k);
    }
    // The file may list cards in any order; the entry keeps them in position order.
    std::sort(w->Karty.begin(), w->Karty.end(),
              [](const KartaWpisu &a, const KartaWpisu &b) { return a.Pozycja < b.Pozycja; });
    // A shipped spread has every one of its positions, and no other.
    const int potrzeba = w->Rodzaj == RodzajWpisu::RunaDnia ? 1 : w->NumerUkladu == 0 ? -1 : LiczbaKart(w->NumerUkladu);
    // With unique positions from 1, size n and last position n together mean exactly 1..n. For a
    // 3-card spread, positions 1,2,4 have the right count but fail on the last.
    if (w->Karty.isEmpty() || (potrzeba > 0 && w->Karty.size() != potrzeba)
        || (potrzeba > 0 && w->Karty.last().Pozycja != potrzeba))
        return QStringLiteral("liczba kart nie pasuje do rozkładu");
    return {};
}

} // namespace

bool CzytajWymiane(const QByteArray &bajty, QVector<WpisDziennika> *wpisy, QString *blad)
{
    auto zle = [&](const QString &tekst) {
        if (blad)
            *blad = tekst;
        return false;
    };
    // The size limit is checked before parsing so an oversized file is never parsed.
    if (bajty.size() > NajwiekszyPlikWymiany)
        return zle(QStringLiteral("Plik jest za duży."));
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(bajty, &e);
    if (e.error != QJsonParseError::NoError)
        return zle(QStringLiteral("To nie jest poprawny plik JSON (znak %1: %2).").arg(e.offset).arg(e.errorString()));
    // object() on a non-object document gives an empty object, and the isObject test next refuses
    // it.
    const QJsonObject korzen = d.object();
    if (!d.isObject() || korzen.value(QStringLiteral("format")).toString() != QLatin1String(FormatWymiany))
        return zle(QStringLiteral("To nie jest plik wymiany dziennika programu Lomi."));
    int wersja = 0;
    if (!Liczba(korzen.value(QStringLiteral("version")), 1, 1'000'000, &wersja))
        return zle(QStringLiteral("Brak wersji formatu \"version\"."));
    // Older format versions are read as they are; only newer ones are refused.
    if (wersja > WersjaWymiany)
        return zle(QStringLiteral("Plik zapisała nowsza wersja programu (wersja formatu %1).").arg(wersja));
    const QJsonValue lista = korzen.value(QStringLiteral("entries"));
    if (!lista.isArray())
        return zle(QStringLiteral("Brak listy wpisów \"entries\"."));
    // The entries build up in wynik, and *wpisy is assigned only after the whole list passes, so a
    // failure leaves the caller's vector unchanged.
    QVector<WpisDziennika> wynik;
    QSet<QString> identyfikatory;
    int nr = 0;
    for (const QJsonValue &v : lista.toArray()) {
        ++nr;
        WpisDziennika w;
        QString przyczyna = CzytajWpis(v, &w);
        // A repeated id is checked only for an entry otherwise good, so the first fault in the
        // entry is the one reported.
        if (przyczyna.isEmpty() && identyfikatory.contains(w.Uuid))
            przyczyna = QStringLiteral("identyfikator powtórzony w pliku");
        if (!przyczyna.isEmpty()) {
            // The id for the message comes straight from the JSON, cut to 80 characters; a missing
            // or non-string id gives the shorter message without it.
            const QString id = v.toObject().value(QStringLiteral("id")).toString().left(80);
            return zle(id.isEmpty() ? QStringLiteral("Wpis nr %1: %2.").arg(nr).arg(przyczyna)
                                    : QStringLiteral("Wpis nr %1 (id \"%2\"): %3.").arg(nr).arg(id, przyczyna));
        }
        identyfikatory.insert(w.Uuid);
        wynik.append(std::move(w));
    }
    *wpisy = std::move(wynik);
    return true;
}

// An entry keeps its deck when some deck matches both number and name; otherwise it takes the
// first deck with the same name. For example, entry (3, "Runy") against decks (3, "Inna") and (5,
// "Runy") becomes 5; with no deck named "Runy" it keeps 3.
void DopasujTalie(QVector<WpisDziennika> &wpisy, const QVector<QPair<int, QString>> &talie)
{
    for (WpisDziennika &w : wpisy) {
        bool zgodna = false;
        int poNazwie = 0;
        for (const auto &[numer, nazwa] : talie) {
            if (numer == w.NumerTalii && nazwa == w.NazwaTalii)
                zgodna = true;
            if (nazwa == w.NazwaTalii && poNazwie == 0)
                poNazwie = numer;
        }
        if (!zgodna && poNazwie != 0)
            w.NumerTalii = poNazwie;
    }
}

namespace {
// Quotes a field only if it holds a comma, a quote, CR or LF, doubling inner quotes: a"b becomes
// "a""b".
QByteArray PoleCsv(const QString &pole)
{
    QByteArray b = pole.toUtf8();
    if (b.contains(',') || b.contains('"') || b.contains('\n') || b.contains('\r')) {
        b.replace("\"", "\"\"");
        b = '"' + b + '"';
    }
    return b;
}
} // namespace

QByteArray CsvWymiany(const QVector<WpisDziennika> &wpisy)
{
    // Starts with the byte order mark the header promises, then a CRLF-ended header row.
    QByteArray wynik("\xEF\xBB\xBF");
    wynik += "id,czas,rodzaj,numer_talii,talia,numer_ukladu,uklad,pochodzenie,pytanie,wynik,pozycja,numer_karty,"
             "odwrocona,karta\r\n";
    // Rows come only from cards, so an entry without cards writes no row; the text and the note
    // are not exported.
    for (const WpisDziennika &w : wpisy)
        for (const KartaWpisu &k : w.Karty) {
            const QStringList pola{w.Uuid,
                                   CzasTekstem(w.Czas),
                                   Nazwa(Rodzaje, static_cast<int>(w.Rodzaj)),
                                   QString::number(w.NumerTalii),
                                   w.NazwaTalii,
                                   QString::number(w.NumerUkladu),
                                   w.NazwaUkladu,
                                   Nazwa(Pochodzenia, static_cast<int>(w.Pochodzenie)),
                                   w.Pytanie,
                                   Nazwa(Wyniki, static_cast<int>(w.Wynik)),
                                   QString::number(k.Pozycja),
                                   QString::number(k.NrKarty),
                                   k.Odwrocona ? QStringLiteral("1") : QStringLiteral("0"),
                                   k.Nazwa};
            QByteArrayList wiersz;
            for (const QString &p : pola)
                wiersz << PoleCsv(p);
            wynik += wiersz.join(',') + "\r\n";
        }
    return wynik;
}
