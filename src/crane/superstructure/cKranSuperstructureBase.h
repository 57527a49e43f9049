#pragma once
// The lowest block of a superstructure built from parts, on which cab,
// boom suspension and counterweight stand: none (type 0), a block (1), a
// block with chamfered rear corners (2) or with a rear end rounded about
// the slewing centre (3). Its values are the "Superstructure.Base." keys.
#include "crane/superstructure/SuperstructurePart.h"
#include "platform/TRect.h"

#include <QPoint>
#include <QStringList>
#include <array>

class cPropertyList;

class cKranSuperstructureBase : public velmarond::SuperstructurePart
{
public:
    explicit cKranSuperstructureBase(cPropertyList* properties);

    // Type and all values 0.
    void Reset();
    // Reads an "OWBase" record; any other record is left alone.
    void getFromDBFields(const QStringList* items);

    double GetWidth2() const;
    void SetWidth2(double value);
    // Types 1 and 2: the full length; type 3: the radius of the rear end.
    double GetLength() const;
    void SetLength(double value);
    double GetLength2() const;
    void SetLength2(double value);
    double GetHeight() const;
    void SetHeight(double value);

    // The outline of the last drawing, in view pixels after slewing.
    const std::array<QPoint, 20>& GetPoints() const { return m_points; }
    // The cab's unturned top-view rectangle, given before each outline
    // calculation; all -1 without a box cab.
    TRect GetCabRect() const { return m_cabRect; }
    void SetCabRect(const TRect& rect) { m_cabRect = rect; }

private:
    std::array<QPoint, 20> m_points{};
    TRect m_cabRect;
};
