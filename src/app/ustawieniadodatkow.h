#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>

// The settings of the additions (journal, rune of the day, own spreads), kept
// in Dodatki.ini beside Lomi.ini so that Lomi.ini holds only what it always
// held.
//
// Two kinds of value, written at different times:
// - the settings window's values (the rune-of-the-day option, the own default
//   spread) are written together with Lomi.ini by the close box, so that the
//   two files never disagree;
// - window places and last folders are written as soon as they change.
// A write of the second kind carries the first kind as last written, never
// values the user has not yet confirmed by closing the program.
class UstawieniaDodatkow
{
public:
    static constexpr int Wersja = 1;

    explicit UstawieniaDodatkow(const QString &sciezka = {});

    QString Sciezka() const { return m_sciezka; }
    // Missing, unreadable, oversized or foreign files give the defaults; a
    // path that is no regular file (a pipe) is never opened.
    void Wczytaj();

    // --- the settings window's values ---
    bool RunaDniaPrzyStarcie = false;
    // The own spread chosen as the default (its id in rozklady.db), empty for none.
    QString WlasnyDomyslny;
    // Writes the file with the values above (the close box, beside Lomi.ini).
    bool ZapiszZUstawieniami(QString *blad = nullptr);

    // --- written at once ---
    QByteArray Geometria(const QString &okno) const { return m_geometrie.value(okno); }
    bool UstawGeometrie(const QString &okno, const QByteArray &geometria, QString *blad = nullptr);
    // Last folders of the additions' own dialogs: "wydruk" (the printout's
    // PDF), "eksport" (the additions' exports), ...
    QString OstatniFolder(const QString &rodzaj) const { return m_foldery.value(rodzaj); }
    bool UstawOstatniFolder(const QString &rodzaj, const QString &folder, QString *blad = nullptr);

    // The file's bytes as they would be written now (tests, and the writes above).
    QByteArray Tresc() const;

private:
    bool Zapisz(QString *blad);

    QString m_sciezka;
    // The settings window's values as last written (what later writes carry).
    bool m_runaDniaZapisana = false;
    QString m_domyslnyZapisany;
    QMap<QString, QByteArray> m_geometrie;
    QMap<QString, QString> m_foldery;
};
