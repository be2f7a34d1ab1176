// Any bytes as a journal exchange file: no crash; a failed read hands back
// nothing and says why; a file read whole writes out and reads back the same.
#include "journal/wymiana.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    QVector<WpisDziennika> wpisy{WpisDziennika{}};
    QString blad;
    if (!CzytajWymiane(bajty, &wpisy, &blad)) {
        if (blad.isEmpty() || wpisy.size() != 1)
            abort();
        return 0;
    }
    for (const WpisDziennika &w : wpisy) {
        if (w.Uuid.isEmpty() || w.Karty.isEmpty() || w.Karty.size() > 15 || !w.Czas.isValid())
            abort();
        for (const KartaWpisu &k : w.Karty)
            if (k.NrKarty < 1 || k.NrKarty > 24 || k.Pozycja < 1 || k.Pozycja > 15)
                abort();
    }
    QVector<WpisDziennika> znow;
    if (!CzytajWymiane(JsonWymiany(wpisy), &znow, &blad) || znow.size() != wpisy.size())
        abort();
    for (qsizetype i = 0; i < wpisy.size(); ++i) {
        if (znow[i].Uuid != wpisy[i].Uuid || znow[i].Karty != wpisy[i].Karty || znow[i].Pytanie != wpisy[i].Pytanie
            || znow[i].Tekst != wpisy[i].Tekst || znow[i].Czas != wpisy[i].Czas)
            abort();
    }
    return 0;
}
