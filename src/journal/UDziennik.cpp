/*
 * The journal window and the two questions it asks. PytanieDoDziennika and PotwierdzWDzienniku
 * show a small dialog unless a function set through UstawOdpowiedzNaPytanie or UstawPotwierdzanie
 * answers in its place. TFDziennik is a non-modal dialog with the filters above four tabs: entries
 * with a detail pane, a calendar of daily runes, a rune chart and reading outcomes. Odswiez loads
 * the model from the journal, ZastosujFiltr narrows it and picks a row, and a row change calls
 * PokazWpis, whose m_wypelnia flag stops the edit handlers from writing back what it fills in.
 * Edits to the question, note and outcome are stored at once; delete and import emit
 * ZmienionoDziennik, which refreshes the statistics.
 */
#include "journal/UDziennik.h"

#include "app/UEkran.h"
#include "app/Uglowna.h"
#include "app/komunikaty.h"
#include "disk/odczytpliku.h"
#include "disk/zapisbezpieczny.h"
#include "files/wyborpliku.h"
#include "journal/UWykresRun.h"
#include "journal/wymiana.h"
#include "spread/katalog.h"
#include "spread/wyswietlanie.h"
#include "store/magazyn.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// When set, PytanieDoDziennika returns this function's result instead of showing the dialog;
// std::nullopt stands for a cancelled dialog.
std::function<std::optional<QString>(const QString &)> g_odpowiedz;
// When set, PotwierdzWDzienniku returns this function's answer instead of showing the message box.
std::function<bool(const QString &)> g_potwierdz;
// A question of a reading may be long; Qt's line edit stops at 32767 unless told.
constexpr int NajdluzszePytanie = 1'000'000;
} // namespace

// An empty function brings the real dialog back, because PytanieDoDziennika tests the function
// before calling it.
void UstawOdpowiedzNaPytanie(std::function<std::optional<QString>(const QString &)> odpowiedz)
{
    g_odpowiedz = std::move(odpowiedz);
}

void UstawPotwierdzanie(std::function<bool(const QString &)> potwierdz)
{
    g_potwierdz = std::move(potwierdz);
}

// Returns the typed question, which may be empty because the question is optional, or std::nullopt
// on cancel; poprzednie is put in the field first.
std::optional<QString> PytanieDoDziennika(QWidget *rodzic, const QString &poprzednie)
{
    if (g_odpowiedz)
        return g_odpowiedz(poprzednie);
    QDialog d(rodzic);
    d.setWindowTitle(QStringLiteral("Zapisz w dzienniku"));
    d.setAccessibleName(QStringLiteral("Zapisz w dzienniku"));
    auto *pole = new QLineEdit(poprzednie, &d);
    // QLineEdit cuts text longer than its maximum length, so without this a long saved question
    // would lose its end.
    pole->setMaxLength(NajdluzszePytanie);
    pole->setAccessibleName(QStringLiteral("Pytanie"));
    pole->setMinimumWidth(420);
    auto *etykieta = new QLabel(QStringLiteral("&Pytanie (można pominąć):"), &d);
    etykieta->setBuddy(pole);
    auto *przyciski = new QDialogButtonBox(&d);
    auto *ok = przyciski->addButton(QStringLiteral("&Zapisz"), QDialogButtonBox::AcceptRole);
    auto *anuluj = przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    ok->setAccessibleName(QStringLiteral("Zapisz"));
    anuluj->setAccessibleName(QStringLiteral("Anuluj"));
    ok->setDefault(true);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto *uklad = new QVBoxLayout(&d);
    uklad->addWidget(etykieta);
    uklad->addWidget(pole);
    uklad->addWidget(przyciski);
    // Cancel, Escape and closing the window all give std::nullopt, so the caller can tell a cancel
    // from an empty question.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return pole->text();
}

// True only when the Tak button was clicked; Nie, Escape or closing the box give false.
bool PotwierdzWDzienniku(QWidget *rodzic, const QString &tekst)
{
    if (g_potwierdz)
        return g_potwierdz(tekst);
    QMessageBox m(QMessageBox::Question, QStringLiteral("Lomi"), tekst, QMessageBox::NoButton, rodzic);
    auto *tak = m.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    m.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    m.exec();
    return m.clickedButton() == tak;
}

