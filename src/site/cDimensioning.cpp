/*
 * A dimension line that is picked along its segment from P1 to P2 and labelled with its length.
 */
#include "site/cDimensioning.h"

#include "core/FigureText.h"
#include "core/NumberText.h"
#include "site/DrawingOptions.h"
#include "site/ObjectKinds.h"
#include "site/PickTests.h"

cDimensioning::cDimensioning(int viewIn) : cObject2D_TwoPoint(viewIn)
{
    SetKind(velmarond::Kind<velmarond::otDimensioning>());
}

bool cDimensioning::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    // A line has no interior, so this is false whether or not the line is hit.
    inside = false;
    return velmarond::PickSegment(point, GetP1(), GetP2(), tolerance, handle);
}

QString cDimensioning::LengthText(double length)
{
    return velmarond::WithUnit(FormatFloat(QStringLiteral("0.00"), length), velmarond::DrawingLengthUnitText());
}
