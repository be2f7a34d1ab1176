#pragma once
// The print dialog driven as a user drives it: the output is chosen in its
// own printer list, never left to whatever the computer's default printer is.
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>

namespace TestSupport {

// Chooses the named printer, or with an empty name the dialog's last entry,
// "print to file (PDF)". false when the list or the printer is not there.
inline bool WybierzWyjscie(QPrintDialog *d, const QString &drukarka = {})
{
    auto *lista = d->findChild<QComboBox *>(QStringLiteral("printers"));
    if (!lista || lista->count() == 0)
        return false;
    const int i = drukarka.isEmpty() ? lista->count() - 1 : lista->findText(drukarka);
    if (i < 0)
        return false;
    lista->setCurrentIndex(i);
    return true;
}

// The dialog's print-to-file name field.
inline QLineEdit *PolePliku(QPrintDialog *d)
{
    return d->findChild<QLineEdit *>(QStringLiteral("filename"));
}

} // namespace TestSupport
