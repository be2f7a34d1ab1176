/*
 * Reads a user-named file whole under a byte bound. It checks the file type and size before
 * opening and the length again after reading. The result code names the failed check.
 */
#include "disk/odczytpliku.h"

#include <QFile>
#include <QFileInfo>

OdczytPliku CzytajPlikUzytkownika(const QString &sciezka, qint64 najwiecej, QByteArray &bajty, QString *przyczyna)
{
    const QFileInfo info(sciezka);
    if (!info.isFile())
        return OdczytPliku::NieZwyklyPlik;
    if (info.size() > najwiecej)
        return OdczytPliku::ZaDuzy;
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        if (przyczyna)
            *przyczyna = f.errorString();
        return OdczytPliku::BladOtwarcia;
    }
    // Reading one byte past the bound catches a file that grew after the size check. With a bound
    // of 100, reading 101 bytes gives ZaDuzy.
    bajty = f.read(najwiecej + 1);
    if (bajty.size() > najwiecej) {
        bajty.clear();
        return OdczytPliku::ZaDuzy;
    }
    return OdczytPliku::Dobrze;
}
