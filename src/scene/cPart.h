#pragma once
// A named part of a part group: GL primitives over the group's vertex store
// in a fill list and a wireframe list. Its two colours are read from the
// owner's property list each time it is drawn.
#include "scene/cBase3DObject.h"

#include <QString>
#include <memory>
#include <vector>

class cGLListCache;
class cGLPrimitives;
class cPropertyList;
class cVertex;

class cPart : public cBase3DObject
{
public:
    // List codes of the builders.
    enum ListCode { WireframeListCode = 0, FillListCode = 1, BothListsCode = 2 };

    cPart(cBase3DObject* parent, cVertex* vertices, cPropertyList* properties);
    ~cPart() override;

    // Fill list in the fill colour; in draw mode 2 then the wireframe list
    // in the wireframe colour. Defaults 0xC0C0C0 and black for missing keys;
    // the property list is never changed. While the view picks no colour is
    // set; while it highlights the colours are lightened. In a GL context
    // each list's geometry is compiled once and called in later frames
    // (until a builder adds to the part).
    void Draw() override;
    QString GetClassName() const override;  // "cPart"

    // Builders: list code 1 fill list, 0 wireframe list, 2 both (one object
    // in both lists); any other code keeps nothing. Indices come from the
    // group's vertex store.
    void AddTriangles(int list, int a, int b, int c);
    void AddQuads(int list, int a, int b, int c, int d);
    void AddTriangleFan(int list, const std::vector<int>& indices);
    // First index, then the others from the last back to the second.
    void AddTriangleFanReversed(int list, const std::vector<int>& indices);
    void AddTriangleStrip(int list, const std::vector<int>& indices);
    void AddLines(int list, int from, int to);
    void AddLines(int list, const std::vector<int>& indices);
    void AddLineStrip(int list, const std::vector<int>& indices);
    void AddLineLoop(int list, int a, int b, int c, int d);
    void AddLineLoop(int list, const std::vector<int>& indices);
    void AddRoundLine(int list, int from, int to, double radius, bool roundEnds, int segments);
    void AddCuboid(int list, int corner1, int corner2);
    void AddCylinder(int list, int corner1, int corner2);
    void AddTank(int list, int corner1, int corner2);
    void AddPyramid(int list, int corner1, int corner2);
    void AddSaddleRoof(int list, int corner1, int corner2);
    void AddCone(int list, int corner1, int corner2);

    // The primitives built so far, in building order.
    size_t PrimitiveCount() const;
    // Drops every primitive built after the first `count`, from both lists.
    void DropPrimitivesFrom(size_t count);

    const std::vector<cGLPrimitives*>& GetFillList() const;
    const std::vector<cGLPrimitives*>& GetWireframeList() const;
    cVertex* GetVertexStore() const;
    cPropertyList* GetProperties() const;

    QString GetName() const;
    void SetName(const QString& name);
    QString GetFillColorKey() const;
    void SetFillColorKey(const QString& key);
    QString GetWireframeColorKey() const;
    void SetWireframeColorKey(const QString& key);

private:
    void Place(int list, std::unique_ptr<cGLPrimitives> primitive);
    template <class T> void AddBody(int list, int corner1, int corner2);
    template <class T> void AddIndexed(int list, const std::vector<int>& indices);

    cPropertyList* m_properties;
    // Every primitive is owned once here, whichever lists it stands in.
    std::vector<std::unique_ptr<cGLPrimitives>> m_owned;
    std::vector<cGLPrimitives*> m_fillList;
    std::vector<cGLPrimitives*> m_wireframeList;
    cVertex* m_vertexStore;
    QString m_name;
    QString m_fillColorKey;
    QString m_wireframeColorKey;
    std::unique_ptr<cGLListCache> m_fillCache;
    std::unique_ptr<cGLListCache> m_wireframeCache;
};
