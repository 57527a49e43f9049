#pragma once
// The dimensions each rigging type uses, in the order the plan file and the
// load and rigging dialog list them, and the dialog labels that show them.
#include <QString>
#include <QStringList>

namespace velmarond {

// Value names after "Rigging." ("X1" ... "L2") that the type uses; none for
// type 0 and for any value outside 1 to 6. Type 6 uses all twelve.
const QStringList& RiggingDimensionNames(int type);
// The dialog label of one dimension of a type, "lbl2_x3"; the one height of
// types 1 to 4 is "lbl<type>_y".
QString RiggingDimensionLabel(int type, const QString& name);

} // namespace velmarond
