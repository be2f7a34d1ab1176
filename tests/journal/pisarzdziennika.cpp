// A second copy of the program, as far as the journal sees it: the tests
// kill it while it keeps entries, or let it hold the file while they write.
//   pisarzdziennika petla <plik>          keeps entries until killed
//   pisarzdziennika dodaj <plik> <n>      keeps n entries
//   pisarzdziennika trzymaj <plik> <ms>   holds a write for ms milliseconds
#include "journal/dziennik.h"
#include "wpisytestowe.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    QString komunikat;
    auto d = Dziennik::Otworz(a[2], &komunikat);
    if (!d) {
        std::fprintf(stderr, "%s\n", qPrintable(komunikat));
        return 1;
    }
    if (a[1] == QLatin1String("petla")) {
        for (int i = 0;; ++i) {
            WpisDziennika w = TestSupport::WpisProbny(1 + i % 16, i);
            if (!d->Dodaj(w))
                return 1;
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    }
    if (a[1] == QLatin1String("dodaj")) {
        const int n = a.value(3).toInt();
        for (int i = 0; i < n; ++i) {
            WpisDziennika w = TestSupport::WpisProbny(1 + i % 16, 1000 + i, QStringLiteral("drugi %1").arg(i));
            QString blad;
            if (!d->Dodaj(w, &blad)) {
                std::fprintf(stderr, "%s\n", qPrintable(blad));
                return 1;
            }
        }
        return 0;
    }
    if (a[1] == QLatin1String("trzymaj")) {
        QSqlQuery q(d->Baza());
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return 1;
        std::printf("trzymam\n");
        std::fflush(stdout);
        QThread::msleep(a.value(3).toUInt());
        return q.exec(QStringLiteral("COMMIT")) ? 0 : 1;
    }
    return 2;
}
