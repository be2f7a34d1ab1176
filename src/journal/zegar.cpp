/*
 * Keeps one replaceable clock: Teraz reads the function set by UstawZegar, or the real local time
 * when none is set.
 */
#include "journal/zegar.h"

namespace {
std::function<QDateTime()> &Zegar()
{
    static std::function<QDateTime()> zegar;
    return zegar;
}
} // namespace

QDateTime Teraz()
{
    return Zegar() ? Zegar()() : QDateTime::currentDateTime();
}

void UstawZegar(std::function<QDateTime()> zegar)
{
    Zegar() = std::move(zegar);
}
