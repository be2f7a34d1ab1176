#pragma once
#include "app/foldery.h"
#include "app/plikustawien.h"
#include "app/ustawieniadodatkow.h"
#include "journal/dziennik.h"
#include "journal/runadnia.h"
#include "ownspreads/definicja.h"
#include "spread/geometria.h"
#include "spread/pozycje.h"
#include "spread/wyswietlanie.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class MagazynRozkladow;

class QAction;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QSystemTrayIcon;
class QToolButton;
class MagazynKart;
class TObrazKarty;
class TRamka;
class TStol;
class TFUstawienia;
class TFReczneMA;
class TFPowieksz;
class TFWydruki;
class TFAbout;
class TFAdd;
class TFormAnkieta;
class TFPomoc;
class TFDziennik;
class TFRunaDnia;
struct StanUkladu;
class WyborPliku;

// A window that holds no state of its own until it is opened, so that it may
// be built on its first use instead of at start-up: reading it as a pointer
// builds it then. Copies share the one window.
template <typename T> class OknoNaZadanie
{
public:
    OknoNaZadanie() = default;
    OknoNaZadanie(T *okno) : m_stan(std::make_shared<Stan>(Stan{okno, {}})) {}
    explicit OknoNaZadanie(std::function<T *()> zbuduj)
        : m_stan(std::make_shared<Stan>(Stan{nullptr, std::move(zbuduj)}))
    {
    }
    T *get() const
    {
        if (!m_stan)
            return nullptr;
        if (!m_stan->okno && m_stan->zbuduj) {
            m_stan->okno = m_stan->zbuduj(); // a failure leaves it to be tried again
            m_stan->zbuduj = nullptr;
        }
        return m_stan->okno;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    // The window if it has been built, without building it.
    T *Zbudowane() const { return m_stan ? m_stan->okno : nullptr; }

private:
    struct Stan
    {
        T *okno;
        std::function<T *()> zbuduj;
    };
    std::shared_ptr<Stan> m_stan;
};

// The windows created after the main window, handed over once they exist
// (or, for those that may wait, once they can be built).
struct OknaProgramu
{
    TFUstawienia *Ustawienia = nullptr;
    OknoNaZadanie<TFReczneMA> ReczneMA;
    TFPowieksz *Powieksz = nullptr;
    OknoNaZadanie<TFWydruki> Wydruki;
    OknoNaZadanie<TFAbout> About;
    OknoNaZadanie<TFAdd> Add;
    OknoNaZadanie<TFormAnkieta> Ankieta;
};

// The main window: the hub that holds the settings (as its own fields), the
// spread on the table and the display state; the other windows read and
// write these fields directly.
class TForm1 : public QMainWindow, public Ustawienia
{
    Q_OBJECT
public:
    // katalogProgramu: the executable's folder, without a trailing separator.
    explicit TForm1(const QString &katalogProgramu, QWidget *rodzic = nullptr);
    ~TForm1() override;

    // Hands over the card store and the other windows (start-up, before show).
    void PolaczMagazyn(MagazynKart *magazyn);
    void PolaczOkna(const OknaProgramu &okna);
    // The file chooser of every file command: the program's dialog, or a
    // test's paths. Set before the window is used.
    void UstawWyborPliku(WyborPliku *wybor);
    WyborPliku &Wybor();
    MagazynKart &Magazyn() const { return *m_magazyn; }
    const OknaProgramu &Okna() const { return m_okna; }

    // --- state ---
    QString KatalogProgramu;
    // Every path the program uses; portable paths follow KatalogProgramu.
    FolderyProgramu Foldery() const
    {
        FolderyProgramu f = m_foldery;
        f.UstawKatalogProgramu(KatalogProgramu);
        return f;
    }
    TablicaPozycji Pozycje{};
    qint32 AktualnyUklad = 0; // the shipped spread on the table; 0 while an own one lies there
    // The own spread on the table, its definition kept with it (so that it stays
    // whole when the spread is changed or deleted); empty for a shipped one.
    TozsamoscUkladu Rozklad;
    // The spread on the table, shipped or own: what every command asks the catalogue about.
    TozsamoscUkladu Uklad() const;
    qint32 AktualnaTalia = 0;
    bool WymianaKarty = false;
    qint32 PozycjaWymiany = 0;
    int WybranaPozycja = 0;
    std::array<QString, LiczbaPozycjiStolu + 1> NazwyKart;
    // The picture column the next card lookup reads: "Obrazek800",
    // "Obrazek1024" or "obrazekBig". Shared on purpose: the description
    // window switches it while it is open.
    QString KolumnaObrazka;

    // --- elements of the table, indexed by position 1..15 ---
    std::array<TObrazKarty *, ObrazekOpisu + 1> Obrazki{}; // last: the description window's picture
    std::array<QLabel *, LiczbaPozycjiStolu + 1> Etykiety{};
    std::array<TRamka *, LiczbaPozycjiStolu + 1> Ramki{};
    TStol *Image16 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *lbltalia = nullptr;
    QLabel *LabelNazwaRozkl = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;

    // --- commands (menu, toolbar) ---
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr;
    // The additions' buttons, after "O programie": keep in the journal,
    // the journal, the rune of the day.
    QToolButton *SpeedButton13 = nullptr, *SpeedButton14 = nullptr, *SpeedButton15 = nullptr;
    QAction *Nowy1 = nullptr, *Wczytaj = nullptr, *Zapisz = nullptr, *ZapiszdoTxt1 = nullptr, *Podglad = nullptr,
            *Drukuj = nullptr, *Wyjcie1 = nullptr, *Help2 = nullptr, *About1 = nullptr, *Samouczek1 = nullptr,
            *Literatura1 = nullptr, *Ankieta1 = nullptr;
    // The additions' group of the "Plik" menu.
    QAction *ZapiszWDzienniku1 = nullptr, *Dziennik1 = nullptr, *RunaDnia1 = nullptr, *WlasneRozklady1 = nullptr;

    // The additions' settings (Dodatki.ini), read at start-up.
    UstawieniaDodatkow Dodatki;

    void UstawPrzyciski(bool wlacz);
    void WypelnijUstawienia();
    void ZmienUstawienia();
    bool OpisZablokowany() const; // SpeedButton10 down

    // --- table geometry ---
    QSize RozmiarStolu() const;
    void UstawPozycje(int n);
    void UstawPozycje(const TozsamoscUkladu &u);
    void UstawEtykiety();
    // Sizes of the pictures the spread shows, at full size; a position still
    // waiting for its card is taken to be as large as the largest shown (the
    // frame while none is).
    std::array<QSize, LiczbaPozycjiStolu + 1> RozmiaryObrazow() const;
    void PokazRamki();
    void PodswietlRamke(int k);
    void UkryjRamki();

    // --- dealing and display ---
    void LosujKarty();
    void PokazKarte(int p);
    bool PokazKarty(); // false: stopped by the end of the program or a newer showing
    void OdwrocObrazek(int i);
    void OdswiezNazwyKart();
    void NazwijKarte(int p); // accessible name of a card just shown, before the deal ends
    void UstawPodpowiedzi();
    void Image2Click(int p);

    // --- commands on the spread ---
    void NowyRozklad();
    void MenuItem1Click(int p);
    void Wymiekart1Click(int p);
    void Interpretacja();
    void PogrubNaglowki();

    // --- files and printing ---
    void ZapiszUklad();
    void OtworzUklad();
    void WczytajUklad(const QString &sciezka);
    // Lays a checked spread on the table with the given interpretation text.
    // rozklad: the own spread the cards lie in (s.AktualnyUklad is then not read).
    void PolozUklad(const StanUkladu &s, const QString &tekst, const TozsamoscUkladu &rozklad = {});
    void ZapiszDoTekstu();
    void PrzygotujWydruk();
    void DrukujClick();
    void ZapamietajFolderWydruku(const QString &folder);
    void PodgladClick();

    // --- own spreads ---
    // rozklady.db, opened when first needed; null when it cannot be used (the
    // user is told once, the addition is unavailable for the session).
    MagazynRozkladow *Rozklady();
    // The window "Własne rozkłady" (menu, shortcut, the settings window's button).
    void WlasneRozklady();
    // The spread "Nowy rozkład" deals: the own default while it exists, else NastUklad.
    TozsamoscUkladu DomyslnyUklad();
    // Names every spread has now (the sixteen and the own ones): the free-name rule's list.
    QStringList ZajeteNazwy();
    // After an own spread was deleted: the table clears when it lay there.
    void RozkladUsuniety(qint64 id);
    // Empties the table and its captions: nothing lies there after.
    void WyczyscCalyStol();
    // A reading file (.rzw) whose bytes were read: true when it was shown.
    bool OtworzOdczytWlasny(const QString &sciezka, const QByteArray &bajty);
    void ZapiszOdczytWlasny();
    // The designer behind "Nowy", "Na wzór…" and "Edytuj" of "Własne rozkłady",
    // started on poczatek; id 0 makes a new spread. On OK the definition is
    // kept and a spread lying on the table takes the change. Returns the id
    // kept, 0 when nothing was kept.
    qint64 ProjektujRozklad(qint64 id, const DefinicjaRozkladu &poczatek, QWidget *rodzic = nullptr);
    // The user's own spread with this very definition, else the definition as carried.
    TozsamoscUkladu ZnanyUklad(const DefinicjaRozkladu &d);
    // --- the journal ---
    // How the cards on the table came, and the entry kept from them (0: none).
    PochodzenieKart PochodzenieUkladu = PochodzenieKart::Losowo;
    qint64 WpisUkladu = 0;
    // The journal, opened when first needed; null when it cannot be used this
    // session (its one message was shown then).
    Dziennik *DziennikProgramu();
    void ZapiszWDzienniku();
    void PokazDziennik();
    // Lays a kept entry on the table as opening a spread file does, with its text.
    void OtworzWpis(const WpisDziennika &w);
    // "Zapisz w dzienniku" is on once a whole spread of the catalogue lies on
    // the table, off while one is being dealt or laid.
    void UstawPolecenieDziennika();
    void WpisUsuniety(qint64 id);
    // The store's deck an entry's deck is: same number and name, else the same
    // name; 0 when the store has no such deck.
    int TaliaWpisu(const WpisDziennika &w);
    QVector<QPair<int, QString>> TalieMagazynu();
    TFDziennik *OknoDziennika() const { return m_oknoDziennika; }
    // "Runa dnia": the day's rune of the settings' deck, drawn once a day.
    void PokazRuneDnia();
    // At start-up, with the option on: the day's rune once a day, after the
    // main window and the cards of a file named on the command line.
    void RunaDniaPoStarcie();
    TFRunaDnia *OknoRunyDnia() const { return m_oknoRuny; }

    // Shows a failure that escaped a handler: caption "Lomi", the failure's
    // own text; the program goes on.
    void ZglosBlad(const QString &tekst);
    // Runs a handler under the general failure report.
    template <typename F> void Bezpiecznie(F &&f);

    // Shows a help document in the help window, made on first use.
    void PokazPomoc(DokumentPomocy dokument);
    TFPomoc *OknoPomocy() const { return m_pomoc; } // null until help was first asked for

    // The notification area: the window goes there on minimise (when the
    // settings window asks for it) and comes back on a left click on the icon.
    void SchowajDoTraya();
    void WrocZTraya();

    // True once the program is ending; a deal in progress stops showing cards.
    bool Konczy() const { return m_konczy; }

signals:
    void PierwszeMalowanie(); // first paint of the window (start-up measurements)

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    FolderyProgramu m_foldery;
    void ZbudujOkno();
    void ZbudujPolecenia();
    void ZbudujPasek();
    void ZbudujMenu();
    void PolaczPolecenia();
    void PodpiszKarte(int p); // hint and accessible name from NazwyKart[p]
    QString NazwaZTaliiUstawien(int p) const;
    QString NazwaDostepnaPozycji(int p, const QString &nazwa) const;
    void RozmiescElementy();
    void Minimalizuj();
    bool KlawiszMenu(QObject *o, QKeyEvent *k); // true: a key for the menu bar, used
    void OProgramie();
    void PokazAnkiete();
    void WrocFokus(QWidget *cel); // after a dialog: to cel if it can take it, else to the first command
    void Wyjscie();

    MagazynKart *m_magazyn = nullptr;
    OknaProgramu m_okna;
    WyborPliku *m_wybor = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    TFPomoc *m_pomoc = nullptr;
    Qt::WindowStates m_stanPrzedMinimalizacja = Qt::WindowMaximized;
    std::array<QPoint, LiczbaPozycjiStolu + 1> m_miejsca{};        // top-left corners of the card images
    UlozenieNaStole m_ulozenie;                                    // the scale the spread is shown at
    std::array<QSize, LiczbaPozycjiStolu + 1> m_etykietyNaPelno{}; // number labels at full size
    std::array<QSize, LiczbaPozycjiStolu + 1> m_obrazyUlozenia{};  // picture sizes the spread was fitted to
    int m_numerPokazu = 0;                                         // a newer showing stops an older one
    bool m_konczy = false;
    bool m_pomalowane = false;
    bool m_zeSkrotu = false;        // a toolbar button is being clicked by its shortcut
    bool m_menuZKlawiatury = false; // the menu bar was opened with F10
    std::unique_ptr<MagazynRozkladow> m_rozklady;
    bool m_rozkladyNiedostepne = false;
    void PodniesPoprzeczne(); // cards across above the ones they cross
    // The same cards at the places of a changed definition, all at once.
    void PolozPoZmianie(qint64 id, const DefinicjaRozkladu &d, const TablicaPozycji &pozycje);
    std::unique_ptr<Dziennik> m_dziennik;
    bool m_dziennikNiedostepny = false;
    TFDziennik *m_oknoDziennika = nullptr;
    TFRunaDnia *m_oknoRuny = nullptr;
    RunyDni m_runyDni;
    bool m_rozklada = false; // a deal or a manual laying is in progress
};

void ZglosBladProgramu(QWidget *rodzic, const QString &tekst);

template <typename F> void TForm1::Bezpiecznie(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        ZglosBlad(QString::fromStdString(e.what()));
    }
}
