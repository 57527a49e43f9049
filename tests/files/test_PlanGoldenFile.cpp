// A whole plan saved gives the golden file, under either decimal
// separator: three sample cranes on their first charts, one drawing object
// of every kind, and numbers of every size and sign in both.
#include "planner/PlanerTestSupport.h"
#include "site/EveryKindSupport.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "planner/cProject.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "support/TestSupport.h"

#include <QDir>

namespace planertest {

namespace {

// Values whose texts take every path of the number forms: whole, halves,
// long fractions, negatives, tiny and huge.
constexpr double kAwkward[] = {0.0, 1.5, -2.25, 1.0 / 3.0, -1e-7, 123456.789, 2.675, -0.0005, 9.99951, 1e17};

// Brings a plan into one fixed state that leads to the golden file. A change to a value or to the
// order of objects here changes the saved bytes, and the golden file must then change with it.
class PlanGoldenFile : public PlanerTest
{
protected:
    void Fill(cPlaner& into)
    {
        // The highest index reached is 3 + 5 = 8, within the ten values. Larger offsets or more
        // cranes would need a check against the array's size.
        for (int id = 1; id <= 3; ++id) {
            ASSERT_TRUE(into.Cranes->AddCrane(id, -1));
            // Takes the crane's lowest chart id from the database; -1 stands in when the result is
            // no number.
            const int chart = velmarond::StrToIntDef(
                testsupport::FirstValue(db, QStringLiteral("SELECT min(id) FROM kranlast WHERE idkran=?;"), {id}), -1);
            into.Cranes->ApplyLoadChartConfiguration(chart);
            // Relies on the crane just added being the active one.
            cKran& crane = *into.Cranes->GetActiveCrane();
            crane.FindLoadChartID(db);
            crane.SetOriginX(kAwkward[id] * 10.0);
            crane.SetOriginZ(kAwkward[id + 3]);
            crane.SetFreeCircleRadius(kAwkward[id + 5]);
            // The 40 keeps the mass positive although the values include negatives: crane 1 gets
            // -2.25 + 40 = 37.75.
            crane.SetCraneMass(kAwkward[id + 1] + 40.0);
            crane.GetChassis()->SetAngle(kAwkward[id + 2] * 90.0);
            crane.GetSuperstructure()->SetAngle(100.0 / 7.0 * id);
            crane.GetBoom()->SetMainAngle(45.0 + 7.5 * id);
            crane.GetBoom()->Build3D();
            cKranLoad& load = *crane.GetBoom()->GetLoad();
            load.SetWeight(kAwkward[id + 4] + 10.0);
            load.SetLength(4.125);
            load.SetWidth(2.0 / 3.0);
            load.SetHeight(1.5);
            load.SetRopeToLoad(6.5 + kAwkward[id]);
        }
        cObjectList& list = *into.DrawLayer->GetObjectList();
        FillWithEveryKind(list);
        // The picture goes: its encoding is not the writers' business.
        list.RemoveLast();
        into.ImageStorage->RemoveAllExcept({});
        for (int i = 0; i < list.Count(); ++i) {
            cBaseObject& object = *list.GetObject(i);
            // The absolute value plus 0.01 keeps the width above zero: 0 gives 0.01 and -2.25
            // gives 2.26. The index wraps after ten objects.
            object.SetLineWidth(std::fabs(kAwkward[i % 10]) + 0.01);
            object.SetFontSize(kAwkward[(i + 3) % 10]);
        }
        // Added after the loop, so these two keep their own line width and font size and
        // contribute awkward coordinates instead.
        list.AddLine2D(1, {kAwkward[3], kAwkward[4]}, {kAwkward[5], kAwkward[6]});
        list.AddCuboid(1, {kAwkward[7], kAwkward[8]}, {kAwkward[2], kAwkward[9]})->SetRotationY(1.0 / 7.0);
        into.ViewOffset = cVector3D(kAwkward[3], kAwkward[7], kAwkward[8]);
        into.OriginCoordinate = cVector3D(kAwkward[2], kAwkward[6], kAwkward[4]);
        into.DrawLayer->ViewAngle = 30;  // the one number written in the user's form
        // The dash and the umlaut bring characters beyond ASCII into the saved bytes.
        into.Project->SetName(QStringLiteral("Halle 7 – Süd"));
        into.Project->SetNumber(QStringLiteral("4711"));
    }
};

TEST_F(PlanGoldenFile, APlanSavesAsTheGoldenFileUnderEitherSeparator)
{
    const QString golden = QDir(testsupport::FixturesDir()).filePath(QStringLiteral("files/golden-plan-v3.plan"));
    // Both passes are compared with the same file, so a user's comma that slipped into a number
    // would show as a difference.
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const testsupport::ScopedDecimalSeparator scoped(separator);
        std::unique_ptr<cPlaner> one = NewPlan(&window);
        Fill(*one);
        const QByteArray written = one->SaveToBytes();
        // Each separator gets its own output file, 1 for the point and 2 for the comma, written
        // before the comparison so that a differing result can be inspected.
        QFile out(QDir(testsupport::OutputDir())
                      .filePath(QStringLiteral("golden-plan-%1.plan").arg(separator == QLatin1Char('.') ? 1 : 2)));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(written);
        EXPECT_EQ(written.toStdString(), ReadFile(golden).toStdString()) << "separator " << separator.toLatin1();
    }
}

} // namespace

} // namespace planertest
