/*
 * Two pieces make up the page. PictureSurfaces answers the view code's questions with fixed values
 * and hands out one canvas per surface, each painting into a picture held in memory. FourViewPlan
 * builds the plan to be drawn: it opens the database copy, creates the plan on a silent window,
 * adds cranes and objects and only then unlocks updates. A benchmark should check Valid() before
 * it measures.
 */
#pragma once
// The four-view page of the plan benchmarks: pictures of a quarter's size
// with a canvas each, as the view controls keep them between two refreshes,
// and a plan of the three sample cranes with drawing objects of every kind
// over the part of the site the views show.
#include "SampleDatabaseCopy.h"
#include "SilentPlanWindow.h"
#include "SiteObjects.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/cCranes.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanViewSurfaces.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/cDraw.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

namespace bench {

// The canvases hold pointers into m_pictures. That array is declared first, so the pictures
// outlive the canvases painting on them.
class PictureSurfaces : public velmarond::IPlanViewSurfaces
{
public:
    PictureSurfaces(int width, int height) : m_width(width), m_height(height)
    {
        // A new QImage has undefined pixels, so each is filled before a canvas is put on it.
        for (size_t i = 0; i < m_pictures.size(); ++i) {
            m_pictures[i] = QImage(width, height, QImage::Format_RGB32);
            m_pictures[i].fill(Qt::white);
            m_canvases[i] = std::make_unique<TCanvas>(&m_pictures[i]);
        }
    }

    TCanvas* Canvas(Surface surface) override { return m_canvases[surface].get(); }
    // Every surface reports the same client area, whichever one is asked for.
    TRect Client(Surface) const override { return TRect(0, 0, m_width, m_height); }
    void Show(Surface) override {}
    int ViewPage() const override { return velmarond::PageFourViews; }
    int HelpViewPage() const override { return helpPage; }
    bool PrintPreviewShows() const override { return false; }
    bool MiniViewFolded() const override { return true; }
    bool OutriggerLoadShown() const override { return outriggerLoad; }
    int ChartTableKind() const override { return 0; }
    velmarond::ChartCellTable* ChartTable(bool) override { return nullptr; }
    void ShowChartTable(bool) override {}
    const cLanguage* Language() const override { return nullptr; }
    bool RotateAutomatically() const override { return false; }
    QString SuperstructureAngleText() const override { return QString(); }
    QString ChassisAngleText() const override { return QString(); }
    void FollowRotation(int) override {}

    // Public, so that a benchmark can change between two refreshes what HelpViewPage() and
    // OutriggerLoadShown() answer.
    int helpPage = velmarond::HelpPage3D;
    bool outriggerLoad = false;

private:
    int m_width;
    int m_height;
    std::array<QImage, SurfaceCount> m_pictures;
    std::array<std::unique_ptr<TCanvas>, SurfaceCount> m_canvases;
};

class FourViewPlan
{
public:
    // `objects` drawing objects, object i in view viewOf(i).
    FourViewPlan(int objects, const std::function<int(int)>& viewOf)
    {
        OpenSampleDatabaseCopy(m_dir, m_db);
        plan = NewBenchPlan(m_window, m_db, m_options, m_dir);
        plan->LoadFromFile(QString(), 1, -1);
        plan->Cranes->AddCrane(2, -1);
        plan->Cranes->AddCrane(3, -1);
        plan->Cranes->SetActiveCrane(0);
        // The callback keeps its own copy of viewOf and ignores the flag passed with the index, so
        // texts follow viewOf as well.
        AddObjectsOfEveryKind(*plan->DrawLayer->GetObjectList(), objects, 23,
                              ObjectPlacement{-30.0, 30.0, 0.0, 30.0, 1.0, 8.0},
                              [viewOf](int i, bool) { return viewOf(i); });
        plan->UpdatesLocked = false;
    }

    // Three is the crane that LoadFromFile brings plus the two added after it; a crane that failed
    // to load shows up here as a smaller count.
    bool Valid() const { return plan && plan->Cranes->Count() == 3; }

private:
    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    // m_options is built with the address of m_config, so m_config has to stay declared before it.
    cOptions m_options{&m_config};
    SilentPlanWindow m_window;

public:
    // Declared last and therefore destroyed first, while the window, options, database and
    // directory it was created with still exist.
    std::unique_ptr<cPlaner> plan;
};

} // namespace bench
