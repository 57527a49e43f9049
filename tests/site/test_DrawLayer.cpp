// The drawing layer itself: its node, the world-to-pixel transform, the
// objects it creates, the finished drag, which objects each pass draws, and
// the solids in 3D.
#include "site/DrawTestSupport.h"
#include "site/SiteTestSupport.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLParam.h"
#include "scene/cGLRecorder.h"
#include "site/DrawingOptions.h"
#include "site/ObjectKinds.h"
#include "site/cCuboid.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cLine3D.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cRectangle.h"
#include "site/cSphere.h"
#include "site/cText.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using drawtest::LayerAt;

namespace {

TEST(DrawLayer, IsTheDrawingNodeOfTheScene)
{
    // The layer takes the address of the parameters, so they are declared first and outlive it.
    // The second argument, the picture store, may be null as long as no picture is added.
    cGLParam param;
    cDraw layer(&param, nullptr);
    EXPECT_EQ(layer.GetClassName(), QStringLiteral("cDraw"));
    EXPECT_EQ(layer.GetProperties()->GetString(QStringLiteral("title")), QStringLiteral("DRAW"));
    EXPECT_EQ(layer.GetProperties()->GetColor(QStringLiteral("Color.Wireframe")).GetColor(), 0x000000);
    EXPECT_EQ(layer.GetProperties()->GetColor(QStringLiteral("Color.Drawing")).GetColor(), 0x808080);
    EXPECT_TRUE(layer.ShowRuler);
    EXPECT_EQ(layer.MouseLineType, 1);
    EXPECT_EQ(layer.GridMode, 1);
    EXPECT_EQ(layer.GetCrane(), nullptr);
    // The list exists as soon as the layer is built. The assertion ends the test before a null
    // list would be dereferenced in the next line.
    ASSERT_NE(layer.GetObjectList(), nullptr);
    EXPECT_EQ(layer.GetObjectList()->Count(), 0);
}

TEST(DrawLayer, TransformTruncatesWhenItComputes)
{
    auto layer = LayerAt(10.0);
    // Pixel y grows downwards, so a height of 2.5 at zoom 10 becomes -25.
    EXPECT_EQ(layer->WorldToPixelY(2.5), -25);
    // The product is cut towards zero, not rounded or floored: 1.9 gives 1, -1.9 gives -1 and, for
    // z, 2.9 gives 2.
    EXPECT_EQ(layer->WorldToPixelX(0.19), 1);
    EXPECT_EQ(layer->WorldToPixelX(-0.19), -1);
    EXPECT_EQ(layer->WorldToPixelZ(0.29), 2);
    // The offsets matter on the way back from pixels: (125 - 100) / 10 = 2.5 for x, and for y the
    // same 2.5 with its sign turned. That turn could make -0 of the origin's pixel, and since -0.0
    // == 0.0 holds, only the sign bit can tell the two apart.
    layer->OffsetX = 100;
    layer->OffsetY = 50;
    layer->OffsetZ = 20;
    EXPECT_DOUBLE_EQ(layer->PixelToWorldX(125), 2.5);
    EXPECT_DOUBLE_EQ(layer->PixelToWorldY(75), -2.5);
    EXPECT_DOUBLE_EQ(layer->PixelToWorldZ(0), -2.0);
    // The origin's pixel reads plain 0, not -0.
    EXPECT_FALSE(std::signbit(layer->PixelToWorldY(50)));
}

TEST(DrawLayer, TransformWithoutAUsableValueGivesZeroOrAClampedPixel)
{
    // Zoom 0 would make the way back a division by zero, so both directions answer 0. The offset
    // of 10 is there to show that it does not leak into the world-to-pixel result.
    auto layer = LayerAt(0.0);
    layer->OffsetX = 10;
    EXPECT_EQ(layer->WorldToPixelX(5.0), 0);
    EXPECT_EQ(layer->WorldToPixelY(5.0), 0);
    EXPECT_EQ(layer->PixelToWorldX(30), 0.0);
    EXPECT_EQ(layer->PixelToWorldY(30), 0.0);
    EXPECT_EQ(layer->PixelToWorldZ(30), 0.0);

    layer->Zoom = 10.0;
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and NaN have no usable pixel and give 0, whereas a finite value that is too large
    // keeps its sign and is clamped. Converting such a double straight to int would be undefined
    // behaviour in C++.
    EXPECT_EQ(layer->WorldToPixelX(inf), 0);
    EXPECT_EQ(layer->WorldToPixelX(std::nan("")), 0);
    // Far outside any view, yet a sum of two pixels still fits an int.
    EXPECT_EQ(layer->WorldToPixelX(1e300), 1 << 24);
    // The limit is symmetric, and the turned sign of y is kept: a huge height ends at -16777216.
    EXPECT_EQ(layer->WorldToPixelY(1e300), -(1 << 24));
}

TEST(DrawLayer, AddObjectTakesThePointsEachKindNeeds)
{
    auto layer = LayerAt(10.0);
    // The z of 9 must not turn up in flat objects, which take just x and y from the two points.
    const cVector3D p1(1, 2, 9);
    const cVector3D p2(4, 6, 9);
    for (const velmarond::ObjectKind& kind : velmarond::kObjectKinds) {
        if (kind.Type == velmarond::otImage)
            continue;  // needs a picture file and a store, below
        SCOPED_TRACE(kind.TypeName);
        // The text argument goes to every kind, though it is checked only on text objects.
        cBaseObject* object = layer->AddObject(kind.Type, 1, p1, p2, QStringLiteral("Hi"));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetType(), kind.Type);
        // The casts are tried in turn and the first that fits decides what is checked. A kind that
        // fits none of them is checked for its type alone.
        if (auto* text = dynamic_cast<cText*>(object)) {
            EXPECT_EQ(text->GetText(), QStringLiteral("Hi"));
            EXPECT_EQ(text->GetX(), 1.0);
            EXPECT_EQ(text->GetY(), 2.0);
        } else if (auto* line = dynamic_cast<cPolygone*>(object)) {
            // Whatever points a new polyline already has lie on the first point; the second point
            // must not appear in it.
            for (int i = 0; i < line->GetPointCount(); ++i)
                ExpectPoint(line->GetPoint(i), cVector2D(1, 2));
        } else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object)) {
            ExpectPoint(flat->GetP1(), cVector2D(1, 2));
            ExpectPoint(flat->GetP2(), cVector2D(4, 6));
        }
    }
    // One less than the table, for the picture kind skipped above. A kind that is added to the
    // table is therefore tested here without further work, as long as AddObject can create it from
    // two points and a text.
    EXPECT_EQ(layer->GetObjectList()->Count(), int(velmarond::kObjectKinds.size()) - 1);
    // These codes make no object, and the unchanged count below shows that nothing was appended on
    // the way. Code 1 can still be drawn through DrawShape, as the tape measure.
    for (int none : {0, 1, 7, 16, 21, 24, -3})
        EXPECT_EQ(layer->AddObject(none, 1, p1, p2, QString()), nullptr) << none;
    EXPECT_EQ(layer->GetObjectList()->Count(), int(velmarond::kObjectKinds.size()) - 1);
}

