#pragma once
// A picture added to a drawing from a file, the clipboard or a scanner:
// fetched through the hooks the window gives and put into an object list as
// a picture object between two corners. Metafiles cannot be read here: they
// are refused with a message and nothing is added.
#include "core/cVector3D.h"

#include <QImage>
#include <QString>
#include <functional>

class cObjectList;

namespace velmarond {

class PictureFileOpen
{
public:
    // Where the picture comes from (the plan window's PictureSource).
    enum Source { None = 0, File = 1, Clipboard = 2, Scanner = 3 };

    enum class Outcome {
        Added,
        Cancelled,      // no file chosen, or the file does not exist
        Refused,        // a metafile, or a file that is no picture
        NoPicture,      // clipboard or scanner gave none: beeped
        NothingToDo,    // no source
    };

    struct Hooks
    {
        // The file the user chose in a picture-open dialog with the filter;
        // empty when cancelled.
        std::function<QString(const QString& filter)> chooseFile;
        // The clipboard's picture; null when it holds none.
        std::function<QImage()> clipboardImage;
        // A picture from a scanner or camera; null when none was taken.
        std::function<QImage()> acquire;
        std::function<void()> beep;
        // Tells the user of a language key's message.
        std::function<void(const QString& key)> message;
    };

    // The open dialog's filter.
    static QString Filter();
    // The corners of a picture placed centred on a point: 10 units each way,
    // 10 feet in metres' stead in the imperial unit system (unit 1).
    static void PlacedCorners(double x, double y, int unit, cVector3D& p1, cVector3D& p2);
    static bool IsMetafile(const QString& path);

    // Adds the picture of the source to the list in the view.
    static Outcome Open(int source, cObjectList& list, int view, const cVector3D& p1, const cVector3D& p2,
                        const Hooks& hooks);

private:
    static Outcome FromFile(cObjectList& list, int view, const cVector3D& p1, const cVector3D& p2,
                            const Hooks& hooks);
    static Outcome FromPicture(const QImage& picture, cObjectList& list, int view, const cVector3D& p1,
                               const cVector3D& p2, const Hooks& hooks);
};

} // namespace velmarond
