#pragma once
// A plan document of the plan benchmarks on a copy of the sample database:
// the three sample models 18 m apart along x, each turned, the first active.
#include "SampleCranePlan.h"
#include "SampleDatabaseCopy.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace bench {

class SamplePlanDocument
{
public:
    explicit SamplePlanDocument(velmarond::IPlanerWindow& window)
    {
        if (!OpenSampleDatabaseCopy(m_dir, m_db))
            return;
        m_plan = NewBenchPlan(window, m_db, m_options, m_dir);
        const struct { SampleModel model; double x; } cranes[] = {{{1, 1}, 0.0}, {{2, 7}, -18.0}, {{3, 13}, 18.0}};
        for (const auto& c : cranes) {
            if (!AddSampleCrane(*m_plan->Cranes, m_db, c.model, 0.0, c.x * 3.0 + 40.0))
                return;
            m_plan->Cranes->GetActiveCrane()->SetOriginX(c.x);
        }
        m_plan->Cranes->SetActiveCrane(0);
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return *m_plan; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    std::unique_ptr<cPlaner> m_plan;
    bool m_valid = false;
};

} // namespace bench
