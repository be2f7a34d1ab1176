/*
 * Works out, once at start-up, where the program reads its shipped files and where it writes the
 * user's files, and hands out every such path from there. `Wykryj` picks portable or installed
 * mode from the executable's folder. Each path getter then branches on that mode. Paths come
 * either from the program folder itself or from separate shipped, config, data and documents
 * folders. `UtworzFolderyUzytkownika` must run before anything is written in installed mode,
 * because only then do the user's folders exist.
 */
#include "app/foldery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// access() and not the permission bits: it also answers for read-only mounts
// and for the user the program really runs as.
bool Zapisywalny(const QString &folder)
{
    // Both write and search rights are asked for, since making a file inside a folder needs both.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString Folder(QStandardPaths::StandardLocation gdzie, const QString &nazwa)
{
    QString baza = QStandardPaths::writableLocation(gdzie);
    // A location Qt cannot determine falls back to the home folder, so the name is never appended
    // to an empty base, which would give a path at the root such as "/lomi".
    if (baza.isEmpty())
        baza = QDir::homePath();
    return baza + QLatin1Char('/') + nazwa;
}

}

FolderyProgramu FolderyProgramu::Przenosne(const QString &katalogProgramu)
{
    FolderyProgramu f;
    f.m_tryb = Tryb::Przenosny;
    f.m_katalog = katalogProgramu;
    return f;
}

FolderyProgramu FolderyProgramu::Zainstalowane(const QString &katalogProgramu, const QString &folderWysylany,
                                               const QString &folderKonfiguracji, const QString &folderDanych,
                                               const QString &folderDokumentow)
{
    FolderyProgramu f;
    f.m_tryb = Tryb::Zainstalowany;
    f.m_katalog = katalogProgramu;
    f.m_wysylany = folderWysylany;
    f.m_konfiguracja = folderKonfiguracji;
    f.m_dane = folderDanych;
    f.m_dokumenty = folderDokumentow;
    return f;
}

FolderyProgramu FolderyProgramu::Wykryj(const QString &katalogProgramu)
{
    // An executable with its store beside it is a program folder of its own;
    // one in bin/ finds what was installed with it in ../share/lomi.
    const bool magazynObok = QFileInfo(katalogProgramu + QStringLiteral("/Data")).isDir();
    // `cleanPath` resolves ".." in the text only, e.g. "/usr/bin" gives "/usr/share/lomi".
    const QString udzial = QDir::cleanPath(katalogProgramu + QStringLiteral("/../share/lomi"));
    // The shared folder is looked at only when there is no Data folder beside the program, so a
    // folder with its own store never switches to one in ../share.
    const bool zainstalowanyObok = !magazynObok && QFileInfo(udzial + QStringLiteral("/Data")).isDir();
    // Portable needs three things: a writable program folder, no installed store in ../share, and,
    // when Data lies beside the program, a writable Data. E.g. an unpacked copy in the home folder
    // is portable, while /usr/bin with /usr/share/lomi/Data is installed.
    if (Zapisywalny(katalogProgramu) && !zainstalowanyObok
        && (!magazynObok || Zapisywalny(katalogProgramu + QStringLiteral("/Data"))))
        return Przenosne(katalogProgramu);
    // A read-only folder with its own Data ships its files from that folder itself; otherwise they
    // come from ../share/lomi.
    return Zainstalowane(katalogProgramu, magazynObok ? katalogProgramu : udzial,
                         Folder(QStandardPaths::GenericConfigLocation, QStringLiteral("lomi")),
                         Folder(QStandardPaths::GenericDataLocation, QStringLiteral("lomi")),
                         Folder(QStandardPaths::DocumentsLocation, QStringLiteral("Lomi")));
}

QString FolderyProgramu::Wysylany(const QString &wzgledna) const
{
    // The single root for every shipped file: the program folder when portable, the shipped folder
    // when installed.
    return (Przenosny() ? m_katalog : m_wysylany) + QLatin1Char('/') + wzgledna;
}

QString FolderyProgramu::FolderPomocy() const
{
    return Wysylany(QStringLiteral("help/"));
}

QString FolderyProgramu::Dokument(DokumentPomocy dokument) const
{
    // `Pomoc` and any value outside the named cases fall through to the general help page below.
    switch (dokument) {
    case DokumentPomocy::Samouczek:
        return FolderPomocy() + QStringLiteral("samouczek.html");
    case DokumentPomocy::Literatura:
        return FolderPomocy() + QStringLiteral("literatura.html");
    case DokumentPomocy::Dodatki:
        return FolderPomocy() + QStringLiteral("dodatki.html");
    case DokumentPomocy::Pomoc:
        break;
    }
    return FolderPomocy() + QStringLiteral("Lomihlp.html");
}

