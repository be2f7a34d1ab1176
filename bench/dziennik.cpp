// The journal's figures: 10,000 generated entries (spreads uniform over the
// sixteen, each text composed as the interpretation composes it, a question of
// 40-80 characters, one entry in ten with a note), then the window's list, a
// search keystroke and keeping one entry, each beside a floor of the same run.
#include "dziennik.h"

#include "app/Uglowna.h"
#include "journal/UDziennik.h"
#include "journal/dziennik.h"
#include "journal/szukanie.h"
#include "spread/interpretacja.h"
#include "spread/katalog.h"
#include "spread/losowanie.h"
#include "spread/wyswietlanie.h"
#include "store/magazyn.h"

#include <QApplication>
#include <QByteArrayMatcher>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

// nsecsElapsed keeps sub-millisecond resolution: 2,500,000 ns becomes 2.5 ms, where elapsed()
// would report 2.
double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The word pool mixes plain and non-ASCII letters, so the generated questions and notes contain
// both.
const QStringList Slowa{QStringLiteral("czy"),           QStringLiteral("praca"),     QStringLiteral("miłość"),
                        QStringLiteral("źródło"),        QStringLiteral("podróż"),    QStringLiteral("zdrowie"),
                        QStringLiteral("wiosną"),        QStringLiteral("rodzina"),   QStringLiteral("decyzja"),
                        QStringLiteral("przeprowadzka"), QStringLiteral("pieniądze"), QStringLiteral("spokój")};

// Zdanie builds a question of exactly the drawn length. It draws a target length in [od, do_],
// appends space-separated pool words until the text reaches it, then cuts to target − 1 and adds
// '?'. Example: target 40, words reaching 43 characters → cut to 39 → 40 with the '?'. The last
// word may be cut in the middle.
QString Zdanie(std::mt19937 &gen, int od, int do_)
{
    std::uniform_int_distribution<int> dlugosc(od, do_), slowo(0, int(Slowa.size()) - 1);
    const int cel = dlugosc(gen);
    QString s;
    while (s.size() < cel)
        s += (s.isEmpty() ? QString() : QStringLiteral(" ")) + Slowa[slowo(gen)];
    s.truncate(cel - 1);
    return s + QLatin1Char('?');
}

} // namespace

void WygenerujDziennik(TForm1 &f, Dziennik &d, int liczba)
{
    // The fixed seed makes every run generate the same spreads, cards, questions and notes, so
    // figures from different runs describe the same journal.
    std::mt19937 gen(2026);
    std::uniform_int_distribution<int> uklad(1, 16), dziesiec(0, 9);
    const auto talie = f.Magazyn().Talie();
    QVector<WpisDziennika> wpisy;
    wpisy.reserve(liczba);
    // Entries are spaced 9,000 s apart from here. 10,000 of them span 90,000,000 s, about 1,042
    // days, so the newest one still falls before now (3 × 365 = 1,095 days back).
    const QDateTime poczatek = QDateTime::currentDateTime().addDays(-3 * 365);
    for (int i = 0; i < liczba; ++i) {
        WpisDziennika w;
        TablicaPozycji poz;
        LosujKarty(poz, gen);
        w.NumerUkladu = uklad(gen);
        w.NazwaUkladu = NazwaUkladu(w.NumerUkladu);
        // With an empty deck list, entries use deck number 1 and an empty deck name rather than
        // failing.
        w.NumerTalii = talie.isEmpty() ? 1 : talie.first().NumerTalii;
        w.NazwaTalii = talie.isEmpty() ? QString() : talie.first().NazwaTalii;
        // Indexed from 1 like the positions; slot 0 stays empty, hence the size of
        // LiczbaPozycjiStolu + 1.
        std::array<QString, LiczbaPozycjiStolu + 1> nazwy;
        for (int p = 1; p <= LiczbaKart(w.NumerUkladu); ++p) {
            nazwy[p] = NazwaWyswietlana(f.Magazyn().NazwaKarty(poz[p].NrKarty, w.NumerTalii), poz[p].Odwrocona);
            w.Karty.append(KartaWpisu{p, poz[p].NrKarty, poz[p].Odwrocona, nazwy[p]});
        }
        // Both lambdas capture f and this iteration's poz by reference. They are only valid during
        // the Interpretacja call just below.
        ZrodlaInterpretacji z;
        z.naglowek = [&f](int n, int k) { return f.Magazyn().NaglowekPozycji(n, k); };
        z.znaczenie = [&](int k) { return f.Magazyn().ZnaczenieKarty(poz[k].NrKarty, poz[k].Odwrocona); };
        w.Tekst = Interpretacja(w.NumerUkladu, nazwy, z);
        w.Pytanie = Zdanie(gen, 40, 80);
        // The draw is 0..9, so the == 0 case gives one entry in ten a note of 20–200 characters.
        if (dziesiec(gen) == 0)
            w.Notatka = Zdanie(gen, 20, 200);
        w.Czas = poczatek.addSecs(qint64(i) * 9000);
        wpisy.append(std::move(w));
    }
    Dziennik::WynikImportu wynik;
    QString blad;
    // All entries must be added. Any shortfall reported by the import, or a failed import, stops
    // the benchmark with the journal's error text.
    if (!d.Importuj(wpisy, &wynik, &blad) || wynik.Dodane != liczba)
        qFatal("cannot fill the journal: %s", qPrintable(blad));
}

