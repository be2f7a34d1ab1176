/*
 * Lists the user's own spreads from the main window's store and runs the commands behind the
 * buttons on the selected one. Each list line carries its spread's id under Qt::UserRole, so
 * Wybrany and Wybierz work by id rather than by row. Every command first asks the main window for
 * the store and does nothing without one. The designer is reached only through the main window's
 * ProjektujRozklad, which returns the kept id or 0. After a change Odswiez rebuilds the list and
 * the affected id is selected again.
 */
#include "ownspreads/UWlasneRozklady.h"

#include "app/Uglowna.h"
#include "app/komunikaty.h"
#include "files/wyborpliku.h"
#include "ownspreads/magazynrozkladow.h"
#include "ownspreads/projektrozkladu.h"
#include "ownspreads/wymiana.h"
#include "spread/katalog.h"
#include "store/magazyn.h"

#include "disk/zapisbezpieczny.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the window and wires the buttons. Nothing is filled in until the final Odswiez, which
// runs after every connection exists.
TFWlasneRozklady::TFWlasneRozklady(TForm1 &glowna, QWidget *rodzic) : QDialog(rodzic), m_glowna(glowna)
{
    setWindowTitle(QStringLiteral("Własne rozkłady"));
    setAccessibleName(QStringLiteral("Własne rozkłady"));
    auto *etykieta = new QLabel(QStringLiteral("&Rozkłady:"), this);
    Lista = new QListWidget(this);
    Lista->setAccessibleName(QStringLiteral("Lista własnych rozkładów"));
    etykieta->setBuddy(Lista);
    Nowy = new QPushButton(QStringLiteral("&Nowy"), this);
    Nowy->setToolTip(QStringLiteral("Zaprojektuj nowy rozkład"));
    Wzor = new QPushButton(QStringLiteral("Na &wzór…"), this);
    Wzor->setAccessibleName(QStringLiteral("Na wzór"));
    Wzor->setToolTip(QStringLiteral("Zaprojektuj rozkład, zaczynając od kopii innego, wbudowanego albo własnego"));
    Edycja = new QPushButton(QStringLiteral("&Edytuj"), this);
    Edycja->setToolTip(QStringLiteral("Zmień wybrany rozkład"));
    Dodaj = new QPushButton(QStringLiteral("&Dodaj z pliku…"), this);
    Dodaj->setAccessibleName(QStringLiteral("Dodaj z pliku"));
    Dodaj->setToolTip(QStringLiteral("Dodaj rozkład z udostępnionego pliku JSON"));
    Eksport = new QPushButton(QStringLiteral("&Udostępnij…"), this);
    Eksport->setAccessibleName(QStringLiteral("Udostępnij"));
    Eksport->setToolTip(QStringLiteral("Zapisz wybrany rozkład do pliku JSON"));
    Kasuj = new QPushButton(QStringLiteral("U&suń"), this);
    Kasuj->setAccessibleName(QStringLiteral("Usuń"));
    Kasuj->setToolTip(QStringLiteral("Usuń wybrany rozkład"));
    Zamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    Zamknij->setAccessibleName(QStringLiteral("Zamknij"));
    // With autoDefault off, no button becomes the default when it takes focus.
    for (QPushButton *b : {Nowy, Wzor, Edycja, Dodaj, Eksport, Kasuj, Zamknij})
        b->setAutoDefault(false);

    auto *przyciski = new QVBoxLayout;
    for (QPushButton *b : {Nowy, Wzor, Edycja, Dodaj, Eksport, Kasuj})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(Zamknij);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(etykieta);
    lewa->addWidget(Lista);
    auto *uklad = new QHBoxLayout(this);
    uklad->addLayout(lewa, 1);
    uklad->addLayout(przyciski);
    resize(420, 300);

    connect(Nowy, &QPushButton::clicked, this, &TFWlasneRozklady::NowyRozklad);
    connect(Wzor, &QPushButton::clicked, this, &TFWlasneRozklady::WybierzWzor);
    connect(Edycja, &QPushButton::clicked, this, &TFWlasneRozklady::Edytuj);
    // Activating a line (double-click or Enter) opens the same designer as the Edytuj button.
    connect(Lista, &QListWidget::itemActivated, this, &TFWlasneRozklady::Edytuj);
    connect(Dodaj, &QPushButton::clicked, this, &TFWlasneRozklady::DodajZPliku);
    connect(Eksport, &QPushButton::clicked, this, &TFWlasneRozklady::Udostepnij);
    connect(Kasuj, &QPushButton::clicked, this, &TFWlasneRozklady::Usun);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::accept);
    // Keeps the buttons that need a selection in step with the current row.
    connect(Lista, &QListWidget::currentRowChanged, this, &TFWlasneRozklady::UstawPrzyciski);
    Odswiez();
}

