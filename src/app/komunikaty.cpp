/*
 * Routes message boxes, yes/no questions and requests to open a desktop document through
 * replaceable std::function hooks. When a hook is set, it gets the call in place of the Qt box or
 * QDesktopServices. Setting an empty function brings back the real behaviour.
 */
#include "app/komunikaty.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace {
OdbiorcaKomunikatow &odbiorca()
{
    // A function-local static, built on first use, so the setter and every caller share one
    // object.
    static OdbiorcaKomunikatow o;
    return o;
}
OtwieraczDokumentow &otwieracz()
{
    static OtwieraczDokumentow o;
    return o;
}
}

void Komunikat(QWidget *rodzic, const QString &tekst, const QString &szczegoly)
{
    if (odbiorca()) {
        odbiorca()(tekst, szczegoly);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lomi"), tekst, QMessageBox::Ok, rodzic);
    if (!szczegoly.isEmpty())
        box.setDetailedText(szczegoly);
    box.exec();
}

namespace {
OdpowiadajacyNaPytania &odpowiadajacy()
{
    static OdpowiadajacyNaPytania o;
    return o;
}
}

bool Pytanie(QWidget *rodzic, const QString &tekst)
{
    if (odpowiadajacy())
        return odpowiadajacy()(tekst);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lomi"), tekst, QMessageBox::Yes | QMessageBox::No, rodzic);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    // "Nie" is the default button, so pressing Enter alone never answers yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void UstawOdpowiadajacego(OdpowiadajacyNaPytania o)
{
    odpowiadajacy() = std::move(o);
}

void UstawOdbiorceKomunikatow(OdbiorcaKomunikatow o)
{
    odbiorca() = std::move(o);
}

bool OtworzDokumentPulpitu(const QUrl &url)
{
    if (otwieracz())
        return otwieracz()(url);
    return QDesktopServices::openUrl(url);
}

void UstawOtwieraczDokumentow(OtwieraczDokumentow o)
{
    otwieracz() = std::move(o);
}