TEST(DrawLayer, PicturesGoIntoTheImageStore)
{
    // The layer holds a pointer to the store, so the store is declared first and destroyed last.
    cImageStorage store;
    cDraw layer(nullptr, &store);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The box of 2 by 1 has the same shape as the picture of 8 by 4 pixels, so keeping the
    // proportions would leave the second point at (2, 1).
    cImage* first = layer.AddImageObject(0, {0, 0, 0}, {2, 1, 0}, picture);
    cImage* second = layer.AddImageObject(0, {0, 0, 0}, {2, 1, 0}, picture);
    ASSERT_TRUE(first && second);
    // The store numbers its names from 0. The same picture added twice gets two names; it is not
    // shared.
    EXPECT_EQ(first->GetStorageName(), QStringLiteral("Image0"));
    EXPECT_EQ(second->GetStorageName(), QStringLiteral("Image1"));
    ExpectPoint(first->GetP2(), cVector2D(2, 1));
    // A file that holds no picture makes nothing.
    EXPECT_EQ(layer.AddObject(velmarond::otImage, 0, {}, {1, 1, 0}, QStringLiteral("/nonexistent.png")),
              nullptr);
    // The failed load must leave no half-made object in the list.
    EXPECT_EQ(layer.GetObjectList()->Count(), 2);
}

