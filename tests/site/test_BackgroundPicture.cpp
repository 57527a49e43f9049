// The ground plan under the top view and the panorama behind the others:
// where the picture lands, what the plan file keeps, which files a plan may
// make the program read, and what the ground-plan dialog hands back.
#include <gtest/gtest.h>

#include "platform/SafeSave.h"
#include "platform/TRecordingCanvas.h"
#include "site/FakeGroundPlanDialog.h"
#include "site/PictureTestSupport.h"
#include "site/cBackgroundPicture.h"
#include "site/cImageStorage.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

using picturetest::Encode;
using picturetest::FixedScale;
using picturetest::MakePicture;

namespace {

// The storage keys under which the background looks for its two pictures; a picture added under
// another name would not be drawn.
const QString kGroundPlan = QStringLiteral("groundplan");
const QString kPanorama = QStringLiteral("panorama");

// Gives each test its own temporary folder tree, an empty picture store, a background working on
// both, and a canvas that records calls instead of painting.
class BackgroundTest : public ::testing::Test
{
protected:
    // Only the shared background folder and the plan folder are made here. The user's background
    // folder is left to the class under test.
    BackgroundTest()
    {
        QDir().mkpath(Shared());
        QDir().mkpath(PlanFolder());
    }
    // User and Common end in a slash because they are handed over as prefixes to which a name is
    // joined directly; PlanFolder has none.
    QString User() const { return dir.filePath(QStringLiteral("user/")); }
    QString Common() const { return dir.filePath(QStringLiteral("common/")); }
    QString Shared() const { return Common() + QStringLiteral("background/"); }
    QString PlanFolder() const { return dir.filePath(QStringLiteral("plans")); }

    void WriteJpeg(const QString& path, const QImage& image)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on without the
        // file.
        ASSERT_TRUE(velmarond::SafeSaveFile(path, Encode(image, "jpg", 95)));
    }

    // The element written into a real file and read back.
    pugi::xml_node RoundTrip(const cBackgroundPicture& background, pugi::xml_document& read)
    {
        // The returned node is only a handle into the caller's document, which is why that
        // document is passed in and must live as long as the node is used. The written tree ends
        // with this function, so what the test sees has been through the file.
        pugi::xml_document doc;
        background.SaveToXML(doc.append_child("Plan"));
        std::ostringstream out;
        doc.save(out);
        const QString file = PlanFolder() + QStringLiteral("/site.plan");
        EXPECT_TRUE(velmarond::SafeSaveFile(file, QByteArray::fromStdString(out.str())));
        EXPECT_TRUE(read.load_file(file.toLocal8Bit().constData()));
        return read.child("Plan").last_child();
    }

    // Loading replaces the document's former content, so a node from an earlier call on the same
    // document is no longer valid.
    pugi::xml_node Element(pugi::xml_document& doc, const char* xml)
    {
        EXPECT_TRUE(doc.load_string(xml));
        return doc.document_element();
    }

    // The order of these members matters: the background's initialiser calls User and Common,
    // which read dir, and takes the address of store. Both must be built before it and destroyed
    // after it.
    QTemporaryDir dir;
    cImageStorage store;
    cBackgroundPicture background{&store, User(), Common()};
    TRecordingCanvas canvas;
};

// --- Drawing ---

TEST_F(BackgroundTest, ANewPlanDrawsNeitherPicture)
{
    // Both pictures and a scale are there, so only the two visibility flags, false at the start,
    // can keep the canvas empty. HasGroundPlan tells of the stored picture and does not depend on
    // the flag.
    ASSERT_TRUE(store.Add(kGroundPlan, MakePicture(200, 100)));
    ASSERT_TRUE(store.Add(kPanorama, MakePicture(300, 100)));
    background.SetDistanceFactor(10.0);
    FixedScale scale;
    background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);
    background.DrawPanorama(&canvas, TRect(0, 0, 800, 600));
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_FALSE(background.GetVisible());
    EXPECT_FALSE(background.GetTopVisible());
    EXPECT_TRUE(background.HasGroundPlan());

    // This flag governs the panorama alone, which is stretched over the whole rectangle whatever
    // its own proportions.
    background.SetVisible(true);
    background.DrawPanorama(&canvas, TRect(0, 0, 800, 600));
    EXPECT_EQ(canvas.Log(), QStringList({"StretchDraw(0,0,800,600)"}));
}