WynikiDziennika ZmierzDziennik(TForm1 &f, int powtorzenia)
{
    WynikiDziennika r;
    // The directory holds both the settings file and the journal database, and is removed when the
    // function returns.
    QTemporaryDir dir;
    // The window keeps its place in Dodatki.ini: a temporary one here.
    f.Dodatki = UstawieniaDodatkow(dir.filePath(QStringLiteral("Dodatki.ini")));
    QString komunikat;
    auto d = Dziennik::Otworz(dir.filePath(QStringLiteral("dziennik.db")), &komunikat);
    if (!d)
        qFatal("%s", qPrintable(komunikat));
    QElapsedTimer t;
    t.start();
    // This figure covers drawing, composing each interpretation and the import of all 10,000
    // entries.
    WygenerujDziennik(f, *d, 10'000);
    r.generowanieMs = Ms(t);
    r.wpisow = d->Liczba();

    // --- the list: the window shown with all entries, against a plain model
    TFDziennik okno(f, *d, &f);
    QSqlQueryModel gola;
    QTableView widok;
    widok.resize(800, 600);
    for (int i = 0; i < powtorzenia; ++i) {
        t.restart();
        okno.Pokaz();
        okno.repaint();
        r.lista << Ms(t);
        okno.hide();
        // Events left after hiding are handled here, so they are not charged to the next timed
        // span.
        QCoreApplication::processEvents();

        t.restart();
        gola.setQuery(QStringLiteral("SELECT czas, nazwa_ukladu, nazwa_talii, pytanie FROM wpisy ORDER BY czas DESC"),
                      d->Baza());
        widok.setModel(&gola);
        widok.show();
        widok.repaint();
        r.listaPodloga << Ms(t);
        widok.hide();
        // The model is emptied so that the next round's setQuery starts from nothing, like the
        // window's list.
        gola.clear();
        QCoreApplication::processEvents();
    }

    // --- a search keystroke: each character typed into the search field
    okno.Pokaz();
    QCoreApplication::processEvents();
    const QString tekst = QStringLiteral("laguz");
    t.restart();
    QTest::keyClick(okno.Szukaj, tekst[0].toLatin1());
    r.pierwszyZnakMs = Ms(t); // loads the folded texts once
    okno.Szukaj->clear();
    // These are the same folded texts the search runs over; the floor below uses them without any
    // window.
    const auto teksty = d->TekstyDoSzukania();
    for (int i = 0; i < powtorzenia; ++i) {
        okno.Szukaj->clear();
        QCoreApplication::processEvents();
        // Each of the five characters is timed on its own, so znak gains five values per round.
        for (const QChar c : tekst) {
            t.restart();
            QTest::keyClick(okno.Szukaj, c.toLatin1());
            r.znak << Ms(t);
        }
        // Floor: one pass of a byte search over the same folded texts, no window.
        for (int k = 1; k <= tekst.size(); ++k) {
            t.restart();
            const QByteArrayMatcher igla(ZlozDoSzukania(tekst.left(k)));
            int trafien = 0;
            for (const auto &[id, s] : teksty)
                trafien += igla.indexIn(s) >= 0;
            r.znakPodloga << Ms(t);
            // Reading the hit count keeps the search loop's result in use.
            if (trafien < 0)
                qFatal("unreachable");
        }
    }
    // This is the row count after the last round's full word.
    r.znalezionych = okno.Model->rowCount();
    okno.hide();

    // --- keeping one entry, against one plain insert and commit
    QSqlQuery q(d->Baza());
    // Three times the repetitions, so the keep figure has more samples than the others.
    for (int i = 0; i < powtorzenia * 3; ++i) {
        WpisDziennika w;
        w.NumerUkladu = 2;
        w.NazwaUkladu = NazwaUkladu(2);
        w.NumerTalii = 1;
        w.Pytanie = QStringLiteral("Pytanie do pomiaru zapisu, czterdzieści znaków");
        w.Tekst = QString(3000, QLatin1Char('t'));
        for (int p = 1; p <= 4; ++p)
            w.Karty.append(KartaWpisu{p, p, false, QStringLiteral("Karta")});
        t.restart();
        // Dodaj is timed with the entry's four cards and 3,000-character text. A failure stops the
        // benchmark.
        if (!d->Dodaj(w))
            qFatal("keeping failed");
        r.zapis << Ms(t);

        t.restart();
        // The floor inserts only the entry's row, without cards or text. The uuid carries i so
        // each iteration's row is distinct.
        q.prepare(QStringLiteral("INSERT INTO wpisy (uuid, czas, talia, uklad, pytanie) VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(QStringLiteral("podloga-%1").arg(i));
        q.addBindValue(QDateTime::currentMSecsSinceEpoch());
        q.addBindValue(1);
        q.addBindValue(2);
        q.addBindValue(w.Pytanie);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        r.zapisPodloga << Ms(t);
    }
    return r;
}
