// Each sample crane configured from its first chart, drawn into a side, a
// front and a top view picture in the test output.
#include "PlanTestSupport.h"
#include "ViewTestSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "platform/TCanvas.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>

#include <algorithm>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr TColor kLoadColor = 0x008000;

class CraneSampleViews : public cranetest::PlanCranesTest
{
protected:
    // The crane on its first chart, as the plan shows it after the chart
    // values are refreshed; false when the crane has no chart.
    bool Configure(int craneId)
    {
        defaults.options.SetLoadLineColor(kLoadColor);  // apart from the main boom's red
        EXPECT_TRUE(cranes.AddCrane(craneId, -1));
        const int chart = velmarond::StrToIntDef(
            testsupport::FirstValue(db, QStringLiteral("SELECT min(id) FROM kranlast WHERE idkran=?;"), {craneId}),
            -1);
        if (chart == -1)
            return false;
        cranes.ApplyLoadChartConfiguration(chart);
        cKran& crane = *cranes.GetActiveCrane();
        crane.FindLoadChartID(db);
        crane.GetChart()->ClampBoomAngle();
        crane.GetChart()->Update();
        crane.AttachLinesToBoom();  // the hook point the pictures are fitted to
        cKranLoad& load = *crane.GetBoom()->GetLoad();
        load.SetType(0);
        load.SetLength(3);
        load.SetWidth(2);
        load.SetHeight(1.5);
        load.CenterHook();
        return true;
    }

    // The view at a scale that fits the boom's reach and height.
    QImage Render(bool top, double viewAngle, int dimensionMode = -3)
    {
        cKran& crane = *cranes.GetActiveCrane();
        const double reach = std::max({crane.GetBoom()->GetRadius() + 6.0, crane.GetBoom()->GetRadiusHeight() + 6.0,
                                       crane.GetChassis()->GetLength() + 4.0});
        const double scale = (top ? kHeight / 2.0 : kHeight - 60.0) / reach;
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        canvas.Pen().SetColor(clSilver);
        const double originX = kWidth / 2.0;
        const double originY = top ? kHeight / 2.0 : kHeight - 30.0;
        if (!top) {
            canvas.MoveTo(0, int(originY));
            canvas.LineTo(kWidth, int(originY));
        }
        const bool drawn = top ? crane.DrawTop(&canvas, scale, originX, originY, dimensionMode, viewAngle)
                               : crane.DrawSide(&canvas, scale, originX, originY, -1, viewAngle);
        EXPECT_TRUE(drawn);
        return image;
    }
};

TEST_F(CraneSampleViews, EachSampleCraneInASideAFrontAndATopView)
{
    for (int craneId = 1; craneId <= 4; ++craneId) {
        SCOPED_TRACE(testing::Message() << "crane " << craneId);
        const bool configured = Configure(craneId);
        EXPECT_EQ(configured, craneId != 4) << "crane 4 has no charts";
        cKran& crane = *cranes.GetActiveCrane();
        crane.GetSuperstructure()->SetAngle(160);
        const QString stem = QDir(testsupport::OutputDir()).filePath(QStringLiteral("crane%1-").arg(craneId));
        const QImage side = Render(false, 0);
        const QImage front = Render(false, 90);
        const QImage top = Render(true, 0);
        EXPECT_TRUE(side.save(stem + QStringLiteral("side.png")));
        EXPECT_TRUE(front.save(stem + QStringLiteral("front.png")));
        EXPECT_TRUE(top.save(stem + QStringLiteral("top.png")));
        // The measurement picture: the unturned crane without boom, all its
        // dimensions.
        crane.GetSuperstructure()->SetAngle(0);
        const int boomType = crane.GetChart()->GetBoomType();
        crane.GetChart()->SetBoomType(-1);
        EXPECT_TRUE(Render(true, 0, -2).save(stem + QStringLiteral("measurements.png")));
        crane.GetChart()->SetBoomType(boomType);

        const TColor carrier = crane.GetChassis()->GetColorFill();
        const TColor mainBoom = defaults.options.GetMainBoomColor();
        for (const QImage* image : {&side, &front, &top}) {
            if (configured)  // crane 4 has no carrier, and its colour is the background's
                EXPECT_GT(cranetest::CountPixels(*image, carrier), 0) << "the carrier";
            EXPECT_EQ(cranetest::CountPixels(*image, mainBoom) > 0, configured) << "the main boom";
            // The self-erecting crane's tower is as high as its chart's main
            // length, which the sample leaves at 0: its hook hangs at the
            // ground line and the load below the side pictures.
            if (craneId != 3 || image == &top)
                EXPECT_EQ(cranetest::CountPixels(*image, kLoadColor) > 0, configured) << "the load";
        }
    }
}

} // namespace
