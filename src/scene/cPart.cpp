/*
 * Collects GL primitives over a shared vertex store and draws them in up to two passes, solids
 * first and edges after. Each builder method makes one primitive and hands it to Place, which
 * files it in the fill list, the wireframe list or both and keeps the owning pointer. Draw works
 * out both colours afresh and sends each list through its own display list cache. Place and
 * DropPrimitivesFrom, which change the lists, invalidate both caches, so that old geometry is not
 * replayed.
 */
#include "scene/cPart.h"

#include "core/cColor.h"
#include "core/cPropertyList.h"
#include "scene/cGLCone.h"
#include "scene/cGLCuboid.h"
#include "scene/cGLCylinder.h"
#include "scene/cGLEmitter.h"
#include "scene/cGLListCache.h"
#include "scene/cGLLineLoop.h"
#include "scene/cGLLineStrip.h"
#include "scene/cGLLines.h"
#include "scene/cGLParam.h"
#include "scene/cGLPyramid.h"
#include "scene/cGLQuads.h"
#include "scene/cGLRoundLine.h"
#include "scene/cGLSaddleRoof.h"
#include "scene/cGLTank.h"
#include "scene/cGLTriangleFan.h"
#include "scene/cGLTriangleStrip.h"
#include "scene/cGLTriangles.h"

namespace {

constexpr TColor kDefaultFill = 0xC0C0C0;
constexpr TColor kDefaultWireframe = 0x000000;

// The colour under key, or the default; Has first, since GetProperty would
// add a missing key to the owner's list.
cColor ColorOf(cPropertyList* properties, const QString& key, TColor defaultColor)
{
    // A null property list, an empty key and a missing key all end in the default, so a part
    // without colour keys still gets a colour.
    if (properties != nullptr && !key.isEmpty() && properties->Has(key))
        return properties->GetProperty(key).GetColor();
    return cColor(defaultColor);
}

// Every primitive of the list after its colour; no colour at all while
// picking, when the node's selection colour is in force.
void DrawPrimitives(const std::vector<cGLPrimitives*>& list, const cColor* color, bool solid)
{
    cGLEmitter& gl = cGLEmitter::Current();
    for (const cGLPrimitives* primitive : list) {
        if (color != nullptr)
            gl.Color(*color);
        if (solid)
            primitive->DrawSolid();
        else
            primitive->DrawWireframe();
    }
}

// From the display list when caching, the colour set once before it: the
// list holds the geometry only, so colour changes need no recompiling.
void DrawList(const std::vector<cGLPrimitives*>& list, cGLListCache& cache, const cColor* color, bool solid)
{
    if (list.empty())
        return;
    // Without caching the colour is set again before each primitive, so a colour left behind by
    // one does not carry over to the next.
    if (!cGLListCache::Caching()) {
        DrawPrimitives(list, color, solid);
        return;
    }
    if (color != nullptr)
        cGLEmitter::Current().Color(*color);
    // The null colour keeps this function's colour calls out of the compiled geometry. Each cache
    // has to be used with one fixed value of solid, because a list compiled once is replayed
    // without consulting the flag again.
    cache.Draw([&list, solid] { DrawPrimitives(list, nullptr, solid); });
}

} // namespace

// The vertex store and the property list are kept as plain pointers and not released here, so both
// must stay alive as long as the part uses them.
cPart::cPart(cBase3DObject* parent, cVertex* vertices, cPropertyList* properties)
    : cBase3DObject(parent),
      m_properties(properties),
      m_vertexStore(vertices),
      m_fillCache(std::make_unique<cGLListCache>()),
      m_wireframeCache(std::make_unique<cGLListCache>())
{
}

// Defined here because the header only forward declares the primitive and cache classes, and
// unique_ptr needs the complete types to delete them.
cPart::~cPart() = default;

