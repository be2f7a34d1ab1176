#pragma once
#include "journal/wpis.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

// What the journal's list needs of an entry, read for all entries at once.
struct SkrotWpisu
{
    qint64 Id = 0;
    RodzajWpisu Rodzaj = RodzajWpisu::Odczyt;
    QDateTime Czas;
    QString Dzien;
    int NumerUkladu = 0;
    QString NazwaUkladu;
    QString NazwaTalii;
    QString Pytanie;
    WynikWpisu Wynik = WynikWpisu::ZaWczesnie;
    quint32 MaskaKart = 0; // bit n set: card n (1..24) came up
};

// The journal's storage: dziennik.db, SQLite with a numbered schema
// (PRAGMA user_version) that older files are brought forward to. Every change
// is one transaction of bound values, so a process killed part-way leaves the
// file as it was before the change. A second copy of the program holding the
// file is waited for (busy timeout), never taken for damage.
class Dziennik
{
public:
    static constexpr int WersjaSchematu = 1;
    static constexpr int CzasOczekiwaniaMs = 5000; // on a file another copy is writing

    // Opens the journal, creating it when missing. Null when it cannot be used
    // (a folder, a pipe, a read-only file or folder, a full disk, a file of a
    // newer version or of another program): *komunikat then names the file
    // and the file is left as it was. A file SQLite reports as damaged is
    // renamed beside itself with the date and a new journal started: the
    // journal opens and *komunikat names both files.
    static std::unique_ptr<Dziennik> Otworz(const QString &plik, QString *komunikat);
    ~Dziennik();
    Dziennik(const Dziennik &) = delete;
    Dziennik &operator=(const Dziennik &) = delete;

    QString Plik() const { return m_plik; }
    QSqlDatabase Baza() const { return m_baza; } // reading only (statistics)

    // Keeps a new entry: gives it its Id, and a Uuid and time when it has none.
    bool Dodaj(WpisDziennika &w, QString *blad = nullptr);
    // Replaces a kept entry whole (keeping the same deal again); its Uuid and
    // note stay as stored.
    bool Zastap(const WpisDziennika &w, QString *blad = nullptr);
    bool UstawPytanie(qint64 id, const QString &pytanie, QString *blad = nullptr);
    bool UstawNotatke(qint64 id, const QString &notatka, QString *blad = nullptr);
    bool UstawWynik(qint64 id, WynikWpisu wynik, QString *blad = nullptr);
    bool Usun(qint64 id, QString *blad = nullptr);

    std::optional<WpisDziennika> Wpis(qint64 id, QString *blad = nullptr);
    QVector<SkrotWpisu> Skroty(QString *blad = nullptr); // newest first
    // Question, note and text of every entry, folded for searching.
    QVector<QPair<qint64, QByteArray>> TekstyDoSzukania(QString *blad = nullptr);
    QVector<WpisDziennika> Wszystkie(QString *blad = nullptr); // newest first, for export
    int Liczba();

    // The day's rune: keeps w (Rodzaj RunaDnia, Dzien set) unless that date
    // already has one, then returns what is kept for the date. Two copies
    // asking at once get the same rune.
    std::optional<WpisDziennika> ZachowajRuneDnia(WpisDziennika w, QString *blad = nullptr);
    std::optional<WpisDziennika> RunaDnia(const QString &dzien, QString *blad = nullptr);

    // Brings entries in, in one transaction: an entry whose Uuid is kept
    // already is skipped, so is a day's rune for a date that has one here.
    struct WynikImportu
    {
        int Dodane = 0;
        int Obecne = 0;           // already in the journal
        int PominieteRunyDni = 0; // a day's rune for a date kept here
    };
    bool Importuj(const QVector<WpisDziennika> &wpisy, WynikImportu *wynik, QString *blad = nullptr);

    // The folded text a search looks in.
    static QByteArray TekstSzukania(const QString &pytanie, const QString &notatka, const QString &tekst);

private:
    Dziennik() = default;
    bool Wstaw(WpisDziennika &w, bool lubPomin, bool *wstawiony, QString *blad);
    bool ZapiszKarty(qint64 id, const QVector<KartaWpisu> &karty, QString *blad);
    bool OdswiezSzukanie(qint64 id, QString *blad);
    bool Zmiana(const std::function<bool(QString *)> &praca, QString *blad);
    QString Blad(const QString &co, const QString &przyczyna) const;

    QString m_plik;
    QString m_polaczenie;
    QSqlDatabase m_baza;
};
