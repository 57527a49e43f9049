#pragma once
// The large plan of the printing benchmarks, on a copy of the sample
// database: 10 cranes (the three sample models in turn, 10 m apart, each
// turned), 1,000 drawing objects of every kind over the site, and three
// photograph-like JPEG pictures: a 4000 x 3000 ground plan under the top
// view, a 4000 x 3000 panorama behind the front and side views and a
// 2000 x 1500 picture object in the front view. Saved, it is a plan file
// of about 6 MB.
#include "PhotoPictures.h"
#include "SampleCranePlan.h"
#include "SampleDatabaseCopy.h"
#include "SiteObjects.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "site/ObjectKinds.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace bench {

class LargePrintPlan
{
public:
    static constexpr int kCranes = 10;
    static constexpr int kObjects = 1000;

    explicit LargePrintPlan(velmarond::IPlanerWindow& window)
    {
        if (!OpenSampleDatabaseCopy(m_dir, m_db))
            return;
        m_plan = NewBenchPlan(window, m_db, m_options, m_dir);
        const SampleModel models[] = {{1, 1}, {2, 7}, {3, 13}};
        for (int i = 0; i < kCranes; ++i) {
            if (!AddSampleCrane(*m_plan->Cranes, m_db, models[i % 3], i * 11.0, i * 37.0 + 20.0))
                return;
            m_plan->Cranes->GetActiveCrane()->SetOriginX(-45.0 + 10.0 * i);
        }
        m_plan->Cranes->SetActiveCrane(0);
        AddObjectsOfEveryKind(*m_plan->DrawLayer->GetObjectList(), kObjects, 57,
                              ObjectPlacement{-60.0, 60.0, 0.0, 40.0, 1.0, 8.0},
                              [](int i, bool text) { return text ? 1 : i % 3; });
        if (!AddPictures())
            return;
        m_plan->UpdatesLocked = false;
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return *m_plan; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Decodes the three pictures, as the views of an opened plan have
    // before anyone prints it.
    void DecodePictures()
    {
        cImageStorage& store = *m_plan->ImageStorage;
        for (int i = 0; i < store.Count(); ++i)
            store.Get(store.GetNameAt(i));
    }

private:
    bool AddPictures()
    {
        cImageStorage& store = *m_plan->ImageStorage;
        if (!store.AddEncoded(QStringLiteral("groundplan"), PhotoJpeg(4000, 3000, 1)) ||
            !store.AddEncoded(QStringLiteral("panorama"), PhotoJpeg(4000, 3000, 2)) ||
            !store.AddEncoded(QStringLiteral("Image0"), PhotoJpeg(2000, 1500, 3)))
            return false;
        cBackgroundPicture& background = *m_plan->BackgroundPicture;
        background.SetGroundPlanCenter(QPoint(2000, 1500));
        background.SetDistanceFactor(25.0);  // 160 x 120 m
        background.SetTopVisible(true);
        background.SetVisible(true);
        cObjectList& list = *m_plan->DrawLayer->GetObjectList();
        std::unique_ptr<cBaseObject> object = list.CreateObject(QString(), velmarond::otImage, 0);
        auto* picture = dynamic_cast<cImage*>(object.get());
        if (!picture)
            return false;
        picture->SetStorageName(QStringLiteral("Image0"));
        picture->SetP1({-40.0, 2.0});
        picture->SetP2({-10.0, 24.5});
        list.AddObject(std::move(object));
        return true;
    }

    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    std::unique_ptr<cPlaner> m_plan;
    bool m_valid = false;
};

} // namespace bench