void cPart::Draw()
{
    const cGLParam* param = GetGLParam();
    // Without view parameters the part counts as not picking: it draws its fill list in the
    // unaltered colour and skips the edges.
    const bool picking = param != nullptr && param->GetPicking();
    cColor fill = ColorOf(m_properties, m_fillColorKey, kDefaultFill);
    cColor wireframe = ColorOf(m_properties, m_wireframeColorKey, kDefaultWireframe);
    if (param != nullptr) {
        fill = param->PartColor(fill);
        wireframe = param->PartColor(wireframe);
    }
    DrawList(m_fillList, *m_fillCache, picking ? nullptr : &fill, true);
    // In the other modes the view's polygon mode turns the solids into
    // lines or points; the edges are wanted on top of solids only.
    if (param != nullptr && param->GetDrawMode() == cGLParam::ModeSolidAndWireframe)
        DrawList(m_wireframeList, *m_wireframeCache, picking ? nullptr : &wireframe, false);
}

QString cPart::GetClassName() const
{
    return QStringLiteral("cPart");
}

void cPart::Place(int list, std::unique_ptr<cGLPrimitives> primitive)
{
    if (list != WireframeListCode && list != FillListCode && list != BothListsCode)
        return;  // not kept: released right here
    // Both caches are dropped even if just one list grows, so the next cached draw compiles again.
    m_fillCache->Invalidate();
    m_wireframeCache->Invalidate();
    if (list != WireframeListCode)
        m_fillList.push_back(primitive.get());
    if (list != FillListCode)
        m_wireframeList.push_back(primitive.get());
    // The move comes last because the raw pointers above are read from primitive while it still
    // holds the object. Appending to all three vectors in the same order is what lets
    // DropPrimitivesFrom trim the lists from their ends.
    m_owned.push_back(std::move(primitive));
}

// T needs a constructor taking the vertex store and a Build for two vertex indices. Build runs
// before Place looks at the list code, so a body with an unknown code is built and then destroyed.
template <class T> void cPart::AddBody(int list, int corner1, int corner2)
{
    auto body = std::make_unique<T>(m_vertexStore);
    body->Build(corner1, corner2);
    Place(list, std::move(body));
}

template <class T> void cPart::AddIndexed(int list, const std::vector<int>& indices)
{
    auto primitive = std::make_unique<T>(m_vertexStore);
    primitive->SetIndices(indices);
    Place(list, std::move(primitive));
}

void cPart::AddTriangles(int list, int a, int b, int c)
{
    auto primitive = std::make_unique<cGLTriangles>(m_vertexStore);
    primitive->AddTriangle(a, b, c);
    Place(list, std::move(primitive));
}

void cPart::AddQuads(int list, int a, int b, int c, int d)
{
    auto primitive = std::make_unique<cGLQuads>(m_vertexStore);
    primitive->AddQuad(a, b, c, d);
    Place(list, std::move(primitive));
}

void cPart::AddTriangleFan(int list, const std::vector<int>& indices)
{
    AddIndexed<cGLTriangleFan>(list, indices);
}

void cPart::AddTriangleFanReversed(int list, const std::vector<int>& indices)
{
    std::vector<int> reversed;
    // With indices 0, 1, 2, 3 the result is 0, 3, 2, 1: the hub stays first and the rim runs
    // backwards, which flips the winding. A single index comes out unchanged. The check matters
    // because front() and rend() - 1 are invalid on an empty vector.
    if (!indices.empty()) {
        reversed.push_back(indices.front());
        reversed.insert(reversed.end(), indices.rbegin(), indices.rend() - 1);
    }
    AddIndexed<cGLTriangleFan>(list, reversed);
}

void cPart::AddTriangleStrip(int list, const std::vector<int>& indices)
{
    AddIndexed<cGLTriangleStrip>(list, indices);
}

void cPart::AddLines(int list, int from, int to)
{
    auto primitive = std::make_unique<cGLLines>(m_vertexStore);
    primitive->AddLine(from, to);
    Place(list, std::move(primitive));
}

void cPart::AddLines(int list, const std::vector<int>& indices)
{
    AddIndexed<cGLLines>(list, indices);
}

