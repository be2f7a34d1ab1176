#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;
class TForm1;

// The window "Własne rozkłady": the user's own spreads, adding one from a
// shared file, sharing one to a file, deleting one after a question.
class TFWlasneRozklady : public QDialog
{
    Q_OBJECT
public:
    explicit TFWlasneRozklady(TForm1 &glowna, QWidget *rodzic = nullptr);

    // Re-reads the list from rozklady.db, keeping the selected spread selected.
    void Odswiez();
    // The id of the selected spread; 0 for none.
    qint64 Wybrany() const;
    void Wybierz(qint64 id);

    // The commands behind the buttons (tests call them as the buttons do).
    void DodajZPliku();
    // The designer: a new spread, a copy of any spread (wzor: 1..16 the shipped
    // ones, then the own ones in the order of NazwyWzorow), the selected spread.
    void NowyRozklad();
    QStringList NazwyWzorow() const;
    void NaWzor(int wzor);
    void WybierzWzor(); // asks which spread, then NaWzor
    void Edytuj();
    void Udostepnij();
    void Usun();

    QListWidget *Lista = nullptr;
    QPushButton *Nowy = nullptr;
    QPushButton *Wzor = nullptr;
    QPushButton *Edycja = nullptr;
    QPushButton *Dodaj = nullptr;
    QPushButton *Eksport = nullptr;
    QPushButton *Kasuj = nullptr;
    QPushButton *Zamknij = nullptr;

private:
    void UstawPrzyciski();
    TForm1 &m_glowna;
};
