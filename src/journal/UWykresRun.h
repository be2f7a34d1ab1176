#pragma once
#include "journal/statystyka.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

// The journal's chart: for each rune its count in the tested readings,
// upright and reversed stacked, the count chance would give marked beside
// each bar, and under it the sentences of the test.
class TWykresRun : public QWidget
{
    Q_OBJECT
public:
    explicit TWykresRun(QWidget *rodzic = nullptr);

    // Draws the counts and the test's verdict. With dlaczegoBezTestu given the
    // bars still show, but the expected marks and the verdicts give way to
    // that sentence (a filter that picks readings by their runes).
    void Pokaz(const WynikTestu &w, const QString &dlaczegoBezTestu = {});

    QCheckBox *TakzeReczne = nullptr; // "także ułożone ręcznie"
    QChartView *Widok = nullptr;
    QBarSet *Proste = nullptr, *Odwrocone = nullptr;
    QScatterSeries *Oczekiwane = nullptr; // one mark per rune, beside its bar
    QLabel *Podsumowanie = nullptr;       // readings, cards, the expected count
    QLabel *Zdania = nullptr;             // the verdicts, one sentence a line
    QLabel *Odwrocenia = nullptr;

private:
    QChart *m_wykres = nullptr;
    QValueAxis *m_osLiczb = nullptr;
};

// The outcomes: for each spread and each rune, how many readings were
// decided and how many of those came true, counts beside the share.
class TWynikiOdczytow : public QWidget
{
    Q_OBJECT
public:
    explicit TWynikiOdczytow(QWidget *rodzic = nullptr);
    void Pokaz(const WynikiSprawdzen &w);

    QTableWidget *Uklady = nullptr;
    QTableWidget *Runy = nullptr;
};
