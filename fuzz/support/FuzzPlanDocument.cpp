#include "support/FuzzPlanDocument.h"

#include "support/FuzzInput.h"

#include "db/cSqliteDB.h"
#include "platform/TCanvas.h"
#include "site/cDraw.h"

#include <QDir>
#include <QImage>

#include <utility>

namespace fuzzinput {

PlanDocument::PlanDocument(cSqliteDB& db)
{
    // Folder() is joined as plain text, so it has to end with a slash for both folders to land
    // inside it.
    QDir().mkpath(Folder() + QStringLiteral("user"));
    QDir().mkpath(Folder() + QStringLiteral("common"));
    cPlanerServices services;
    services.Database = &db;
    services.Options = &options;
    services.UserDataFolder = Folder() + QStringLiteral("user/");
    services.CommonDataFolder = Folder() + QStringLiteral("common/");
    services.DatabaseUnit = [] { return 0; };
    services.ApplicationUnit = [] { return 0; };
    services.UnitSystemName = [](int unit) { return QString::number(unit); };
    services.Text = [](const QString& key) { return key; };
    services.WeightUnitText = [] { return QStringLiteral("t"); };
    services.AreaUnitText = [] { return QStringLiteral("m²"); };
    // The plan is handed pointers to the window and the options; both are declared before it in
    // the struct, so they are destroyed after it.
    plan = std::make_unique<cPlaner>(&window, services);
}

bool ReadsWhole(cSqliteDB& db, const QString& path)
{
    PlanDocument document(db);
    return document.plan->LoadFromFile(path).outcome == velmarond::PlanLoadResult::Read;
}

QByteArray ReadAndSave(cSqliteDB& db, const QString& path)
{
    PlanDocument document(db);
    if (document.plan->LoadFromFile(path).outcome != velmarond::PlanLoadResult::Read)
        return QByteArray();
    return document.plan->SaveToBytes();
}

void DrawPlanViews(cPlaner& plan)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    const TRect rect(0, 0, image.width(), image.height());
    for (int view : {0, 1, 2})
        plan.DrawView(&canvas, view, rect);
    plan.DrawChartTable(&canvas, rect, nullptr);
}

void DrawCraneViews(cPlaner& plan)
{
    cDraw& layer = *plan.DrawLayer;
    // exchange returns the old setting as it clears it, which lets the caller's plan get its
    // rulers and grid back after the drawing.
    const bool rulers = std::exchange(layer.ShowRuler, false);
    const int grid = std::exchange(layer.GridMode, 0);
    DrawPlanViews(plan);
    layer.ShowRuler = rulers;
    layer.GridMode = grid;
}

} // namespace fuzzinput