// Centre (30, 30), 10 pixels per world unit, the origin on (0, 0): a
// 200 x 100 picture covers x -3..17 and z -3..7, i.e. pixels -30..170 and
// -30..70 at a zoom of 10.
TEST_F(BackgroundTest, TheGroundPlanLiesWhereItsCentreAndScalePutIt)
{
    ASSERT_TRUE(store.Add(kGroundPlan, MakePicture(200, 100)));
    background.SetTopVisible(true);
    background.SetDistanceFactor(10.0);
    // The offsets are added before scaling: in the third case x is (-3 + 1) * 20 = -40 and z is
    // (-3 - 2) * 20 = -100. At zoom 5 a unit has 5 view pixels against 10 picture pixels, so the
    // picture is halved and its corner lies at -3 * 5 = -15.
    const struct
    {
        PictureMargins margins;
        double zoom, x0, z0;
        const char* drawn;
    } cases[] = {
        {{0, 0, 0, 0}, 10.0, 0.0, 0.0, "StretchDraw(-30,-30,170,70,0,0,200,100)"},
        // 10 pixels cut off every edge: picture pixels 10..189 and 10..89 on x -2..16, z -2..6
        {{10, 10, 10, 10}, 10.0, 0.0, 0.0, "StretchDraw(-20,-20,160,60,10,10,190,90)"},
        {{0, 0, 0, 0}, 20.0, 1.0, -2.0, "StretchDraw(-40,-100,360,100,0,0,200,100)"},
        // made smaller for the view: one scaled copy, drawn as it is
        {{0, 0, 0, 0}, 5.0, 0.0, 0.0, "Draw(-15,-15)"},
        {{10, 10, 10, 10}, 5.0, 0.0, 0.0, "Draw(-10,-10)"},
    };
    for (const auto& c : cases) {
        canvas.Clear();
        background.SetGroundPlanMargins(c.margins);
        FixedScale scale(c.zoom);
        background.DrawGroundPlan(&canvas, scale, c.x0, c.z0);
        EXPECT_EQ(canvas.Log(), QStringList({QLatin1String(c.drawn)})) << c.drawn;
    }
    // The canvas was cleared before each case, so this is the last one: 180 x 80 pixels left
    // inside the margins, halved.
    EXPECT_EQ(canvas.Calls().at(0).ImageSize, QSize(90, 40));
}

// Each draw lacks exactly one condition, and the earlier one is restored before the next is taken
// away. The canvas is not cleared in between, so the one check on its calls covers them all.
TEST_F(BackgroundTest, NoGroundPlanWithoutPictureScaleOrPixelsLeftInsideTheMargins)
{
    background.SetTopVisible(true);
    background.SetDistanceFactor(10.0);
    FixedScale scale;
    background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);  // nothing stored
    ASSERT_TRUE(store.Add(kGroundPlan, MakePicture(200, 100)));
    for (double factor : {0.0, -10.0}) {
        background.SetDistanceFactor(factor);
        background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);
    }
    background.SetDistanceFactor(10.0);
    // Left and right margins of 100 use up the whole width of 200, so no column is left to draw.
    background.SetGroundPlanMargins({100, 0, 100, 0});
    background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);
    background.SetGroundPlanMargins({});
    background.SetTopVisible(false);
    background.DrawGroundPlan(&canvas, scale, 0.0, 0.0);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    // A factor that is not finite is not kept but reads back as 0, the value for which nothing is
    // drawn.
    background.SetDistanceFactor(std::numeric_limits<double>::infinity());
    EXPECT_EQ(background.GetDistanceFactor(), 0.0);
}

