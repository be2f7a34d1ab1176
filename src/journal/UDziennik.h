#pragma once
#include "journal/dziennik.h"
#include "journal/modeldziennika.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TForm1;

// Asks for the question of a reading being kept (one line, optional);
// nothing when the user cancels. Tests answer in the dialog's place.
std::optional<QString> PytanieDoDziennika(QWidget *rodzic, const QString &poprzednie);
void UstawOdpowiedzNaPytanie(std::function<std::optional<QString>(const QString &poprzednie)> odpowiedz);
// A yes/no question of the journal ("Usuń", keeping a deal again).
bool PotwierdzWDzienniku(QWidget *rodzic, const QString &tekst);
void UstawPotwierdzanie(std::function<bool(const QString &tekst)> potwierdz);

// The journal window "Dziennik": entries newest first, searched and filtered;
// the selected entry's cards and text beside the list; its question, note and
// outcome saved as the user types.
class TFDziennik : public QDialog
{
    Q_OBJECT
public:
    TFDziennik(TForm1 &glowna, Dziennik &dziennik, QWidget *rodzic = nullptr);

    // Reads the list again and shows the window.
    void Pokaz();
    void Odswiez();
    // Selects an entry in the list (clearing filters that hide it).
    void Wybierz(qint64 id);
    qint64 WybranyWpis() const { return m_wybrany; }

    QTabWidget *Zakladki = nullptr;
    QLineEdit *Szukaj = nullptr;
    QComboBox *FiltrUkladu = nullptr; // 0 all, 1..16 a spread, 17 days' runes
    QComboBox *FiltrRuny = nullptr;   // 0 all, 1..24
    QCheckBox *ZakresDat = nullptr;
    QDateEdit *Od = nullptr;
    QDateEdit *Do = nullptr;
    QTableView *Lista = nullptr;
    ModelDziennika *Model = nullptr;
    QListWidget *Karty = nullptr;
    QLineEdit *Pytanie = nullptr;
    QPlainTextEdit *Notatka = nullptr;
    QComboBox *Wynik = nullptr;
    QPlainTextEdit *Tekst = nullptr;
    QLabel *Opis = nullptr;
    QPushButton *Otworz = nullptr, *Usun = nullptr, *Eksportuj = nullptr, *EksportujCsv = nullptr, *Importuj = nullptr,
                *Zamknij = nullptr;

    static constexpr int FiltrRunDni = 17;

signals:
    void ZmienionoDziennik(); // entries kept, removed or brought in

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void ZbudujOkno();
    void ZastosujFiltr();
    void PokazWpis(qint64 id);
    void OtworzClick();
    void UsunClick();
    void EksportujClick(bool csv);
    void ImportujClick();
    void Blad(const QString &tekst);

    TForm1 &m_glowna;
    Dziennik &m_dziennik;
    qint64 m_wybrany = 0;
    bool m_wypelnia = false; // fields being filled from an entry, not typed
};
