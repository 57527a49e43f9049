#pragma once
// The plan window's glyph list (ImageList1), by the indexes its buttons and
// menus refer to. All glyphs are drawn, none is loaded.
#include "platform/TImageList.h"

namespace velmarond {

enum PlanerImage {
    PlImgGridPoints = 0,
    PlImgFolded = 1,
    PlImgClose = 2,
    PlImgUnfolded = 3,
    PlImgSave = 4,
    PlImgPrintPreview = 5,
    PlImgSelectCrane = 6,
    PlImgLoadChart = 7,
    PlImgZoomIn = 8,
    PlImgZoomOut = 9,
    PlImgZoomAll = 10,
    PlImgHand = 11,
    PlImgRuler = 12,
    PlImgRightBarShow = 13,
    PlImgRightBarHide = 14,
    PlImgPrint = 15,
    PlImgPdf = 16,
    PlImgCancel = 17,
    PlImgHelp = 18,
    PlImgSelect = 19,
    PlImgViewFront = 20,
    PlImgViewLeft = 21,
    PlImgViewTop = 22,
    PlImgView4 = 23,
    PlImgView3D = 24,
    PlImgViewRotation = 25,
    PlImgWireframe = 26,
    PlImgSolid = 27,
    PlImgSolidWireframe = 28,
    PlImgClipboard = 29,
    PlImgGridLines = 55,
    PlImgNone = 56,
    PlImgMouseScaleLine = 63,
    PlImgMouseFullLine = 64,
    PlImgPanorama = 66,
    PlImgGroundPlanShown = 96,
    PlImgGroundPlanHidden = 97,
    PlImgPanoramaFile = 98,
    PlanerImageCount
};

void FillPlanerImages(TImageList& list);

} // namespace velmarond
