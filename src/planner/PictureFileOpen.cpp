/*
 * Fetches a picture from the chosen source and adds it to an object list, reporting what came of
 * it as an Outcome. Open picks the path: a file is chosen, checked and read by the list itself,
 * while clipboard and scanner images both pass through FromPicture. Each hook is tested before it
 * is called, so a window may leave any of them unset.
 */
#include "planner/PictureFileOpen.h"

#include "site/cObjectList.h"

#include <QFileInfo>

namespace velmarond {

namespace {

constexpr double kHalfSize = 10.0;
constexpr double kFeetPerMetre = 3.28084;

cVector2D Flat(const cVector3D& p)
{
    // The list takes flat corners, so z is dropped.
    return cVector2D(p.x, p.y);
}

} // namespace

QString PictureFileOpen::Filter()
{
    return QStringLiteral("All (*.jpeg *.jpg *.emf *.wmf *.bmp *.gif *.png);;JPEG images (*.jpeg);;"
                          "JPG images (*.jpg);;Windows enhanced meta files (*.emf);;Windows metafiles (*.wmf);;"
                          "Windows bitmaps (*.bmp);;GIF-Bild (*.gif);;Portable Network Graphics (*.png)");
}

void PictureFileOpen::PlacedCorners(double x, double y, int unit, cVector3D& p1, cVector3D& p2)
{
    // For unit 1 the half size is 10 * 3.28084 = 32.8084, so a picture centred on (100, 50) runs
    // from (67.1916, 17.1916) to (132.8084, 82.8084).
    const double s = unit == 1 ? kHalfSize * kFeetPerMetre : kHalfSize;
    p1 = cVector3D(x - s, y - s, 0.0);
    p2 = cVector3D(x + s, y + s, 0.0);
}

bool PictureFileOpen::IsMetafile(const QString& path)
{
    // Goes by the suffix alone, without reading the file: "plan.WMF" counts as a metafile.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("wmf") || suffix == QLatin1String("emf");
}

PictureFileOpen::Outcome PictureFileOpen::Open(int source, cObjectList& list, int view, const cVector3D& p1,
                                               const cVector3D& p2, const Hooks& hooks)
{
    switch (source) {
    case File:
        return FromFile(list, view, p1, p2, hooks);
    case Clipboard:
        // Without the hook a null image is passed on, which ends as NoPicture with a beep.
        return FromPicture(hooks.clipboardImage ? hooks.clipboardImage() : QImage(), list, view, p1, p2, hooks);
    case Scanner:
        return FromPicture(hooks.acquire ? hooks.acquire() : QImage(), list, view, p1, p2, hooks);
    default:
        return Outcome::NothingToDo;
    }
}

PictureFileOpen::Outcome PictureFileOpen::FromFile(cObjectList& list, int view, const cVector3D& p1,
                                                   const cVector3D& p2, const Hooks& hooks)
{
    const QString path = hooks.chooseFile ? hooks.chooseFile(Filter()) : QString();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Outcome::Cancelled;
    // Tested before the list sees the file, so a metafile gets its own message; a file the list
    // turns down is refused without one.
    if (IsMetafile(path)) {
        if (hooks.message)
            hooks.message(QStringLiteral("planner.groundplan.edit.msg.nometafile"));
        return Outcome::Refused;
    }
    // The list reads the file; one that is no picture adds nothing.
    return list.AddImageFromFile(path, view, Flat(p1), Flat(p2)) ? Outcome::Added : Outcome::Refused;
}

PictureFileOpen::Outcome PictureFileOpen::FromPicture(const QImage& picture, cObjectList& list, int view,
                                                      const cVector3D& p1, const cVector3D& p2,
                                                      const Hooks& hooks)
{
    // The null test comes first, so a missing picture is not converted or offered to the list. A
    // picture the list turns down has the same outcome.
    if (picture.isNull() || !list.AddImage(picture.convertToFormat(QImage::Format_ARGB32), view, Flat(p1),
                                           Flat(p2))) {
        if (hooks.beep)
            hooks.beep();
        return Outcome::NoPicture;
    }
    return Outcome::Added;
}

} // namespace velmarond
