// One frame of the 3D view with 100 and with 1,000 solid bodies on the
// terrain against the bare loop of the same primitives (SceneFrame.h).
#include "SceneFrame.h"

#include "core/cPropertyList.h"
#include "scene/cCamera.h"
#include "scene/cGLParam.h"
#include "scene/cGroup.h"
#include "scene/cOpenGL.h"
#include "scene/cPart.h"
#include "scene/cScene.h"
#include "scene/cSceneNode.h"
#include "scene/cTerrain.h"
#include "scene/cVertex.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A node of boxes in a square field.
class Bodies : public cSceneNode
{
public:
    Bodies(cBase3DObject* parent, int count) : cSceneNode(parent), m_group(parent, GetProperties()), m_count(count)
    {
        // The colour is stored under the name that AddPart receives in BuildGeometry; change both
        // together.
        GetProperties()->SetColor(QStringLiteral("Body.Color"), cColor(0x3060C0));
    }
    void Draw() override { m_group.Render(); }
    QString GetClassName() const override { return QStringLiteral("Bodies"); }
    void BuildGeometry() override
    {
        // Emptying the group first lets the geometry be built again without doubling the boxes.
        m_group.Clear();
        cPart* part = m_group.AddPart(QStringLiteral("Bodies"), QStringLiteral("Body.Color"),
                                      QStringLiteral("Color.Wireframe"));
        cVertex& store = *m_group.GetVertexStore();
        // Rounding up gives a square with room for every box: 100 boxes make 10 columns, 1,000
        // make 32, with 24 places of the last row left empty.
        const int side = static_cast<int>(std::ceil(std::sqrt(double(m_count))));
        for (int i = 0; i < m_count; ++i) {
            // Boxes stand 6 apart and are 3 wide, so gaps of 3 remain; with 10 columns x starts at
            // -30 and the last box ends at 27.
            const double x = (i % side) * 6.0 - 3.0 * side;
            const double z = (i / side) * 6.0 - 3.0 * side;
            part->AddCuboid(cPart::BothListsCode, store.AddVertex(x, 0.0, z),
                            store.AddVertex(x + 3.0, 2.0 + i % 4, z + 3.0));
        }
        m_group.Update();
    }

private:
    cGroup m_group;
    int m_count;
};

void BM_SceneFrame(benchmark::State& state)
{
    // Declared before the view, the target is destroyed after it.
    benchscene::OffscreenTarget target;
    if (target.error != nullptr) {
        state.SkipWithError(target.error);
        return;
    }
    cOpenGL view;
    const int bodies = static_cast<int>(state.range(0));
    view.GetScene()->Append(std::make_unique<Bodies>(view.GetGLParam(), bodies));
    view.BuildGeometry();
    // Far enough back for the whole field.
    view.GetCamera()->LookEye = bodies > 100 ? cVector3D(0, 120, 240) : cVector3D(0, 40, 80);
    benchscene::TimeFrames(state, view);
}

// With manual time the library counts only what is reported to the state for each iteration, which
// is left to TimeFrames.
BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