// Zoom 5 against a factor of 10 shrinks the picture, which is the case drawn from a scaled copy. A
// copy kept from the draw before would show the old colour or the old width here.
TEST_F(BackgroundTest, TheScaledCopyFollowsANewPictureAndNewMargins)
{
    background.SetTopVisible(true);
    background.SetDistanceFactor(10.0);
    FixedScale scale(5.0);
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The two images share their pixels only until the fill, which gives blue its own, so red
    // stays red.
    QImage blue = red;
    blue.fill(Qt::blue);
    QImage target(200, 200, QImage::Format_RGB32);
    // The white fill removes the former draw, so a pixel shows only what this call painted. The
    // canvas ends with the call, before the test reads the pixels. The left edge is (-3 + 10) * 5
    // = 35.
    auto drawOnto = [&]() {
        target.fill(Qt::white);
        TCanvas painter(&target);
        background.DrawGroundPlan(&painter, scale, 10.0, 10.0);  // the picture on pixels 35..135, 35..85
    };
    ASSERT_TRUE(store.Add(kGroundPlan, red));
    drawOnto();
    EXPECT_EQ(target.pixelColor(120, 50), QColor(Qt::red));
    // Adding under the same key replaces the stored picture.
    ASSERT_TRUE(store.Add(kGroundPlan, blue));
    drawOnto();
    EXPECT_EQ(target.pixelColor(120, 50), QColor(Qt::blue));
    // The picture now covers pixels 35..85 across, so 60 is still inside it and 120, blue a moment
    // ago, is bare.
    background.SetGroundPlanMargins({0, 0, 100, 0});  // the right half cut off: 50 pixels wide
    drawOnto();
    EXPECT_EQ(target.pixelColor(60, 50), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(120, 50), QColor(Qt::white));
}

// --- The plan file ---

TEST_F(BackgroundTest, TheElementKeepsItsFourteenAttributesInOrder)
{
    // The four margins differ from each other, as do the two coordinates of each point, so
    // attributes written under each other's names would be noticed.
    background.SetVisible(true);
    background.SetGroundPlanCenter({12, -7});
    background.SetDistanceArrowStart({1, 2});
    background.SetDistanceArrowEnd({301, 2});
    background.SetDistanceArrowLength(12.5);
    background.SetDistanceFactor(3.14159);
    background.SetGroundPlanMargins({4, 3, 2, 1});

    pugi::xml_document doc;
    const pugi::xml_node element = RoundTrip(background, doc);
    EXPECT_STREQ(element.name(), "BackgroundPicture");
    QStringList written;
    for (pugi::xml_attribute a : element.attributes())
        written << QStringLiteral("%1=%2").arg(QLatin1String(a.name()), QLatin1String(a.value()));
    // Lengths are written with two decimals and the factor with three. The margins are set as
    // left, top, right, bottom but stand in the file as bottom, left, right, top.
    EXPECT_EQ(written, QStringList({"Visible=true", "TopVisible=false", "DistanceArrowStart.x=1",
                                    "DistanceArrowStart.y=2", "DistanceArrowEnd.x=301", "DistanceArrowEnd.y=2",
                                    "DistanceArrowLength=12.50", "DistanceFactor=3.142", "GroundPlanCenter.x=12",
                                    "GroundPlanCenter.y=-7", "GroundPlanMarginBottom=1", "GroundPlanMarginLeft=4",
                                    "GroundPlanMarginRight=2", "GroundPlanMarginTop=3"}));

    // A fresh object starts from the defaults, so the values below can only come from the element.
    // The factor returns as 3.142, not 3.14159: a round trip keeps just the written decimals.
    cBackgroundPicture back(&store, User(), Common());
    back.LoadFromXML(element, PlanFolder(), {});
    EXPECT_TRUE(back.GetVisible());
    EXPECT_FALSE(back.GetTopVisible());
    EXPECT_EQ(back.GetGroundPlanCenter(), QPoint(12, -7));
    EXPECT_EQ(back.GetDistanceArrowStart(), QPoint(1, 2));
    EXPECT_EQ(back.GetDistanceArrowEnd(), QPoint(301, 2));
    EXPECT_DOUBLE_EQ(back.GetDistanceArrowLength(), 12.5);
    EXPECT_DOUBLE_EQ(back.GetDistanceFactor(), 3.142);
    EXPECT_EQ(back.GetGroundPlanMargins(), PictureMargins({4, 3, 2, 1}));
}

