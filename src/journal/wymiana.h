#pragma once
#include "journal/wpis.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// The journal's exchange file: UTF-8 JSON
//   {"format": "lomi-dziennik", "version": 1, "entries": [ ... ]}
// Each entry carries its own identity ("id"), so bringing the same file in
// twice adds nothing the second time. README and the help page "Dziennik"
// describe every field.
inline constexpr char FormatWymiany[] = "lomi-dziennik";
inline constexpr int WersjaWymiany = 1;
// The longest question, note or text an exchange file may bring.
inline constexpr int NajdluzszyTekstWymiany = 1'000'000;
inline constexpr qint64 NajwiekszyPlikWymiany = 256LL * 1024 * 1024;

QByteArray JsonWymiany(const QVector<WpisDziennika> &wpisy);

// Reads and checks a whole exchange file. On any fault nothing is returned
// and *blad says what is wrong, naming the entry at fault (its place in the
// file and its id). Ids of the entries are unique within a good file.
bool CzytajWymiane(const QByteArray &bajty, QVector<WpisDziennika> *wpisy, QString *blad);

// Decks are matched by number and name: an entry whose deck number here
// holds a deck of another name takes the deck of the same name, where there
// is one; otherwise it keeps what it brought.
void DopasujTalie(QVector<WpisDziennika> &wpisy, const QVector<QPair<int, QString>> &talie);

// One row per card of every entry, for spreadsheets: UTF-8 with a byte order
// mark, comma-separated, quoted as RFC 4180 says. The columns are named in
// the header row (and in help).
QByteArray CsvWymiany(const QVector<WpisDziennika> &wpisy);
