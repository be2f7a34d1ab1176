#pragma once
#include <QDateTime>
#include <functional>

// The one place the additions read the clock: tests set the date through it.
QDateTime Teraz();
void UstawZegar(std::function<QDateTime()> zegar); // empty: the real clock again
