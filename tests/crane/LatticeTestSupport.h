#pragma once
// A lattice drawing style for the boom tests: its name (the operation
// modes it is drawn under), the main style with its six values and the jib
// style with its four.
#include "crane/boom/cKranBoomLattice.h"

#include <QString>

#include <array>

namespace cranetest {

inline cKranBoomLattice Lattice(const char* name, int mainStyle, std::array<double, 6> main, int jibStyle = 0,
                                std::array<double, 4> jib = {})
{
    cKranBoomLattice lattice;
    lattice.SetName(QString::fromLatin1(name));
    lattice.MainStyle = mainStyle;
    lattice.MainValues = main;
    lattice.JibStyle = jibStyle;
    lattice.JibValues = jib;
    return lattice;
}

} // namespace cranetest
