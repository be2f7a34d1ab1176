// The main window's way into the journal: keeping the reading on the table,
// showing the journal window, laying a kept entry on the table.
#include "app/Uglowna.h"

#include "app/komunikaty.h"
#include "files/plikukladu.h"
#include "journal/UDziennik.h"
#include "ownspreads/wymiana.h"
#include "settings/UUstawienia.h"
#include "spread/katalog.h"
#include "store/magazyn.h"

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

Dziennik *TForm1::DziennikProgramu()
{
    // The journal is opened at most once. Later calls return the same object, or null for good
    // after a failure, without trying again or repeating the message.
    if (m_dziennik || m_dziennikNiedostepny)
        return m_dziennik.get();
    QString komunikat;
    const FolderyProgramu f = Foldery();
    // The user folders are created before opening, so the journal file's folder exists.
    UtworzFolderyUzytkownika(f);
    m_dziennik = Dziennik::Otworz(f.PlikDziennika(), &komunikat);
    m_dziennikNiedostepny = !m_dziennik;
    // A message from Otworz is shown even when the journal did open.
    if (!komunikat.isEmpty())
        Komunikat(this, komunikat);
    return m_dziennik.get();
}

void TForm1::UstawPolecenieDziennika()
{
    const TozsamoscUkladu u = Uklad();
    // Keeping is allowed only when no deal is being laid out, the spread is built-in (1..16) or
    // own, and it has at least one position. Every position 1..LiczbaKart must then hold a card
    // number in 1..LiczbaKartTalii. For example, a three-card spread with position 2 still empty
    // (-1) disables both commands.
    bool caly = !m_rozklada && ((AktualnyUklad >= 1 && AktualnyUklad <= 16) || u.jestWlasny()) && LiczbaKart(u) >= 1;
    for (int p = 1; caly && p <= LiczbaKart(u); ++p)
        caly = Pozycje[p].NrKarty >= 1 && Pozycje[p].NrKarty <= LiczbaKartTalii;
    ZapiszWDzienniku1->setEnabled(caly);
    SpeedButton13->setEnabled(caly);
}

QVector<QPair<int, QString>> TForm1::TalieMagazynu()
{
    QVector<QPair<int, QString>> wynik;
    for (const auto &t : m_magazyn->Talie())
        wynik.append({t.NumerTalii, t.NazwaTalii});
    return wynik;
}

int TForm1::TaliaWpisu(const WpisDziennika &w)
{
    // An exact match of number and name wins. Otherwise the first deck with the same name is used,
    // and 0 means no match or a failing store. For example, an entry of deck 5 whose name the
    // store has under 2, while 5 has another name, gives 2.
    int poNazwie = 0;
    try {
        for (const auto &[numer, nazwa] : TalieMagazynu()) {
            if (numer == w.NumerTalii && nazwa == w.NazwaTalii)
                return numer;
            if (nazwa == w.NazwaTalii && poNazwie == 0)
                poNazwie = numer;
        }
    } catch (const std::exception &) {
    }
    return poNazwie;
}

void TForm1::ZapiszWDzienniku()
{
    // The enablement is worked out again here, so a call through a stale command cannot keep an
    // incomplete table.
    UstawPolecenieDziennika();
    if (!ZapiszWDzienniku1->isEnabled())
        return;
    Dziennik *d = DziennikProgramu();
    if (!d)
        return;
    // The same deal kept again updates its entry, when the user wants that.
    std::optional<WpisDziennika> kept;
    // A nonzero WpisUkladu links the table to an entry. If that entry was since deleted, Wpis
    // finds nothing and a new entry is added.
    if (WpisUkladu != 0)
        kept = d->Wpis(WpisUkladu);
    if (kept
        && !PotwierdzWDzienniku(this,
                                QStringLiteral("Ten rozkład jest już w dzienniku. Zaktualizować "
                                               "zapisany wpis?")))
        return;
    // When updating, the kept question is offered as the starting text; a cancel leaves the
    // journal untouched.
    const auto pytanie = PytanieDoDziennika(this, kept ? kept->Pytanie : QString());
    if (!pytanie)
        return;

    WpisDziennika w;
    w.Rodzaj = RodzajWpisu::Odczyt;
    w.Czas = QDateTime::currentDateTime();
    w.NumerTalii = AktualnaTalia;
    // When no deck matches, NazwaTalii stays empty.
    for (const auto &t : m_magazyn->Talie())
        if (t.NumerTalii == AktualnaTalia)
            w.NazwaTalii = t.NazwaTalii;
    // An own spread goes with a copy of its definition, so that the entry still
    // opens after the spread was changed or deleted.
    w.NumerUkladu = Rozklad.jestWlasny() ? 0 : AktualnyUklad;
    w.NazwaUkladu = NazwaUkladu(Uklad());
    if (Rozklad.jestWlasny() && Rozklad.definicja)
        w.DefinicjaUkladu =
            QString::fromUtf8(QJsonDocument(DefinicjaDoJson(*Rozklad.definicja)).toJson(QJsonDocument::Compact));
    w.Pochodzenie = PochodzenieUkladu;
    w.Pytanie = *pytanie;
    w.Tekst = Memo1->toPlainText();
    // The names as they read on the table now, so that the entry reads the
    // same after the deck is changed or removed.
    for (int p = 1; p <= LiczbaKart(Uklad()); ++p)
        w.Karty.append(KartaWpisu{p, Pozycje[p].NrKarty, Pozycje[p].Odwrocona, NazwyKart[p]});

    QString blad;
    if (kept) {
        // Zastap keeps the entry's id, so the journal window can select the same row afterwards.
        w.Id = kept->Id;
        if (!d->Zastap(w, &blad)) {
            Komunikat(this, blad);
            return;
        }
    } else {
        if (!d->Dodaj(w, &blad)) {
            Komunikat(this, blad);
            return;
        }
        // Dodaj fills in the new id, and remembering it makes the next keep of this deal an
        // update.
        WpisUkladu = w.Id;
    }
    // The journal window is refreshed only when it is open; Pokaz reads the list again anyway when
    // it is shown later.
    if (m_oknoDziennika && m_oknoDziennika->isVisible()) {
        m_oknoDziennika->Odswiez();
        m_oknoDziennika->Wybierz(w.Id);
    }
}

