/*
 * Builds a spread's interpretation text piece by piece. A shipped number is turned into an
 * identity and handled by the general overload, which reads names, descriptions and headings
 * through the catalogue functions and the given sources. It appends each non-empty piece to the
 * result and hands the same piece to dopisz as it goes.
 */
#include "spread/interpretacja.h"

#include "spread/katalog.h"

namespace {

const QString KoniecWiersza = QStringLiteral("\r\n");
constexpr int UkladJednejKarty = 15;
constexpr int UkladLosu = 16;

} // namespace

QString Interpretacja(int n, const std::array<QString, LiczbaPozycjiStolu + 1> &nazwyKart, const ZrodlaInterpretacji &z,
                      const std::function<void(const QString &kawalek)> &dopisz)
{
    return Interpretacja(TozsamoscUkladu::Wbudowany(n), nazwyKart, z, dopisz);
}

QString Interpretacja(const TozsamoscUkladu &u, const std::array<QString, LiczbaPozycjiStolu + 1> &nazwyKart,
                      const ZrodlaInterpretacji &z, const std::function<void(const QString &kawalek)> &dopisz)
{
    // Shipped spreads keep their fixed first lines; an own spread has only
    // the significator line it asks for.
    const bool wbudowany = u.jestWbudowany();
    const int n = wbudowany ? u.numer : 0;
    QString tekst;
    // Empty pieces are dropped before reaching either the result or dopisz, so a position without
    // a meaning adds nothing and dopisz never receives an empty string.
    auto dodaj = [&](const QString &kawalek) {
        if (kawalek.isEmpty())
            return;
        tekst += kawalek;
        if (dopisz)
            dopisz(kawalek);
    };

    const QString opis = OpisUkladu(u);
    if (!opis.isEmpty())
        dodaj(opis + KoniecWiersza + QStringLiteral(" ") + KoniecWiersza);

    const int liczba = LiczbaKart(u);
    // A spread with -1 cards runs no rounds; k also stays below the array size, so no position
    // past LiczbaPozycjiStolu is read.
    for (int k = 1; k <= liczba && k < int(nazwyKart.size()); ++k) {
        const QString &nazwa = nazwyKart[k];
        const QString numer = QStringLiteral("[%1] ").arg(k);

        if (k == 1 && (wbudowany ? n != UkladJednejKarty : MaSygnifikator(u))) {
            // The first position has a fixed title and no heading of its own.
            const QString tytul =
                n == UkladLosu ? QStringLiteral("[1] Przeszłość: ") : QStringLiteral("[1] Sygnifikator: ");
            dodaj(tytul + nazwa + KoniecWiersza);
        } else {
            std::optional<QString> naglowek;
            if (!wbudowany) {
                naglowek = NaglowekWlasny(u, k);
                if (naglowek && naglowek->isEmpty())
                    naglowek.reset();
            } else if (z.naglowek) {
                naglowek = z.naglowek(n, k);
            }
            if (naglowek) {
                dodaj(numer + *naglowek + KoniecWiersza);
                dodaj(nazwa + KoniecWiersza);
            } else if (!wbudowany || n != UkladLosu) {
                dodaj(numer + nazwa + KoniecWiersza);
            } else if (k == 2) {
                dodaj(numer + QStringLiteral("Teraźniejszość ") + nazwa + KoniecWiersza);
            } else {
                dodaj(numer + QStringLiteral("Przyszłość ") + nazwa + KoniecWiersza);
            }
        }

        dodaj(z.znaczenie ? z.znaczenie(k) : QString());
        dodaj(KoniecWiersza + KoniecWiersza);
    }
    return tekst;
}
