// The main window's own spreads: their store, the default, reading files and
// what happens to the table when a spread goes away.
#include "app/Uglowna.h"

#include "app/UElementyStolu.h"
#include "app/komunikaty.h"
#include "files/plikukladu.h"
#include "files/wyborpliku.h"
#include "ownspreads/UWlasneRozklady.h"
#include "ownspreads/magazynrozkladow.h"
#include "ownspreads/wymiana.h"
#include "settings/UUstawienia.h"
#include "spread/katalog.h"
#include "spread/wyswietlanie.h"
#include "store/magazyn.h"

#include "disk/zapisbezpieczny.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

// Opens the store on the first call and keeps it in m_rozklady for later calls. After one failed
// open, m_rozkladyNiedostepne makes every later call return nullptr without trying again or
// repeating the message, so each caller must check for null.
MagazynRozkladow *TForm1::Rozklady()
{
    if (m_rozklady)
        return m_rozklady.get();
    if (m_rozkladyNiedostepne)
        return nullptr;
    auto m = std::make_unique<MagazynRozkladow>();
    QString komunikat;
    const bool ok = m->Otworz(Foldery().PlikRozkladow(), &komunikat);
    if (!ok)
        m_rozkladyNiedostepne = true; // told once; the addition waits for the next start
    // Otworz can fill the message on success too (a damaged file moved aside and a new one made),
    // so it is shown before the result is looked at.
    if (!komunikat.isEmpty())
        Komunikat(this, komunikat);
    if (!ok)
        return nullptr;
    // The store is kept only after a successful open. On failure m is destroyed when the function
    // returns, and its destructor drops the connection.
    m_rozklady = std::move(m);
    return m_rozklady.get();
}

void TForm1::WlasneRozklady()
{
    TFWlasneRozklady okno(*this, this);
    // exec blocks until the dialog closes, so the refresh below sees whatever was changed there.
    okno.exec();
    // The settings window's list follows what changed here.
    if (m_okna.Ustawienia)
        m_okna.Ustawienia->OdswiezWlasne();
}

// The default is kept as text. It is used only when it parses as a positive id and the store still
// has a readable definition for that id. Example: WlasnyDomyslny "7" with row 7 deleted makes
// Definicja return nullopt, so the shipped NastUklad is used instead, and a NastUklad of 0 or 20
// gives spread 1.
TozsamoscUkladu TForm1::DomyslnyUklad()
{
    bool ok = false;
    const qint64 id = Dodatki.WlasnyDomyslny.toLongLong(&ok);
    if (ok && id > 0) {
        if (MagazynRozkladow *m = Rozklady()) {
            if (std::optional<DefinicjaRozkladu> d = m->Definicja(id))
                return TozsamoscUkladu::Wlasny(id, std::make_shared<const DefinicjaRozkladu>(std::move(*d)));
        }
    }
    // Gone or unavailable: NastUklad, as it always was.
    return TozsamoscUkladu::Wbudowany((NastUklad >= 1 && NastUklad <= 16) ? NastUklad : 1);
}

QStringList TForm1::ZajeteNazwy()
{
    // Only the shipped names when the store is unavailable.
    QStringList n = NazwyUkladow();
    if (MagazynRozkladow *m = Rozklady())
        n += m->Nazwy();
    return n;
}

void TForm1::WyczyscCalyStol()
{
    ++m_numerPokazu; // a deal still showing its cards stops
    UkryjRamki();
    WyczyscStol(Obrazki, Etykiety);
    Memo1->clear();
    // Rozklad = {} leaves the kind Brak, so pusty() is true after this.
    Pozycje = TablicaPozycji{};
    NazwyKart.fill(QString());
    Rozklad = {};
    AktualnyUklad = 0;
    LabelNazwaRozkl->clear();
    lbltalia->clear();
    UstawPrzyciski(false);
}

