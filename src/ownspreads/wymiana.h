#pragma once
#include "ownspreads/definicja.h"
#include "spread/pozycje.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Files of own spreads, both JSON in UTF-8 with a "format" name and a "version":
// - a shared spread ("lomi-rozklad"): one definition, exported and imported;
// - a reading of an own spread (.rzw, "lomi-odczyt"): the cards on the table
//   and a copy of the definition, so that it opens where the spread is unknown.

inline constexpr const char *FormatRozkladu = "lomi-rozklad";
inline constexpr const char *FormatOdczytu = "lomi-odczyt";
inline constexpr int WersjaRozkladu = 1;
inline constexpr int WersjaOdczytu = 1;
// Our files are a few kilobytes; anything far bigger is not one of them.
inline constexpr qint64 MaksRozmiarPlikuWlasnego = 1024 * 1024;

// The definition as a JSON object (no format or version: the caller's file adds them).
QJsonObject DefinicjaDoJson(const DefinicjaRozkladu &d);
// The definition as a whole shared-spread file; also what the journal keeps.
QByteArray DefinicjaDoPliku(const DefinicjaRozkladu &d);

// Reads a definition object; false with *blad (Polish, for the user) when a
// field is missing, of the wrong type or the definition is not whole.
bool DefinicjaZJson(const QJsonObject &o, DefinicjaRozkladu &d, QString *blad);
// Reads a shared-spread file's bytes; d is untouched on failure.
bool DefinicjaZPliku(const QByteArray &bajty, DefinicjaRozkladu &d, QString *blad);

// A reading of an own spread.
struct OdczytWlasny
{
    TablicaPozycji Pozycje{};
    qint32 AktualnaTalia = 0;
    DefinicjaRozkladu Definicja;
};

QByteArray OdczytDoPliku(const OdczytWlasny &o);
// Refused whole (o untouched) when anything is wrong.
bool OdczytZPliku(const QByteArray &bajty, OdczytWlasny &o, QString *blad);

// Whether bytes that begin a file are one of ours: the first byte that is not
// blank (after an optional UTF-8 byte order mark) is '{' and "format" appears
// within the first 4 KB. Every other file is a spread file of 132 bytes.
bool JestPlikiemJson(const QByteArray &poczatek);

// Reads a whole file of ours from disk, refusing folders, pipes and files over
// MaksRozmiarPlikuWlasnego without reading them; *blad names the file.
bool CzytajPlikWlasny(const QString &sciezka, QByteArray &bajty, QString *blad);
