#pragma once
// The plan window's terrain panel without its widgets: the profile
// pictures of the profile combo's entries and of the preview (each with
// the small crane standing on the ground), which dimension edits and
// guide lines each profile shows, and what a choice of profile, a typed
// dimension, a key in an edit and a chosen colour do to the plan's
// terrain. After each change the cranes are set back onto the terrain, the
// terrain is rebuilt and the window refreshed.
//
// The combo and the preview draw in the option colours, not in the plan's
// terrain colours.
#include "platform/TColor.h"
#include "platform/TRect.h"
#include "scene/ITerrainControls.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TCanvas;
class cOptions;
class cPlaner;
class cTerrain;

namespace velmarond {

class TerrainPanelModel
{
public:
    // A colour picker's choice of no colour.
    static constexpr TColor kNoColor = 0x1FFFFFFF;
    static constexpr int kProfileCount = 8;
    static constexpr int kItemHeight = 50;
    // The preview leaves this much of the picture's height below it.
    static constexpr int kPreviewMargin = 10;

    struct Colors
    {
        TColor line = 128;
        TColor fill = 0x93EEFF;
        TColor mainBoom = 255;
    };
    // The option colours (their defaults without options).
    static Colors OptionColors(const cOptions* options);

    // One entry of the profile combo in its item rectangle.
    static void DrawComboItem(TCanvas& canvas, const TRect& rect, int type, bool selected, const Colors& colors);
    // The profile of a type in the rectangle, filled first with the
    // canvas's brush; a type outside 0 to 7 draws no profile.
    static void DrawPreview(TCanvas& canvas, const TRect& rect, int type, const Colors& colors);
    // The preview's whole picture: every pixel in the background colour,
    // the margin below the profile included, then the profile of the type
    // over all but that margin. The same arguments give the same picture.
    static QImage PreviewPicture(QSize size, int type, TColor background, const Colors& colors);
    // The truck crane standing on the ground line y0, from x0 + 100 to
    // x0 + 150.
    static void DrawCranePictogram(TCanvas& canvas, int x0, int y0, TColor mainBoomColor);

    // The edits and the guide lines a profile shows, and every one of them.
    static QList<ITerrainControls::Edit> ShownEdits(int type);
    static QList<ITerrainControls::Edit> DimensionEdits();
    static QStringList ShownGuides(int type);
    static QStringList Guides();
    // The width of the horizontal guide Bevel1 at that screen resolution;
    // 0 for a profile without guides.
    static int GuideWidth(int type, int pixelsPerInch);

    // The new base height text after edtHeight2 is left, for the
    // embankment only (type 6): when the embankment would not rise above
    // the base, the base goes 2 below its top.
    static std::optional<QString> EmbankmentBaseHeight(int type, const QString& height1, const QString& height2,
                                                       const QString& baseHeight);

    explicit TerrainPanelModel(cPlaner& plan);

    // The profile chosen in the combo.
    void ChooseProfile(int type);
    // The seven edits' texts, as a user's edit leaves them; a text that is
    // no number counts as 0.
    void ApplyDimensions(const std::array<QString, ITerrainControls::EditCount>& texts);
    // Every key typed into an edit, taken or not, modifies the plan.
    void KeyTyped();
    // A picker's choice; no colour gives the option colour. The colour the
    // picker is to show.
    TColor ChooseLineColor(TColor picked);
    TColor ChooseFillColor(TColor picked);
    // Both option colours to the terrain.
    Colors RestoreDefaultColors();

private:
    cTerrain* Terrain() const;
    void Settle();
    TColor ChooseColor(TColor picked, TColor Colors::*option, void (cTerrain::*apply)(TColor));

    cPlaner& m_plan;
};

} // namespace velmarond
