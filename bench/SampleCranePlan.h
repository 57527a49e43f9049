#pragma once
// The cranes of the drawing benchmarks: a plan of sample cranes on a copy of
// the sample database, each on a chart of its model with its chart values
// refreshed, turned differently, its boom lines built.
#include "SampleDatabaseCopy.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranLines.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "db/cSqliteDB.h"
#include "scene/cGLParam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace bench {

struct SampleModel
{
    int craneId;
    int chartId;
};

// Appends a crane of the model to the collection and activates it: on the
// model's chart with its chart values refreshed, turned, its boom lines
// built. False when the record or the chart is not there.
inline bool AddSampleCrane(cCranes& cranes, cSqliteDB& db, const SampleModel& model, double chassisAngle,
                           double superstructureAngle)
{
    if (!cranes.AddCrane(model.craneId, -1))
        return false;
    cranes.ApplyLoadChartConfiguration(model.chartId);
    cKran& crane = *cranes.GetActiveCrane();
    crane.FindLoadChartID(db);
    if (crane.GetChart()->GetID() != model.chartId)
        return false;
    crane.GetChart()->ClampBoomAngle();
    crane.GetChart()->Update();
    crane.GetChassis()->SetAngle(chassisAngle);
    crane.GetSuperstructure()->SetAngle(superstructureAngle);
    crane.GetLines()->Clear();
    crane.GetBoom()->BuildLines(crane.GetLines());
    return true;
}

class SampleCranePlan
{
public:
    // count cranes, the models in turn.
    SampleCranePlan(const std::vector<SampleModel>& models, int count)
    {
        if (!OpenSampleDatabaseCopy(m_dir, m_db, QStringLiteral("cranes.dat")))
            return;
        for (int i = 0; i < count; ++i)
            if (!AddSampleCrane(m_cranes, m_db, models[size_t(i) % models.size()], i * 7.0, i * 23.0))
                return;
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    int Count() const { return m_cranes.Count(); }
    cKran& Crane(int i) const { return *m_cranes.GetCrane(i); }
    cCranes& Cranes() { return m_cranes; }
    const cOptions& Options() const { return m_options; }

private:
    QTemporaryDir m_dir;
    cSqliteDB m_db;
    cPropertyList m_config;
    cOptions m_options{&m_config};
    cGLParam m_view;
    cCranes m_cranes{&m_view, nullptr, m_db, m_options};
    bool m_valid = false;
};

// Where crane i of count stands in a picture: a grid of cells, ten across;
// the ground line of its side view and the slewing centre of its top view.
struct CraneCell
{
    double x;
    double groundY;
    double topY;

    static CraneCell Of(int i, int count, int width, int height)
    {
        constexpr int kColumns = 10;
        const int rows = (count + kColumns - 1) / kColumns;
        const double cellWidth = double(width) / kColumns;
        const double cellHeight = double(height) / rows;
        const double top = cellHeight * (i / kColumns);
        return {cellWidth * (i % kColumns + 0.5), top + cellHeight * 0.55, top + cellHeight * 0.8};
    }
};

} // namespace bench