void TForm1::PokazDziennik()
{
    Dziennik *d = DziennikProgramu();
    if (!d)
        return;
    // The window is created once, on first use, as a child of the main window, and is then reused.
    if (!m_oknoDziennika)
        m_oknoDziennika = new TFDziennik(*this, *d, this);
    m_oknoDziennika->Pokaz();
}

void TForm1::WpisUsuniety(qint64 id)
{
    // Forgetting a deleted id means the next keep adds a new entry.
    if (WpisUkladu == id)
        WpisUkladu = 0;
}

void TForm1::OtworzWpis(const WpisDziennika &w)
{
    StanUkladu s;
    // All positions are emptied first, so a position the entry does not name shows no card.
    for (int p = 1; p <= LiczbaPozycjiStolu; ++p)
        s.Pozycje[p] = TPozycja{-1, false};
    // Positions outside the table are skipped instead of being written out of range.
    for (const KartaWpisu &k : w.Karty)
        if (k.Pozycja >= 1 && k.Pozycja <= LiczbaPozycjiStolu)
            s.Pozycje[k.Pozycja] = TPozycja{k.NrKarty, k.Odwrocona};
    s.AktualnyUklad = w.NumerUkladu;
    // A daily rune lays out on the last of the 16 built-in spreads that has exactly one card.
    if (w.Rodzaj == RodzajWpisu::RunaDnia)
        for (int n = 1; n <= 16; ++n)
            if (LiczbaKart(n) == 1)
                s.AktualnyUklad = n;
    TozsamoscUkladu rozklad;
    // An own spread's reading is stored with spread number 0 and a definition.
    if (w.Rodzaj != RodzajWpisu::RunaDnia && s.AktualnyUklad == 0 && !w.DefinicjaUkladu.isEmpty()) {
        // An own spread's reading lays out from the definition the entry keeps.
        DefinicjaRozkladu d;
        QString blad;
        const QJsonDocument doc = QJsonDocument::fromJson(w.DefinicjaUkladu.toUtf8());
        if (!doc.isObject() || !DefinicjaZJson(doc.object(), d, &blad)) {
            Komunikat(this, QStringLiteral("Definicja rozkładu własnego w tym wpisie jest uszkodzona.\n%1").arg(blad));
            return;
        }
        rozklad = ZnanyUklad(d);
    } else if (s.AktualnyUklad < 1 || s.AktualnyUklad > 16) {
        Komunikat(this, QStringLiteral("Ten wpis nie ma rozkładu, który ten program zna."));
        return;
    }
    const int talia = TaliaWpisu(w);
    // A missing deck is only a warning; the cards are shown with the deck from the settings.
    if (talia == 0) {
        Komunikat(this,
                  QStringLiteral("Talii „%1” (nr %2) nie ma w magazynie kart; karty pokazuje talia z "
                                 "ustawień.")
                      .arg(w.NazwaTalii)
                      .arg(w.NumerTalii));
    }
    s.AktualnaTalia = talia != 0 ? talia : Talia;
    // The origin marks these cards as coming from the journal rather than being drawn or laid by
    // hand.
    PochodzenieUkladu = PochodzenieKart::ZDziennika;
    PolozUklad(s, w.Tekst, rozklad);
    // Keeping it again updates this entry rather than making a copy.
    WpisUkladu = w.Id;
}