TEST(DrawLayer, TheLoadLeftOnTheSiteIsASolidInTheLoadsColours)
{
    auto layer = LayerAt(10.0);
    const cOptions& options = velmarond::DrawingOptions();
    // The cast yields null both for a missing object and for one of the wrong class, so a single
    // assertion covers both.
    auto* solid = dynamic_cast<cCuboid*>(
        layer->AddLoadObject(velmarond::otCuboid, {1, 0, 2}, {3, 1.5, 4}, 30.0));
    ASSERT_NE(solid, nullptr);
    // 3 is the code for all views, so the load is seen in each of them, whichever one it was put
    // down in.
    EXPECT_EQ(solid->GetViewIn(), 3);
    ExpectPoint(solid->GetP1(), cVector3D(1, 0, 2));
    ExpectPoint(solid->GetP2(), cVector3D(3, 1.5, 4));
    EXPECT_EQ(solid->GetRotationY(), 30.0);
    EXPECT_EQ(solid->GetPenColor(), options.GetLoadLineColor());
    // The fill is derived from the line colour of the load, 20 lighter, and not from a colour
    // option of its own.
    EXPECT_EQ(solid->GetFillColor(), cColor::Lighten(options.GetLoadLineColor(), 20.0));
    EXPECT_EQ(solid->GetLineWidth(), options.GetDrawingLineWidth());

    // A flat kind is appended in all views as it was made.
    auto* flat = dynamic_cast<cRectangle*>(
        layer->AddLoadObject(velmarond::otRectangle, {1, 1, 0}, {2, 2, 0}, 30.0));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetViewIn(), 3);
    // The points, the turn and the load's colours are not passed on to a flat kind: its second
    // point stays at (0, 0) although (2, 2) was given, and its fill is that of a newly built
    // rectangle.
    ExpectPoint(flat->GetP2(), cVector2D(0, 0));
    EXPECT_EQ(flat->GetFillColor(), cRectangle(0).GetFillColor());

    // An unknown kind gives null and appends nothing, so the count stays at the solid and the flat
    // object.
    EXPECT_EQ(layer->AddLoadObject(7, {}, {}, 0.0), nullptr);
    EXPECT_EQ(layer->GetObjectList()->Count(), 2);
}

TEST(DrawLayer, AFinishedDragMovesTheSelectedUnlockedObjects)
{
    auto layer = LayerAt(10.0);
    cObjectList& list = *layer->GetObjectList();
    // All three lie on the same spot, so a different result can come only from their lock and
    // their selection.
    auto* moved = list.AddRectangle(1, {0, 0}, {2, 1});
    auto* locked = list.AddRectangle(1, {0, 0}, {2, 1});
    auto* unselected = list.AddRectangle(1, {0, 0}, {2, 1});
    locked->SetLocked(true);
    // The click at the middle has to pick the first rectangle. It hits the body and not a grip,
    // which makes the edit a move instead of a change of size.
    ASSERT_TRUE(list.SelectAt(nullptr, {1.0, 0.5}, 10.0, 1));  // the body
    // Adds the locked rectangle to the selection without dropping the first; otherwise the first
    // would not move below.
    list.Select(1);
    // The first pair is the shift and the second is where the drag ends: the grabbed point (1,
    // 0.5) plus (1, 2) is (2, 2.5). Both corners move by the shift, so (2, 1) becomes (3, 3).
    layer->ApplyEditToSelected({1.0, 2.0}, {2.0, 2.5}, 1);
    ExpectPoint(moved->GetP1(), cVector2D(1, 2));
    ExpectPoint(moved->GetP2(), cVector2D(3, 3));
    ExpectPoint(locked->GetP1(), cVector2D(0, 0));
    ExpectPoint(unselected->GetP1(), cVector2D(0, 0));
}

