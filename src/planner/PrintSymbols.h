#pragma once
// The small pictures beside the crane data of a printed page, by the
// index each line names: boom lengths and angles, radius and height,
// counterweights, outrigger base, working area and the load check. Drawn,
// not loaded; made once and kept.
#include "platform/TRect.h"

#include <QImage>
#include <QVector>

class TCanvas;

namespace velmarond {

class PrintSymbols
{
public:
    static constexpr int kCount = 21;
    static constexpr int kSide = 64;

    PrintSymbols();

    // An empty picture for an index without one.
    const QImage& Picture(int index) const;
    // Picture index stretched into rect; nothing for an index without one.
    void Draw(TCanvas& canvas, int index, const TRect& rect) const;

private:
    QVector<QImage> m_pictures;
};

} // namespace velmarond
