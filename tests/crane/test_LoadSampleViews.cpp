// The load of each sample crane, with the crane's first hook of the
// database, drawn into a side and a top view picture in the test output.
#include "ChartTestSupport.h"
#include "LoadTestSupport.h"
#include "ViewTestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <QDir>
#include <QImage>
#include <QStringList>

namespace {

using cranetest::SampleLoad;

class LoadSampleViews : public cranetest::SampleCraneTest
{
protected:
    // The planner's hook list text of the crane's first hook row; the own
    // hook when the crane has none.
    bool TakeFirstHook(int craneId)
    {
        const sqlite_result rows = db.Query(
            QStringLiteral("SELECT id, geschirr, seilstraenge, traglast, gewicht, hoehe FROM kranhaken"
                           " WHERE idkran = ? ORDER BY id LIMIT 1;"),
            {craneId});
        if (rows.empty()) {
            Load().GetHook()->SetID(0);
            Load().GetHook()->SetCBOText(QString());
            return false;
        }
        const sqlite_fields& row = rows.front();
        Load().GetHook()->SetID(velmarond::StrToIntDef(row.value(0), 0));
        Load().GetHook()->SetCBOText(QStringList{row.value(0), QString(), row.value(1), row.value(2), row.value(3),
                                                 row.value(4), row.value(5)}
                                         .join(QLatin1Char(';')));
        return true;
    }

    void Shape(const SampleLoad& s)
    {
        cranetest::ShapeSampleLoad(Load(), s);
        Boom().SetRadius(s.radius);
        Boom().SetRadiusHeight(s.radiusHeight);
    }

    // White picture, ground line and slewing centre for orientation, then
    // the load as the crane's view would draw it.
    QImage Render(bool topView, double scale, double originX, double originY)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        canvas.Pen().SetColor(clSilver);
        if (topView) {
            canvas.Ellipse(int(originX) - 4, int(originY) - 4, int(originX) + 5, int(originY) + 5);
        } else {
            canvas.MoveTo(0, int(originY));
            canvas.LineTo(image.width(), int(originY));
        }
        const cVector3D top(Boom().GetRadius(), Boom().GetRadiusHeight(), 0);
        Load().Draw2D(&canvas, scale, originX, originY, top, 30, 0, topView, crane.GetCraneType(),
                      velmarond::LoadViewStyle::FromOptions(defaults.options, 0));
        return image;
    }

    cKranLoad& Load() { return *Boom().GetLoad(); }
};

TEST_F(LoadSampleViews, EachSampleCranesLoadInASideAndATopView)
{
    const SampleLoad loads[] = {
        {1, 0, 6.0, 2.5, 1.2, 1, 14.0, 24.0},  // a box on a two-leg sling
        {2, 2, 8.0, 3.0, 0.0, 5, 16.0, 30.0},  // a tank under a traverse
        {3, 3, 4.0, 4.0, 2.5, 3, 10.0, 18.0},  // a pyramid on four legs
        {4, 5, 1.5, 1.5, 2.0, 0, 6.0, 8.0},    // a cone straight on the mini crane's hook
    };
    const velmarond::LoadViewStyle style = velmarond::LoadViewStyle::FromOptions(defaults.options, 0);
    for (const SampleLoad& s : loads) {
        SCOPED_TRACE(testing::Message() << "crane " << s.craneId);
        ASSERT_TRUE(crane.LoadFromDB(db, s.craneId));
        EXPECT_EQ(TakeFirstHook(s.craneId), s.craneId != 4) << "crane 4 has no hooks";
        Shape(s);
        const double scale = 400.0 / s.radiusHeight;
        const QImage side = Render(false, scale, 60, 440);
        const QImage top = Render(true, scale, 60, 300);
        const QString stem = QDir(testsupport::OutputDir()).filePath(QStringLiteral("load-crane%1-").arg(s.craneId));
        EXPECT_TRUE(side.save(stem + QStringLiteral("side.png")));
        EXPECT_TRUE(top.save(stem + QStringLiteral("top.png")));

        EXPECT_GT(cranetest::CountPixels(side, style.OutlineColor), 0);
        EXPECT_GT(cranetest::CountPixels(side, style.RopeColor), 0);
        EXPECT_GT(cranetest::CountPixels(side, clBlack), 0) << "the hook block";
        EXPECT_EQ(cranetest::CountPixels(side, style.RiggingColor) > 0, s.riggingType != 0);
        EXPECT_GT(cranetest::CountPixels(top, style.OutlineColor), 0);
        EXPECT_EQ(cranetest::CountPixels(top, style.RopeColor), 0);
        EXPECT_EQ(cranetest::CountPixels(top, clBlack), 0);
    }
}

} // namespace
