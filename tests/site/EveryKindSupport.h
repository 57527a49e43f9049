/*
 * Puts nineteen objects into the caller's list through its Add calls, then walks the list by index
 * and derives pen, fill, line width, font size and lock state from that index. The order of the
 * Add calls therefore decides each object's style. Objects already in the list are restyled too.
 */
#pragma once
// A drawing-object list with one object of every kind, for the tests of the
// files that hold the site.
#include "site/cBaseObject.h"
#include "site/cClosedPolygone.h"
#include "site/cCuboid.h"
#include "site/cImage.h"
#include "site/cObjectList.h"
#include "site/cPentRoof.h"
#include "site/cPolygone.h"

#include <QImage>

// One object of every kind, each with values of its own.
inline void FillWithEveryKind(cObjectList& list)
{
    list.AddLine2D(0, {1.25, -2}, {3, 4});
    list.AddDimensioning(1, {0, 0}, {12.5, 0});
    list.AddArrow2D(2, {1, 1}, {-1, -1});
    list.AddRectangle(1, {1, 2.5}, {4, 6});
    list.AddEllipse(0, {0, 0}, {2, 1});
    list.AddTriangle(2, {5, 5}, {7, 9});
    // The ampersand, angle brackets, quotes and umlaut are characters that a writer must escape or
    // encode properly to get the text back unchanged.
    list.AddText(1, {1.5, 2}, QStringLiteral("Zufahrt & <Lager> \"Süd\""));
    cClosedPolygone* closed = list.AddClosedPolygone(1, {0, 0});
    closed->AddPoint({4, 0});
    closed->AddPoint({4, 3});
    list.AddPolygone(0, {1, 1})->AddPoint({2, 3});
    list.AddLine3D(1, {1, 2}, {3, 4});
    list.AddCuboid(1, {0, 0}, {10, 4})->SetRotationY(30);
    list.AddPyramid(0, {0, 0}, {4, 3});
    list.AddCylinder(2, {1, 0}, {3, 6});
    list.AddSphere(1, {0, 0}, {2, 2});
    list.AddSaddleRoof(1, {0, 0}, {8, 6});
    list.AddPentRoof(0, {0, 0}, {5, 3})->SetRotation({1.5, 2.25, -3});
    list.AddTank(0, {0, 0}, {10, 2});
    list.AddCone(1, {2, 2}, {4, 4});
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    list.AddImage(picture, 1, {-3, -2}, {5, 2})->SetProportional(false);
    // Index 2 gives pen 0x030609, fill 0x102032, width 0.15 and font size 3, and stays unlocked;
    // indexes 0, 3, 6 and so on are locked.
    for (int i = 0; i < list.Count(); ++i) {
        cBaseObject* object = list.GetObject(i);
        object->SetPenColor(0x010203 * (i + 1));
        object->SetFillColor(0x102030 + i);
        object->SetLineWidth(0.05 * (i + 1));
        object->SetFontSize(1.0 + i);
        object->SetLocked(i % 3 == 0);
    }
}

