// Every kind of drawing object, selected and not, drawn in the four plan
// views on a real canvas with grid and rulers, as the plan document draws
// a view: pictures to build/test-output/draw-view-*.png to look at.
#include "site/DrawTestSupport.h"
#include "site/PictureTestSupport.h"

#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Ten pixels to a world unit, so the 1200 x 900 image covers 120 x 90 units. The last flat column
// ends at x = 108, which is pixel 1120 with the origin 40 pixels in.
constexpr double kZoom = 10.0;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
// Populate walks this table with a literal bound of 10, so a kind added here needs that bound
// changed too. The position also picks the column and the pen colour.
const int kFlatKinds[] = {velmarond::otLine2D,    velmarond::otPolygone,      velmarond::otClosedPolygone,
                          velmarond::otRectangle, velmarond::otEllipse,       velmarond::otTriangle,
                          velmarond::otText,      velmarond::otDimensioning,  velmarond::otArrow2D,
                          velmarond::otImage};
// The order matters: objects at odd positions are turned and selected, and the cone must stay last
// but one, because Populate locks the object at Count() - 2. The loop bound of 9 is a literal too.
const int kSolidKinds[] = {velmarond::otCuboid,     velmarond::otPyramid, velmarond::otCylinder,
                           velmarond::otSphere,     velmarond::otLine3D,  velmarond::otSaddleRoof,
                           velmarond::otTank,       velmarond::otCone,    velmarond::otPentRoof};

// The flat kinds of a view in two rows, the second selected; the solids on
// a diagonal, every other one selected and turned.
void Populate(cDraw& layer, int view)
{
    cObjectList& list = *layer.GetObjectList();
    for (int row = 0; row < 2; ++row) {
        // Clears the solids. Seen from above their unturned boxes reach z = 61, so the flat rows
        // start at 62 there; in the other views the solids are only 4 high and the rows can start
        // at 10.
        const double v = view == 1 ? 62.0 + row * 10.0 : 10.0 + row * 12.0;
        for (int k = 0; k < 10; ++k) {
            const cVector3D a(k * 11.0 + 1.0, v, 0.0);
            const cVector3D b(a.x + 8.0, v + 6.0, 0.0);
            cBaseObject* object = nullptr;
            if (kFlatKinds[k] == velmarond::otImage)
                object = layer.AddImageObject(view, a, b, picturetest::MakePicture(64, 48, k));
            else
                object = layer.AddObject(kFlatKinds[k], view, a, b, QStringLiteral("Velmarond"));
            // A fatal assertion returns from Populate alone, which is why it is void. DrawView
            // then goes on and paints what was added so far.
            ASSERT_NE(object, nullptr);
            object->SetPenColor(k % 2 ? clBlue : clMaroon);
            object->SetLineWidth(0.15);
            // Both polyline kinds are a cPolygone. With k = 1 in the first row of a side view,
            // (16, 16) and (20, 12) are added to the line created from (12, 10) and (20, 16).
            if (auto* line = dynamic_cast<cPolygone*>(object)) {
                line->AddPoint({a.x + 4, b.y});
                line->AddPoint({b.x, a.y + 2});
            }
            if (auto* text = dynamic_cast<cText*>(object))
                text->SetFontSize(2.0);
            if (auto* picture = dynamic_cast<cImage*>(object))
                picture->SetUseDimensioning(row == 1);
            // The add calls append, so the object just made is the last one.
            if (row == 1)
                list.Select(list.Count() - 1);
        }
    }
    for (int j = 0; j < 9; ++j) {
        // The solid belongs to the local pointer until AddObject takes it over, so everything is
        // set before the move.
        auto object = list.CreateObject(QString(), kSolidKinds[j], 3);
        auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get());
        ASSERT_NE(solid, nullptr);
        // Boxes of 5 x 4 x 4 units step by 12 in x and 7 in z, so unturned neighbours do not
        // overlap from above: the first spans x 1 to 6, the next 13 to 18.
        solid->SetP1(j * 12.0 + 1.0, 0.0, j * 7.0 + 1.0);
        solid->SetP2(j * 12.0 + 6.0, 4.0, j * 7.0 + 5.0);
        solid->SetRotationY(j % 2 ? 25.0 : 0.0);
        solid->SetPenColor(clBlack);
        solid->SetLineWidth(kSolidKinds[j] == velmarond::otLine3D ? 0.3 : 0.1);
        list.AddObject(std::move(object));
        if (j % 2)
            list.Select(list.Count() - 1);
    }
    list.GetObject(list.Count() - 2)->SetLocked(true);  // the cone, selected: padlocks
}

// With a drag of the selection by (3, -2) world units shown over it.
QImage DrawView(int view, bool dragged = false)
{
    // Declared before the layer, which keeps a pointer to it, and so destroyed after it.
    cImageStorage store;
    cDraw layer(nullptr, &store);
    layer.Zoom = kZoom;
    layer.ViewAngle = 30.0;
    layer.GridMode = view == 1 ? 2 : 1;
    Populate(layer, view);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The world origin near the lower left corner, the top view's near the
    // upper left.
    const QPoint origin(40, view == 1 ? 60 : kHeight - 60);
    painter.translate(origin);
    TCanvas canvas(&painter);
    // The painter is shifted by the origin, so the visible area starts at negative coordinates:
    // (-40, -60) to (1160, 840) for the top view.
    const TRect rect(-origin.x(), -origin.y(), kWidth - origin.x(), kHeight - origin.y());
    cObjectList* list = layer.GetObjectList();
    layer.PrepareLabelFont(&canvas);
    // Called twice with the two flags swapped: the grid goes under the objects, the rulers over
    // them.
    layer.DrawGridAndRulers(&canvas, view, rect, 50.0, true, false);
    layer.DrawPictures(&canvas, list, view, layer.ViewAngle);
    layer.DrawCoordinateArrows(&canvas, view, rect);
    layer.DrawObjects(&canvas, list, view, layer.ViewAngle);
    layer.DrawGridAndRulers(&canvas, view, rect, 50.0, false, true);
    // Drawn last, since the not-xor outlines combine with the pixels already there.
    if (dragged) {
        layer.ObjectMoving = true;
        layer.DrawSelectedObjects(list, &canvas, nullptr, nullptr, nullptr, {3.0, -2.0}, {0, 0}, view,
                                  nullptr);
    }
    return image;
}

TEST(DrawViewsPictures, EveryKindSelectedAndNotInTheFourViews)
{
    for (int view : {0, 1, 2, 4}) {
        const QImage image = DrawView(view);
        const QString file = testsupport::OutputDir() + QStringLiteral("/draw-view-%1.png").arg(view);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // Navy grips show in the plan views.
        int navy = 0;
        // The objects' pens are maroon, blue and black, so none of them adds to this count. Each
        // comparison counts as 0 or 1.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                navy += image.pixel(x, y) == qRgb(0, 0, 128);
        if (view != 4)
            EXPECT_GT(navy, 500) << view;
    }
}

TEST(DrawViewsPictures, TheDragOfTheSelectionOverTheTopView)
{
    const QImage still = DrawView(1);
    const QImage dragged = DrawView(1, true);
    EXPECT_TRUE(dragged.save(testsupport::OutputDir() + QStringLiteral("/draw-feedback-1.png")));
    // Both images come from the same scene, so only the drag can make them differ.
    EXPECT_NE(still, dragged);
}

} // namespace