// The same background is read into twice. An attribute that is absent leaves its value alone,
// while one that is present but unreadable sets it to 0; the flags accept 1 and capital letters.
TEST_F(BackgroundTest, ReadingTakesWhatIsThereAndIgnoresOtherElements)
{
    pugi::xml_document doc;
    background.LoadFromXML(Element(doc, R"(<Other Visible="true" TopVisible="true"/>)"), PlanFolder(), {});
    EXPECT_FALSE(background.GetVisible());
    background.LoadFromXML(Element(doc, R"(<BackgroundPicture Visible="1" TopVisible="TRUE"
        GroundPlanCenter.x="x" DistanceFactor="abc"/>)"),
                           PlanFolder(), {});
    EXPECT_TRUE(background.GetVisible());
    EXPECT_TRUE(background.GetTopVisible());
    EXPECT_EQ(background.GetGroundPlanCenter(), QPoint(0, 30));  // no integer reads as 0, y stays
    EXPECT_EQ(background.GetDistanceFactor(), 0.0);
    EXPECT_EQ(background.GetDistanceArrowStart(), QPoint(50, 50));
    EXPECT_EQ(background.GetDistanceArrowEnd(), QPoint(100, 50));
}

TEST_F(BackgroundTest, AnOldGroundPlanFileLoadsFromBesideThePlanOrElsewhereOnlyAfterYes)
{
    const QImage picture = MakePicture(200, 100);
    WriteJpeg(PlanFolder() + QStringLiteral("/site.jpg"), picture);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.jpg"));
    WriteJpeg(elsewhere, MakePicture(120, 80));
    QStringList asked;
    // Builds the question callback: it notes each path it is asked about and gives a fixed answer.
    // All callbacks share one list, so an empty list proves that no question was put.
    auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString& path) {
            asked << path;
            return yes;
        };
    };
    // The stored picture is removed first, so the size returned belongs to this load alone; 0 x 0
    // means that nothing was loaded.
    const auto load = [&](const QString& fileNameTop, bool yes) {
        store.Remove(kGroundPlan);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("BackgroundPicture");
        e.append_attribute("FileNameTop").set_value(fileNameTop.toUtf8().constData());
        e.append_attribute("DistanceFactor").set_value("2.5");
        background.LoadFromXML(e, PlanFolder(), answer(yes));
        return store.Get(kGroundPlan).Picture.size();
    };
    // beside the plan, also under the Windows path an old plan gives
    EXPECT_EQ(load(PlanFolder() + QStringLiteral("/site.jpg"), false), QSize(200, 100));
    // Only the file name at the end of the Windows path can match here. The answer is no, so the
    // load succeeds only if the file beside the plan needs no question.
    EXPECT_EQ(load(QStringLiteral("C:\\Plans\\site.jpg"), false), QSize(200, 100));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_DOUBLE_EQ(background.GetDistanceFactor(), 2.5);
    // elsewhere
    EXPECT_EQ(load(elsewhere, false), QSize(0, 0));
    EXPECT_EQ(asked, QStringList({elsewhere}));
    EXPECT_EQ(load(elsewhere, true), QSize(120, 80));
    // missing: nothing asked, nothing loaded, the rest read
    asked.clear();
    // The answer would be yes, so it is the missing file and not a refusal that leaves the store
    // empty.
    EXPECT_EQ(load(dir.filePath(QStringLiteral("missing.jpg")), true), QSize(0, 0));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_DOUBLE_EQ(background.GetDistanceFactor(), 2.5);
}

TEST_F(BackgroundTest, AnOldGroundPlanTurnsClockwiseByItsAngle)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixelColor(x, y, Qt::black);  // the top-left corner
    // PNG keeps the pixels exactly, so the black corner can be compared with a plain colour; JPEG
    // would blur its edge.
    ASSERT_TRUE(velmarond::SafeSaveFile(PlanFolder() + QStringLiteral("/site.png"), Encode(picture, "png")));
    const struct
    {
        const char* angle;
        QSize size;
        QPoint black;
    } cases[] = {
        {"90", {100, 200}, {95, 5}}, {"180", {200, 100}, {195, 95}}, {"270", {100, 200}, {5, 195}},
        {"45", {200, 100}, {5, 5}},  {"x", {200, 100}, {5, 5}},
    };
    // Turned by 90 degrees, the 20 x 20 corner covers x 80..99 and y 0..19 of a 100 x 200 picture,
    // and (95, 5) lies in it. An angle of 45 or one that is no number leaves the picture unturned.
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("BackgroundPicture");
        e.append_attribute("FileNameTop").set_value("site.png");
        e.append_attribute("GroundPlanRotationAngle").set_value(c.angle);
        background.LoadFromXML(e, PlanFolder(), {});
        const QImage turned = store.Get(kGroundPlan).Picture;
        EXPECT_EQ(turned.size(), c.size) << c.angle;
        EXPECT_EQ(turned.pixelColor(c.black), QColor(Qt::black)) << c.angle;
    }
}

