// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the designer: keeping what was designed, and
// carrying a change into the spread that lies on the table.
#include "app/UElementyStolu.h"
#include "app/Uglowna.h"
#include "app/komunikaty.h"
#include "ownspreads/UProjektant.h"
#include "ownspreads/magazynrozkladow.h"
#include "spread/katalog.h"
#include "spread/wyswietlanie.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>

namespace {

QString ListaNumerow(const QList<int> &numery)
{
    QStringList s;
    for (int n : numery)
        s << QString::number(n);
    return s.join(QStringLiteral(", "));
}

} // namespace

qint64 TForm1::ProjektujRozklad(qint64 id, const DefinicjaRozkladu &poczatek, QWidget *rodzic)
{
    MagazynRozkladow *m = Rozklady();
    if (!m)
        return 0;
    QStringList zajete = ZajeteNazwy();
    // The spread's own name, as it is kept, is no other spread's.
    if (id) {
        const std::optional<DefinicjaRozkladu> kept = m->Definicja(id);
        if (!kept)
            return 0;
        zajete.removeOne(kept->Nazwa);
    }
    TFProjektant okno(rodzic ? rodzic : this);
    okno.UstawTlo(Image16->Obraz());
    okno.Zacznij(poczatek, zajete);
    while (okno.exec() == QDialog::Accepted) {
        const DefinicjaRozkladu d = okno.Wynik();
        const bool naStole = id && Rozklad.rodzaj == TozsamoscUkladu::Rodzaj::Wlasny && Rozklad.id == id;
        KartyPoZmianie karty;
        if (naStole) {
            karty = PrzeniesKarty(Pozycje, LiczbaKart(Uklad()), okno.Projekt().Pochodzenie(),
                                  [](int n) { return int(QRandomGenerator::global()->bounded(n)); });
            // "Nie" goes back to the design: nothing is kept, the table stays.
            if (!karty.usunieteZKartami.isEmpty()
                && !Pytanie(&okno,
                            QStringLiteral("Rozkład „%1” leży na stoliku, a usunięte pozycje %2 mają na "
                                           "sobie karty. Po zapisaniu zmian stolik zostanie wyczyszczony.\n"
                                           "Zapisać zmiany?")
                                .arg(NazwaUkladu(Rozklad), ListaNumerow(karty.usunieteZKartami))))
                continue;
        }
        QString blad;
        if (id == 0) {
            id = m->Dodaj(d, zajete, &blad);
            if (!id) {
                Komunikat(&okno, blad);
                continue;
            }
        } else if (!m->Zmien(id, d, zajete, &blad)) {
            Komunikat(&okno, blad);
            continue;
        }
        if (naStole) {
            if (karty.usunieteZKartami.isEmpty())
                PolozPoZmianie(id, d, karty.pozycje);
            else
                WyczyscCalyStol();
        }
        return id;
    }
    return 0;
}

void TForm1::PolozPoZmianie(qint64 id, const DefinicjaRozkladu &d, const TablicaPozycji &pozycje)
{
    const int staraLiczba = LiczbaKart(Uklad());
    bool saKarty = false;
    for (int p = 1; p <= staraLiczba; ++p)
        saKarty = saKarty || Pozycje[p].NrKarty >= 1;
    const bool interpretacja = !Memo1->toPlainText().isEmpty();
    Rozklad = TozsamoscUkladu::Wlasny(id, std::make_shared<const DefinicjaRozkladu>(d));
    LabelNazwaRozkl->setText(d.Nazwa);
    // A cancelled laying left nothing on the table: there is nothing to show.
    if (!saKarty) {
        UstawPozycje(Uklad());
        UstawEtykiety();
        UstawPolecenieDziennika();
        return;
    }
    // All at once, never half drawn: a deal still showing its cards stops,
    // and every card goes to its new place before the window paints again.
    ++m_numerPokazu;
    Pozycje = pozycje;
    UkryjRamki();
    WyczyscStol(Obrazki, Etykiety);
    UstawPozycje(Uklad());
    UstawEtykiety();
    const int n = LiczbaKart(Uklad());
    for (int p = 1; p <= n; ++p) {
        PokazKarte(p);
        Etykiety[p]->show();
    }
    PodniesPoprzeczne();
    OdswiezNazwyKart();
    UstawPodpowiedzi();
    UstawPrzyciski(true);
    // The table holds a whole reading again, one not yet kept in the journal
    // (an entry kept before keeps its own copy of the old definition).
    m_rozklada = false;
    WpisUkladu = 0;
    UstawPolecenieDziennika();
    if (interpretacja)
        Interpretacja();
}
