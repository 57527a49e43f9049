/*
 * Maps a rigging type to the names of its dimensions and to the label names of the dialog.
 */
#include "crane/load/RiggingDimensions.h"

#include <array>

namespace velmarond {

const QStringList& RiggingDimensionNames(int type)
{
    // The index is the type, so a new type needs its list at that place and a larger array. The
    // lists are static, which keeps the returned reference valid.
    static const std::array<QStringList, 7> names{
        QStringList{},
        QStringList{"X1", "X2", "Z1", "Z2", "Y1"},
        QStringList{"X1", "X2", "X3", "Z1", "Z2", "Z3", "Y1"},
        QStringList{"X1", "X2", "X3", "X4", "Z1", "Z2", "Z3", "Z4", "Y1"},
        QStringList{"Y1", "L1", "L2"},
        QStringList{"Y1", "Y2", "L1", "L2"},
        QStringList{"X1", "X2", "X3", "X4", "Z1", "Z2", "Z3", "Z4", "Y1", "Y2", "L1", "L2"},
    };
    if (type < 0 || type >= int(names.size()))
        return names[0];
    return names[size_t(type)];
}

QString RiggingDimensionLabel(int type, const QString& name)
{
    // Types 1 to 4 have a single height, and their label carries no number.
    const bool singleHeight = type >= 1 && type <= 4 && name == QLatin1String("Y1");
    // Type 4 with "Y1" gives "lbl4_y", type 5 with "Y1" gives "lbl5_y1".
    const QString suffix = singleHeight ? QStringLiteral("y") : name.toLower();
    return QStringLiteral("lbl%1_%2").arg(type).arg(suffix);
}

} // namespace velmarond
