#include "print/Uwydruki.h"

#include "spread/katalog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <stdexcept>

namespace {

// While it lives, every print dialog that opens (the program's own and the
// one the preview opens) shows this file in its print-to-file field instead
// of Qt's "print.pdf" in the current folder. The field is filled by the dialog
// just before it is shown, so the proposal is put in on the show event.
class PropozycjaPliku : public QObject
{
public:
    explicit PropozycjaPliku(QString plik) : m_plik(std::move(plik)) { qApp->installEventFilter(this); }
    ~PropozycjaPliku() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QPrintDialog *>(o))
                if (auto *pole = d->findChild<QLineEdit *>(QStringLiteral("filename")))
                    pole->setText(m_plik);
        return false;
    }

private:
    QString m_plik;
};

QString Proponowany(const QPrinter &p, const QString &folder)
{
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(NazwaPlikuWydruku(p.docName()));
}

} // namespace

TFWydruki::TFWydruki(QWidget *rodzic) : QWidget(rodzic)
{
    setWindowTitle(QStringLiteral("FWydruki"));
    QuickRep1.tekst = &tekst;
}

QPrinter &TFWydruki::Drukarka()
{
    if (!drukarka) {
        drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
        UstawStrone(*drukarka);
        drukarka->setCopyCount(1);
    }
    return *drukarka;
}

void TFWydruki::UstawWydruk(int uklad, const std::array<QString, 16> &nazwyKart)
{
    QuickRep1.elementy = ::UstawWydruk(uklad, nazwyKart);
    QuickRep1.obrazy.fill(QImage());
}

void TFWydruki::Przygotuj(const DaneWydruku &dane)
{
    PrzygotujRaport(QuickRep1, dane, Drukarka());
    Drukarka().setDocName(
        NazwaDokumentuWydruku(dane.nazwaUkladu.isEmpty() ? NazwaUkladu(dane.uklad) : dane.nazwaUkladu));
}

void TFWydruki::ZacznijOdNowa(QPrinter &p)
{
    p.setCopyCount(1);
    p.setCollateCopies(true);
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
}

bool TFWydruki::WybierzDrukarke(QWidget *rodzic, const QString &folderZapisu)
{
    // Every print starts as one copy of all pages: what was chosen for the
    // last one must not carry over unseen. A selection or "current page"
    // means nothing for this report, so they are not offered.
    ZacznijOdNowa(Drukarka());
    QPrintDialog dialog(&Drukarka(), rodzic);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    const PropozycjaPliku propozycja(Proponowany(Drukarka(), folderZapisu));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    UstalPlikWyjsciowy(Drukarka(), folderZapisu);
    m_folderPliku = Drukarka().outputFormat() == QPrinter::PdfFormat
        ? QFileInfo(Drukarka().outputFileName()).absolutePath()
        : QString();
    return true;
}

int TFWydruki::Drukuj(QPrinter &naDrukarce)
{
    if (naDrukarce.printRange() == QPrinter::PageRange && naDrukarce.fromPage() > 0) {
        const int wszystkie = PoliczStrony(naDrukarce, QuickRep1);
        if (naDrukarce.fromPage() > wszystkie)
            throw std::runtime_error(QStringLiteral("Wydruk ma stron: %1; nie ma strony %2.")
                                         .arg(wszystkie)
                                         .arg(naDrukarce.fromPage())
                                         .toStdString());
    }
    const int strony = DrukujRaport(naDrukarce, QuickRep1);
    // A printer that cannot start must not pass for a finished printout.
    if (strony == 0) {
        const QString cel =
            naDrukarce.outputFileName().isEmpty() ? naDrukarce.printerName() : naDrukarce.outputFileName();
        throw std::runtime_error(QStringLiteral("Nie można rozpocząć wydruku: %1").arg(cel).toStdString());
    }
    return strony;
}

void TFWydruki::Podglad(QWidget *rodzic, const QString &folderZapisu)
{
    ZacznijOdNowa(Drukarka()); // the preview shows every page
    // The preview prints through a print dialog of its own, which gets the
    // same proposal; a printer that already prints to PDF starts from it too.
    const QString proponowany = Proponowany(Drukarka(), folderZapisu);
    if (Drukarka().outputFormat() == QPrinter::PdfFormat && !folderZapisu.isEmpty())
        Drukarka().setOutputFileName(proponowany);
    const PropozycjaPliku propozycja(proponowany);
    const QDateTime poczatek = QDateTime::currentDateTime().addSecs(-1);
    QPrintPreviewDialog podglad(&Drukarka(), rodzic);
    connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [this, folderZapisu](QPrinter *p) {
        // The print dialog of the preview may leave a folder as the output file.
        if (!folderZapisu.isEmpty() && !p->outputFileName().isEmpty())
            UstalPlikWyjsciowy(*p, folderZapisu);
        DrukujRaport(*p, QuickRep1);
    });
    podglad.exec();
    // Only a file the preview really wrote counts as the folder chosen.
    const QFileInfo plik(Drukarka().outputFileName());
    m_folderPliku = Drukarka().outputFormat() == QPrinter::PdfFormat && plik.isFile() && plik.lastModified() >= poczatek
        ? plik.absolutePath()
        : QString();
}
