#pragma once
// A plan document over a crane database with a window that shows nothing,
// as the plan readers and the crane-record targets use it.
#include "support/SilentPlanWindow.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "planner/cPlaner.h"

#include <QByteArray>

#include <memory>

class cSqliteDB;

namespace fuzzinput {

struct PlanDocument
{
    explicit PlanDocument(cSqliteDB& db);

    SilentPlanWindow window;
    cPropertyList config;
    cOptions options{&config};
    std::unique_ptr<cPlaner> plan;
};

// Whether the plan file is read whole.
bool ReadsWhole(cSqliteDB& db, const QString& path);
// The plan read from the file and saved; empty when it was not read whole.
QByteArray ReadAndSave(cSqliteDB& db, const QString& path);

// Draws the front, top and left views and the load-chart table of the plan
// into a small picture, as the plan window's pages do.
void DrawPlanViews(cPlaner& plan);
// The same for an input that changes a crane, its chart or its load but
// not the plan's scale: without the rulers and the grid, which show only
// that scale (and cost more to draw than all the rest).
void DrawCraneViews(cPlaner& plan);

} // namespace fuzzinput