QString FolderyProgramu::Miniatura(int nrUkladu) const
{
    // E.g. spread 3 gives "miniatury/3uklad.jpg" under the shipped root.
    return Wysylany(QStringLiteral("miniatury/%1uklad.jpg").arg(nrUkladu));
}

QString FolderyProgramu::FolderDodatkow() const
{
    const QString dodatki = Wysylany(QStringLiteral("dodatki"));
    // Without a "dodatki" subfolder the add-ons are looked for in the shipped root itself.
    return QFileInfo(dodatki).isDir() ? dodatki : (Przenosny() ? m_katalog : m_wysylany);
}

QString FolderyProgramu::Ankieta() const
{
    // A portable copy looks in the current working folder, as it always did.
    return Przenosny() ? QStringLiteral("ankieta.rtf") : Wysylany(QStringLiteral("ankieta.rtf"));
}

QString FolderyProgramu::FolderMagazynuWysylanego() const
{
    return Wysylany(QStringLiteral("Data/"));
}

QString FolderyProgramu::TloWysylane() const
{
    return Wysylany(QStringLiteral("tmptlo.bmp"));
}

QString FolderyProgramu::PlikUstawien() const
{
    return (Przenosny() ? m_katalog : m_konfiguracja) + QStringLiteral("/Lomi.ini");
}

QString FolderyProgramu::FolderMagazynu() const
{
    // When portable, the shipped store is also the one written to; when installed, the user's copy
    // lives under the data folder. Both keep the trailing separator, so file names are appended
    // directly.
    return Przenosny() ? FolderMagazynuWysylanego() : m_dane + QStringLiteral("/Data/");
}

QString FolderyProgramu::PlikTla() const
{
    return (Przenosny() ? m_katalog : m_dane) + QStringLiteral("/tmptlo.bmp");
}

QString FolderyProgramu::PlikTlaDoOdczytu() const
{
    const QString wlasny = PlikTla();
    // Portable mode always names its own cache, even when it does not exist yet. Installed mode
    // falls back to the shipped background until the user's copy has been written.
    return Przenosny() || QFileInfo::exists(wlasny) ? wlasny : TloWysylane();
}

QString FolderyProgramu::FolderZapisu() const
{
    // Portable saves go to Save inside the program folder; installed ones start in the user's
    // documents folder.
    return (Przenosny() ? m_katalog + QStringLiteral("/Save") : m_dokumenty) + QLatin1Char('/');
}

QString FolderyProgramu::PlikDodatkow() const
{
    return (Przenosny() ? m_katalog : m_konfiguracja) + QStringLiteral("/Dodatki.ini");
}

QString FolderyProgramu::PlikDziennika() const
{
    return FolderMagazynu() + QStringLiteral("dziennik.db");
}

QString FolderyProgramu::PlikRozkladow() const
{
    return FolderMagazynu() + QStringLiteral("rozklady.db");
}

QStringList FolderyProgramu::FolderyUzytkownika() const
{
    if (Przenosny())
        return {};
    // These are the folders that `PlikUstawien`, `FolderMagazynu`, `PlikTla` and `FolderZapisu`
    // point into when installed.
    return {m_konfiguracja, m_dane, m_dane + QStringLiteral("/Data"), m_dokumenty};
}

QString UtworzFolderyUzytkownika(const FolderyProgramu &f)
{
    QStringList zle;
    // `mkpath` also succeeds for a folder that already exists, so a present but read-only folder
    // is still caught by the write test.
    for (const QString &folder : f.FolderyUzytkownika())
        if (!QDir().mkpath(folder) || !Zapisywalny(folder))
            zle << QDir::toNativeSeparators(folder);
    // Portable mode has no folders to make, so it always returns an empty text.
    if (zle.isEmpty())
        return {};
    return QStringLiteral("Nie można utworzyć folderu ani w nim zapisywać:\n%1\n\n"
                          "Rozkłady można stawiać i czytać, ale ustawienia, zapisane rozkłady, "
                          "zaimportowane talie i tła nie zostaną zachowane.")
        .arg(zle.join(QLatin1Char('\n')));
}