// Each pass draws its own objects: the first rectangle drawn is the one of
// the view, at the object's own place.
TEST(DrawLayer, PicturesAndObjectsEachDrawTheirOwnViews)
{
    cImageStorage store;
    cDraw layer(nullptr, &store);
    // At zoom 1 world numbers are pixel numbers, so the coordinates in a call tell which object
    // was drawn.
    layer.Zoom = 1.0;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    cObjectList& list = *layer.GetObjectList();
    // Pictures and rectangles each come once for the top view (1), once for all views (3) and once
    // for the front view (0).
    list.AddImage(picture, 1, {10, 10}, {20, 20});
    list.AddImage(picture, 3, {30, 30}, {40, 40});
    list.AddImage(picture, 0, {50, 50}, {60, 60});
    list.AddRectangle(1, {1, 1}, {2, 2});
    list.AddRectangle(3, {3, 3}, {4, 4});
    list.AddRectangle(0, {5, 5}, {6, 6});

    TRecordingCanvas pictures;
    layer.DrawPictures(&pictures, &list, 1, 0.0);
    const auto drawn = pictures.Calls(QStringLiteral("StretchDraw"));
    // Only the picture of view 1 itself is drawn. The rectangles further down differ in this:
    // there the one for all views is drawn too.
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].Coords.mid(0, 2), QList<int>({10, 10}));

    TRecordingCanvas objects;
    layer.DrawObjects(&objects, &list, 1, 0.0);
    // The two passes must not overlap, or a picture would be painted again over the objects.
    EXPECT_TRUE(objects.Calls(QStringLiteral("StretchDraw")).isEmpty());
    EXPECT_EQ(drawtest::CoordsOf(objects, QStringLiteral("Rectangle")),
              (std::vector<QList<int>>{{1, 1, 2, 2}, {3, 3, 4, 4}}));

    // A picture of all views shows in no 2D view.
    for (int view : {0, 1, 2, 4}) {
        TRecordingCanvas canvas;
        layer.DrawPictures(&canvas, &list, view, 0.0);
        for (const TCanvasCall& call : canvas.Calls(QStringLiteral("StretchDraw")))
            EXPECT_NE(call.Coords[0], 30) << view;
    }
}

// The solids in 3D through the recorded emitter: faces in the fill colour,
// edges in black, by the view's draw mode; flat objects not at all.
class DrawLayer3D : public ::testing::Test
{
protected:
    DrawLayer3D() : layer(&param, nullptr), scope(recorder) {}

    // Counts the recorded vertices whose current colour has the same value, which is how the tests
    // tell faces from black edges.
    int VerticesIn(const cColor& colour) const
    {
        int n = 0;
        for (const cGLRecorder::Call& call : recorder.Calls())
            if (call.kind == cGLRecorder::CallVertex && call.color.GetColor() == colour.GetColor())
                ++n;
        return n;
    }

    // Members are built in this order and destroyed in reverse: the layer needs the parameters,
    // and the scope needs the recorder for as long as it lives.
    cGLParam param;
    cDraw layer;
    cGLRecorder recorder;
    cGLEmitterScope scope;
};

