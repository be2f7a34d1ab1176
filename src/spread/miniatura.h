#pragma once
#include "ownspreads/definicja.h"

#include <QImage>

// The 64 x 64 miniature of an own spread, drawn from its places as the shipped
// spreads' miniatures are: small cards with their numbers on green, a card
// across turned and above the one it crosses.
QImage MiniaturaUkladu(const DefinicjaRozkladu &d);
