#pragma once
// The skin's colours on the plan window: which control takes which colour
// in which role, as one list the window applies by control name (skipping
// the controls it does not hold).
#include "platform/TColor.h"

#include <QList>
#include <QString>

namespace velmarond {

struct PlanWindowColor
{
    enum Role {
        Background,      // the control's colour
        Font,            // its text colour
        PlainToolBar,    // a tool bar drawn without gradient
        HeaderColor,     // a flip panel's header
        HeaderFont,      // a flip panel's header text
        GridLines,       // an inspector's grid
        Margin,          // an inspector's margin and categories
        FixedCells,      // a string grid's fixed cells
        GradientStart,   // a tool bar's gradient start
        GradientEnd      // a tool bar's gradient end
    };
    QString control;
    Role role;
    TColor color;
};

// In the order they are applied; `colored` is the skin's coloured flag.
QList<PlanWindowColor> PlanWindowColors(TColor background, TColor font, bool colored);

} // namespace velmarond
