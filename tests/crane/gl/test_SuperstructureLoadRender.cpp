// The superstructure, the load with its rigging and the rope of each
// sample crane, rendered off-screen in a real OpenGL context (Xvfb, Mesa)
// into the test output: with the view's default camera and closer up.
#include <gtest/gtest.h>

#include "crane/CraneTestSupport.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"

#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "db/cSqliteDB.h"
#include "scene/cCamera.h"
#include "scene/cGLEmitter.h"
#include "scene/cGroup.h"
#include "scene/cOpenGL.h"
#include "scene/cPart.h"
#include "scene/cScene.h"
#include "scene/cSceneNode.h"
#include "scene/cTerrain.h"

#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace {

// The rope of a crane standing unturned at the site's origin, built as its
// boom builds it: hanging from the boom's rope point.
class RopeNode : public cSceneNode
{
public:
    RopeNode(cBase3DObject* parent, cKran& crane) : cSceneNode(parent), m_crane(crane), m_group(parent, crane.GetProperties()) {}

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

struct SampleScene
{
    int craneId;
    double counterweight;  // the one in use; -1 none
    int loadType;
    double length, width, height;
    int riggingType;
    double radius, radiusHeight;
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

    cKran& Place(const SampleScene& s)
    {
        auto crane = std::make_unique<cKran>(view->GetGLParam(), defaults.options);
        EXPECT_TRUE(crane->LoadFromDB(db, s.craneId));
        crane->GetSuperstructure()->SetCounterweight(s.counterweight);
        crane->GetSuperstructure()->SetAngle(0.0);
        cKranBoom& boom = *crane->GetBoom();
        boom.SetRadius(s.radius);
        boom.SetRadiusHeight(s.radiusHeight);
        cKranLoad& load = *boom.GetLoad();
        load.SetType(s.loadType);
        load.SetLength(s.length);
        load.SetWidth(s.width);
        load.SetHeight(s.height);
        load.SetAngle(20.0);
        load.SetRopeToLoad(0.0);
        load.CenterHook();
        cKranLoadRigging& rigging = *load.GetRigging();
        rigging.SetType(s.riggingType);
        const double along = (s.loadType == 1 || s.loadType == 5 ? s.width : s.length) * 0.15;
        rigging.SetX1(along);
        rigging.SetX2(along);
        rigging.SetX3(along);
        rigging.SetX4(along);
        rigging.SetZ1(s.width * 0.2);
        rigging.SetZ2(s.width * 0.2);
        rigging.SetZ3(s.width * 0.2);
        rigging.SetZ4(s.width * 0.2);
        rigging.SetY1(s.length * 0.4);
        rigging.SetY2(s.length * 0.3);
        rigging.SetL1(s.length * 0.8);
        rigging.SetL2(s.length * 0.4);
        cKran& placed = *crane;
        view->GetScene()->Append(std::move(crane));
        view->GetScene()->Append(std::make_unique<RopeNode>(view->GetGLParam(), placed));
        return placed;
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
    const SampleScene scenes[] = {
        {1, -1.0, 0, 6.0, 2.5, 1.2, 1, 14.0, 24.0},  // strip body; a box on a two-leg sling
        {2, 90.0, 2, 8.0, 3.0, 0.0, 5, 16.0, 30.0},  // built from parts, stacked weight; a tank under a traverse
        {3, -1.0, 3, 4.0, 4.0, 2.5, 3, 10.0, 18.0},  // box body; a pyramid on four legs
        {4, -1.0, 5, 1.5, 1.5, 2.0, 0, 6.0, 8.0},    // no body; a cone on the hook
    };
    const QImage empty = Render(QStringLiteral("superstructure-load-empty.png"));
    for (const SampleScene& s : scenes) {
        SCOPED_TRACE(testing::Message() << "crane " << s.craneId);
        NewView();
        Place(s);
        const QString stem = QStringLiteral("superstructure-load-crane%1").arg(s.craneId);
        const QImage wide = Render(stem + QStringLiteral(".png"));
        EXPECT_GT(ChangedPixels(wide, empty), 500);
        view->GetCamera()->LookEye = cVector3D(s.radius * 0.5 - 6.0, s.radiusHeight * 0.45, 18.0);
        view->GetCamera()->LookAt = cVector3D(s.radius * 0.35, s.radiusHeight * 0.3, 0.0);
        Render(stem + QStringLiteral("-close.png"));
    }
}

} // namespace
