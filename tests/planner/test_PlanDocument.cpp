// The plan document: what a new one holds, the order of its scene, and
// operations without a plan window.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "planner/cProject.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QFileInfo>

namespace planertest {

TEST_F(PlanerTest, ANewDocumentHoldsAnEmptyPlan)
{
    EXPECT_TRUE(plan->FileName.isEmpty());
    EXPECT_EQ(plan->Tool, 0);
    EXPECT_FALSE(plan->Modified);
    EXPECT_FALSE(plan->UpdatesLocked);
    for (const cVector3D* v : {&plan->OriginCoordinate, &plan->ViewOffset})
        EXPECT_EQ(v->x + v->y + v->z, 0.0);
    EXPECT_EQ(plan->ImageStorage->Count(), 0);
    EXPECT_EQ(plan->Cranes->Count(), 0);
    EXPECT_EQ(plan->DrawLayer->GetObjectList()->Count(), 0);
    EXPECT_TRUE(plan->Project->Keys().isEmpty());
    EXPECT_EQ(plan->Cranes->GetOwnerForm(), &window);
}

TEST_F(PlanerTest, TheSceneHoldsItsOwnNodesThenTheDrawingLayerThenTheCranes)
{
    const cScene* scene = plan->OpenGL->GetScene();
    ASSERT_EQ(scene->Count(), 4);
    EXPECT_EQ(static_cast<const void*>(scene->GetNode(0)), static_cast<const void*>(scene->GetBackground()));
    EXPECT_EQ(static_cast<const void*>(scene->GetNode(1)), static_cast<const void*>(scene->GetTerrain()));
    EXPECT_EQ(scene->GetNode(2), static_cast<cSceneNode*>(plan->DrawLayer));
    EXPECT_EQ(scene->GetNode(3), static_cast<cSceneNode*>(plan->Cranes));
}

// Deleting a plan with cranes, objects and pictures releases the scene
// before the store its nodes point into (a sanitizer run shows the order).
TEST_F(PlanerTest, APlanWithCranesObjectsAndPicturesIsReleasedWhole)
{
    ASSERT_TRUE(plan->Cranes->AddCrane(1, -1));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    plan->DrawLayer->GetObjectList()->AddImage(picture, 1, {0, 0}, {2, 2});
    plan.reset();
    SUCCEED();
}

TEST_F(PlanerTest, WithoutAPlanWindowNothingIsDone)
{
    std::unique_ptr<cPlaner> orphan = NewPlan(nullptr);
    const QString path = PathOf(QStringLiteral("orphan.plan"));
    EXPECT_EQ(orphan->SaveToFile(path), velmarond::PlanSaveResult::NoWindow);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(orphan->LoadFromFile(QString(), 1, -1).outcome, velmarond::PlanLoadResult::Missing);
    EXPECT_EQ(orphan->Cranes->Count(), 0);
    orphan->FillProjectInspector();
    EXPECT_TRUE(orphan->Project->Keys().isEmpty());
}

} // namespace planertest