// Only the own spread with this id clears the table. A Niesiony spread carries its own definition
// and stays. The default is dropped when it names the id, so DomyslnyUklad does not look it up
// again.
void TForm1::RozkladUsuniety(qint64 id)
{
    if (Rozklad.rodzaj == TozsamoscUkladu::Rodzaj::Wlasny && Rozklad.id == id)
        WyczyscCalyStol();
    if (Dodatki.WlasnyDomyslny == QString::number(id))
        Dodatki.WlasnyDomyslny.clear();
}

TozsamoscUkladu TForm1::ZnanyUklad(const DefinicjaRozkladu &d)
{
    // The file is checked first because opening the store would make the folder and an empty
    // schema when the file is missing. Equality is field by field, so the name must match too.
    if (QFileInfo::exists(Foldery().PlikRozkladow()))
        if (MagazynRozkladow *m = Rozklady())
            for (const WpisRozkladu &w : m->Lista())
                if (w.definicja == d)
                    return TozsamoscUkladu::Wlasny(w.id, std::make_shared<const DefinicjaRozkladu>(w.definicja));
    return TozsamoscUkladu::Niesiony(d);
}

bool TForm1::OtworzOdczytWlasny(const QString &sciezka, const QByteArray &bajty)
{
    OdczytWlasny o;
    QString blad;
    if (!OdczytZPliku(bajty, o, &blad)) {
        Komunikat(this,
                  QStringLiteral("Nie można otworzyć pliku \"%1\".\n%2").arg(QDir::toNativeSeparators(sciezka), blad));
        return false;
    }
    // The user's own spread of the same definition, when there is one; otherwise
    // the copy the file carries, and an offer to keep it.
    TozsamoscUkladu u = TozsamoscUkladu::Niesiony(o.Definicja);
    // Without a store the reading is laid as Niesiony and no offer is made.
    if (MagazynRozkladow *m = Rozklady()) {
        bool znany = false;
        for (const WpisRozkladu &w : m->Lista())
            if (w.definicja == o.Definicja) {
                u = TozsamoscUkladu::Wlasny(w.id, std::make_shared<const DefinicjaRozkladu>(w.definicja));
                znany = true;
                break;
            }
        if (!znany
            && Pytanie(
                this,
                QStringLiteral("Rozkładu \"%1\" nie ma wśród twoich rozkładów. Dodać go?").arg(o.Definicja.Nazwa))) {
            QString nadana;
            // Dodaj may change the name to avoid shipped and stored names, e.g. "Krzyż" already
            // taken becomes "Krzyż (2)". The identity therefore carries the name actually stored.
            const qint64 id = m->Dodaj(o.Definicja, NazwyUkladow(), &blad, &nadana);
            if (id > 0) {
                DefinicjaRozkladu d = o.Definicja;
                d.Nazwa = nadana;
                u = TozsamoscUkladu::Wlasny(id, std::make_shared<const DefinicjaRozkladu>(std::move(d)));
            } else {
                // On failure u stays Niesiony and the reading still opens.
                Komunikat(this, blad);
            }
        }
    }
    StanUkladu st;
    st.Pozycje = o.Pozycje;
    st.AktualnaTalia = o.AktualnaTalia;
    PochodzenieUkladu = PochodzenieKart::ZPliku;
    PolozUklad(st, QString(), u);
    return true;
}

void TForm1::ZapiszOdczytWlasny()
{
    // Shipped spreads have nothing to write. Both Wlasny and Niesiony count as own here.
    if (!Rozklad.jestWlasny() || !Rozklad.definicja)
        return;
    const QString sciezka = Wybor().PlikDoZapisu(this, FiltrOdczytowWlasnych, NazwaPlikuOdczytu, RozszerzenieOdczytu,
                                                 Foldery().FolderZapisu());
    if (sciezka.isEmpty())
        return;
    OdczytWlasny o;
    o.Pozycje = Pozycje;
    o.AktualnaTalia = AktualnaTalia;
    // A full copy of the definition goes into the file, so it can be reopened without the store.
    o.Definicja = *Rozklad.definicja;
    QString blad;
    if (!ZapiszBezpiecznie(sciezka, OdczytDoPliku(o), &blad, TrybZapisu::PodmianaLubWMiejscu))
        Komunikat(this, KomunikatZapisUkladu, blad);
}
