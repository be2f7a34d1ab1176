// Any bytes as a shared own spread: no crash, and a definition that is read
// is whole and writes and reads back unchanged.
#include "ownspreads/wymiana.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    DefinicjaRozkladu d;
    QString blad;
    if (!DefinicjaZPliku(bajty, d, &blad)) {
        if (blad.isEmpty())
            abort();
        return 0;
    }
    if (!SprawdzDefinicje(d).ok())
        abort();
    DefinicjaRozkladu znow;
    if (!DefinicjaZPliku(DefinicjaDoPliku(d), znow, &blad) || !(znow == d))
        abort();
    return 0;
}
