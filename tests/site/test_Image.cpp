// Picture objects: where a picture is drawn in its box, what the plan file
// keeps of it, and what the image editor hands back.
#include <gtest/gtest.h>

#include "platform/SafeSave.h"
#include "platform/TRecordingCanvas.h"
#include "site/PictureTestSupport.h"
#include "site/SiteTestSupport.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPlanReadReport.h"

#include <QTemporaryDir>
#include <limits>
#include <sstream>

using picturetest::MakePicture;

namespace {

// The case counts: the store does not find the picture as "image0" or "IMAGE0".
const QString kName = QStringLiteral("Image0");

// Raw format leaves out indentation and line breaks, so an element can be compared with a single
// string.
std::string ElementText(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

class ImageTest : public ::testing::Test
{
protected:
    // The picture is twice as wide as high, so a square box shows at once whether the proportions
    // were kept.
    ImageTest()
    {
        store.Add(kName, MakePicture(400, 200));
        image.SetStorageName(kName);
    }
    // The edges go to Draw as they are, not sorted, so a case can hand in a box with its corners
    // swapped. The log is cleared first and holds the calls of this one drawing only.
    QStringList Drawn(const TRect& box, double zoom = 10.0)
    {
        canvas.Clear();
        image.Draw(&canvas, box.Left, box.Top, box.Right, box.Bottom, zoom);
        return canvas.Log();
    }
    // Must stay before the image, which is built with its address and is destroyed first.
    cImageStorage store;
    cImage image{&store, 1};
    TRecordingCanvas canvas;
};

// A 400 x 200 picture; StretchDraw logs the target, then the source.
TEST_F(ImageTest, ThePictureIsFittedStretchedOrDrawnAtItsTrueSize)
{
    // Fitting takes the smaller scale and centres the rest. In a 100 x 100 box 400 x 200 shrinks
    // to 100 x 50, from y = 25 to 75; in 100 x 20 it becomes 40 x 20, from x = 30 to 70.
    const struct
    {
        bool proportional;
        bool dimensioned;
        // Picture pixels per world unit. With 20 and a zoom of 10, 400 pixels are 20 units, drawn
        // 200 pixels wide. It counts only when the dimensioned flag is set and the value is above
        // zero.
        double factor;
        // Left, top, right and bottom in picture pixels. The logged source holds edges, not a
        // size: 40, 20, 60, 30 leaves 40 to 340 by 20 to 170. Calibrated, these 300 x 150 pixels
        // are drawn as 150 x 75.
        PictureMargins margins;
        TRect box;
        // Null when no call at all is expected.
        const char* drawn;
    } cases[] = {
        {true, false, 0.0, {}, {0, 0, 100, 100}, "StretchDraw(0,25,100,75,0,0,400,200)"},
        {true, false, 0.0, {}, {0, 0, 100, 20}, "StretchDraw(30,0,70,20,0,0,400,200)"},
        {true, false, 0.0, {}, {100, 100, 0, 0}, "StretchDraw(0,25,100,75,0,0,400,200)"},  // corners either way
        {false, false, 0.0, {}, {0, 0, 100, 100}, "StretchDraw(0,0,100,100,0,0,400,200)"},
        // 20 picture pixels per world unit at 10 pixels per world unit: half size, whatever the box
        {true, true, 20.0, {}, {5, 7, 50, 50}, "StretchDraw(5,7,205,107,0,0,400,200)"},
        {false, true, 20.0, {}, {5, 7, 500, 500}, "StretchDraw(5,7,205,107,0,0,400,200)"},
        // margins cut the source; a calibrated picture keeps its scale
        {true, true, 20.0, {40, 20, 60, 30}, {5, 7, 50, 50}, "StretchDraw(5,7,155,82,40,20,340,170)"},
        {false, false, 0.0, {40, 20, 60, 30}, {0, 0, 100, 100}, "StretchDraw(0,0,100,100,40,20,340,170)"},
        // the fit takes the whole picture's proportions
        {true, false, 0.0, {200, 0, 0, 0}, {0, 0, 100, 100}, "StretchDraw(0,25,100,75,200,0,400,200)"},
        // no usable factor: not calibrated
        {true, true, 0.0, {}, {0, 0, 100, 100}, "StretchDraw(0,25,100,75,0,0,400,200)"},
        {false, true, 0.0, {}, {0, 0, 100, 100}, "StretchDraw(0,0,100,100,0,0,400,200)"},
        {true, true, -20.0, {}, {0, 0, 100, 100}, "StretchDraw(0,25,100,75,0,0,400,200)"},
        // a negative margin cuts nothing; margins that leave no pixel draw nothing
        {false, false, 0.0, {-5, 0, 0, 0}, {0, 0, 100, 100}, "StretchDraw(0,0,100,100,0,0,400,200)"},
        {false, false, 0.0, {200, 0, 200, 0}, {0, 0, 100, 100}, nullptr},
    };
    for (const auto& c : cases) {
        image.SetProportional(c.proportional);
        image.SetUseDimensioning(c.dimensioned);
        image.SetFactor(c.factor);
        image.SetMargin(c.margins);
        const QStringList expected = c.drawn ? QStringList({QLatin1String(c.drawn)}) : QStringList();
        EXPECT_EQ(Drawn(c.box), expected) << (c.drawn ? c.drawn : "nothing");
    }
}

TEST_F(ImageTest, NothingIsDrawnForANameTheStoreLacksOrWithoutAStore)
{
    image.SetStorageName(QStringLiteral("image0"));  // no retry in upper case
    EXPECT_TRUE(Drawn({0, 0, 100, 100}).isEmpty());
    image.SetStorageName(QStringLiteral("IMAGE0"));
    EXPECT_TRUE(Drawn({0, 0, 100, 100}).isEmpty());
    cImage without(nullptr, 1);
    without.SetStorageName(kName);
    without.Draw(&canvas, 0, 0, 100, 100, 10.0);
    // Drawn cleared the log just before, so an entry could only come from the picture without a
    // store.
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(ImageTest, PicksItsGripsItsFrameAndTellsInside)
{
    image.SetP1(0.0, 0.0);
    image.SetP2(10.0, 5.0);
    // A corner is picked from slightly outside, as handle 2 at the first point and 3 at the
    // second; 10 is the centre and 1 the frame between grips. A hit and being inside are separate
    // answers: (3, 2) lies inside but picks nothing, while the corner (10, 5) is picked without
    // counting as inside.
    const struct
    {
        cVector2D point;
        bool hit;
        int handle;
        bool inside;
    } cases[] = {
        {{-0.1, -0.1}, true, 2, false}, {{10.0, 5.0}, true, 3, false}, {{5.0, 2.5}, true, 10, true},
        {{3.0, -0.05}, true, 1, false}, {{3.0, 2.0}, false, 0, true},  {{20.0, 20.0}, false, 0, false},
    };
    for (const auto& c : cases) {
        // Both start with a wrong value, so HitTest has to write them even when it finds nothing.
        int handle = -1;
        bool inside = !c.inside;
        EXPECT_EQ(image.HitTest(c.point, handle, 0.5, inside), c.hit) << c.point.x << "," << c.point.y;
        EXPECT_EQ(handle, c.handle) << c.point.x << "," << c.point.y;
        EXPECT_EQ(inside, c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ImageTest, ANewPictureWritesTheDefaults)
{
    cImage fresh(&store, 1);
    pugi::xml_document doc;
    fresh.SaveToXML(doc.append_child("Entities"));
    // The text is compared exactly, so the order of the attributes and the number format count as
    // well. Point coordinates carry three decimals, the length and the factor do not.
    EXPECT_EQ(ElementText(doc.child("Entities").first_child()),
              "<Image ViewIn=\"1\" StorageName=\"\" Proportional=\"true\" Locked=\"false\" UseDimensioning=\"false\">"
              "<Margin Left=\"0\" Top=\"0\" Right=\"0\" Bottom=\"0\"/>"
              "<Distance Length=\"10\" Factor=\"0\" StartX=\"50\" StartY=\"50\" EndX=\"100\" EndY=\"50\" Color=\"255\"/>"
              "<Points><Point x=\"0.000\" y=\"0.000\"/><Point x=\"0.000\" y=\"0.000\"/></Points></Image>");
}

TEST_F(ImageTest, APictureComesBackFromARealPlanFileAsItWent)
{
    // Coordinates are saved with three decimals, so only values that fit, such as these, come back
    // equal. The settings below differ from the defaults of a new picture, so one lost on the way
    // would show.
    image.SetP1(1.25, -2.0);
    image.SetP2(11.5, 3.0);
    image.SetProportional(false);
    image.SetUseDimensioning(true);
    image.SetLocked(true);
    image.SetMargin({1, 2, 3, 4});
    image.SetStart({12, 34});
    image.SetEnd({56, 78});
    image.SetLength(2.5);
    image.SetFactor(17.6);
    image.SetPenColor(0x00FF00);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.xml"));
    pugi::xml_document doc;
    image.SaveToXML(doc.append_child("Entities"));
    std::ostringstream out;
    doc.save(out);
    // The text goes through a file on disk and is parsed anew, not handed over as a document in
    // memory.
    ASSERT_TRUE(velmarond::SafeSaveFile(file, QByteArray::fromStdString(out.str())));
    pugi::xml_document read;
    ASSERT_TRUE(read.load_file(file.toLocal8Bit().constData()));

    cImage back(&store, 1);
    cPlanReadReport report;
    back.LoadFromXML(read.child("Entities").child("Image"), report);
    EXPECT_TRUE(report.IsEmpty());
    EXPECT_EQ(back.GetStorageName(), kName);
    EXPECT_FALSE(back.GetProportional());
    EXPECT_TRUE(back.GetUseDimensioning());
    EXPECT_TRUE(back.IsLocked());
    EXPECT_EQ(back.GetMargin(), PictureMargins({1, 2, 3, 4}));
    EXPECT_EQ(back.GetStart(), QPoint(12, 34));
    EXPECT_EQ(back.GetEnd(), QPoint(56, 78));
    EXPECT_EQ(back.GetLength(), 2.5);
    // Compared without tolerance: 17.6 has no exact binary form, so the saved digits must lead
    // back to the very same double.
    EXPECT_EQ(back.GetFactor(), 17.6);
    EXPECT_EQ(back.GetPenColor(), 0x00FF00);
    ExpectPoint(back.GetP1(), {1.25, -2.0});
    ExpectPoint(back.GetP2(), {11.5, 3.0});
}

TEST_F(ImageTest, ReadingKeepsWhatTheElementDoesNotSayAndGoesOnPastABadValue)
{
    // A failed assertion in here leaves only the lambda, not the test. The document lives just for
    // the call, so the picture must have taken what it needs by then.
    const auto read = [](cImage& target, const char* xml, cPlanReadReport& report) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml));
        target.LoadFromXML(doc.document_element(), report);
    };
    cPlanReadReport report;
    cImage a(&store, 1);
    a.SetMargin({1, 2, 3, 4});
    read(a, "<Image StorageName=\"x\"/>", report);
    EXPECT_EQ(a.GetMargin(), PictureMargins({1, 2, 3, 4}));  // no "Margin": kept
    read(a, "<Image><Margin Left=\"5\"/></Image>", report);
    EXPECT_EQ(a.GetMargin(), PictureMargins({5, 0, 0, 0}));  // a side not named becomes 0

    cImage b(&store, 1);
    read(b, "<Image><Points><Point x=\"1\" y=\"2\"/><Point x=\"3\"/></Points></Image>", report);
    ExpectPoint(b.GetP2(), {3.0, 2.0});  // the y of the point before
    EXPECT_TRUE(report.IsEmpty());

    // A bad boolean or integer is passed over and told; the rest is read.
    cImage c(&store, 1);
    read(c,
         "<Image Proportional=\"maybe\" UseDimensioning=\"true\" StorageName=\"y\">"
         "<Margin Left=\"x\" Top=\"3\"/><Distance Factor=\"1e999\" Length=\"abc\" StartX=\"?\" StartY=\"7\"/>"
         "<Points><Point x=\"1\" y=\"1\"/><Point x=\"2\" y=\"2\"/></Points></Image>",
         report);
    // The report is shared by all reads above but was still empty before this one. The three
    // entries are the boolean "maybe" and the integers "x" and "?"; the unusable doubles "1e999"
    // and "abc" become 0 without an entry.
    EXPECT_EQ(report.Count(), 3);
    // The unreadable boolean leaves the default, true.
    EXPECT_TRUE(c.GetProportional());
    EXPECT_TRUE(c.GetUseDimensioning());
    EXPECT_EQ(c.GetStorageName(), QStringLiteral("y"));
    EXPECT_EQ(c.GetMargin(), PictureMargins({0, 3, 0, 0}));
    EXPECT_EQ(c.GetFactor(), 0.0);
    EXPECT_EQ(c.GetLength(), 0.0);
    // An unreadable integer becomes 0 and does not keep the default of 50, while the 7 beside it
    // is still read.
    EXPECT_EQ(c.GetStart(), QPoint(0, 7));
    ExpectPoint(c.GetP2(), {2.0, 2.0});

    // The older "DrawItem" form is no picture's.
    cImage d(&store, 1);
    cPlanReadReport none;
    // The element is ignored as a whole, and neither its name nor its lock is taken over.
    read(d, "<DrawItem Type=\"23\" StorageName=\"z\" Locked=\"true\"/>", none);
    EXPECT_EQ(d.GetStorageName(), QString());
    EXPECT_FALSE(d.IsLocked());
}

TEST_F(ImageTest, ACopyTakesThePictureSettingsButKeepsItsOwnStore)
{
    image.SetP1(1.0, 2.0);
    image.SetP2(3.0, 4.0);
    image.SetProportional(false);
    image.SetUseDimensioning(true);
    image.SetMargin({1, 2, 3, 4});
    image.SetStart({5, 6});
    image.SetEnd({7, 8});
    image.SetLength(9.0);
    image.SetFactor(2.0);
    cImageStorage other;
    cImage copy(&other, 1);
    image.AssignTo(&copy);
    // Only the name of the picture is copied, not its pixels. The other store is empty here, so
    // the copy would draw nothing until a picture of that name is added there.
    EXPECT_EQ(copy.GetImageStore(), &other);
    EXPECT_EQ(copy.GetStorageName(), kName);
    EXPECT_FALSE(copy.GetProportional());
    EXPECT_TRUE(copy.GetUseDimensioning());
    EXPECT_EQ(copy.GetMargin(), PictureMargins({1, 2, 3, 4}));
    EXPECT_EQ(copy.GetStart(), QPoint(5, 6));
    EXPECT_EQ(copy.GetEnd(), QPoint(7, 8));
    EXPECT_EQ(copy.GetLength(), 9.0);
    EXPECT_EQ(copy.GetFactor(), 2.0);
    ExpectPoint(copy.GetP2(), {3.0, 4.0});
    EXPECT_EQ(copy.GetPenColor(), 255);
}

TEST_F(ImageTest, TheObjectListMakesPicturesOnItsOwnStore)
{
    cObjectList list(&store);
    // The element name decides here and the type number is 0; drawing code elsewhere passes an
    // empty name and the number instead.
    std::unique_ptr<cBaseObject> made = list.CreateObject(QStringLiteral("Image"), 0, 2);
    // Null counts as type 0, so a failed creation ends the test here. The static_cast below relies
    // on the type being 23.
    ASSERT_EQ(made ? made->GetType() : 0, 23);
    auto* picture = static_cast<cImage*>(made.get());
    EXPECT_EQ(picture->GetImageStore(), &store);
    EXPECT_EQ(picture->GetViewIn(), 2);
    picture->SetStorageName(kName);
    picture->SetP2(4.0, 2.0);
    // From here on the list owns the picture.
    list.AddObject(std::move(made));

    pugi::xml_document doc;
    list.SaveToXML(doc.append_child("Entities"));
    cImageStorage other;
    // Built on a different store, to show that a loaded picture is tied to the store of the list
    // that reads it and not to the one it was saved from.
    cObjectList back(&other);
    cPlanReadReport report;
    back.LoadFromXML(doc.child("Entities"), report);
    ASSERT_EQ(back.Count(), 1);
    const auto* read = dynamic_cast<const cImage*>(back.GetObject(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetImageStore(), &other);
    EXPECT_EQ(read->GetStorageName(), kName);
    EXPECT_EQ(read->GetViewIn(), 2);
    ExpectPoint(read->GetP2(), {4.0, 2.0});
}

// --- The image editor ---

class FakeImageEditor : public IImageEditor
{
public:
    // Kept outside the editor, because Edit destroys the editor before it returns and the records
    // have to be read afterwards.
    struct Script
    {
        // The answer of ShowModal: false stands for a cancelled dialog.
        bool accept = true;
        bool dimensioning = true;
        double factor = 20.0;
        PictureMargins margins;
        // what the editor was given
        TColor givenColor = -1;
        QPoint givenStart, givenEnd;
        double givenLength = 0;
        PictureMargins givenMargins;
        bool givenDimensioning = false;
        QSize givenPicture;
        // Counted over all editors on the same script, whereas the values above are overwritten by
        // each new one.
        int made = 0;
        int destroyed = 0;
    };
    explicit FakeImageEditor(Script& script) : m_script(script) { ++m_script.made; }
    ~FakeImageEditor() override { ++m_script.destroyed; }

    void SetPenColor(TColor color) override { m_script.givenColor = color; }
    // The getters answer with values of their own, not with what was set, so it shows whether the
    // picture takes over the editor's results.
    TColor GetPenColor() const override { return 0x0000FF00; }
    void SetStart(QPoint p) override { m_script.givenStart = p; }
    void SetEnd(QPoint p) override { m_script.givenEnd = p; }
    // The measured stretch runs from (10, 10) to (210, 10): 200 pixels for a length of 10, which
    // agrees with the script's factor of 20.
    QPoint GetStart() const override { return {10, 10}; }
    QPoint GetEnd() const override { return {210, 10}; }
    void SetDistanceLength(double length) override { m_script.givenLength = length; }
    double GetDistanceLength() const override { return 10.0; }
    double GetFactor() const override { return m_script.factor; }
    void SetMargins(const PictureMargins& margins) override { m_script.givenMargins = margins; }
    PictureMargins GetMargins() const override { return m_script.margins; }
    void SetDimensioning(bool on) override { m_script.givenDimensioning = on; }
    bool IsDimensioning() const override { return m_script.dimensioning; }
    void LoadImage(const QImage& picture) override { m_script.givenPicture = picture.size(); }
    bool ShowModal() override { return m_script.accept; }

private:
    Script& m_script;
};

class ImageEditTest : public ImageTest
{
protected:
    // A box of 2 x 1 units, far from the 20 x 10 that calibration gives, so a changed corner
    // cannot be missed.
    ImageEditTest()
    {
        image.SetP1(2.0, 3.0);
        image.SetP2(4.0, 4.0);
    }
    // Every call of the factory makes a new editor on the one script. The fixture has to outlive
    // the factory, which holds its address.
    ImageEditorFactory Editor()
    {
        return [this]() { return std::make_unique<FakeImageEditor>(script); };
    }
    FakeImageEditor::Script script;
};

TEST_F(ImageEditTest, AcceptedCalibrationGivesTheBoxItsTrueSize)
{
    // Margins and length differ from the defaults, to show that the editor is given the picture's
    // present values.
    image.SetMargin({1, 1, 1, 1});
    image.SetLength(7.5);
    EXPECT_TRUE(image.Edit(Editor()));
    EXPECT_EQ(script.givenColor, 255);
    EXPECT_EQ(script.givenStart, QPoint(50, 50));
    EXPECT_EQ(script.givenEnd, QPoint(100, 50));
    EXPECT_EQ(script.givenLength, 7.5);
    EXPECT_EQ(script.givenMargins, PictureMargins({1, 1, 1, 1}));
    EXPECT_FALSE(script.givenDimensioning);
    EXPECT_EQ(script.givenPicture, QSize(400, 200));
    EXPECT_EQ(script.destroyed, 1);

    // 400 x 200 pixels at 20 per world unit
    EXPECT_TRUE(image.GetUseDimensioning());
    EXPECT_EQ(image.GetFactor(), 20.0);
    // The editor's empty margins replace the ones set above.
    EXPECT_EQ(image.GetMargin(), PictureMargins());
    EXPECT_EQ(image.GetStart(), QPoint(10, 10));
    EXPECT_EQ(image.GetEnd(), QPoint(210, 10));
    EXPECT_EQ(image.GetLength(), 10.0);
    EXPECT_EQ(image.GetPenColor(), 0x0000FF00);
    ExpectPoint(image.GetP1(), {2.0, 3.0});
    // The first corner stays and the second is worked out from it: 2 + 400 / 20 = 22 and 3 + 200 /
    // 20 = 13.
    ExpectPoint(image.GetP2(), {22.0, 13.0});

    // the cut picture's size
    script.margins = {100, 0, 100, 50};
    EXPECT_TRUE(image.Edit(Editor()));
    // The first edit switched calibration on, and the second editor is told so.
    EXPECT_TRUE(script.givenDimensioning);
    // The margins leave 200 x 150 pixels, which is 10 x 7.5 units: 2 + 10 = 12 and 3 + 7.5 = 10.5.
    ExpectPoint(image.GetP2(), {12.0, 10.5});
}

TEST_F(ImageEditTest, CancelNoPictureOrNoUsableFactorLeaveTheBox)
{
    script.accept = false;
    EXPECT_FALSE(image.Edit(Editor()));
    EXPECT_FALSE(image.GetUseDimensioning());
    EXPECT_EQ(image.GetStart(), QPoint(50, 50));
    // A cancelled editor is released as well.
    EXPECT_EQ(script.destroyed, 1);

    image.SetStorageName(QStringLiteral("missing"));
    EXPECT_FALSE(image.Edit(Editor()));
    EXPECT_EQ(script.made, 1);  // no editor for a picture that is not there
    image.SetStorageName(kName);

    script.accept = true;
    // The dialog is accepted each time, so Edit reports true, but a factor that is infinite, not a
    // number or zero is stored as 0. The picture then does not count as dimensioned, although the
    // editor says it is, and the box keeps its corner at (4, 4).
    for (double factor : {std::numeric_limits<double>::infinity(), std::nan(""), 0.0}) {
        script.factor = factor;
        EXPECT_TRUE(image.Edit(Editor()));
        EXPECT_EQ(image.GetFactor(), 0.0);
        EXPECT_FALSE(image.IsDimensioned());
        ExpectPoint(image.GetP2(), {4.0, 4.0});
    }
}

} // namespace
