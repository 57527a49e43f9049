// The drag feedback of many selected objects on pictures in memory paints
// exactly what drawing each object's feedback in turn on the calling thread
// paints, in the view under the mouse and in the other views, and leaves
// the captions the same.
#include "site/DrawTestSupport.h"
#include "site/EveryKindSupport.h"

#include "platform/TCanvas.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const QPoint kOrigin(200, 300);

// Four pictures of the views (the one under the mouse, front, left, top)
// with their canvases, the world origin inside.
struct ViewPictures
{
    ViewPictures()
    {
        for (size_t i = 0; i < images.size(); ++i) {
            images[i] = QImage(kWidth, kHeight, QImage::Format_RGB32);
            images[i].fill(Qt::white);
            canvases[i] = std::make_unique<TCanvas>(&images[i]);
            canvases[i]->SetViewportOrigin(kOrigin);
        }
    }
    void End()
    {
        for (auto& canvas : canvases)
            canvas.reset();
    }
    std::array<QImage, 4> images;
    std::array<std::unique_ptr<TCanvas>, 4> canvases;
};

// Every kind twice, overlapping, all selected (the locked ones show no
// feedback), at a zoom that makes outlines long and wide.
std::unique_ptr<cDraw> SelectedLayer(cImageStorage& store)
{
    auto layer = std::make_unique<cDraw>(nullptr, &store);
    layer->Zoom = 25.0;
    layer->ViewAngle = 30.0;
    layer->ObjectMoving = true;
    cObjectList& list = *layer->GetObjectList();
    FillWithEveryKind(list);
    FillWithEveryKind(list);
    for (int i = 0; i < list.Count(); ++i)
        list.Select(i);
    return layer;
}

TEST(SelectedObjectsFeedback, PaintsWhatEachObjectsFeedbackInTurnPaints)
{
    struct Case { int view; cVector2D delta; };
    const Case cases[] = {{0, {0.5, 0.25}}, {1, {-1.5, 2.0}}, {2, {3.0, -0.75}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        cImageStorage store;
        auto layer = SelectedLayer(store);
        cObjectList* list = layer->GetObjectList();
        ViewPictures batch, single;
        drawtest::RecordedCaptions batchCaptions, singleCaptions;
        const auto& b = batch.canvases;
        layer->DrawSelectedObjects(list, b[0].get(), b[1].get(), b[2].get(), b[3].get(), c.delta,
                                   {1, 1}, c.view, &batchCaptions);
        const auto& s = single.canvases;
        for (int k = 0; k < list->GetSelectedCount(); ++k) {
            const int i = list->GetSelectedIndex(k);
            if (!list->GetObject(i)->IsLocked())
                layer->DrawEditFeedback(list, s[0].get(), s[1].get(), s[2].get(), s[3].get(), i,
                                        c.delta, {1, 1}, list->GetHitMode(), c.view,
                                        &singleCaptions, layer->ViewAngle);
        }
        batch.End();
        single.End();
        for (size_t v = 0; v < batch.images.size(); ++v)
            EXPECT_EQ(batch.images[v], single.images[v]) << "picture " << v;
        QImage blank(kWidth, kHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_NE(batch.images[0], blank);
        EXPECT_FALSE(batchCaptions.length.isEmpty());
        EXPECT_EQ(batchCaptions.horizontal, singleCaptions.horizontal);
        EXPECT_EQ(batchCaptions.vertical, singleCaptions.vertical);
        EXPECT_EQ(batchCaptions.length, singleCaptions.length);
    }
}

TEST(SelectedObjectsFeedback, DrawnTwiceLeavesThePicturesAsTheyWere)
{
    cImageStorage store;
    auto layer = SelectedLayer(store);
    cObjectList* list = layer->GetObjectList();
    ViewPictures pictures;
    QImage before = pictures.images[0];
    before.detach();
    const auto& p = pictures.canvases;
    for (int k = 0; k < 2; ++k)
        layer->DrawSelectedObjects(list, p[0].get(), p[1].get(), p[2].get(), p[3].get(), {1.0, 0.5},
                                   {0, 0}, 1, nullptr);
    pictures.End();
    for (const QImage& image : pictures.images)
        EXPECT_EQ(image, before);
}

} // namespace
