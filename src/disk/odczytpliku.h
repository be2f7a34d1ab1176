#pragma once
#include <QByteArray>
#include <QString>

enum class OdczytPliku
{
    Dobrze,
    NieZwyklyPlik, // a folder, a pipe, a device, or nothing there
    ZaDuzy,
    BladOtwarcia,
};

// Reads a file the user named, whole, never more than najwiecej bytes: only a
// regular file is opened (a pipe would never end) and the bound holds even
// if the file grows meanwhile. przyczyna: the system's reason when it cannot
// be opened.
OdczytPliku CzytajPlikUzytkownika(const QString &sciezka, qint64 najwiecej, QByteArray &bajty,
                                  QString *przyczyna = nullptr);
