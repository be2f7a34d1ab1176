/*
 * Holds the journal's entry summaries as a Qt table model, with a list of visible indexes that a
 * filter narrows. Zaladuj replaces the whole set and resets the filter. The searchable texts are
 * fetched through the stored loader only when a filter first carries a non-empty search. Filtruj
 * either rescans every entry or, when only the search needle grew, rescans just the rows already
 * visible; ZmienSzukane turns that shortcut off. m_indeks maps entry ids to positions in m_skroty
 * and is rebuilt whenever those positions shift.
 */
#include "journal/modeldziennika.h"

#include "journal/szukanie.h"

#include <QByteArrayMatcher>
#include <numeric>

ModelDziennika::ModelDziennika(QObject *rodzic) : QAbstractTableModel(rodzic)
{
}

void ModelDziennika::Zaladuj(QVector<SkrotWpisu> skroty, LadowanieTekstow teksty)
{
    // The reset brackets every member change, so a view never reads m_widoczne out of step with
    // m_skroty.
    beginResetModel();
    m_skroty = std::move(skroty);
    m_ladowanie = std::move(teksty);
    // Texts loaded earlier belong to the old entries; clearing them and the flag makes the next
    // search call the new loader.
    m_szukane.clear();
    m_tekstyZaladowane = false;
    m_indeks.clear();
    m_indeks.reserve(m_skroty.size());
    // QHash::insert replaces an existing key, so for a duplicate Id the last summary wins.
    for (int i = 0; i < m_skroty.size(); ++i)
        m_indeks.insert(m_skroty[i].Id, i);
    m_widoczne.clear();
    m_filtr = FiltrDziennika();
    m_szukaneZlozone.clear();
    // The default filter lets everything through, so the visible list is 0..n-1, e.g. 0, 1, 2 for
    // three summaries.
    m_widoczne.resize(m_skroty.size());
    std::iota(m_widoczne.begin(), m_widoczne.end(), 0);
    endResetModel();
}

void ModelDziennika::ZaladujTeksty()
{
    // Runs at most once per Zaladuj.
    if (m_tekstyZaladowane)
        return;
    m_tekstyZaladowane = true;
    // Sized to m_skroty even without a loader, so Filtruj can index it for every entry; a missing
    // text stays empty and no non-empty needle matches it.
    m_szukane = QVector<QByteArray>(m_skroty.size());
    if (!m_ladowanie)
        return;
    // Pairs with an unknown id are dropped; a second pair for the same id overwrites the first.
    for (auto &[id, tekst] : m_ladowanie()) {
        const int i = Indeks(id);
        if (i >= 0)
            m_szukane[i] = std::move(tekst);
    }
}

int ModelDziennika::Indeks(qint64 id) const
{
    return m_indeks.value(id, -1);
}

bool ModelDziennika::PasujeBezSzukania(int i) const
{
    const SkrotWpisu &s = m_skroty[i];
    if (m_filtr.TylkoRunyDni && s.Rodzaj != RodzajWpisu::RunaDnia)
        return false;
    // A spread filter also demands a reading (Odczyt), so rune-of-the-day entries drop out even
    // when their spread number matches.
    if (m_filtr.Uklad != 0 && (s.NumerUkladu != m_filtr.Uklad || s.Rodzaj != RodzajWpisu::Odczyt))
        return false;
    // Bit Runa of MaskaKart marks that card, e.g. Runa 3 tests 1u << 3 = 8; values outside 1..24
    // leave this test off.
    if (m_filtr.Runa >= 1 && m_filtr.Runa <= 24 && !(s.MaskaKart & (1u << m_filtr.Runa)))
        return false;
    if (m_filtr.Od.isValid() || m_filtr.Do.isValid()) {
        const QDate d = s.Czas.date();
        // Only the calendar date of Czas is compared, both ends inclusive.
        if ((m_filtr.Od.isValid() && d < m_filtr.Od) || (m_filtr.Do.isValid() && d > m_filtr.Do))
            return false;
    }
    return true;
}

void ModelDziennika::Filtruj(const FiltrDziennika &filtr)
{
    const QByteArray zlozone = ZlozDoSzukania(filtr.Szukaj);
    // Typing on narrows what is found: a needle holding the last one can only
    // match where the last one did, so only those entries are searched again.
    FiltrDziennika bezSzukania = filtr, poprzedniBezSzukania = m_filtr;
    bezSzukania.Szukaj.clear();
    poprzedniBezSzukania.Szukaj.clear();
    // The old folded needle must lie inside the new one, e.g. "run" inside "runa". An empty old
    // needle lies inside any, so adding a first search to an unchanged plain filter also narrows.
    const bool zawezenie = m_moznaZawezac && bezSzukania == poprzedniBezSzukania && zlozone.contains(m_szukaneZlozone);
    QVector<int> kandydaci;
    if (zawezenie) {
        kandydaci = m_widoczne;
    } else {
        kandydaci.resize(m_skroty.size());
        std::iota(kandydaci.begin(), kandydaci.end(), 0);
    }
    m_filtr = filtr;
    m_szukaneZlozone = zlozone;
    m_moznaZawezac = true;
    // A plain filter never triggers reading the texts.
    if (!zlozone.isEmpty())
        ZaladujTeksty();
    const QByteArrayMatcher igla(zlozone);
    QVector<int> widoczne;
    widoczne.reserve(kandydaci.size());
    for (int i : kandydaci) {
        // Entries in m_widoczne already passed the non-search tests, so only a full rescan checks
        // them.
        if (!zawezenie && !PasujeBezSzukania(i))
            continue;
        if (!zlozone.isEmpty() && igla.indexIn(m_szukane[i]) < 0)
            continue;
        widoczne.append(i);
    }
    beginResetModel();
    m_widoczne = std::move(widoczne);
    endResetModel();
}