// Builds the window, gives it a default size, then restores the geometry saved by hideEvent, which
// overrides that size.
TFDziennik::TFDziennik(TForm1 &glowna, Dziennik &dziennik, QWidget *rodzic)
    : QDialog(rodzic), m_glowna(glowna), m_dziennik(dziennik)
{
    setWindowTitle(QStringLiteral("Dziennik"));
    setAccessibleName(QStringLiteral("Dziennik"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    // Non-modal, so the main window stays usable while the journal is open.
    setModal(false);
    ZbudujOkno();
    RozmiarNaEkranie(this, QSize(1060, 720));
    const QByteArray geometria = m_glowna.Dodatki.Geometria(QStringLiteral("Dziennik"));
    if (!geometria.isEmpty())
        restoreGeometry(geometria);
}

// Creates every widget before any connection is made, since the lambdas use the members; ends with
// PokazWpis(0) so the window starts with no entry and the entry fields disabled.
void TFDziennik::ZbudujOkno()
{
    // The buddy makes the label's & shortcut move the focus to the field.
    auto etykieta = [this](const QString &tekst, QWidget *pole) {
        auto *l = new QLabel(tekst, this);
        l->setBuddy(pole);
        return l;
    };
    // --- filters ---
    Szukaj = new QLineEdit(this);
    Szukaj->setAccessibleName(QStringLiteral("Szukaj"));
    Szukaj->setPlaceholderText(QStringLiteral("pytanie, notatka, tekst"));
    Szukaj->setClearButtonEnabled(true);
    FiltrUkladu = new QComboBox(this);
    FiltrUkladu->setAccessibleName(QStringLiteral("Rozkład"));
    FiltrUkladu->addItem(QStringLiteral("Wszystkie"));
    // Index 0 means any spread, indexes 1 to 16 are spread numbers, and the last item is the daily
    // rune; ZastosujFiltr relies on this order.
    for (int n = 1; n <= 16; ++n)
        FiltrUkladu->addItem(NazwaUkladu(n));
    FiltrUkladu->addItem(QStringLiteral("Runa dnia"));
    FiltrRuny = new QComboBox(this);
    FiltrRuny->setAccessibleName(QStringLiteral("Runa"));
    FiltrRuny->addItem(QStringLiteral("Wszystkie"));
    // Index k is card k, so ZastosujFiltr uses the index as the rune filter directly, with 0
    // meaning any.
    for (int k = 1; k <= 24; ++k) {
        QString nazwa;
        // A failed name lookup leaves the name empty, and the item then shows only the number.
        try {
            nazwa = m_glowna.Magazyn().NazwaKarty(k, m_glowna.Talia);
        } catch (const std::exception &) {
        }
        FiltrRuny->addItem(nazwa.isEmpty() ? QString::number(k) : QStringLiteral("%1. %2").arg(k).arg(nazwa));
    }
    ZakresDat = new QCheckBox(QStringLiteral("&Daty od"), this);
    ZakresDat->setAccessibleName(QStringLiteral("Zakres dat"));
    Od = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    Do = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit *d : {Od, Do}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // The dates stay disabled until the date-range box is checked.
        d->setEnabled(false);
    }
    Od->setAccessibleName(QStringLiteral("Data od"));
    Do->setAccessibleName(QStringLiteral("Data do"));

    // Search on a line of its own, the narrowing filters below it.
    auto *filtry = new QGridLayout;
    filtry->addWidget(etykieta(QStringLiteral("&Szukaj:"), Szukaj), 0, 0);
    // Spans the seven columns of the row below, so the search field is as wide as all the filters.
    filtry->addWidget(Szukaj, 0, 1, 1, 7);
    filtry->addWidget(etykieta(QStringLiteral("&Rozkład:"), FiltrUkladu), 1, 0);
    filtry->addWidget(FiltrUkladu, 1, 1);
    filtry->addWidget(etykieta(QStringLiteral("Run&a:"), FiltrRuny), 1, 2);
    filtry->addWidget(FiltrRuny, 1, 3);
    filtry->addWidget(ZakresDat, 1, 4);
    filtry->addWidget(Od, 1, 5);
    filtry->addWidget(etykieta(QStringLiteral("do dn&ia"), Do), 1, 6);
    filtry->addWidget(Do, 1, 7);
    filtry->setColumnStretch(1, 2);
    filtry->setColumnStretch(3, 2);

    // --- the list ---
    Model = new ModelDziennika(this);
    Lista = new QTableView(this);
    Lista->setModel(Model);
    Lista->setAccessibleName(QStringLiteral("Wpisy dziennika"));
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->setTabKeyNavigation(false);
    Lista->verticalHeader()->hide();
    Lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Lista->verticalHeader()->setDefaultSectionSize(Lista->fontMetrics().height() + 6);
    Lista->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for a date and time in the format PokazWpis and the model use.
    Lista->setColumnWidth(ModelDziennika::KolumnaData,
                          Lista->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + 16);
    Lista->setColumnWidth(ModelDziennika::KolumnaUklad, 120);
    Lista->setColumnWidth(ModelDziennika::KolumnaTalia, 100);
    Lista->setWordWrap(false);
    auto *lewa = new QWidget(this);
    auto *lewaUklad = new QVBoxLayout(lewa);
    lewaUklad->setContentsMargins(0, 0, 0, 0);
    lewaUklad->addWidget(etykieta(QStringLiteral("&Lista wpisów:"), Lista));
    lewaUklad->addWidget(Lista);

    // --- the entry ---
    Opis = new QLabel(this);
    Opis->setWordWrap(true);
    Opis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Karty = new QListWidget(this);
    Karty->setAccessibleName(QStringLiteral("Karty wpisu"));
    Karty->setViewMode(QListView::IconMode);
    Karty->setIconSize(QSize(48, 73));
    Karty->setGridSize(QSize(64, 98));
    Karty->setResizeMode(QListView::Adjust);
    Karty->setMovement(QListView::Static);
    Karty->setWordWrap(true);
    // Room for two rows of the 98-pixel grid cells.
    Karty->setMinimumHeight(2 * 98 + 8);
    Pytanie = new QLineEdit(this);
    // The same limit as the question dialog, so a long question is shown whole.
    Pytanie->setMaxLength(NajdluzszePytanie);
    Pytanie->setAccessibleName(QStringLiteral("Pytanie"));
    Notatka = new QPlainTextEdit(this);
    Notatka->setAccessibleName(QStringLiteral("Notatka"));
    // Tab moves the focus on instead of typing a tab into the note.
    Notatka->setTabChangesFocus(true);
    Notatka->setMaximumHeight(90);
    Wynik = new QComboBox(this);
    Wynik->setAccessibleName(QStringLiteral("Wynik"));
    for (WynikWpisu w :
         {WynikWpisu::ZaWczesnie, WynikWpisu::Sprawdzilo, WynikWpisu::Czesciowo, WynikWpisu::NieSprawdzilo})
        Wynik->addItem(NazwaWyniku(w), static_cast<int>(w));
    Tekst = new QPlainTextEdit(this);
    Tekst->setReadOnly(true);
    Tekst->setAccessibleName(QStringLiteral("Tekst wpisu"));
    Tekst->setTabChangesFocus(true);
    Tekst->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    auto *prawa = new QWidget(this);
    auto *pola = new QFormLayout(prawa);
    pola->setContentsMargins(0, 0, 0, 0);
    pola->addRow(Opis);
    pola->addRow(etykieta(QStringLiteral("Karty:"), Karty), Karty);
    pola->addRow(etykieta(QStringLiteral("&Pytanie:"), Pytanie), Pytanie);
    pola->addRow(etykieta(QStringLiteral("&Notatka:"), Notatka), Notatka);
    pola->addRow(etykieta(QStringLiteral("Wyni&k:"), Wynik), Wynik);
    pola->addRow(etykieta(QStringLiteral("&Tekst:"), Tekst), Tekst);

    auto *podzial = new QSplitter(this);
    podzial->addWidget(lewa);
    podzial->addWidget(prawa);
    podzial->setStretchFactor(0, 1);
    podzial->setStretchFactor(1, 1);
    podzial->setChildrenCollapsible(false);

    // --- buttons ---
    auto przycisk = [this](const QString &tekst, const QString &nazwa) {
        auto *b = new QPushButton(tekst, this);
        b->setAccessibleName(nazwa);
        // Not auto-default, so Enter in a field does not press a button.
        b->setAutoDefault(false);
        return b;
    };
    Otworz = przycisk(QStringLiteral("&Otwórz"), QStringLiteral("Otwórz"));
    Usun = przycisk(QStringLiteral("&Usuń"), QStringLiteral("Usuń"));
    Eksportuj = przycisk(QStringLiteral("&Eksportuj…"), QStringLiteral("Eksportuj do JSON"));
    EksportujCsv = przycisk(QStringLiteral("Eksportuj do &CSV…"), QStringLiteral("Eksportuj do CSV"));
    Importuj = przycisk(QStringLiteral("I&mportuj…"), QStringLiteral("Importuj z JSON"));
    Zamknij = przycisk(QStringLiteral("&Zamknij"), QStringLiteral("Zamknij"));
    auto *dol = new QHBoxLayout;
    for (QPushButton *b : {Otworz, Usun})
        dol->addWidget(b);
    dol->addStretch(1);
    for (QPushButton *b : {Eksportuj, EksportujCsv, Importuj, Zamknij})
        dol->addWidget(b);

    auto *wpisy = new QWidget(this);
    auto *wpisyUklad = new QVBoxLayout(wpisy);
    wpisyUklad->addWidget(podzial, 1);
    Wykres = new TWykresRun(this);
    Wyniki = new TWynikiOdczytow(this);
    Zakladki = new QTabWidget(this);
    Zakladki->setAccessibleName(QStringLiteral("Widoki dziennika"));
    Zakladki->addTab(wpisy, QStringLiteral("&Wpisy"));
    // "Runy dni": a month with each day's rune as a small picture.
    Kalendarz = new KalendarzRun(this);
    Kalendarz->setAccessibleName(QStringLiteral("Runy dni"));
    Kalendarz->setGridVisible(true);
    Kalendarz->setLocale(QLocale(QLocale::Polish));
    Kalendarz->setFirstDayOfWeek(Qt::Monday);
    Kalendarz->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Kalendarz->Obrazek = [this](const RunaKalendarza &r) {
        // Cache key: deck number shifted left by 8, card number shifted left by 1, reversal in bit
        // 0; deck 3, card 5 reversed gives 768 | 10 | 1 = 779.
        const quint64 klucz = (quint64(r.NumerTalii) << 8) | quint64(r.NrKarty << 1) | (r.Odwrocona ? 1 : 0);
        if (!m_obrazkiRun.contains(klucz)) {
            QImage obraz;
            try {
                WpisDziennika w;
                w.NumerTalii = r.NumerTalii;
                w.NazwaTalii = r.NazwaTalii;
                // TaliaWpisu finds this store's deck for the rune's deck; a value of zero or below
                // leaves the image null.
                const int talia = m_glowna.TaliaWpisu(w);
                if (talia > 0)
                    obraz = ObrazKarty(m_glowna.Magazyn().ObrazekKarty(r.NrKarty, talia, QStringLiteral("Obrazek800")),
                                       r.Odwrocona);
            } catch (const std::exception &) {
            }
            // A failed picture is cached too, as an empty pixmap, so paintCell draws the card
            // number and the lookup is not repeated.
            m_obrazkiRun.insert(klucz, obraz.isNull() ? QPixmap() : QPixmap::fromImage(obraz));
        }
        return m_obrazkiRun.value(klucz);
    };
    // Clicking a day or activating it with the keyboard both lead to that day's entry.
    connect(Kalendarz, &QCalendarWidget::clicked, this, [this](QDate d) { WybierzDzien(d); });
    connect(Kalendarz, &QCalendarWidget::activated, this, [this](QDate d) { WybierzDzien(d); });
    Zakladki->addTab(Kalendarz, QStringLiteral("Run&y dni"));
    Zakladki->addTab(Wykres, QStringLiteral("Wykres run"));
    Zakladki->addTab(Wyniki, QStringLiteral("Wyniki"));

    // The filters stand above the views: they narrow the chart and the outcomes too.
    auto *glowny = new QVBoxLayout(this);
    glowny->addLayout(filtry);
    glowny->addWidget(Zakladki, 1);
    glowny->addLayout(dol);

    // The Tab order follows the layout: filters, list, entry fields, then the buttons left to
    // right.
    const QList<QWidget *> kolejnosc{Szukaj, FiltrUkladu, FiltrRuny, ZakresDat,    Od,       Do,
                                     Lista,  Karty,       Pytanie,   Wynik,        Notatka,  Tekst,
                                     Otworz, Usun,        Eksportuj, EksportujCsv, Importuj, Zamknij};
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);

    // --- behaviour ---
    connect(Szukaj, &QLineEdit::textChanged, this, [this] { ZastosujFiltr(); });
    connect(FiltrUkladu, &QComboBox::currentIndexChanged, this, [this] { ZastosujFiltr(); });
    connect(FiltrRuny, &QComboBox::currentIndexChanged, this, [this] { ZastosujFiltr(); });
    connect(ZakresDat, &QCheckBox::toggled, this, [this](bool wlaczony) {
        Od->setEnabled(wlaczony);
        Do->setEnabled(wlaczony);
        ZastosujFiltr();
    });
    connect(Od, &QDateEdit::dateChanged, this, [this] { ZastosujFiltr(); });
    connect(Do, &QDateEdit::dateChanged, this, [this] { ZastosujFiltr(); });
    // IdWiersza turns the current row into an entry id for PokazWpis.
    connect(Lista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &biezacy) { PokazWpis(Model->IdWiersza(biezacy.row())); });
    // Activating a row, by double-click or Enter, opens the entry like the Open button does.
    connect(Lista, &QTableView::activated, this, [this] { OtworzClick(); });
    // Saved as typed: every change is its own small transaction.
    connect(Pytanie, &QLineEdit::textEdited, this, [this](const QString &tekst) {
        if (m_wypelnia || m_wybrany == 0)
            return;
        QString blad;
        if (!m_dziennik.UstawPytanie(m_wybrany, tekst, &blad))
            return Blad(blad);
        if (const auto w = m_dziennik.Wpis(m_wybrany))
            Model->ZmienPytanie(m_wybrany, tekst, Dziennik::TekstSzukania(w->Pytanie, w->Notatka, w->Tekst));
    });
    // textChanged also fires when PokazWpis fills the note, so the m_wypelnia check keeps that
    // from being written back.
    connect(Notatka, &QPlainTextEdit::textChanged, this, [this] {
        if (m_wypelnia || m_wybrany == 0)
            return;
        QString blad;
        const QString tekst = Notatka->toPlainText();
        if (!m_dziennik.UstawNotatke(m_wybrany, tekst, &blad))
            return Blad(blad);
        if (const auto w = m_dziennik.Wpis(m_wybrany))
            Model->ZmienSzukane(m_wybrany, Dziennik::TekstSzukania(w->Pytanie, w->Notatka, w->Tekst));
    });
    // setCurrentIndex in PokazWpis fires this signal too, which the m_wypelnia check ignores.
    connect(Wynik, &QComboBox::currentIndexChanged, this, [this] {
        if (m_wypelnia || m_wybrany == 0)
            return;
        const auto w = static_cast<WynikWpisu>(Wynik->currentData().toInt());
        QString blad;
        if (!m_dziennik.UstawWynik(m_wybrany, w, &blad))
            return Blad(blad);
        Model->ZmienWynik(m_wybrany, w);
    });
    // Open, delete and import run through the main window's Bezpiecznie; the two export handlers
    // are called directly.
    connect(Otworz, &QPushButton::clicked, this, [this] { m_glowna.Bezpiecznie([&] { OtworzClick(); }); });
    connect(Usun, &QPushButton::clicked, this, [this] { m_glowna.Bezpiecznie([&] { UsunClick(); }); });
    connect(Eksportuj, &QPushButton::clicked, this, [this] { EksportujClick(false); });
    connect(EksportujCsv, &QPushButton::clicked, this, [this] { EksportujClick(true); });
    connect(Importuj, &QPushButton::clicked, this, [this] { m_glowna.Bezpiecznie([&] { ImportujClick(); }); });
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(Zakladki, &QTabWidget::currentChanged, this, [this] { OdswiezStatystyke(); });
    connect(Wykres->TakzeReczne, &QCheckBox::toggled, this, [this] { OdswiezStatystyke(); });
    // Clears m_statystykaAktualna before refreshing, so the chart and outcomes are rebuilt from
    // the changed journal.
    connect(this, &TFDziennik::ZmienionoDziennik, this, [this] {
        m_statystykaAktualna = false;
        OdswiezStatystyke();
    });
    // Starts empty: no entry selected and the entry fields disabled.
    PokazWpis(0);
}

