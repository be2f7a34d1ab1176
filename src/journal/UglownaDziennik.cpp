// The main window's way into the journal: keeping the reading on the table,
// showing the journal window, laying a kept entry on the table.
#include "app/Uglowna.h"

#include "app/komunikaty.h"
#include "files/plikukladu.h"
#include "journal/UDziennik.h"
#include "journal/URunaDnia.h"
#include "journal/zegar.h"
#include "settings/UUstawienia.h"
#include "spread/katalog.h"
#include "spread/wyswietlanie.h"
#include "store/magazyn.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

Dziennik *TForm1::DziennikProgramu()
{
    if (m_dziennik || m_dziennikNiedostepny)
        return m_dziennik.get();
    QString komunikat;
    const FolderyProgramu f = Foldery();
    UtworzFolderyUzytkownika(f);
    m_dziennik = Dziennik::Otworz(f.PlikDziennika(), &komunikat);
    m_dziennikNiedostepny = !m_dziennik;
    if (!komunikat.isEmpty())
        Komunikat(this, komunikat);
    return m_dziennik.get();
}

void TForm1::UstawPolecenieDziennika()
{
    bool caly = !m_rozklada && AktualnyUklad >= 1 && AktualnyUklad <= 16;
    for (int p = 1; caly && p <= LiczbaKart(AktualnyUklad); ++p)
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
    UstawPolecenieDziennika();
    if (!ZapiszWDzienniku1->isEnabled())
        return;
    Dziennik *d = DziennikProgramu();
    if (!d)
        return;
    // The same deal kept again updates its entry, when the user wants that.
    std::optional<WpisDziennika> kept;
    if (WpisUkladu != 0)
        kept = d->Wpis(WpisUkladu);
    if (kept
        && !PotwierdzWDzienniku(this,
                                QStringLiteral("Ten rozkład jest już w dzienniku. Zaktualizować "
                                               "zapisany wpis?")))
        return;
    const auto pytanie = PytanieDoDziennika(this, kept ? kept->Pytanie : QString());
    if (!pytanie)
        return;

    WpisDziennika w;
    w.Rodzaj = RodzajWpisu::Odczyt;
    w.Czas = Teraz();
    w.NumerTalii = AktualnaTalia;
    for (const auto &t : m_magazyn->Talie())
        if (t.NumerTalii == AktualnaTalia)
            w.NazwaTalii = t.NazwaTalii;
    w.NumerUkladu = AktualnyUklad;
    w.NazwaUkladu = NazwaUkladu(AktualnyUklad);
    w.Pochodzenie = PochodzenieUkladu;
    w.Pytanie = *pytanie;
    w.Tekst = Memo1->toPlainText();
    // The names as they read on the table now, so that the entry reads the
    // same after the deck is changed or removed.
    for (int p = 1; p <= LiczbaKart(AktualnyUklad); ++p)
        w.Karty.append(KartaWpisu{p, Pozycje[p].NrKarty, Pozycje[p].Odwrocona, NazwyKart[p]});

    QString blad;
    if (kept) {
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
        WpisUkladu = w.Id;
    }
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
    if (!m_oknoDziennika)
        m_oknoDziennika = new TFDziennik(*this, *d, this);
    m_oknoDziennika->Pokaz();
}

void TForm1::WpisUsuniety(qint64 id)
{
    if (WpisUkladu == id)
        WpisUkladu = 0;
}

void TForm1::OtworzWpis(const WpisDziennika &w)
{
    StanUkladu s;
    for (int p = 1; p <= LiczbaPozycjiStolu; ++p)
        s.Pozycje[p] = TPozycja{-1, false};
    for (const KartaWpisu &k : w.Karty)
        if (k.Pozycja >= 1 && k.Pozycja <= LiczbaPozycjiStolu)
            s.Pozycje[k.Pozycja] = TPozycja{k.NrKarty, k.Odwrocona};
    s.AktualnyUklad = w.NumerUkladu;
    if (w.Rodzaj == RodzajWpisu::RunaDnia)
        for (int n = 1; n <= 16; ++n)
            if (LiczbaKart(n) == 1)
                s.AktualnyUklad = n;
    if (s.AktualnyUklad < 1 || s.AktualnyUklad > 16) {
        Komunikat(this, QStringLiteral("Ten wpis ma rozkład własny, którego ten program nie umie jeszcze ułożyć."));
        return;
    }
    const int talia = TaliaWpisu(w);
    if (talia == 0) {
        Komunikat(this,
                  QStringLiteral("Talii „%1” (nr %2) nie ma w magazynie kart; karty pokazuje talia z "
                                 "ustawień.")
                      .arg(w.NazwaTalii)
                      .arg(w.NumerTalii));
    }
    s.AktualnaTalia = talia != 0 ? talia : Talia;
    PochodzenieUkladu = PochodzenieKart::ZDziennika;
    PolozUklad(s, w.Tekst);
    // Keeping it again updates this entry rather than making a copy.
    WpisUkladu = w.Id;
}

void TForm1::PokazRuneDnia()
{
    // Drawn and shown even when the journal cannot keep it.
    Dziennik *d = DziennikProgramu();
    QString nazwaTalii;
    for (const auto &t : m_magazyn->Talie())
        if (t.NumerTalii == Talia)
            nazwaTalii = t.NazwaTalii;
    const int talia = Talia;
    const RunyDni::Wynik w = m_runyDni.Daj(d, Teraz(), talia, nazwaTalii, [this, talia](int nr, bool odwrocona) {
        return NazwaWyswietlana(m_magazyn->NazwaKarty(nr, talia), odwrocona);
    });
    if (!m_oknoRuny) {
        m_oknoRuny = new TFRunaDnia(*this, this);
        connect(m_oknoRuny, &TFRunaDnia::ZmienionoNotatke, this, [this] {
            if (m_oknoDziennika && m_oknoDziennika->isVisible())
                m_oknoDziennika->Odswiez();
        });
    }
    m_oknoRuny->Pokaz(w, d);
    if (m_oknoDziennika && m_oknoDziennika->isVisible())
        m_oknoDziennika->Odswiez();
}

void TForm1::RunaDniaPoStarcie()
{
    if (!Dodatki.RunaDniaPrzyStarcie)
        return;
    // Once a day: a rune already kept for today was seen today.
    if (Dziennik *d = DziennikProgramu())
        if (d->RunaDnia(Teraz().date().toString(Qt::ISODate)))
            return;
    PokazRuneDnia();
}