void cPart::AddLineStrip(int list, const std::vector<int>& indices)
{
    AddIndexed<cGLLineStrip>(list, indices);
}

void cPart::AddLineLoop(int list, int a, int b, int c, int d)
{
    auto primitive = std::make_unique<cGLLineLoop>(m_vertexStore);
    for (int index : {a, b, c, d})
        primitive->AddIndex(index);
    Place(list, std::move(primitive));
}

void cPart::AddLineLoop(int list, const std::vector<int>& indices)
{
    AddIndexed<cGLLineLoop>(list, indices);
}

void cPart::AddRoundLine(int list, int from, int to, double radius, bool roundEnds, int segments)
{
    auto primitive = std::make_unique<cGLRoundLine>(m_vertexStore);
    primitive->Set(from, to, radius, roundEnds, segments);
    Place(list, std::move(primitive));
}

void cPart::AddCuboid(int list, int corner1, int corner2) { AddBody<cGLCuboid>(list, corner1, corner2); }
void cPart::AddCylinder(int list, int corner1, int corner2) { AddBody<cGLCylinder>(list, corner1, corner2); }
void cPart::AddTank(int list, int corner1, int corner2) { AddBody<cGLTank>(list, corner1, corner2); }
void cPart::AddPyramid(int list, int corner1, int corner2) { AddBody<cGLPyramid>(list, corner1, corner2); }
void cPart::AddSaddleRoof(int list, int corner1, int corner2) { AddBody<cGLSaddleRoof>(list, corner1, corner2); }
void cPart::AddCone(int list, int corner1, int corner2) { AddBody<cGLCone>(list, corner1, corner2); }

// A count taken before building can be passed to DropPrimitivesFrom later to undo what was added
// since. Primitives rejected for their list code are not counted.
size_t cPart::PrimitiveCount() const { return m_owned.size(); }

// Say A is in the fill list, B in both and C in the wireframe list. A count of 1 then leaves A in
// the fill list and empties the wireframe list. A count at or above the current size changes
// nothing and keeps the compiled lists.
void cPart::DropPrimitivesFrom(size_t count)
{
    if (count >= m_owned.size())
        return;
    m_fillCache->Invalidate();
    m_wireframeCache->Invalidate();
    // The lists hold the primitives in building order: the dropped ones last.
    const auto dropped = [&](const cGLPrimitives* primitive) {
        for (size_t i = count; i < m_owned.size(); ++i) {
            if (m_owned[i].get() == primitive)
                return true;
        }
        return false;
    };
    while (!m_fillList.empty() && dropped(m_fillList.back()))
        m_fillList.pop_back();
    while (!m_wireframeList.empty() && dropped(m_wireframeList.back()))
        m_wireframeList.pop_back();
    // Destroys the dropped primitives, so it has to follow the two loops: they compare against
    // these owners, and the lists would otherwise be left with dangling pointers.
    m_owned.resize(count);
}

// The pointers are borrowed from the part and end with DropPrimitivesFrom or the part itself.
const std::vector<cGLPrimitives*>& cPart::GetFillList() const { return m_fillList; }
const std::vector<cGLPrimitives*>& cPart::GetWireframeList() const { return m_wireframeList; }
cVertex* cPart::GetVertexStore() const { return m_vertexStore; }
cPropertyList* cPart::GetProperties() const { return m_properties; }

QString cPart::GetName() const { return m_name; }
void cPart::SetName(const QString& name) { m_name = name; }
QString cPart::GetFillColorKey() const { return m_fillColorKey; }
// No cache needs invalidating here, since Draw looks the colour up by key each time and sets it
// outside the display list.
void cPart::SetFillColorKey(const QString& key) { m_fillColorKey = key; }
QString cPart::GetWireframeColorKey() const { return m_wireframeColorKey; }
void cPart::SetWireframeColorKey(const QString& key) { m_wireframeColorKey = key; }