void TFWlasneRozklady::Odswiez()
{
    // The id is read before clear, because clearing drops the current item. If the spread is gone,
    // Wybierz finds no match and row 0 is chosen below.
    const qint64 wybrany = Wybrany();
    Lista->clear();
    if (MagazynRozkladow *m = m_glowna.Rozklady()) {
        for (const WpisRozkladu &w : m->Lista()) {
            auto *el = new QListWidgetItem(w.definicja.Nazwa, Lista);
            el->setData(Qt::UserRole, w.id);
            el->setToolTip(QStringLiteral("%1 (pozycji: %2)").arg(w.definicja.Nazwa).arg(w.definicja.Pozycje.size()));
        }
    }
    Wybierz(wybrany);
    if (Lista->currentRow() < 0 && Lista->count() > 0)
        Lista->setCurrentRow(0);
    UstawPrzyciski();
}

qint64 TFWlasneRozklady::Wybrany() const
{
    const QListWidgetItem *el = Lista->currentItem();
    // The store's ids count as positive: every command treats an id of 0 or less as no selection.
    return el ? el->data(Qt::UserRole).toLongLong() : 0;
}

void TFWlasneRozklady::Wybierz(qint64 id)
{
    // Checks every row. When no row carries the id, the current row is left as it is.
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->data(Qt::UserRole).toLongLong() == id)
            Lista->setCurrentRow(i);
}

void TFWlasneRozklady::UstawPrzyciski()
{
    // Without a store every command is disabled. Edit, share and delete also need a selected id
    // above 0.
    const bool dostepne = m_glowna.Rozklady() != nullptr;
    Dodaj->setEnabled(dostepne);
    Nowy->setEnabled(dostepne);
    Wzor->setEnabled(dostepne);
    Edycja->setEnabled(dostepne && Wybrany() > 0);
    Eksport->setEnabled(dostepne && Wybrany() > 0);
    Kasuj->setEnabled(dostepne && Wybrany() > 0);
}

void TFWlasneRozklady::DodajZPliku()
{
    MagazynRozkladow *m = m_glowna.Rozklady();
    if (!m)
        return;
    // The last folder is remembered under its own key, "rozklady", separate from the "eksport" key
    // used for sharing. The home folder is used when none is kept yet.
    const QString folder = m_glowna.Dodatki.OstatniFolder(QStringLiteral("rozklady"));
    const QString sciezka = m_glowna.Wybor().PlikDoOdczytu(this, FiltrRozkladowJson, QString(),
                                                           folder.isEmpty() ? QDir::homePath() : folder);
    if (sciezka.isEmpty())
        return;
    m_glowna.Dodatki.UstawOstatniFolder(QStringLiteral("rozklady"), QFileInfo(sciezka).absolutePath());
    QByteArray bajty;
    QString blad;
    DefinicjaRozkladu d;
    // Reading and parsing both report through blad.
    if (!CzytajPlikWlasny(sciezka, bajty, &blad) || !DefinicjaZPliku(bajty, d, &blad)) {
        // The path is added only when the message does not already name it, so it never appears
        // twice.
        if (!blad.contains(QDir::toNativeSeparators(sciezka)))
            blad = QStringLiteral("Nie można dodać rozkładu z pliku \"%1\".\n%2")
                       .arg(QDir::toNativeSeparators(sciezka), blad);
        Komunikat(this, blad);
        return;
    }
    // The name is checked against the shipped spreads' names. An id of 0 or less means refused,
    // with the reason in blad.
    const qint64 id = m->Dodaj(d, NazwyUkladow(), &blad);
    if (id <= 0) {
        Komunikat(this, blad);
        return;
    }
    // Odswiez restores the old selection first, then Wybierz moves it to the added spread.
    Odswiez();
    Wybierz(id);
}

void TFWlasneRozklady::NowyRozklad()
{
    // Id 0 makes the designer keep the result as a new spread.
    if (const qint64 id = m_glowna.ProjektujRozklad(0, ProjektRozkladu::NowaDefinicja(), this)) {
        Odswiez();
        Wybierz(id);
    }
}

QStringList TFWlasneRozklady::NazwyWzorow() const
{
    // Shipped names come first and own names follow in store order. NaWzor reads index i of this
    // list as wzor i+1.
    QStringList n = NazwyUkladow();
    if (MagazynRozkladow *m = m_glowna.Rozklady())
        for (const WpisRozkladu &w : m->Lista())
            n << w.definicja.Nazwa;
    return n;
}

