// The sample database's cranes rendered off-screen with the view's default
// camera, each configuration into a picture of its own in test-output.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "scene/cGLParam.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// One picture to take: the crane to add, the load chart that sets its configuration, and the
// output file, whose name also labels failures.
struct SampleCase
{
    int crane;
    int chart;
    const char* file;
};

// How many pixels differ from the picture of the empty scene.
int ChangedPixels(const QImage& picture, const QImage& empty)
{
    // Both pictures come from Render and so share one size, which lets the loops use the bounds of
    // either.
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != empty.pixel(x, y))
                ++changed;
        }
    }
    return changed;
}

QImage Render(cOpenGL& view)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    EXPECT_TRUE(view.RenderToBitmap(picture)) << view.GetRenderErrorText().toStdString();
    return picture;
}

TEST(CraneRenderGL, EverySampleCraneShowsInTheDefaultView)
{
    QTemporaryDir dir;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    cPropertyList config;
    cOptions options(&config);
    // Cranes 1 and 2 appear twice with different charts, which gives each a second configuration.
    const SampleCase cases[] = {
        {1, 1, "crane3d-telescopic.png"},  {1, 5, "crane3d-extension.png"},
        {2, 7, "crane3d-lattice.png"},     {2, 10, "crane3d-luffing-jib.png"},
        {3, 13, "crane3d-self-erecting.png"},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A new view for each case keeps the previous crane out of the picture. The empty picture
        // must be taken before the collection is appended.
        cOpenGL view;
        const QImage empty = Render(view);
        // The scene owns the collection; the returned pointer is only borrowed, and the cast holds
        // because a cCranes was just passed in.
        auto* cranes = static_cast<cCranes*>(
            view.GetScene()->Append(std::make_unique<cCranes>(view.GetGLParam(), view.GetScene(), db, options)));
        ASSERT_TRUE(cranes->AddCrane(c.crane, -1));
        cranes->ApplyLoadChartConfiguration(c.chart);
        cKran& crane = *cranes->GetActiveCrane();
        crane.FindLoadChartID(db);
        // The 60 compared here is a boom type, not an angle. Booms of that type keep the angle
        // they have; the others are set to 60 degrees.
        if (crane.GetBoom()->GetType() != 60)
            crane.GetBoom()->SetMainAngle(60.0);
        // Comes after the angle is set, so that the chart is updated with the boom in its final
        // position.
        crane.GetChart()->Update();
        const QImage picture = Render(view);
        picture.save(testsupport::OutputDir() + QStringLiteral("/") + QString::fromLatin1(c.file));
        EXPECT_GT(ChangedPixels(picture, empty), 1000);
    }
}

} // namespace
