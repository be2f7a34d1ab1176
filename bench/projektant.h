#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's figures, each beside its floor measured in the same run.
#include <QList>

struct PomiarProjektanta
{
    QList<double> czasy;   // ms
    QList<double> podloga; // ms
};

// One step of a drag (the mouse moved with a position held) until its repaint
// is done; floor: a plain widget of the same size repainting the same background.
PomiarProjektanta ZmierzPrzeciaganie(int kroki);
// The designer opened on one of 100 own spreads in rozklady.db, the names of
// all of them read for the live check, until its first paint; floor: a bare
// dialog shown until its first paint.
PomiarProjektanta ZmierzOtwarcieProjektanta(int razy);