void TFDziennik::Blad(const QString &tekst)
{
    Komunikat(this, tekst);
}

// Reloads before showing, so a window opened again shows entries added meanwhile, and puts the
// focus on the list.
void TFDziennik::Pokaz()
{
    Odswiez();
    show();
    raise();
    activateWindow();
    Lista->setFocus();
}

// Keeps the selected id, reloads the summaries, applies the filters and rebuilds the calendar; the
// same entry is selected again if it is still listed, otherwise the first row, otherwise nothing.
void TFDziennik::Odswiez()
{
    const qint64 wybrany = m_wybrany;
    m_statystykaAktualna = false;
    QString blad;
    const QString plik = m_dziennik.Plik();
    // The text loader copies the file path, so it does not depend on this window when it runs
    // later.
    Model->Zaladuj(m_dziennik.Skroty(&blad), [plik] { return Dziennik::TekstyDoSzukania(plik); });
    // The texts a search needs are read beside the window once it is shown.
    QTimer::singleShot(0, Model, &ModelDziennika::ZacznijLadowanieTekstow);
    // A read error is reported after the model has been loaded with whatever summaries came back.
    if (!blad.isEmpty())
        Blad(blad);
    ZastosujFiltr();
    // The calendar is built anew each time; insert keeps only the last rune given for a date.
    Kalendarz->Runy.clear();
    for (const RunaKalendarza &r : m_dziennik.RunyKalendarza())
        Kalendarz->Runy.insert(r.Dzien, r);
    Kalendarz->update();
    const int wiersz = Model->WierszWpisu(wybrany);
    if (wiersz >= 0)
        Lista->selectRow(wiersz);
    else if (Model->rowCount() > 0)
        Lista->selectRow(0);
    else
        PokazWpis(0);
}

