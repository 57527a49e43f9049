#pragma once
// The plan window's terrain controls as the terrain fills them after a plan
// has been read: the profile combo (cboTerrain), the seven dimension edits
// (edtBaseHeight ... edtLength4) and the two colour pickers
// (NxColorPickerTerrainFill, NxColorPickerTerrainLine). The plan window
// implements it; the model never sees the widgets.
#include "core/cColor.h"

#include <QString>

class ITerrainControls
{
public:
    enum Edit { EditBaseHeight, EditHeight1, EditHeight2, EditLength1, EditLength2, EditLength3,
                EditLength4 };
    static constexpr int EditCount = 7;

    virtual ~ITerrainControls() = default;

    // The combo's item index: the terrain type 0 to 7.
    virtual void SetTerrainProfileIndex(int index) = 0;
    virtual void SetTerrainEditText(Edit edit, const QString& text) = 0;
    // The combo's change handler (cboTerrainChange): shows the edits the
    // chosen profile uses.
    virtual void TerrainProfileChanged() = 0;
    virtual void SetTerrainFillColor(TColor color) = 0;
    virtual void SetTerrainLineColor(TColor color) = 0;

    // The objectName of an edit ("edtBaseHeight", ...).
    static QString EditName(Edit edit);
};

inline QString ITerrainControls::EditName(Edit edit)
{
    static const char* const names[EditCount] = {"edtBaseHeight", "edtHeight1", "edtHeight2",
                                                 "edtLength1",    "edtLength2", "edtLength3",
                                                 "edtLength4"};
    return edit >= 0 && edit < EditCount ? QString::fromLatin1(names[edit]) : QString();
}