qint64 ModelDziennika::IdWiersza(int wiersz) const
{
    // An out-of-range row gives 0.
    return wiersz >= 0 && wiersz < m_widoczne.size() ? m_skroty[m_widoczne[wiersz]].Id : 0;
}

int ModelDziennika::WierszWpisu(qint64 id) const
{
    const int i = Indeks(id);
    // indexOf is a linear scan of the visible rows; a filtered-out entry also gives -1.
    return i < 0 ? -1 : static_cast<int>(m_widoczne.indexOf(i));
}

const SkrotWpisu *ModelDziennika::Skrot(qint64 id) const
{
    const int i = Indeks(id);
    return i < 0 ? nullptr : &m_skroty[i];
}

void ModelDziennika::ZmienPytanie(qint64 id, const QString &pytanie, const QByteArray &szukane)
{
    const int i = Indeks(id);
    if (i < 0)
        return;
    m_skroty[i].Pytanie = pytanie;
    ZmienSzukane(id, szukane);
    // Only the question cell changes, so dataChanged suffices instead of a reset; a hidden entry
    // emits nothing.
    const int w = WierszWpisu(id);
    if (w >= 0)
        emit dataChanged(index(w, KolumnaPytanie), index(w, KolumnaPytanie));
}

void ModelDziennika::ZmienSzukane(qint64 id, const QByteArray &szukane)
{
    const int i = Indeks(id);
    // Before the first search there is no text array, so nothing is stored.
    if (i >= 0 && m_tekstyZaladowane)
        m_szukane[i] = szukane;
    // An edited text may now match where it did not: search all again.
    m_moznaZawezac = false;
}

void ModelDziennika::ZmienWynik(qint64 id, WynikWpisu wynik)
{
    const int i = Indeks(id);
    // No column shows Wynik, so no signal is emitted.
    if (i >= 0)
        m_skroty[i].Wynik = wynik;
}

void ModelDziennika::Usun(qint64 id)
{
    const int i = Indeks(id);
    if (i < 0)
        return;
    beginResetModel();
    // Removal shifts later positions down by one: the id map is rebuilt, and visible indexes above
    // i are decremented, e.g. with i = 2, visible 1, 2, 4 becomes 1, 3.
    m_skroty.remove(i);
    if (m_tekstyZaladowane)
        m_szukane.remove(i);
    m_indeks.clear();
    for (int k = 0; k < m_skroty.size(); ++k)
        m_indeks.insert(m_skroty[k].Id, k);
    QVector<int> widoczne;
    for (int v : std::as_const(m_widoczne))
        if (v != i)
            widoczne.append(v > i ? v - 1 : v);
    m_widoczne = std::move(widoczne);
    endResetModel();
}

int ModelDziennika::rowCount(const QModelIndex &rodzic) const
{
    // A flat table: a valid parent has no children.
    return rodzic.isValid() ? 0 : static_cast<int>(m_widoczne.size());
}

int ModelDziennika::columnCount(const QModelIndex &rodzic) const
{
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant ModelDziennika::data(const QModelIndex &indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= m_widoczne.size())
        return {};
    // Rows index m_widoczne, which in turn indexes m_skroty.
    const SkrotWpisu &s = m_skroty[m_widoczne[indeks.row()]];
    // Qt::UserRole yields the entry id in any column.
    if (rola == Qt::UserRole)
        return s.Id;
    if (rola != Qt::DisplayRole && rola != Qt::ToolTipRole && rola != Qt::AccessibleTextRole)
        return {};
    switch (indeks.column()) {
    case KolumnaData:
        return s.Czas.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case KolumnaUklad:
        // Rune-of-the-day entries show their kind's name where a spread name would go.
        return s.Rodzaj == RodzajWpisu::RunaDnia ? NazwaRodzaju(s.Rodzaj) : s.NazwaUkladu;
    case KolumnaTalia:
        return s.NazwaTalii;
    case KolumnaPytanie: {
        // One line of the question is enough for the list.
        QString p = s.Pytanie.left(300);
        p.replace(QChar(0), QChar(0x2400)).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return p;
    }
    default:
        return {};
    }
}

QVariant ModelDziennika::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    if (o != Qt::Horizontal || rola != Qt::DisplayRole)
        return {};
    switch (sekcja) {
    case KolumnaData:
        return QStringLiteral("Data");
    case KolumnaUklad:
        return QStringLiteral("Rozkład");
    case KolumnaTalia:
        return QStringLiteral("Talia");
    case KolumnaPytanie:
        return QStringLiteral("Pytanie");
    default:
        return {};
    }
}
