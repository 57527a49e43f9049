#pragma once
// The large plan of the picture benchmarks, written once as a plan file
// (about 6 MB): 10 cranes, 1,000 site objects of every kind over the part of
// the site the views show, and three JPEG pictures, the ground plan of
// 4000 x 3000 pixels under the top view and two picture objects in it of
// 4000 x 3000 and 2000 x 1500 (or another size for the second). A plan
// window for it shows the top-view page and refreshes it as the plan window
// does: the whole page at a refresh, only where pictures arrived otherwise.
#include "PhotoPictures.h"
#include "SampleDatabaseCopy.h"
#include "SilentPlanWindow.h"
#include "SiteObjects.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/cCranes.h"
#include "db/cSqliteDB.h"
#include "planner/PictureViewSurfaces.h"
#include "planner/PlanFileResults.h"
#include "planner/PlanRefresh.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPictureRepaint.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <memory>

namespace bench {

class TopViewWindow : public SilentPlanWindow
{
public:
    void RefreshAll() override
    {
        ++refreshes;
        if (plan)
            velmarond::RefreshPlan(*plan, m_surfaces, m_mouseLines);
    }
    // As the plan window: where the pictures lie, or all of it.
    void RefreshPictures(const cPictureRepaint& area) override
    {
        if (plan && !velmarond::RefreshPlanPictures(*plan, m_surfaces, area))
            RefreshAll();
        else
            ++refreshes;
    }
    void DrawTopView() { RefreshAll(); }

    cPlaner* plan = nullptr;
    int refreshes = 0;

private:
    velmarond::PictureViewSurfaces m_surfaces{{1600, 1000}, velmarond::PageTop};
    cVector2D m_mouseLines;
};

class LargeSitePlan
{
public:
    // The second picture object `pictureWidth` pixels wide (4:3).
    explicit LargeSitePlan(int pictureWidth = 2000)
    {
        path = m_dir.filePath(QStringLiteral("large.plan"));
        OpenSampleDatabaseCopy(m_dir, m_db);
        TopViewWindow window;
        std::unique_ptr<cPlaner> plan = NewPlan(window);
        plan->LoadFromFile(QString(), 1, -1);
        for (int crane = 1; crane < 10; ++crane)
            plan->Cranes->AddCrane(1 + crane % 3, -1);
        cObjectList& list = *plan->DrawLayer->GetObjectList();
        AddObjectsOfEveryKind(list, 1000, 57, ObjectPlacement{-30.0, 30.0, -15.0, 15.0, 1.0, 8.0},
                              [](int i, bool) { return i % 3 == 0 ? 1 : i % 3 == 1 ? 0 : 2; });
        plan->ImageStorage->AddEncoded(QStringLiteral("groundplan"), Jpeg(MakePhoto(4000, 3000, 1)));
        cBackgroundPicture& ground = *plan->BackgroundPicture;
        ground.SetTopVisible(true);
        ground.SetDistanceFactor(40.0);  // 100 x 75 m
        ground.SetGroundPlanCenter({2000, 1500});
        list.AddImageFromFile(JpegFile(QStringLiteral("site.jpg"), MakePhoto(4000, 3000, 2)), 1, {-25, -12}, {-5, 3});
        list.AddImageFromFile(JpegFile(QStringLiteral("crane.jpg"), MakePhoto(pictureWidth, pictureWidth * 3 / 4, 3)), 1, {5, -5}, {20, 6});
        plan->SaveToFile(path);
        fileBytes = QFileInfo(path).size();
    }

    // The plan opened as the plan window opens it, its pictures decoded in
    // the background.
    std::unique_ptr<cPlaner> Open(TopViewWindow& window)
    {
        std::unique_ptr<cPlaner> plan = NewPlan(window);
        plan->ImageStorage->SetDecodingInBackground(true);
        plan->LoadFromFile(path);
        plan->UpdatesLocked = false;
        window.plan = plan.get();
        return plan;
    }

    QString path;
    qint64 fileBytes = 0;

private:
    std::unique_ptr<cPlaner> NewPlan(TopViewWindow& window)
    {
        return NewBenchPlan(window, m_db, m_options, m_dir);
    }

    static QByteArray Jpeg(const QImage& picture)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(93);  // a camera's photographs
        writer.write(picture);
        return bytes;
    }

    QString JpegFile(const QString& name, const QImage& picture)
    {
        const QString file = m_dir.filePath(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(Jpeg(picture));
        return file;
    }

    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
};

} // namespace bench
