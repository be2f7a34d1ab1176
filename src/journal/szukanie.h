#pragma once
#include <QByteArray>
#include <QString>

// Folds a text the way people type when they search: lower case, without
// diacritics ("ŹRÓDŁO" and "zrodlo" both become "zrodlo"). Ł and ł have no
// decomposition in Unicode and are mapped by hand. The result is UTF-8 so
// that a search runs over bytes.
QByteArray ZlozDoSzukania(const QString &tekst);
