/*
 * Loads and saves the additions' INI file through QSettings. Wczytaj resets everything to defaults
 * before it reads, so a rejected file leaves defaults rather than older values. Each write builds
 * the whole file in Tresc and passes the bytes to ZapiszBezpiecznie. The file holds the
 * settings-window values as last written, plus the current window geometries and folders.
 * ZapiszZUstawieniami first copies the public values into that last-written pair.
 */
#include "app/ustawieniadodatkow.h"

#include "disk/zapisbezpieczny.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Far more than the file ever holds; a larger one is not ours.
constexpr qint64 NajwiekszyPlik = 1 << 20;

// Window and folder keys come from the program, but a hand-edited file may
// hold anything: keep keys that cannot break the INI syntax.
bool KluczPoprawny(const QString &k)
{
    // For example "glowna_1" passes, while "a/b", "x=y" or a 65-character key are refused.
    if (k.isEmpty() || k.size() > 64)
        return false;
    for (QChar c : k)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace

UstawieniaDodatkow::UstawieniaDodatkow(const QString &sciezka) : m_sciezka(sciezka)
{
}

void UstawieniaDodatkow::Wczytaj()
{
    // The reset comes first, so each early return below leaves defaults and never the values of a
    // file read earlier.
    RunaDniaPrzyStarcie = false;
    WlasnyDomyslny.clear();
    m_geometrie.clear();
    m_foldery.clear();
    m_runaDniaZapisana = false;
    m_domyslnyZapisany.clear();
    const QFileInfo info(m_sciezka);
    // The size and the file type are checked before QSettings touches the path.
    if (m_sciezka.isEmpty() || !info.isFile() || info.size() > NajwiekszyPlik)
        return;
    QSettings ini(m_sciezka, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return;
    ini.beginGroup(QStringLiteral("Dodatki"));
    bool ok = false;
    // A missing or non-numeric Wersja makes ok false and rejects the file, as does 0 or a negative
    // value.
    const int wersja = ini.value(QStringLiteral("Wersja")).toInt(&ok);
    // A file of a later version may mean something else by its keys.
    if (!ok || wersja < 1 || wersja > Wersja)
        return;
    RunaDniaPrzyStarcie = ini.value(QStringLiteral("RunaDniaPrzyStarcie"), false).toBool();
    WlasnyDomyslny = ini.value(QStringLiteral("WlasnyDomyslny")).toString().left(64);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Okna"));
    for (const QString &k : ini.childKeys())
        if (KluczPoprawny(k))
            m_geometrie.insert(k, ini.value(k).toByteArray());
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Foldery"));
    for (const QString &k : ini.childKeys())
        if (KluczPoprawny(k))
            m_foldery.insert(k, ini.value(k).toString());
    ini.endGroup();
    // The values just read count as last written, so a geometry write made before the close box
    // carries them back unchanged.
    m_runaDniaZapisana = RunaDniaPrzyStarcie;
    m_domyslnyZapisany = WlasnyDomyslny;
}

QByteArray UstawieniaDodatkow::Tresc() const
{
    // QSettings writes INI only to a file; it is written to a scratch folder
    // and the bytes go through the program's one safe save.
    QTemporaryDir tmp;
    // An empty result means failure, and Zapisz reports it as such.
    if (!tmp.isValid())
        return {};
    const QString plik = tmp.filePath(QStringLiteral("Dodatki.ini"));
    {
        QSettings ini(plik, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Dodatki"));
        ini.setValue(QStringLiteral("Wersja"), Wersja);
        ini.setValue(QStringLiteral("RunaDniaPrzyStarcie"), m_runaDniaZapisana);
        ini.setValue(QStringLiteral("WlasnyDomyslny"), m_domyslnyZapisany);
        ini.endGroup();
        ini.beginGroup(QStringLiteral("Okna"));
        for (auto it = m_geometrie.cbegin(); it != m_geometrie.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.endGroup();
        ini.beginGroup(QStringLiteral("Foldery"));
        for (auto it = m_foldery.cbegin(); it != m_foldery.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.endGroup();
        // The status is checked after sync so that a failed write is seen, and the scope ends the
        // QSettings before the file is read back.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return {};
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool UstawieniaDodatkow::Zapisz(QString *blad)
{
    // With no path there is nothing to write, and this counts as success.
    if (m_sciezka.isEmpty())
        return true;
    const QByteArray bajty = Tresc();
    if (bajty.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("Nie można przygotować pliku %1.").arg(m_sciezka);
        return false;
    }
    QString przyczyna;
    if (ZapiszBezpiecznie(m_sciezka, bajty, &przyczyna))
        return true;
    if (blad)
        *blad = QStringLiteral("Nie można zapisać pliku %1:\n%2").arg(m_sciezka, przyczyna);
    return false;
}

bool UstawieniaDodatkow::ZapiszZUstawieniami(QString *blad)
{
    m_runaDniaZapisana = RunaDniaPrzyStarcie;
    m_domyslnyZapisany = WlasnyDomyslny;
    return Zapisz(blad);
}

bool UstawieniaDodatkow::UstawGeometrie(const QString &okno, const QByteArray &geometria, QString *blad)
{
    if (!KluczPoprawny(okno))
        return false;
    // contains is needed because value() of a missing key gives an empty array, which would match
    // an empty geometria and skip the first write.
    if (m_geometrie.value(okno) == geometria && m_geometrie.contains(okno))
        return true;
    m_geometrie.insert(okno, geometria);
    return Zapisz(blad);
}

bool UstawieniaDodatkow::UstawOstatniFolder(const QString &rodzaj, const QString &folder, QString *blad)
{
    if (!KluczPoprawny(rodzaj))
        return false;
    if (m_foldery.contains(rodzaj) && m_foldery.value(rodzaj) == folder)
        return true;
    m_foldery.insert(rodzaj, folder);
    return Zapisz(blad);
}
