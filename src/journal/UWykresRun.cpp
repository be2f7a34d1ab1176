/*
 * Builds the journal's two statistics views. TWykresRun is a stacked bar chart with one category
 * per rune, holding upright and reversed counts, plus a scatter series marking the count chance
 * would give, a count axis and three text labels. Its Pokaz replaces every value from a WynikTestu
 * at once. When a reason is given, Pokaz drops the marks and verdicts and shows that sentence
 * instead. TWynikiOdczytow holds two read-only four-column tables, one for spreads and one for
 * runes, built by the shared helpers Tabela and Wypelnij.
 */
#include "journal/UWykresRun.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// The marks stand just right of each bar (a bar is half a category wide).
constexpr qreal PrzesuniecieZnacznika = 0.36;

// One decimal in Polish style, so 2.5 reads "2,5".
QString Liczba(double x)
{
    return QLocale(QLocale::Polish, QLocale::Poland).toString(x, 'f', 1);
}

QTableWidget *Tabela(const QString &pierwsza, const QString &nazwaDostepna)
{
    // The table starts with no rows; Wypelnij sets the row count.
    auto *t = new QTableWidget(0, 4);
    t->setHorizontalHeaderLabels(
        {pierwsza, QStringLiteral("Odczyty"), QStringLiteral("Rozstrzygnięte"), QStringLiteral("Sprawdziło się")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    // The name column takes the spare width, and the count columns keep their own widths.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setAccessibleName(nazwaDostepna);
    return t;
}

void Wypelnij(QTableWidget *t, const QList<WierszWynikow> &wiersze)
{
    // setRowCount grows or shrinks the table to the new list, and each cell gets a fresh item that
    // the table then owns, so leftover rows never show.
    t->setRowCount(int(wiersze.size()));
    for (int i = 0; i < wiersze.size(); ++i) {
        const WierszWynikow &w = wiersze[i];
        const QStringList komorki{w.nazwa, QString::number(w.odczytow), QString::number(w.rozstrzygniete),
                                  OpiszUdzial(w)};
        for (int k = 0; k < komorki.size(); ++k) {
            auto *el = new QTableWidgetItem(komorki[k]);
            // Counts and shares are right-aligned; the name in column 0 stays left-aligned.
            if (k > 0)
                el->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(i, k, el);
        }
    }
}

} // namespace

TWykresRun::TWykresRun(QWidget *rodzic) : QWidget(rodzic)
{
    TakzeReczne = new QCheckBox(QStringLiteral("także ułożone ręcznie"));
    TakzeReczne->setToolTip(QStringLiteral("Licz też odczyty ułożone ręcznie, np. z kamieni wyciąganych z woreczka"));
    TakzeReczne->setAccessibleName(QStringLiteral("także ułożone ręcznie"));

    // The two sets are stacked, so the full height of a bar is the rune's total count.
    Proste = new QBarSet(QStringLiteral("prosto"));
    Odwrocone = new QBarSet(QStringLiteral("odwrócona"));
    Proste->setColor(QColor(0x8a, 0x6a, 0x3a));
    Odwrocone->setColor(QColor(0xd9, 0xb8, 0x7a));
    auto *slupki = new QStackedBarSeries;
    slupki->append(Proste);
    slupki->append(Odwrocone);
    // Bar r sits on category index r-1 and spans 0.25 to each side. The mark at +0.36 therefore
    // stands just clear of its right edge.
    slupki->setBarWidth(0.5);

    Oczekiwane = new QScatterSeries;
    Oczekiwane->setName(QStringLiteral("przy przypadku"));
    Oczekiwane->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    Oczekiwane->setMarkerSize(9);
    Oczekiwane->setColor(QColor(0x3a, 0x4f, 0x7a));
    Oczekiwane->setBorderColor(QColor(0x3a, 0x4f, 0x7a));

    m_wykres = new QChart;
    m_wykres->setAnimationOptions(QChart::NoAnimation); // a filter change redraws at once
    m_wykres->addSeries(slupki);
    m_wykres->addSeries(Oczekiwane);
    auto *osRun = new QBarCategoryAxis;
    QStringList runy;
    // Category index r-1 belongs to rune r, which is the same mapping Pokaz uses for the values
    // and marks.
    for (int r = 1; r <= LiczbaRun; ++r)
        runy << NazwaRuny(r);
    osRun->append(runy);
    osRun->setLabelsAngle(-90);
    osRun->setTruncateLabels(false); // "Thurisaz" whole, not "T…"
    m_osLiczb = new QValueAxis;
    m_osLiczb->setLabelFormat(QStringLiteral("%d"));
    m_osLiczb->setTitleText(QStringLiteral("odczyty z runą"));
    m_wykres->addAxis(osRun, Qt::AlignBottom);
    m_wykres->addAxis(m_osLiczb, Qt::AlignLeft);
    // The scatter series must share the category axis; otherwise its x values would not line up
    // with the bars.
    for (QAbstractSeries *s : m_wykres->series()) {
        s->attachAxis(osRun);
        s->attachAxis(m_osLiczb);
    }
    m_wykres->legend()->setAlignment(Qt::AlignTop);
    m_wykres->setMargins(QMargins(4, 4, 4, 4));

    Widok = new QChartView(m_wykres);
    Widok->setRenderHint(QPainter::Antialiasing);
    Widok->setMinimumHeight(260);
    Widok->setAccessibleName(QStringLiteral("Wykres run"));

    Podsumowanie = new QLabel;
    Zdania = new QLabel;
    Odwrocenia = new QLabel;
    for (QLabel *l : {Podsumowanie, Zdania, Odwrocenia}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setTextFormat(Qt::PlainText);
    }
    Zdania->setAccessibleName(QStringLiteral("Co mówi test"));
    Odwrocenia->setAccessibleName(QStringLiteral("Odwrócenia"));
    QFont pogrubiona = Zdania->font();
    pogrubiona.setBold(true);
    Zdania->setFont(pogrubiona);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(TakzeReczne);
    uklad->addWidget(Widok, 1);
    uklad->addWidget(Podsumowanie);
    uklad->addWidget(Zdania);
    uklad->addWidget(Odwrocenia);
    // Drawing an empty result at once means the chart and labels show zero readings before any
    // data arrives.
    Pokaz(WynikTestu{});
}

void TWykresRun::Pokaz(const WynikTestu &w, const QString &dlaczegoBezTestu)
{
    QList<qreal> proste, odwrocone;
    QList<QPointF> znaczniki;
    int najwyzszy = 0;
    for (int r = 1; r <= LiczbaRun; ++r) {
        // Values are gathered first, so each set is refilled in one call below.
        proste << w.proste[size_t(r)];
        odwrocone << w.odwrocone[size_t(r)];
        najwyzszy = std::max(najwyzszy, w.liczba(r));
        // Rune 1's mark goes at x 0.36, beside the bar at 0 that ends at 0.25; every mark has the
        // same height, the expected count.
        znaczniki << QPointF(r - 1 + PrzesuniecieZnacznika, w.oczekiwana);
    }
    // Whole sets at once: one redraw instead of one per value.
    Proste->remove(0, Proste->count());
    Proste->append(proste);
    Odwrocone->remove(0, Odwrocone->count());
    Odwrocone->append(odwrocone);
    // An empty reason means the comparison with chance applies.
    const bool test = dlaczegoBezTestu.isEmpty();
    // Without readings there is nothing to compare with, so the marks are cleared as well.
    if (test && w.odczytow > 0)
        Oczekiwane->replace(znaczniki);
    else
        Oczekiwane->clear();
    // The top of the axis covers the highest bar and, when testing, the mark. For example, a
    // highest bar of 12 gives ceil(12.96), which is 13, before rounding to nice numbers. With no
    // readings, max(1.0, …) keeps the range from collapsing to 0.
    const double gora = std::max<double>(najwyzszy, test ? w.oczekiwana : 0);
    m_osLiczb->setRange(0, std::max(1.0, std::ceil(gora * 1.08)));
    m_osLiczb->applyNiceNumbers();

    // There are three texts: no readings, the test with the expected count, or only the counts
    // when a filter has turned the test off.
    Podsumowanie->setText(w.odczytow == 0 ? QStringLiteral("Brak odczytów do policzenia.")
                              : test
                              ? QStringLiteral("Odczyty: %1, karty: %2. Przy czystym przypadku każda runa wypadłaby "
                                               "średnio %3 raza.")
                                    .arg(w.odczytow)
                                    .arg(w.kart)
                                    .arg(Liczba(w.oczekiwana))
                              : QStringLiteral("Odczyty: %1, karty: %2.").arg(w.odczytow).arg(w.kart));
    // The verdicts go one per line; without the test, the given reason stands in their place.
    Zdania->setText(test ? ZdaniaOdchylen(w).join(QLatin1Char('\n')) : dlaczegoBezTestu);
    Odwrocenia->setText(test ? ZdanieOdwrocen(w) : QString());
    Odwrocenia->setVisible(test);
    // A screen reader gets the summary and the verdicts as the chart's description, since the bars
    // themselves carry no text.
    Widok->setAccessibleDescription(Podsumowanie->text() + QLatin1Char(' ') + Zdania->text());
}

TWynikiOdczytow::TWynikiOdczytow(QWidget *rodzic) : QWidget(rodzic)
{
    Uklady = Tabela(QStringLiteral("Rozkład"), QStringLiteral("Wyniki według rozkładów"));
    Runy = Tabela(QStringLiteral("Runa"), QStringLiteral("Wyniki według run"));
    auto *objasnienie = new QLabel(QStringLiteral("Rozstrzygnięte to odczyty z wynikiem innym niż „Za wcześnie”; "
                                                  "ostatnia kolumna mówi, ile z nich się sprawdziło."));
    objasnienie->setWordWrap(true);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(objasnienie);
    uklad->addWidget(Uklady, 1);
    // The stretch factors 1 and 2 give the rune table twice the spare height of the spread table.
    uklad->addWidget(Runy, 2);
}

void TWynikiOdczytow::Pokaz(const WynikiSprawdzen &w)
{
    Wypelnij(Uklady, w.uklady);
    Wypelnij(Runy, w.runy);
}
