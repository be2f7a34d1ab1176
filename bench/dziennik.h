#pragma once
#include <QList>

class TForm1;

struct WynikiDziennika
{
    int wpisow = 0;
    double generowanieMs = 0;
    QList<double> lista, listaPodloga; // the window's list shown / a plain QSqlQueryModel
    double pierwszyZnakMs = 0;         // the first keystroke, which loads the search texts
    QList<double> znak, znakPodloga;   // a search keystroke / one byte search over the texts
    int znalezionych = 0;
    QList<double> zapis, zapisPodloga; // keeping an entry / one plain insert and commit
};

// Generates 10,000 entries in a temporary journal and measures it.
WynikiDziennika ZmierzDziennik(TForm1 &f, int powtorzenia);
