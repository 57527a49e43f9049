// Saving a plan: the top level of the file and its order, the number forms,
// the pictures kept, and saves that fail: the old file stays as it was.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "app/cLastOpenFiles.h"
#include "planner/cProject.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <stdexcept>
#include <string_view>

namespace planertest {

namespace {

// Names only the direct children of the root element, in file order. By default pugixml drops
// comments when parsing, so the file's comment does not turn up as a nameless entry.
QStringList ChildNames(const QByteArray& bytes)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(bytes.constData(), size_t(bytes.size())));
    QStringList names;
    for (const pugi::xml_node child : document.document_element().children())
        names << QString::fromUtf8(child.name());
    return names;
}

// A window whose view page cannot be told: the save fails outside the
// section writers.
class FailingWindow : public PlanerWindowRecorder
{
public:
    // The exception has to end as a Failed result in SaveToFile and not reach its caller.
    int ViewPageIndex() const override { throw std::runtime_error("no page control"); }
};

} // namespace

// Saves one plan without cranes and one with two. The first has 16 top-level elements, with
// Entities right after Terrain; the second has 18, with one Crane element per crane in between.
TEST_F(PlanerTest, TheTopLevelComesInOrderWithAndWithoutCranes)
{
    const QStringList fixed = {"FileVersion", "Unit", "PageIndex", "ViewOffSet", "Ruler", "GridDimension",
                               "ScalaMode", "OriginCoordinate", "RotationView", "Pages", "Project",
                               "OpenGL", "BackgroundPicture", "Terrain"};
    for (const int cranes : {0, 2}) {
        std::unique_ptr<cPlaner> one = NewPlan(&window);
        for (int i = 0; i < cranes; ++i)
            ASSERT_TRUE(one->Cranes->AddCrane(i + 1, -1));
        const QString path = PathOf(QStringLiteral("order%1.plan").arg(cranes));
        ASSERT_EQ(one->SaveToFile(path), velmarond::PlanSaveResult::Saved);
        QStringList expected = fixed;
        for (int i = 0; i < cranes; ++i)
            expected << QStringLiteral("Crane");
        expected << QStringLiteral("Entities") << QStringLiteral("ImageStorage");
        const QByteArray bytes = ReadFile(path);
        EXPECT_EQ(ChildNames(bytes), expected) << cranes;
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_TRUE(bytes.contains("<!--This is a automate created XML File. Please change nothing!-->"));
        EXPECT_TRUE(bytes.contains("<FileVersion>3</FileVersion>"));
    }
}

// With a comma as the decimal separator, the file must still use points. Vectors take three
// decimals, so 1.23456 becomes 1.235 and 2 becomes 2.000, while the angle is written short as
// 12.5.
TEST_F(PlanerTest, NumbersOfTheTopLevelTakeTheirFixedForms)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    plan->ViewOffset = cVector3D(1.23456, -4.5, 2);
    plan->DrawLayer->ViewAngle = 12.5;
    window.pageIndex = -1;
    const QByteArray bytes = plan->SaveToBytes();
    EXPECT_TRUE(bytes.contains("<ViewOffSet x=\"1.235\" y=\"-4.500\" z=\"2.000\" />")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<OriginCoordinate x=\"0.000\" y=\"0.000\" z=\"0.000\" />"));
    EXPECT_TRUE(bytes.contains("<RotationView angle=\"12.5\" automatically=\"false\" />"));
    EXPECT_TRUE(bytes.contains("<PageIndex>-1</PageIndex>"));
}

TEST_F(PlanerTest, SavingKeepsTheBackgroundPicturesAndThoseObjectsShow)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Two of these are background names, kept without any object using them. "logo" is kept for
    // the image object below, and "Unused" has no user and goes.
    for (const char* name : {"groundplan", "panorama", "logo", "Unused"})
        ASSERT_TRUE(plan->ImageStorage->Add(QString::fromLatin1(name), picture));
    cImage* shown = plan->DrawLayer->GetObjectList()->AddImage(picture, 1, {0, 0}, {1, 1});
    // The capital differs from the stored "logo" on purpose: the name in use is matched without
    // regard to case.
    shown->SetStorageName(QStringLiteral("Logo"));
    ASSERT_EQ(plan->SaveToFile(PathOf(QStringLiteral("pictures.plan"))), velmarond::PlanSaveResult::Saved);
    QStringList kept;
    // Looks at the plan's own store, not at the file: saving also removes the unused picture from
    // memory. The names come back sorted, not in the order they were added.
    for (int i = 0; i < plan->ImageStorage->Count(); ++i)
        kept << plan->ImageStorage->GetNameAt(i);
    EXPECT_EQ(kept, (QStringList{"groundplan", "logo", "panorama"}));
}

TEST_F(PlanerTest, ASavedPlanIsNamedListedAndUnmodified)
{
    // Declared before the plan, whose services keep a pointer to it.
    cLastOpenFiles recent(PathOf(QStringLiteral("recent.txt")));
    cPlanerServices services = plan->Services();
    services.RecentFiles = &recent;
    cPlaner listed(&window, services);
    listed.Project->SetName(QStringLiteral("Bridge"));
    listed.Modified = true;
    const QString path = PathOf(QStringLiteral("Bridge.plan"));
    ASSERT_EQ(listed.SaveToFile(path), velmarond::PlanSaveResult::Saved);
    EXPECT_FALSE(listed.Modified);
    // The caption gets the file name without its folder, while the recent list takes its name
    // field from the project, "Bridge".
    EXPECT_EQ(window.caption, QStringLiteral("Bridge.plan"));
    ASSERT_EQ(recent.Count(), 1);
    EXPECT_EQ(cLastOpenFiles::SplitFields(recent.GetLine(0))[cLastOpenFiles::Name], QStringLiteral("Bridge"));
}

// Covers two failures: one while the content is being put together, one because the target folder
// is missing. Neither may touch the disk.
TEST_F(PlanerTest, AFailedSaveWritesNothingAndKeepsModified)
{
    const QString path = WriteFile(QStringLiteral("old.plan"), "old plan");
    FailingWindow failing;
    std::unique_ptr<cPlaner> broken = NewPlan(&failing);
    broken->Modified = true;
    EXPECT_EQ(broken->SaveToFile(path), velmarond::PlanSaveResult::Failed);
    EXPECT_TRUE(broken->Modified);
    // The old bytes survive because the content fails before the file is replaced.
    EXPECT_EQ(ReadFile(path), QByteArray("old plan"));
    EXPECT_TRUE(failing.caption.isEmpty());

    // The missing folder is not created for the save, so the path must still not exist afterwards.
    const QString folder = PathOf(QStringLiteral("no folder/plan.plan"));
    EXPECT_EQ(plan->SaveToFile(folder), velmarond::PlanSaveResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace planertest
