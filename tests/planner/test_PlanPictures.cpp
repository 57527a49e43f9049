// A plan's pictures read from its file: a picture that does not decode, or
// is too large to, leaves the plan whole, is told of when a view first
// draws it, and goes back into the file as it came.
#include "PlanerTestSupport.h"

#include "planner/cProject.h"
#include "platform/TCanvas.h"
#include "site/PictureTestSupport.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QCoreApplication>
#include <QPainter>

namespace planertest {

namespace {

using velmarond::PlanLoadResult;

// The text of the picture's "Storage" element in a saved plan replaced.
QByteArray WithPictureText(QByteArray file, const QByteArray& name, const QByteArray& text)
{
    const QByteArray open = "<Storage Name=\"" + name + "\" Type=\"Image\">";
    const qsizetype from = file.indexOf(open) + open.size();
    const qsizetype to = file.indexOf("</Storage>", from);
    EXPECT_GT(from, open.size());
    return file.replace(from, to - from, text);
}

// The pictures of the top view drawn once, as the window's refresh does.
void DrawTopViewPictures(cPlaner& plan)
{
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    cDraw* layer = plan.DrawLayer;
    layer->DrawPictures(&canvas, layer->GetObjectList(), 1, layer->ViewAngle);
}

} // namespace

TEST_F(PlanerTest, APictureThatDoesNotDecodeIsToldOfWhenFirstDrawnAndSavedBackAsItCame)
{
    const QImage picture = picturetest::MakePicture(24, 16);
    ASSERT_NE(plan->DrawLayer->GetObjectList()->AddImage(picture, 1, {0, 0}, {4, 3}), nullptr);
    ASSERT_NE(plan->DrawLayer->GetObjectList()->AddImage(picture.mirrored(), 1, {5, 0}, {9, 3}), nullptr);
    for (const QString& key : cProject::InspectorKeys())
        plan->Project->Set(key, key);
    const QString sound = PathOf(QStringLiteral("sound.plan"));
    ASSERT_EQ(plan->SaveToFile(sound), velmarond::PlanSaveResult::Saved);
    const QByteArray png = picturetest::Encode(picture, "png");

    const QString skipped = QStringLiteral("msg.pictures.skipped");
    const struct
    {
        const char* name;
        QByteArray text;
        QString message;
    } cases[] = {
        {"not Base64", "iVBORw0K*GgoAAAANSUhEUg==", skipped},
        {"a cut picture", png.left(png.size() / 2).toBase64(), skipped},
        {"a picture too large to read", picturetest::PngClaiming(40000, 40000).toBase64(),
         QStringLiteral("msg.pictures.toolarge")},
        {"text with markup", "&lt;picture&gt; &amp; more", skipped},
    };
    for (const auto& c : cases) {
        const QByteArray file = WithPictureText(ReadFile(sound), "Image1", c.text);
        const QString path = WriteFile(QStringLiteral("broken.plan"), file);
        PlanerWindowRecorder window;
        std::unique_ptr<cPlaner> opened = NewPlan(&window);
        const PlanLoadResult result = opened->LoadFromFile(path);
        EXPECT_EQ(result.outcome, PlanLoadResult::Read) << c.name;
        EXPECT_FALSE(opened->Modified) << c.name;
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.messages.isEmpty()) << c.name;

        DrawTopViewPictures(*opened);
        EXPECT_TRUE(window.messages.isEmpty()) << c.name;  // not in the middle of drawing
        QCoreApplication::processEvents();
        const QList<QPair<QString, QString>> told = {{c.message, QStringLiteral("Image1")}};
        EXPECT_EQ(window.messages, told) << c.name;
        DrawTopViewPictures(*opened);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.messages, told) << c.name;  // once
        EXPECT_FALSE(opened->ImageStorage->Get(QStringLiteral("Image0")).Picture.isNull()) << c.name;

        const QString again = PathOf(QStringLiteral("again.plan"));
        ASSERT_EQ(opened->SaveToFile(again), velmarond::PlanSaveResult::Saved) << c.name;
        EXPECT_EQ(ReadFile(again), file) << c.name;
    }
}

} // namespace planertest
