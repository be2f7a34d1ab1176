#pragma once
#include "app/foldery.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;

// "Ankieta": offers to open the questionnaire document "ankieta.rtf".
class TFormAnkieta : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAnkieta(QWidget *rodzic = nullptr);
    QPushButton *Otworz = nullptr;
    QPushButton *Anuluj = nullptr;
    // Where the document is looked for, in order, when the button is pressed;
    // a bare name is looked for in the current working folder.
    QStringList Miejsca = FolderyProgramu::Przenosne(QString()).MiejscaAnkiety();
    // Asks the desktop to open the document; false (and a report) when it cannot.
    bool OtworzAnkiete();
};