TEST_F(BackgroundTest, APanoramaNameIsABareFileNameInTheBackgroundFolders)
{
    // The widths tell the files apart: 300 is the shared folder's picture, 310 the user's.
    WriteJpeg(Shared() + QStringLiteral("Harbour.jpg"), MakePicture(300, 100));
    WriteJpeg(Shared() + QStringLiteral("Both.jpg"), MakePicture(300, 100));
    WriteJpeg(background.GetBackgroundFolder() + QStringLiteral("Both.jpg"), MakePicture(310, 100));
    // Real pictures lie outside the background folders, so a name that climbs out of the user's
    // folder has something to find and must be refused for its form.
    WriteJpeg(dir.filePath(QStringLiteral("user/x.jpg")), MakePicture(10, 10));  // one level up
    WriteJpeg(dir.filePath(QStringLiteral("x.jpg")), MakePicture(10, 10));
    const struct
    {
        const char* name;
        int width;  // 0: refused or not found
    } cases[] = {
        {"Harbour", 300}, {"Both", 310},  // the user's comes first
        {"../x", 0},      {"/etc/x", 0}, {"a/b", 0}, {"..\\x", 0}, {"..", 0}, {"", 0}, {"Nowhere", 0},
    };
    for (const auto& c : cases) {
        // Without this a picture from the case before would still be in the store and hide a
        // failed load.
        store.Remove(kPanorama);
        EXPECT_EQ(background.LoadPanorama(QLatin1String(c.name)), c.width != 0) << c.name;
        EXPECT_EQ(store.Get(kPanorama).Picture.width(), c.width) << c.name;
    }
    // as the element's text
    store.Remove(kPanorama);
    pugi::xml_document doc;
    // The spaces around the name are dropped before the lookup.
    background.LoadFromXML(Element(doc, "<BackgroundPicture Visible=\"true\"> Harbour </BackgroundPicture>"),
                           PlanFolder(), {});
    EXPECT_EQ(store.Get(kPanorama).Picture.width(), 300);
    // A refused name leaves the stored panorama as it was, so the width is still that of the
    // picture loaded before.
    background.LoadFromXML(Element(doc, "<BackgroundPicture>../x</BackgroundPicture>"), PlanFolder(), {});
    EXPECT_EQ(store.Get(kPanorama).Picture.width(), 300);
}

TEST_F(BackgroundTest, TheShippedPanoramaComesFromTheDataFolder)
{
    // The user's folder is new and holds no picture, so this one must come from the shipped data.
    // The slash is added because the folder is taken as a prefix.
    cBackgroundPicture shipped(&store, User(), testsupport::ShareDir() + QLatin1Char('/'));
    EXPECT_TRUE(shipped.LoadPanorama(QStringLiteral("Standard")));
    EXPECT_FALSE(store.Get(kPanorama).Picture.isNull());
    // The test never makes this folder, so its existence is the work of the class.
    EXPECT_TRUE(QDir(shipped.GetBackgroundFolder()).exists());
    EXPECT_TRUE(shipped.GetBackgroundFolder().startsWith(User()));
}

// --- The ground-plan dialog ---

class GroundPlanDialogTest : public BackgroundTest
{
protected:
    // The factory keeps its own copy of the source, and each call makes a new dialog. All of them
    // write to the fixture's one log, so destroyed counts across several commands.
    GroundPlanDialogFactory Dialog(bool accept, QImage source = MakePicture(160, 90))
    {
        return [this, accept, source]() { return std::make_unique<FakeGroundPlanDialog>(log, accept, source); };
    }
    FakeGroundPlanDialog::Log log;
};

