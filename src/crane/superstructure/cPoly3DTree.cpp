#include "crane/superstructure/cPoly3DTree.h"

#include "core/DegreeMath.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <utility>

void cPoly3DTree::Add(const cPolyNode& face)
{
    if (!Insert(face))
        m_faces.push_back(face);
}

void cPoly3DTree::Add(cPolyNode&& face)
{
    if (!Insert(face))
        m_faces.push_back(std::move(face));
}

bool cPoly3DTree::Insert(const cPolyNode& face)
{
    for (auto stored = m_faces.begin(); stored != m_faces.end(); ++stored) {
        // Faces that only touch in height, and faces of one part, stay whole.
        if (!(face.BoxMin.y < stored->BoxMax.y && stored->BoxMin.y < face.BoxMax.y) || stored->Id == face.Id)
            continue;
        // Outlines whose boxes lie apart in x or in depth cannot cross.
        if (face.BoxMax.x < stored->BoxMin.x || stored->BoxMax.x < face.BoxMin.x || face.BoxMax.z < stored->BoxMin.z
            || stored->BoxMax.z < face.BoxMin.z)
            continue;
        double cx = 0.0;
        double cz = 0.0;
        if (!stored->Intersects(face, cx, cz))
            continue;
        cPolyNode faceLeft(face.Id, face.Color);
        cPolyNode faceRight(face.Id, face.Color);
        cPolyNode storedLeft(stored->Id, stored->Color);
        cPolyNode storedRight(stored->Id, stored->Color);
        Split(face, faceLeft, faceRight, cx, cz);
        Split(*stored, storedLeft, storedRight, cx, cz);
        m_faces.erase(stored);
        // Only one cut per face added: the halves are not tested again.
        m_faces.push_back(std::move(storedLeft));
        m_faces.push_back(std::move(storedRight));
        m_faces.push_back(std::move(faceLeft));
        m_faces.push_back(std::move(faceRight));
        return true;
    }
    return false;
}

void cPoly3DTree::Split(const cPolyNode& face, cPolyNode& left, cPolyNode& right, double cx, double cz)
{
    if (face.Points.empty())
        return;
    const auto addCut = [&](double y) {
        left.Add(cx, y, cz);
        right.Add(cx, y, cz);
    };
    const bool firstRight = face.Points.front().x > cx;
    bool onRight = firstRight;
    for (std::size_t i = 0; i < face.Points.size(); ++i) {
        const cVector3D& point = face.Points[i];
        const bool pointRight = !(point.x < cx);
        if (pointRight == onRight) {
            (onRight ? right : left).Add(point.x, point.y, point.z);
            continue;
        }
        // A first point on the other side of the running side (only one
        // lying exactly on the cut) has no edge to cut and is dropped.
        if (i == 0)
            continue;
        const cVector3D& previous = face.Points[i - 1];
        addCut(InterpolateY(previous.x, previous.y, point.x, point.y, cx));
        (pointRight ? right : left).Add(point.x, point.y, point.z);
        onRight = pointRight;
    }
    // The closing edge crosses the cut too.
    if (onRight != firstRight)
        addCut(face.Points.back().y);
}

double cPoly3DTree::InterpolateY(double x1, double y1, double x2, double y2, double x)
{
    if (y1 == y2 || x1 == x2)
        return y1;
    return y1 + (x - x1) * ((y1 - y2) / (x1 - x2));
}

void cPoly3DTree::Sort()
{
    std::stable_sort(m_faces.begin(), m_faces.end(),
                     [](const cPolyNode& a, const cPolyNode& b) { return a.BoxMin.z < b.BoxMin.z; });
}

void cPoly3DTree::Draw(TCanvas& canvas) const
{
    QList<QPoint> outline;
    for (const cPolyNode& face : m_faces) {
        if (face.Points.empty())
            continue;
        outline.clear();
        for (const cVector3D& point : face.Points)
            outline << QPoint(velmarond::TruncToInt(point.x), velmarond::TruncToInt(point.y));
        canvas.Brush().SetColor(face.Color);
        canvas.Pen().SetColor(clBlack);
        canvas.Polygon(outline);
    }
}

int cPoly3DTree::Count() const { return static_cast<int>(m_faces.size()); }

void cPoly3DTree::Clear() { m_faces.clear(); }
