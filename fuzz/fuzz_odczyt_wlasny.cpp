// Any bytes as a reading file (.rzw): no crash, a refused file leaves the
// reading as it was, and a read one is whole and round-trips.
#include "ownspreads/wymiana.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)JestPlikiemJson(bajty);
    OdczytWlasny o;
    o.AktualnaTalia = 77;
    QString blad;
    if (!OdczytZPliku(bajty, o, &blad)) {
        if (o.AktualnaTalia != 77 || blad.isEmpty())
            abort();
        return 0;
    }
    if (!SprawdzDefinicje(o.Definicja).ok())
        abort();
    for (int p = 1; p <= o.Definicja.Pozycje.size(); ++p)
        if (o.Pozycje[p].NrKarty < 1 || o.Pozycje[p].NrKarty > LiczbaKartTalii)
            abort();
    OdczytWlasny znow;
    if (!OdczytZPliku(OdczytDoPliku(o), znow, &blad) || !(znow.Definicja == o.Definicja)
        || znow.AktualnaTalia != o.AktualnaTalia)
        abort();
    return 0;
}
