#pragma once
// The program's shared pictures, which the main window, the plan windows,
// the editors and the dialogs draw with: the main 16-pixel icon list (by the
// indexes the forms use), the crane-type pictures and source-type icons of
// the crane lists, and the product's logo and symbol. All are drawn here
// but the style's standard pictures of the icon list, which are taken from
// the style at their first use.
#include "platform/TImageList.h"

namespace velmarond {

// Icon indexes of the main 16-pixel list that forms refer to.
enum MainImage {
    ImgClose = 1,
    ImgNew = 2,
    ImgOpen = 3,
    ImgAdd = 3,
    ImgRecentFile = 3,  // the recent-file submenu and its entries
    ImgSave = 4,
    ImgSetupFolder = 7,
    ImgWelcome = 9,
    ImgHelp = 10,
    ImgWebbrowser = 11,
    ImgObjectOverview = 16,
    ImgAllCranes = 17,
    ImgExtras = 17,
    ImgCompare = 18,
    ImgCancel = 19,
    ImgClear = 20,
    ImgCreate = 21,
    ImgOK = 22,
    ImgEdit = 23,
    ImgDelete = 24,
    ImgBack = 25,
    ImgForward = 26,
    ImgRefresh = 33,
    ImgArrowUp = 27,
    ImgArrowDown = 28,
    ImgPrint = 29,
    ImgCopy = 30,
    ImgFleet = 34,
    ImgFolder = 38,
    ImgFolderOpen = 39,
    ImgSearch = 40,
    ImgDefault = 41,
    ImgOptions = 42,
    ImgLanguage = 43,
    ImgBigIcons = 44,
    ImgList = 45,
    ImgReport = 46,
    MainImageCount
};

void FillMainImages(TImageList& list);
// 32 x 16: 0 telescopic crane, 1 lattice boom crane, 2 self-erecting crane,
// 3 mini crane, 4 lorry crane.
void FillCraneTypeImages(TImageList& list);
// 16 x 16: 0 crane book, 1 flyer, 2 user-made, 3 maker-supplied, 10 unknown.
void FillSourceTypeImages(TImageList& list);

// The picture lists the main window fills and shows, shared with every
// window that draws with them; each is null while there is no main window.
struct MainImageLists
{
    const TImageList* Main = nullptr;         // 16 x 16, by MainImage
    const TImageList* CraneTypes = nullptr;   // 32 x 16, FillCraneTypeImages
    const TImageList* SourceTypes = nullptr;  // 16 x 16, FillSourceTypeImages
};
// The main window shares its lists when it is made and takes them back
// (empty lists) when it goes.
void ShareMainImageLists(const MainImageLists& lists);
const MainImageLists& SharedMainImageLists();

// A picture of the main window's 16-pixel list; without a main window the
// same picture drawn afresh.
QIcon MainIcon(int index);

QPixmap ProductLogo(QSize size);    // the name beside the symbol
// The logo's font: bold, at the largest pixel size (up to half the logo's
// height, down to 7) at which the name fits beside the symbol.
QFont ProductLogoFont(QSize size);
QPixmap ProductSymbol(int size);    // a crane on a yellow square

} // namespace velmarond