TEST_F(DrawLayer3D, DrawModeChoosesFacesEdgesOrBoth)
{
    auto* cuboid = layer.GetObjectList()->AddCuboid(1, {0, 0}, {4, 3});
    // Any fill but black will do, since the edges are black and the two are told apart by colour.
    cuboid->SetFillColor(0x3060C0);
    layer.GetObjectList()->AddRectangle(1, {0, 0}, {2, 2});
    layer.GetObjectList()->AddText(1, {0, 0}, QStringLiteral("x"));
    struct Case { int mode; bool faces, edges; };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(c.mode);
        // The recorder keeps collecting, so without a reset the vertices of the previous mode
        // would be counted again.
        recorder.Reset();
        param.SetDrawMode(c.mode);
        layer.Draw();
        EXPECT_TRUE(recorder.Balanced());
        EXPECT_EQ(VerticesIn(cColor(0x3060C0)) > 0, c.faces);
        EXPECT_EQ(VerticesIn(cColor(clBlack)) > 0, c.edges);
        // Only the cuboid's box: every vertex within it.
        for (const cVector3D& v : recorder.WorldVertices()) {
            // The points (0, 0) and (4, 3) given in the top view span x and z, so the box has its
            // centre at x 2 and z 1.5, with the same numbers as its half sizes.
            EXPECT_LE(std::abs(v.x - 2.0), 2.0 + 1e-6);
            EXPECT_LE(std::abs(v.z - 1.5), 1.5 + 1e-6);
        }
    }
}

TEST_F(DrawLayer3D, OnlyTheTurnAboutTheVerticalTakesEffect)
{
    auto* cuboid = layer.GetObjectList()->AddCuboid(1, {0, 0}, {4, 3});
    // The angles are about x, y and z, and y is the vertical. Of 30, 45 and 60 only the 45 may
    // reach the recorder. Turns by 0 are skipped below, since they change nothing.
    cuboid->SetRotation({30, 45, 60});
    layer.Draw();
    std::vector<double> turns;
    for (const cGLRecorder::Call& call : recorder.Calls())
        if (call.kind == cGLRecorder::CallRotate && call.args[0] != 0.0)
            turns.push_back(call.args[0]);
    EXPECT_EQ(turns, std::vector<double>{45.0});
}

TEST_F(DrawLayer3D, ASphereIsTheEllipsoidOfItsBox)
{
    auto* sphere = layer.GetObjectList()->AddSphere(1, {0, 0}, {4, 2});
    // The corners are set anew in space, because the two points given on creation span only the
    // plane of the top view.
    sphere->SetP1(0, 1, 0);
    sphere->SetP2(4, 3, 2);
    param.SetDrawMode(1);
    layer.Draw();
    const std::vector<cVector3D> vertices = recorder.WorldVertices();
    ASSERT_FALSE(vertices.empty());
    cVector3D lo = vertices.front(), hi = vertices.front();
    for (const cVector3D& v : vertices) {
        lo = cVector3D::Min(lo, v);
        hi = cVector3D::Max(hi, v);
        // On the ellipsoid about (2, 2, 1) with half axes 2, 1, 1.
        const double r = std::pow((v.x - 2) / 2, 2) + std::pow(v.y - 2, 2) + std::pow(v.z - 1, 2);
        // Every vertex must lie on the surface itself, hence the small tolerance. The extremes
        // below get 0.02, since a mesh of flat faces need not have a vertex exactly at each
        // outermost point.
        EXPECT_NEAR(r, 1.0, 1e-5);
    }
    ExpectPoint(lo, cVector3D(0, 1, 0), 0.02);
    ExpectPoint(hi, cVector3D(4, 3, 2), 0.02);
}

TEST_F(DrawLayer3D, AThreeDLineIsATubeOfHalfItsLineWidth)
{
    auto* line = layer.GetObjectList()->AddLine3D(1, {0, 0}, {4, 0});
    line->SetP1(0, 1, 0);
    line->SetP2(4, 1, 0);
    line->SetLineWidth(0.2);
    param.SetDrawMode(1);
    layer.Draw();
    // Measures the distance from the axis, which runs along x at y = 1 and z = 0. Taking the
    // largest leaves vertices nearer the axis out of account, and if nothing is drawn the value
    // stays 0 and the test fails.
    double widest = 0.0;
    for (const cVector3D& v : recorder.WorldVertices())
        widest = std::max(widest, std::hypot(v.y - 1.0, v.z));
    // Half of the line width 0.2: the width is the diameter of the tube.
    EXPECT_NEAR(widest, 0.1, 1e-3);
}

} // namespace
