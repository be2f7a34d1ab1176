#pragma once
#include "journal/runadnia.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TForm1;

// "Runa dnia": the day's rune, its picture (turned when reversed), name,
// meaning in its orientation and date, and a note saved as the user types.
class TFRunaDnia : public QDialog
{
    Q_OBJECT
public:
    explicit TFRunaDnia(TForm1 &glowna, QWidget *rodzic = nullptr);

    // Shows the rune; dziennik is where its note goes (null: not kept).
    void Pokaz(const RunyDni::Wynik &wynik, Dziennik *dziennik);
    qint64 Wpis() const { return m_wynik.Zachowana ? m_wynik.Wpis.Id : 0; }
    const WpisDziennika &Runa() const { return m_wynik.Wpis; }

    QLabel *Obraz = nullptr;
    QLabel *Nazwa = nullptr;
    QLabel *Data = nullptr;
    QPlainTextEdit *Znaczenie = nullptr;
    QPlainTextEdit *Notatka = nullptr;
    QLabel *Stan = nullptr; // the line saying the rune could not be kept
    QPushButton *Zamknij = nullptr;

signals:
    void ZmienionoNotatke(qint64 wpis);

protected:
    void hideEvent(QHideEvent *e) override;

private:
    TForm1 &m_glowna;
    Dziennik *m_dziennik = nullptr;
    RunyDni::Wynik m_wynik;
    bool m_wypelnia = false;
};