void TFWlasneRozklady::NaWzor(int wzor)
{
    DefinicjaRozkladu d;
    // Values 1 to 16 are read as shipped spreads; 17 and above index the own spreads, so 17 is the
    // first own one.
    if (wzor >= 1 && wzor <= 16) {
        // The shipped headings are the card store's; spread 16 has fixed titles.
        d = DefinicjaUkladu(TozsamoscUkladu::Wbudowany(wzor), [this](int n, int k) -> std::optional<QString> {
            std::optional<QString> h = m_glowna.Magazyn().NaglowekPozycji(n, k);
            // Example: for spread 16, position 2, with an empty stored heading, the heading
            // becomes "Teraźniejszość".
            if ((!h || h->isEmpty()) && n == 16 && k >= 1 && k <= 3)
                h = QStringList{QStringLiteral("Przeszłość"), QStringLiteral("Teraźniejszość"),
                                QStringLiteral("Przyszłość")}[k - 1];
            return h;
        });
        // Position 1 of spreads 1 to 14 has no heading of its own.
        if (d.Sygnifikator && !d.Pozycje.isEmpty())
            d.Pozycje[0].Naglowek.clear();
    } else if (MagazynRozkladow *m = m_glowna.Rozklady()) {
        const QList<WpisRozkladu> lista = m->Lista();
        // An index outside the current list ends without opening the designer.
        if (wzor - 17 < 0 || wzor - 17 >= lista.size())
            return;
        d = lista[wzor - 17].definicja;
    } else {
        return;
    }
    // The copy is stored under id 0, so the pattern spread itself is never changed.
    if (const qint64 id = m_glowna.ProjektujRozklad(0, ProjektRozkladu::Kopia(d, m_glowna.ZajeteNazwy()), this)) {
        Odswiez();
        Wybierz(id);
    }
}

void TFWlasneRozklady::WybierzWzor()
{
    bool ok = false;
    const QStringList nazwy = NazwyWzorow();
    const QString wybrana = QInputDialog::getItem(this, QStringLiteral("Na wzór"), QStringLiteral("&Rozkład wzorcowy:"),
                                                  nazwy, 0, false, &ok);
    if (ok)
        NaWzor(int(nazwy.indexOf(wybrana)) + 1);
}

void TFWlasneRozklady::Edytuj()
{
    MagazynRozkladow *m = m_glowna.Rozklady();
    const qint64 id = Wybrany();
    if (!m || id <= 0)
        return;
    // An id the store no longer has gives no definition, and the designer is not opened.
    const std::optional<DefinicjaRozkladu> d = m->Definicja(id);
    if (!d)
        return;
    // The real id lets ProjektujRozklad drop this spread's own name from the taken names.
    if (m_glowna.ProjektujRozklad(id, *d, this)) {
        Odswiez();
        Wybierz(id);
    }
}

void TFWlasneRozklady::Udostepnij()
{
    MagazynRozkladow *m = m_glowna.Rozklady();
    const qint64 id = Wybrany();
    if (!m || id <= 0)
        return;
    const std::optional<DefinicjaRozkladu> d = m->Definicja(id);
    if (!d)
        return;
    const QString folder = m_glowna.Dodatki.OstatniFolder(QStringLiteral("eksport"));
    QString nazwa = d->Nazwa;
    // Slashes, backslashes, colons and whitespace become '_' in the suggested file name. Example:
    // "Krzyż celtycki" becomes "Krzyż_celtycki".
    for (QChar &c : nazwa)
        if (c == u'/' || c == u'\\' || c == u':' || c.isSpace())
            c = u'_';
    const QString sciezka =
        m_glowna.Wybor().PlikDoZapisu(this, FiltrRozkladowJson, nazwa + QStringLiteral(".json"), RozszerzenieJson,
                                      folder.isEmpty() ? QDir::homePath() : folder);
    if (sciezka.isEmpty())
        return;
    m_glowna.Dodatki.UstawOstatniFolder(QStringLiteral("eksport"), QFileInfo(sciezka).absolutePath());
    QString blad;
    if (!ZapiszBezpiecznie(sciezka, DefinicjaDoPliku(*d), &blad, TrybZapisu::PodmianaLubWMiejscu))
        Komunikat(this,
                  QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(QDir::toNativeSeparators(sciezka), blad));
}

void TFWlasneRozklady::Usun()
{
    MagazynRozkladow *m = m_glowna.Rozklady();
    const qint64 id = Wybrany();
    if (!m || id <= 0)
        return;
    // currentItem is not null here, because Wybrany returned a positive id only from a current
    // item.
    const QString nazwa = Lista->currentItem()->text();
    if (!Pytanie(this, QStringLiteral("Usunąć rozkład \"%1\"?").arg(nazwa)))
        return;
    QString blad;
    if (!m->Usun(id, &blad)) {
        Komunikat(this, blad);
        return;
    }
    // The main window is told only after the store has deleted the spread, and before the list is
    // rebuilt.
    m_glowna.RozkladUsuniety(id);
    Odswiez();
}
