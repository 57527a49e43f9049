/*
 * Makes another crane the active one by moving the site until that crane stands at the origin.
 * Activate works out the offset between the two cranes and takes a snapshot, then MoveSite changes
 * the cranes, the drawing layer and the site. If a step of that throws, PutBack reverses the shift
 * and restores the snapshot. The views are panned only once the move has succeeded.
 */
#include "planner/cCraneActivation.h"

#include "app/cApp.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "platform/WaitCursor.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cDraw.h"

#include <QSize>

using namespace velmarond;

cCraneActivation::cCraneActivation(cPlaner& plan) : m_plan(plan) {}

// Needs the plan's 3D view and scene to exist; only the terrain may be null, which HeightAt
// answers with height 0.
cTerrain* cCraneActivation::Terrain() const { return m_plan.OpenGL->GetScene()->GetTerrain(); }

double cCraneActivation::HeightAt(double x) const
{
    const cTerrain* terrain = Terrain();
    return terrain != nullptr ? terrain->GetHeightAt(0, x) : 0.0;
}

void cCraneActivation::ActivateCrane(int index)
{
    if (m_plan.OwnerForm == nullptr)
        return;
    if (index == -1) {
        m_plan.DrawLayer->SetCrane(nullptr);
        return;
    }
    Activate(index);
}

cCraneActivation::Before cCraneActivation::Take() const
{
    Before before;
    const cCranes& cranes = *m_plan.Cranes;
    for (int i = 0; i < cranes.Count(); ++i)
        before.origins.push_back(cranes.GetCrane(i)->GetOrigin());
    before.originCoordinate = m_plan.OriginCoordinate;
    before.active = cranes.GetActiveIndex();
    return before;
}

bool cCraneActivation::Activate(int index)
{
    cCranes& cranes = *m_plan.Cranes;
    cKran* crane = cranes.GetCrane(index);
    // Held until the function returns, on the failure paths as well.
    cUpdatesLock lock(m_plan.UpdatesLocked);
    if (crane == nullptr) {
        m_plan.OwnerForm->ShowErrorMessage(QStringLiteral("msg.crane.activatefail"), QString::number(index + 1));
        return false;
    }
    const cKran* active = cranes.GetActiveCrane();
    // Copied by value, because MoveSite later overwrites origins.
    const cVector3D from = active != nullptr ? active->GetOrigin() : cVector3D();
    const cVector3D to = crane->GetOrigin();
    // x and z from crane to crane; y how much the ground under the new
    // crane lies below the ground at the origin.
    const cVector3D offset(to.x - from.x, -(HeightAt(to.x) - HeightAt(0.0)), to.z - from.z);
    const Before before = Take();
    bool shifted = false;
    try {
        MoveSite(index, offset, shifted);
    } catch (...) {
        PutBack(before, offset, shifted);
        m_plan.OwnerForm->ShowErrorMessage(QStringLiteral("msg.crane.activatefail"), QString::number(index + 1));
        return false;
    }
    PanViews(offset.x, offset.z);
    {
        ScopedWaitCursor wait;
        // The move is complete by now, so a failing configuration update does not undo it and the
        // call still returns true.
        try {
            m_plan.UpdateCraneConfiguration(0);
        } catch (...) {
        }
    }
    m_plan.Modified = true;
    return true;
}

void cCraneActivation::MoveSite(int index, const cVector3D& offset, bool& shifted)
{
    cCranes& cranes = *m_plan.Cranes;
    cranes.SetActiveCrane(index);
    cKran* crane = cranes.GetActiveCrane();
    m_plan.DrawLayer->SetCrane(crane);
    crane->SetOriginX(0.0);
    crane->SetOriginY(0.0);
    crane->SetOriginZ(0.0);
    // With the old crane at x 0 and the new one at x 10, offset.x is 10 and the site moves by -10.
    m_plan.ShiftSite(-offset.x, -offset.z, offset.y, 1);
    // Set right after the shift, so that PutBack reverses it only if it took place.
    shifted = true;
    cranes.MoveCranesToActiveOrigin(Terrain(), -offset.x, -offset.z, 1);
    // The plan's second component holds the move along z.
    m_plan.OriginCoordinate.x -= offset.x;
    m_plan.OriginCoordinate.y -= offset.z;
}

void cCraneActivation::PutBack(const Before& before, const cVector3D& offset, bool shifted)
{
    cCranes& cranes = *m_plan.Cranes;
    // A failing reverse shift must not keep the cranes from being restored below.
    try {
        if (shifted)
            m_plan.ShiftSite(offset.x, offset.z, -offset.y, 1);
    } catch (...) {
    }
    for (int i = 0; i < cranes.Count() && i < static_cast<int>(before.origins.size()); ++i) {
        cKran* crane = cranes.GetCrane(i);
        crane->SetOriginX(before.origins[i].x);
        crane->SetOriginY(before.origins[i].y);
        crane->SetOriginZ(before.origins[i].z);
    }
    m_plan.OriginCoordinate = before.originCoordinate;
    try {
        if (before.active >= 0)
            cranes.SetActiveCrane(before.active);
    } catch (...) {
    }
    // Comes last so that the drawing layer gets whichever crane is active after the restore.
    m_plan.DrawLayer->SetCrane(cranes.GetActiveCrane());
}

void cCraneActivation::PanViews(double dX, double dZ)
{
    // The grid dimension is half a view's width in metres.
    const auto& unit = m_plan.Services().ApplicationUnit;
    const double metres = m_plan.OwnerForm->GridDimension() * 2.0;
    const double width = unit && unit() == 1 ? cApp::MetersToFeet(metres) : metres;
    if (width <= 0.0)
        return;
    // The offset is a percentage of the view width: a grid dimension of 100 in metres gives a
    // width of 200, so a dX of 10 adds 5.
    m_plan.ViewOffset.x += dX / width * 100.0;
    const QSize front = m_plan.OwnerForm->FrontViewSize();
    // Skipping a width of 0 avoids a division by zero.
    if (front.width() > 0)
        m_plan.ViewOffset.z += dZ / width * (static_cast<double>(front.height()) / front.width()) * 100.0;
}
