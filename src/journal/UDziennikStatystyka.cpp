// The journal window's chart and outcomes views.
#include "journal/UDziennik.h"
#include "journal/UWykresRun.h"
#include "journal/szukanie.h"

#include <QCheckBox>
#include <QSet>
#include <QTabWidget>

void TFDziennik::OdswiezStatystyke()
{
    if (!Zakladki || !Wykres || !Wyniki)
        return; // still being built
    if (Zakladki->currentWidget() == Wyniki) {
        // Outcomes of the readings the list shows, whatever way their cards came.
        QList<OdczytWyniku> odczyty;
        for (int i = 0; i < Model->rowCount(); ++i)
            if (const SkrotWpisu *s = Model->Skrot(Model->IdWiersza(i)))
                odczyty << DoWynikow(*s);
        Wyniki->Pokaz(ZliczWyniki(odczyty));
        return;
    }
    if (Zakladki->currentWidget() != Wykres)
        return;
    if (!m_statystykaAktualna) {
        QString blad;
        m_statystyka = WczytajDoStatystyki(m_dziennik.Baza(), &blad);
        m_statystykaAktualna = true;
        if (!blad.isEmpty())
            Blad(QStringLiteral("Nie można czytać dziennika %1: %2").arg(m_dziennik.Plik(), blad));
    }
    const FiltrDziennika &f = Model->Filtr();
    const WyborDoTestu wybor{Wykres->TakzeReczne->isChecked(), f.Uklad, f.TylkoRunyDni, f.Od, f.Do};
    const bool filtrRuny = f.Runa >= 1 && f.Runa <= LiczbaRun;
    const bool szukanie = !ZlozDoSzukania(f.Szukaj).isEmpty();
    if (!filtrRuny && !szukanie) {
        Wykres->Pokaz(ZbadajOdczyty(OdczytyDoTestu(m_statystyka, wybor)));
        return;
    }
    // The bars still count what the filters leave of the same kinds of
    // readings; only the comparison with chance is off.
    QSet<qint64> widoczne;
    widoczne.reserve(Model->rowCount());
    for (int i = 0; i < Model->rowCount(); ++i)
        widoczne.insert(Model->IdWiersza(i));
    QVector<WpisStatystyki> zostale;
    for (const WpisStatystyki &w : m_statystyka)
        if (widoczne.contains(w.Id))
            zostale.append(w);
    Wykres->Pokaz(ZbadajOdczyty(OdczytyDoTestu(zostale, wybor)), ZdanieBezTestu(filtrRuny, szukanie));
}
