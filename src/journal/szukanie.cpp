#include "journal/szukanie.h"

QByteArray ZlozDoSzukania(const QString &tekst)
{
    QString t;
    t.reserve(tekst.size());
    // Canonical decomposition splits "ź" into "z" and a mark; the marks go.
    const QString rozlozony = tekst.normalized(QString::NormalizationForm_KD);
    for (const QChar c : rozlozony) {
        const auto kategoria = c.category();
        if (kategoria == QChar::Mark_NonSpacing || kategoria == QChar::Mark_SpacingCombining
            || kategoria == QChar::Mark_Enclosing)
            continue;
        if (c == QChar(0x0141) || c == QChar(0x0142)) // Ł ł
            t += QLatin1Char('l');
        else
            t += c;
    }
    return t.toCaseFolded().toUtf8();
}