// Days without a rune, or with no Obrazek function, are painted by QCalendarWidget; others get the
// card picture scaled below a 14-pixel strip left for the day number, or the card number when
// there is no picture.
void KalendarzRun::paintCell(QPainter *p, const QRect &r, QDate data) const
{
    const auto runa = Runy.constFind(data);
    if (runa == Runy.constEnd() || !Obrazek) {
        QCalendarWidget::paintCell(p, r, data);
        return;
    }
    // save and restore keep the pen changes of this cell out of the next one.
    p->save();
    p->fillRect(r, data == selectedDate() ? palette().highlight() : palette().base());
    const QPixmap obraz = Obrazek(*runa);
    const QRect miejsce = r.adjusted(2, 14, -2, -2);
    if (!obraz.isNull()) {
        const QPixmap maly = obraz.scaled(miejsce.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p->drawPixmap(miejsce.center() - QPoint(maly.width() / 2, maly.height() / 2), maly);
    } else {
        p->drawText(miejsce, Qt::AlignCenter | Qt::TextWordWrap, QString::number(runa->NrKarty));
    }
    p->setPen(data == selectedDate() ? palette().highlightedText().color() : palette().text().color());
    p->drawText(r.adjusted(3, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(data.day()));
    p->restore();
}

// Days without a rune are ignored; otherwise the Entries tab comes forward and the day's entry is
// selected.
void TFDziennik::WybierzDzien(QDate dzien)
{
    const auto runa = Kalendarz->Runy.constFind(dzien);
    if (runa == Kalendarz->Runy.constEnd())
        return;
    Zakladki->setCurrentIndex(0);
    Wybierz(runa->Id);
}

// Builds the filter from the widgets: spread index 3 gives Uklad 3, while index 0 or the daily
// rune item give Uklad 0; dates are set only when the range box is checked.
void TFDziennik::ZastosujFiltr()
{
    FiltrDziennika f;
    f.Szukaj = Szukaj->text();
    const int uklad = FiltrUkladu->currentIndex();
    f.TylkoRunyDni = uklad == FiltrRunDni;
    f.Uklad = uklad >= 1 && uklad <= 16 ? uklad : 0;
    f.Runa = FiltrRuny->currentIndex();
    if (ZakresDat->isChecked()) {
        f.Od = Od->date();
        f.Do = Do->date();
    }
    // The selection is kept across the filter when the entry is still listed; otherwise the first
    // row, or no entry when the list is empty.
    const qint64 wybrany = m_wybrany;
    Model->Filtruj(f);
    const int wiersz = Model->WierszWpisu(wybrany);
    if (wiersz >= 0) {
        Lista->selectRow(wiersz);
    } else if (Model->rowCount() > 0) {
        Lista->selectRow(0);
    } else {
        PokazWpis(0);
    }
    OdswiezStatystyke();
}

// When the entry is hidden by the filters, every filter is reset, and each reset reapplies them
// through its signal; if the entry is still not listed, nothing is selected.
void TFDziennik::Wybierz(qint64 id)
{
    if (Model->WierszWpisu(id) < 0) {
        Szukaj->clear();
        FiltrUkladu->setCurrentIndex(0);
        FiltrRuny->setCurrentIndex(0);
        ZakresDat->setChecked(false);
    }
    const int wiersz = Model->WierszWpisu(id);
    if (wiersz >= 0) {
        Lista->selectRow(wiersz);
        Lista->scrollTo(Model->index(wiersz, 0));
    }
}

// m_wypelnia is set the whole time, so the edit handlers ignore what is filled in; m_wybrany is
// set only once the entry has been read, so id 0 or a failed read leaves no entry selected.
void TFDziennik::PokazWpis(qint64 id)
{
    m_wypelnia = true;
    m_wybrany = 0;
    Karty->clear();
    std::optional<WpisDziennika> w;
    if (id != 0) {
        QString blad;
        w = m_dziennik.Wpis(id, &blad);
        if (!blad.isEmpty())
            Blad(blad);
    }
    for (QWidget *p : std::initializer_list<QWidget *>{Pytanie, Notatka, Wynik, Otworz, Usun})
        p->setEnabled(w.has_value());
    if (!w) {
        Pytanie->clear();
        Notatka->clear();
        Tekst->clear();
        Wynik->setCurrentIndex(0);
        // Tells an empty journal apart from a journal whose filters left nothing selected.
        Opis->setText(Model->WszystkichWpisow() == 0 ? QStringLiteral("Dziennik jest pusty.")
                                                     : QStringLiteral("Nie wybrano wpisu."));
        m_wypelnia = false;
        return;
    }
    m_wybrany = id;
    Opis->setText(QStringLiteral("%1 · %2 · %3 · karty %4")
                      .arg(w->Czas.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                           w->Rodzaj == RodzajWpisu::RunaDnia ? NazwaRodzaju(w->Rodzaj) : w->NazwaUkladu, w->NazwaTalii,
                           NazwaPochodzenia(w->Pochodzenie)));
    Pytanie->setText(w->Pytanie);
    Pytanie->setCursorPosition(0);
    Notatka->setPlainText(w->Notatka);
    // findData gives -1 for an outcome missing from the list, which leaves the combo box empty.
    Wynik->setCurrentIndex(Wynik->findData(static_cast<int>(w->Wynik)));
    Tekst->setPlainText(w->Tekst);
    // The cards as small pictures of the entry's deck where this store has
    // it; where it has no picture, the name as it read then.
    const int talia = m_glowna.TaliaWpisu(*w);
    for (const KartaWpisu &k : w->Karty) {
        QImage obraz;
        if (talia > 0) {
            try {
                obraz = ObrazKarty(m_glowna.Magazyn().ObrazekKarty(k.NrKarty, talia, QStringLiteral("Obrazek800")),
                                   k.Odwrocona);
            } catch (const std::exception &) {
            }
        }
        auto *element = new QListWidgetItem(Karty);
        if (obraz.isNull()) {
            // Without a picture the text carries the name; with one, only the position, and the
            // name goes to the tooltip and the accessible text.
            element->setText(QStringLiteral("%1. %2").arg(k.Pozycja).arg(k.Nazwa));
        } else {
            element->setIcon(QIcon(
                QPixmap::fromImage(obraz.scaled(Karty->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))));
            element->setText(QString::number(k.Pozycja));
        }
        element->setToolTip(k.Nazwa);
        element->setData(Qt::AccessibleTextRole, NazwaDostepnaKarty(k.Pozycja, k.Nazwa));
    }
    m_wypelnia = false;
}

// Reads the entry again, since it may have left the journal since it was shown; with no error text
// a generic message is used.
void TFDziennik::OtworzClick()
{
    if (m_wybrany == 0)
        return;
    QString blad;
    const auto w = m_dziennik.Wpis(m_wybrany, &blad);
    if (!w) {
        Blad(blad.isEmpty() ? QStringLiteral("Wpisu nie ma już w dzienniku.") : blad);
        return;
    }
    m_glowna.OtworzWpis(*w);
}

void TFDziennik::UsunClick()
{
    if (m_wybrany == 0)
        return;
    // The id is kept before the question, because the answer comes after a dialog.
    const qint64 id = m_wybrany;
    if (!PotwierdzWDzienniku(this, QStringLiteral("Usunąć wybrany wpis z dziennika?")))
        return;
    QString blad;
    if (!m_dziennik.Usun(id, &blad))
        return Blad(blad);
    // The row is read before the model drops it, so the selection stays in place: deleting row 4
    // of five rows leaves four and selects min(4, 3) = 3.
    const int wiersz = Model->WierszWpisu(id);
    Model->Usun(id);
    m_glowna.WpisUsuniety(id);
    if (Model->rowCount() > 0)
        Lista->selectRow(std::min(wiersz, Model->rowCount() - 1));
    else
        PokazWpis(0);
    emit ZmienionoDziennik();
}

// Starts in the last export folder, or the save folder when there is none; the folder is
// remembered even if writing then fails, and the whole journal is exported, not only the filtered
// rows.
void TFDziennik::EksportujClick(bool csv)
{
    const QString filtr = csv ? QStringLiteral("Pliki CSV (*.csv)") : QStringLiteral("Dziennik JSON (*.json)");
    const QString nazwa = csv ? QStringLiteral("dziennik.csv") : QStringLiteral("dziennik.json");
    QString folder = m_glowna.Dodatki.OstatniFolder(QStringLiteral("eksport"));
    if (folder.isEmpty())
        folder = m_glowna.Foldery().FolderZapisu();
    const QString sciezka =
        m_glowna.Wybor().PlikDoZapisu(this, filtr, nazwa, csv ? QStringLiteral("csv") : QStringLiteral("json"), folder);
    if (sciezka.isEmpty())
        return;
    m_glowna.Dodatki.UstawOstatniFolder(QStringLiteral("eksport"), QFileInfo(sciezka).absolutePath());
    QString blad;
    const QVector<WpisDziennika> wpisy = m_dziennik.Wszystkie(&blad);
    if (!blad.isEmpty())
        return Blad(blad);
    // CSV or JSON text of all entries, written through ZapiszBezpiecznie in the
    // PodmianaLubWMiejscu mode.
    if (!ZapiszBezpiecznie(sciezka, csv ? CsvWymiany(wpisy) : JsonWymiany(wpisy), &blad,
                           TrybZapisu::PodmianaLubWMiejscu))
        Komunikat(this, QStringLiteral("Nie można zapisać pliku\n%1").arg(QDir::toNativeSeparators(sciezka)), blad);
}

void TFDziennik::ImportujClick()
{
    // Uses the same remembered folder as export, so a file just exported is offered for import.
    QString folder = m_glowna.Dodatki.OstatniFolder(QStringLiteral("eksport"));
    if (folder.isEmpty())
        folder = m_glowna.Foldery().FolderZapisu();
    const QString sciezka = m_glowna.Wybor().PlikDoOdczytu(this, QStringLiteral("Dziennik JSON (*.json)"),
                                                           QStringLiteral("dziennik.json"), folder);
    if (sciezka.isEmpty())
        return;
    m_glowna.Dodatki.UstawOstatniFolder(QStringLiteral("eksport"), QFileInfo(sciezka).absolutePath());
    const QString nazwa = QDir::toNativeSeparators(sciezka);
    QString blad;
    QVector<WpisDziennika> wpisy;
    QByteArray bajty;
    // Every case but an open failure sets its own message; on an open failure blad keeps the
    // reason CzytajPlikUzytkownika wrote.
    switch (CzytajPlikUzytkownika(sciezka, NajwiekszyPlikWymiany, bajty, &blad)) {
    case OdczytPliku::Dobrze:
        CzytajWymiane(bajty, &wpisy, &blad);
        break;
    case OdczytPliku::NieZwyklyPlik:
        blad = QStringLiteral("To nie jest zwykły plik.");
        break;
    case OdczytPliku::ZaDuzy:
        blad = QStringLiteral("Plik jest za duży.");
        break;
    case OdczytPliku::BladOtwarcia:
        break; // the system's reason
    }
    // Any read or parse error stops the import before the journal is touched.
    if (!blad.isEmpty()) {
        Komunikat(this, QStringLiteral("Nie zaimportowano niczego z pliku\n%1").arg(nazwa), blad);
        return;
    }
    // The entries' decks are matched against the decks of this store before they are stored.
    DopasujTalie(wpisy, m_glowna.TalieMagazynu());
    Dziennik::WynikImportu wynik;
    if (!m_dziennik.Importuj(wpisy, &wynik, &blad)) {
        Komunikat(this, QStringLiteral("Nie zaimportowano niczego z pliku\n%1").arg(nazwa), blad);
        return;
    }
    QString tekst = QStringLiteral("Zaimportowano wpisów: %1.").arg(wynik.Dodane);
    if (wynik.Obecne > 0)
        tekst += QStringLiteral("\nJuż były w dzienniku: %1.").arg(wynik.Obecne);
    if (wynik.PominieteRunyDni > 0)
        tekst += QStringLiteral("\nPominięto runy dni z dat, które mają już runę w tym dzienniku: %1.")
                     .arg(wynik.PominieteRunyDni);
    // The list is refreshed before the change is announced, and the report comes last.
    Odswiez();
    emit ZmienionoDziennik();
    Komunikat(this, tekst);
}

// The geometry is saved each time the window hides, closing included, for the constructor to
// restore.
void TFDziennik::hideEvent(QHideEvent *e)
{
    m_glowna.Dodatki.UstawGeometrie(QStringLiteral("Dziennik"), saveGeometry());
    QDialog::hideEvent(e);
}
