// The superstructure, the load with its rigging and the rope of each
// sample crane, rendered off-screen in a real OpenGL context (Xvfb, Mesa)
// into the test output: with the view's default camera and closer up.
#include <gtest/gtest.h>

#include "crane/LoadTestSupport.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "db/cSqliteDB.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cGroup.h"
#include "scene/cOpenGL.h"
#include "scene/cPart.h"
#include "scene/cScene.h"
#include "scene/cSceneNode.h"
#include "scene/cTerrain.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

// The rope of a crane standing unturned at the site's origin, built as its
// boom builds it: hanging from the boom's rope point.
class RopeNode : public cSceneNode
{
public:
    RopeNode(cBase3DObject* parent, cKran& crane)
        : cSceneNode(parent), m_crane(crane), m_group(parent, crane.GetProperties())
    {
    }

    void BuildGeometry() override
    {
        m_group.Clear();
        cPart* rope = m_group.AddPart(QStringLiteral("Rope"), QStringLiteral("Load.Rope.Color"),
                                      QStringLiteral("Color.Wireframe"));
        const cKranBoom& boom = *m_crane.GetBoom();
        boom.GetLoad()->BuildRope(boom.GetRadius(), boom.GetRadiusHeight(), 0.0, &m_group, rope, 0);
    }
    void Draw() override { m_group.Render(); }
    QString GetClassName() const override { return QStringLiteral("RopeNode"); }

private:
    cKran& m_crane;
    cGroup m_group;
};

// A sample crane with the counterweight in use (-1 none) and its load.
// A superstructure of its own at the site's origin.
class SuperstructureNode : public cSceneNode
{
public:
    explicit SuperstructureNode(cBase3DObject* parent) : cSceneNode(parent), superstructure(parent, GetProperties())
    {
    }
    void BuildGeometry() override { superstructure.Build3D(1.0); }
    void Draw() override { superstructure.Render(); }
    QString GetClassName() const override { return QStringLiteral("SuperstructureNode"); }

    void Read(const char* record)
    {
        const QStringList items = velmarond::SplitRecord(QString::fromLatin1(record));
        superstructure.getFromDBFields(&items);
    }

    cKranSuperstructure superstructure;
};

struct SampleScene
{
    double counterweight;
    cranetest::SampleLoad load;
};

class SuperstructureLoadRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir, QStringLiteral("Velmarond.dat"))));
        NewView();
    }

    // A view of its own for each crane: sky and no terrain, faces with edges.
    void NewView()
    {
        view = std::make_unique<cOpenGL>();
        view->GetScene()->GetTerrain()->SetType(0);
        view->SetDrawMode(2);
    }

    void Place(const SampleScene& s)
    {
        auto crane = std::make_unique<cKran>(view->GetGLParam(), defaults.options);
        EXPECT_TRUE(crane->LoadFromDB(db, s.load.craneId));
        crane->GetSuperstructure()->SetCounterweight(s.counterweight);
        cranetest::ShapeSampleLoad(*crane->GetBoom()->GetLoad(), s.load);
        // A boom type without members of its own: the load hangs at the
        // radius and height given (a crane without a boom type has no load).
        crane->GetBoom()->SetType(100);
        crane->GetBoom()->SetRadius(s.load.radius);
        crane->GetBoom()->SetRadiusHeight(s.load.radiusHeight);
        cKran& placed = *crane;
        view->GetScene()->Append(std::move(crane));
        view->GetScene()->Append(std::make_unique<RopeNode>(view->GetGLParam(), placed));
    }

    QImage Render(const QString& name)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        EXPECT_TRUE(view->RenderToBitmap(image)) << view->GetRenderErrorText().toStdString();
        image.save(testsupport::OutputDir() + QStringLiteral("/") + name);
        return image;
    }

    QTemporaryDir dir;
    cSqliteDB db;
    cranetest::DefaultOptions defaults;
    std::unique_ptr<cOpenGL> view;
};

int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

