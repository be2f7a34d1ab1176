#pragma once
#include <QStringList>

class QSqlDatabase;

// The card store's tables. The store file is made by tools/lomigen at build
// time and opened by the program; both use this one definition.
namespace Schemat {

// File name of the SQLite card store inside KatalogProgramu + "/Data/".
inline constexpr const char *PlikMagazynu = "karty.db";

// Beside the pictures the program reads by name, each card may have one at
// twice the size of its Obrazek1024 picture, compressed (JPEG or PNG), used
// only to draw the card sharp on a screen of a device pixel ratio above 1.
// Stores made before it lack the column; empty where no such picture exists.
inline constexpr const char *KolumnaOstra = "Obrazek2x";

QStringList instrukcjeTworzenia();

// Whether the store behind b (its schema name, "main" or an attached one)
// has the column of sharp pictures.
bool MaKolumneOstra(const QSqlDatabase &b, const QString &schemat = QStringLiteral("main"));

}
