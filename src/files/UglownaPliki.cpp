// The main window's spread files and text export.
#include "app/Uglowna.h"

#include "app/UElementyStolu.h"
#include "app/komunikaty.h"
#include "files/eksporttekstu.h"
#include "files/plikukladu.h"
#include "files/wyborpliku.h"
#include "ownspreads/wymiana.h"
#include "settings/UUstawienia.h"
#include "spread/katalog.h"
#include "store/magazyn.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

WyborPliku &TForm1::Wybor()
{
    Q_ASSERT(m_wybor); // the program hands its dialog over at start-up
    return *m_wybor;
}

void TForm1::ZapiszUklad()
{
    // An own spread's reading carries its definition: a file of ours, never a .rzk.
    if (Rozklad.jestWlasny()) {
        ZapiszOdczytWlasny();
        return;
    }
    const QString sciezka =
        Wybor().PlikDoZapisu(this, FiltrUkladow, NazwaPlikuUkladu, RozszerzenieUkladu, Foldery().FolderZapisu());
    if (sciezka.isEmpty())
        return;
    StanUkladu s;
    s.Pozycje = Pozycje;
    s.AktualnaTalia = AktualnaTalia;
    s.AktualnyUklad = AktualnyUklad;
    QString blad;
    if (!ZapiszUkladDoPliku(sciezka, s, &blad))
        Komunikat(this, KomunikatZapisUkladu, blad);
}

void TForm1::OtworzUklad()
{
    const QString sciezka =
        Wybor().PlikDoOdczytu(this, FiltrOtwieraniaUkladow, NazwaPlikuUkladu, Foldery().FolderZapisu());
    if (sciezka.isEmpty())
        return;
    WczytajUklad(sciezka);
}

void TForm1::WczytajUklad(const QString &sciezka)
{
    // A file is told by its content: ours is read as ours and refused whole
    // when bad; every other file goes the spread file's way unchanged.
    {
        QFile plik(sciezka);
        if (QFileInfo(sciezka).isFile() && plik.open(QIODevice::ReadOnly)) {
            const QByteArray poczatek = plik.read(4096);
            plik.close();
            if (JestPlikiemJson(poczatek)) {
                QByteArray bajty;
                QString blad;
                if (!CzytajPlikWlasny(sciezka, bajty, &blad)) {
                    Komunikat(this, KomunikatZlyFormat, blad);
                    return;
                }
                OtworzOdczytWlasny(sciezka, bajty);
                return;
            }
        }
    }
    StanUkladu s;
    QString blad;
    // The whole file is read and checked before anything on the table changes:
    // a bad file leaves the spread as it was.
    if (!WczytajUkladZPliku(sciezka, s, &blad)) {
        Komunikat(this, KomunikatZlyFormat, blad);
        return;
    }
    PochodzenieUkladu = PochodzenieKart::ZPliku;
    PolozUklad(s, QString());
}

void TForm1::PolozUklad(const StanUkladu &s, const QString &tekst, const TozsamoscUkladu &rozklad)
{
    WpisUkladu = 0;
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Pozycje = s.Pozycje;
    AktualnaTalia = s.AktualnaTalia;
    Rozklad = rozklad.jestWlasny() ? rozklad : TozsamoscUkladu();
    AktualnyUklad = Rozklad.jestWlasny() ? 0 : s.AktualnyUklad;
    ++m_numerPokazu; // a deal still showing its cards stops
    UkryjRamki();    // the frames of an arrangement do not belong to this spread
    WyczyscStol(Obrazki, Etykiety);
    Memo1->setPlainText(tekst);
    if (!tekst.isEmpty())
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The captions name what now lies on the table.
    LabelNazwaRozkl->setText(NazwaUkladu(Uklad()));
    QString nazwaTalii;
    for (const auto &t : m_magazyn->Talie())
        if (t.NumerTalii == AktualnaTalia)
            nazwaTalii = t.NazwaTalii;
    lbltalia->setText(nazwaTalii);
    UstawPozycje(Uklad());
    UstawEtykiety();
    OdswiezNazwyKart();
    UstawPrzyciski(true);
    UstawPodpowiedzi();
    m_rozklada = true;
    UstawPolecenieDziennika();
    const bool pokazane = PokazKarty();
    // A newer showing owns the table and sets the command itself.
    if (pokazane) {
        m_rozklada = false;
        UstawPolecenieDziennika();
    }
}

void TForm1::ZapiszDoTekstu()
{
    const QString sciezka =
        Wybor().PlikDoZapisu(this, FiltrTekstow, NazwaPlikuTekstu, RozszerzenieTekstu, Foldery().FolderZapisu());
    if (sciezka.isEmpty())
        return;
    QString blad;
    try {
        const QString tekst = TekstEksportu(
            Uklad(), Pozycje, [this](qint32 nr) { return m_magazyn->NazwaKarty(nr); }, Memo1->toPlainText());
        if (ZapiszEksportDoPliku(sciezka, KodujCp1250(tekst), &blad))
            return;
    } catch (const BladMagazynu &e) {
        blad = e.tekst();
    }
    Komunikat(this, KomunikatZapisTekstu, blad);
}