TEST_F(GroundPlanDialogTest, EachInsertCommandRunsItsSourceAndOkTakesEverythingBack)
{
    const struct
    {
        bool (cBackgroundPicture::*command)(const GroundPlanDialogFactory&);
        const char* source;
    } cases[] = {
        {&cBackgroundPicture::InsertGroundPlanFromFile, "file"},
        {&cBackgroundPicture::InsertGroundPlanFromClipboard, "clipboard"},
        {&cBackgroundPicture::InsertGroundPlanFromTwain, "twain"},
    };
    for (const auto& c : cases) {
        // Every command needs an empty store: with a ground plan left from the case before, the
        // dialog would open on that picture and the source would not run.
        cImageStorage images;
        cBackgroundPicture fresh(&images, User(), Common());
        fresh.SetGroundPlanMargins({5, 6, 7, 8});
        log = {};
        EXPECT_TRUE((fresh.*c.command)(Dialog(true)));
        // The source runs before the dialog is shown, so the user sees the picture that was just
        // fetched.
        EXPECT_EQ(log.calls, QStringList({QLatin1String(c.source), QStringLiteral("ShowModal")}));
        EXPECT_EQ(log.destroyed, 1);
        // the settings went in
        EXPECT_EQ(log.center, QPoint(30, 30));
        EXPECT_EQ(log.start, QPoint(50, 50));
        EXPECT_EQ(log.end, QPoint(100, 50));
        EXPECT_EQ(log.length, 10.0);
        EXPECT_EQ(log.margins, PictureMargins({5, 6, 7, 8}));
        // and came back
        EXPECT_TRUE(fresh.GetTopVisible());
        EXPECT_EQ(fresh.GetGroundPlanCenter(), QPoint(70, 20));
        EXPECT_EQ(fresh.GetDistanceArrowStart(), QPoint(0, 10));
        EXPECT_EQ(fresh.GetDistanceArrowEnd(), QPoint(80, 10));
        EXPECT_EQ(fresh.GetDistanceArrowLength(), 4.0);
        EXPECT_EQ(fresh.GetDistanceFactor(), 20.0);
        EXPECT_EQ(fresh.GetGroundPlanMargins(), PictureMargins({1, 2, 3, 4}));
        const cStorage stored = images.Get(kGroundPlan);
        EXPECT_EQ(stored.Picture.size(), QSize(160, 90));
        // The dialog's own bytes are stored as Base64 without encoding the picture a second time,
        // which for JPEG would lose quality.
        EXPECT_EQ(stored.Encoded, Encode(MakePicture(160, 90), "jpg", 90).toBase64());  // the file's bytes, kept
    }
}

// Three ways to end without a change: the source delivers nothing, there is nothing to edit, or
// the user cancels. The dialog is created and destroyed in each of them, hence the count of 3,
// even where it is never shown.
TEST_F(GroundPlanDialogTest, NoPictureFromTheSourceShowsNoDialogAndCancelChangesNothing)
{
    EXPECT_FALSE(background.InsertGroundPlanFromClipboard(Dialog(true, QImage())));
    EXPECT_EQ(log.calls, QStringList({"clipboard"}));
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_FALSE(background.EditGroundPlan(Dialog(true)));  // nothing stored: no source, no dialog
    EXPECT_FALSE(background.InsertGroundPlanFromFile(Dialog(false)));
    EXPECT_EQ(log.destroyed, 3);
    EXPECT_FALSE(background.GetTopVisible());
    EXPECT_EQ(background.GetGroundPlanCenter(), QPoint(30, 30));
    EXPECT_EQ(store.Count(), 0);
}

// The fake has no bytes of its own after LoadImage, so an unchanged entry shows that the original
// file was kept rather than emptied or encoded anew. The twain source is missing from the calls
// because the stored picture takes its place.
TEST_F(GroundPlanDialogTest, WithAStoredGroundPlanTheDialogOpensOnItAndKeepsItsBytes)
{
    const QByteArray jpeg = Encode(MakePicture(64, 32), "jpg", 80);
    ASSERT_TRUE(store.AddEncoded(kGroundPlan, jpeg));
    EXPECT_TRUE(background.InsertGroundPlanFromTwain(Dialog(true)));
    EXPECT_EQ(log.calls, QStringList({"LoadImage", "ShowModal"}));
    EXPECT_EQ(log.loaded.size(), QSize(64, 32));
    EXPECT_EQ(store.Get(kGroundPlan).Encoded, jpeg.toBase64());
    EXPECT_TRUE(background.GetTopVisible());
}

} // namespace
