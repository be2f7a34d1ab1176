#pragma once
#include "journal/dziennik.h"

#include <QAbstractTableModel>
#include <QDate>
#include <functional>

// What the journal's list is narrowed to; every part left at its default
// lets all entries through.
struct FiltrDziennika
{
    QString Szukaj; // as typed; folded before use
    int Uklad = 0;  // 1..16: that shipped spread only
    bool TylkoRunyDni = false;
    int Runa = 0; // 1..24: entries in which that card came up
    QDate Od, Do; // local dates of keeping, inclusive; invalid: open
    bool operator==(const FiltrDziennika &) const = default;
};

// The journal's list: entries newest first (date, spread, deck, question),
// narrowed by a filter. The folded texts a search needs are loaded on the
// first search, so that the list shows without reading every text.
class ModelDziennika : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Kolumna
    {
        KolumnaData,
        KolumnaUklad,
        KolumnaTalia,
        KolumnaPytanie,
        LiczbaKolumn
    };
    using LadowanieTekstow = std::function<QVector<QPair<qint64, QByteArray>>()>;

    explicit ModelDziennika(QObject *rodzic = nullptr);

    void Zaladuj(QVector<SkrotWpisu> skroty, LadowanieTekstow teksty);
    void Filtruj(const FiltrDziennika &filtr);
    const FiltrDziennika &Filtr() const { return m_filtr; }

    qint64 IdWiersza(int wiersz) const;
    int WierszWpisu(qint64 id) const; // -1 when filtered out or unknown
    int WszystkichWpisow() const { return m_skroty.size(); }
    const SkrotWpisu *Skrot(qint64 id) const;

    // Changes made in the window, mirrored without reading the journal again.
    void ZmienPytanie(qint64 id, const QString &pytanie, const QByteArray &szukane);
    void ZmienSzukane(qint64 id, const QByteArray &szukane);
    void ZmienWynik(qint64 id, WynikWpisu wynik);
    void Usun(qint64 id);

    int rowCount(const QModelIndex &rodzic = {}) const override;
    int columnCount(const QModelIndex &rodzic = {}) const override;
    QVariant data(const QModelIndex &indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
    bool PasujeBezSzukania(int i) const;
    void ZaladujTeksty();
    int Indeks(qint64 id) const;

    QVector<SkrotWpisu> m_skroty;
    QVector<QByteArray> m_szukane; // aligned with m_skroty once loaded
    bool m_tekstyZaladowane = false;
    LadowanieTekstow m_ladowanie;
    QHash<qint64, int> m_indeks;
    QVector<int> m_widoczne; // indexes into m_skroty
    FiltrDziennika m_filtr;
    QByteArray m_szukaneZlozone;
    bool m_moznaZawezac = false;
};
