#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownspreads/projektrozkladu.h"

#include <QDialog>
#include <QPixmap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The reduced table: the current background with each position as a
// card-sized frame carrying its number. The mouse drags a position; with the
// focus here the arrows move the chosen one (Shift: by one unit), Space turns
// it across and back, Page Up / Page Down choose another.
class TPodgladStolu : public QWidget
{
    Q_OBJECT
public:
    TPodgladStolu(ProjektRozkladu &projekt, QWidget *rodzic = nullptr);
    void UstawTlo(const QImage &tlo);
    void UstawCzerwone(const QSet<int> &czerwone);
    WidokStolu Widok() const { return WidokStolu::Dopasuj(size()); }
    // The frame of position k in pixels.
    QRect Ramka(int k) const;
    QSize sizeHint() const override { return QSize(490, 360); }
    QSize minimumSizeHint() const override { return QSize(294, 216); }

signals:
    void Zmieniono();    // a place or a turn
    void Wybrano(int k); // the chosen position

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;

private:
    void odswiezObszar(const QRect &przed, int k); // repaints only what the move touched

    ProjektRozkladu &m_projekt;
    QImage m_tlo;
    QPixmap m_tloWSkali; // the background at the table's size in the picture
    QSet<int> m_czerwone;
    int m_ciagniona = 0;
    QPointF m_chwyt; // where in the card it was taken, units
};

// The designer "Projekt rozkładu": name, description, the reduced table and
// the list of positions with their headings. "OK" is enabled only when the
// definition is whole and its name free.
class TFProjektant : public QDialog
{
    Q_OBJECT
public:
    explicit TFProjektant(QWidget *rodzic = nullptr);

    // Starts on a definition; zajete are the names of every other spread.
    void Zacznij(const DefinicjaRozkladu &d, const QStringList &zajete);
    void UstawTlo(const QImage &tlo);
    const ProjektRozkladu &Projekt() const { return m_projekt; }
    DefinicjaRozkladu Wynik() const { return m_projekt.Definicja(); }

    QLineEdit *EditNazwa = nullptr;
    QLabel *LabelPowodNazwy = nullptr;
    QPlainTextEdit *MemoOpis = nullptr;
    TPodgladStolu *Podglad = nullptr;
    QLabel *LabelPowody = nullptr;
    QListWidget *ListaPozycji = nullptr;
    QLineEdit *EditNaglowek = nullptr;
    QCheckBox *CheckSygnifikator = nullptr;
    QPushButton *BtnDodaj = nullptr, *BtnUsun = nullptr, *BtnWGore = nullptr, *BtnWDol = nullptr, *BtnPoprzek = nullptr,
                *BtnOK = nullptr, *BtnAnuluj = nullptr;

private:
    void ZbudujOkno();
    void Odswiez();      // checks, list, buttons; the picture repaints what it changed
    void Przerysuj();    // the same and the whole picture
    void OdswiezListe(); // the list's lines and the choice in it
    void Wybierz(int k);

    ProjektRozkladu m_projekt;
    bool m_wypelnianie = false; // controls being filled from the definition
};