TEST_F(SuperstructureLoadRender, EachSampleCraneWithItsLoad)
{
    // Rope points low enough for the default camera to see the load too.
    const SampleScene scenes[] = {
        {-1.0, {1, 0, 6.0, 2.5, 1.2, 1, 10.0, 11.0}},  // strip body; a box on a two-leg sling
        {90.0, {2, 2, 8.0, 3.0, 0.0, 5, 12.0, 13.0}},  // built from parts, stacked weight; a tank under a traverse
        {-1.0, {3, 3, 4.0, 4.0, 2.5, 3, 8.0, 10.0}},   // box body; a pyramid on four legs
        {-1.0, {4, 5, 1.5, 1.5, 2.0, 0, 5.0, 6.0}},    // no body; a cone on the hook
    };
    const QImage empty = Render(QStringLiteral("superstructure-load-empty.png"));
    for (const SampleScene& s : scenes) {
        SCOPED_TRACE(testing::Message() << "crane " << s.load.craneId);
        NewView();
        Place(s);
        const QString stem = QStringLiteral("superstructure-load-crane%1").arg(s.load.craneId);
        const QImage wide = Render(stem + QStringLiteral(".png"));
        EXPECT_GT(ChangedPixels(wide, empty), 300);
        // From the front left, between the superstructure and the load.
        const double span = std::max(s.load.radius, s.load.radiusHeight);
        view->GetCamera()->LookEye = cVector3D(s.load.radius * 0.5, span * 0.8, span * 1.9);
        view->GetCamera()->LookAt = cVector3D((s.load.radius - 4.0) * 0.5, s.load.radiusHeight * 0.4, 0.0);
        Render(stem + QStringLiteral("-close.png"));
    }
}

// Every counterweight style, stacked, behind a rounded base with cab and
// suspension, seen from behind and above.
TEST_F(SuperstructureLoadRender, EachCounterweightStyleOnARoundedBase)
{
    const char* counterweights[] = {
        "OWCounterweight:1,,10,0,2,1.2,0.2,1,0.8,0.6,4,4.5,3.6",
        "OWCounterweight:2,,10,0,2,1.2,0.2,1,0.8,0.6,4,4.5,1.2",
        "OWCounterweight:3,,10,0,2,1.2,0.2,1,0.8,0.6,4,4.5,2.8,0.6,1.0,0.5",
        "OWCounterweight:4,,10,4.8,2,1.2,0.2,1,0.8,0.6,4,1.4",
        "OWCounterweight:5,,10,0,2,1.2,0.2,1,0.8,0.6,4,0.6,1.0,0.5,4.5",
    };
    const QImage empty = Render(QStringLiteral("counterweight-style-empty.png"));
    for (int style = 1; style <= 5; ++style) {
        SCOPED_TRACE(style);
        for (bool alone : {false, true}) {
            NewView();
            auto node = std::make_unique<SuperstructureNode>(view->GetGLParam());
            node->Read("OW:3,1.0");
            if (!alone) {
                node->Read("OWBase:3,,2.5,2.2,4.4,4.2,0.8");
                node->Read("OWCab:1,,2.4,2.2,1.2,2.2,0.6,2.0,0.7");
                node->Read("OWSuspension:3,,2.4,1.0,2.0,0.6,1.2,1.6,0.9,1.5,0.5,0.8,0.4");
            }
            node->Read(counterweights[style - 1]);
            node->superstructure.SetCounterweight(10);
            view->GetScene()->Append(std::move(node));
            // Alone from straight above its middle, else from behind.
            view->GetCamera()->LookEye = alone ? cVector3D(-3.0, 16.0, 0.01) : cVector3D(-14.0, 9.0, 8.0);
            view->GetCamera()->LookAt = alone ? cVector3D(-3.0, 0.0, 0.0) : cVector3D(-1.5, 1.5, 0.0);
            const QImage image =
                Render(QStringLiteral("counterweight-style%1%2.png").arg(style).arg(alone ? "-alone" : ""));
            EXPECT_GT(ChangedPixels(image, empty), alone ? 5000 : 20000);
        }
    }
}

} // namespace
