// The rows of one load chart, built from the input in the scratch copy of the
// sample database: sample crane 1's first chart gets the input's
// telescoping columns and cells, is chosen for the crane of a new plan and
// looked up at the boom's radius in every column, drawn as diagram and table, and the crane's
// configuration runs on it. A permitted load is never larger than a cell
// of the chart gives.
#include "support/FuzzInput.h"
#include "support/FuzzPlanDocument.h"

#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "platform/TCanvas.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

// One row of the input: 10 bytes.
struct InputRow
{
    uint8_t kind;      // bit 0: a telescoping column, else a cell; bit 1: a text radius; bit 2: "cw" text
    int8_t cellX;
    int8_t cellY;
    uint8_t force;
    uint16_t boomLength;  // centimetres
    uint16_t value;       // a cell: the radius in centimetres, 0xFFFF the reach row; a column: the state
    uint16_t load;        // a cell: the load in hundredths of a tonne
};
static_assert(sizeof(InputRow) == 10);

constexpr int kMaxRows = 400;

double Centimetres(uint16_t value)
{
    return value / 100.0;
}

// The two inserts, prepared once per input and run for every row.
struct ChartInserts
{
    explicit ChartInserts(cSqliteDB& db)
        : column(db.Prepare(QStringLiteral("INSERT INTO teleskopzustand (idkranlast, cellx, auslegerlaenge, tabellennr,"
                                           " teleskopnr, zustand) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"))),
          cell(db.Prepare(QStringLiteral("INSERT INTO kranlastdaten (idkranlast, cellx, celly, traglast, stuetzkraft,"
                                         " auslegerlaenge, ausladung, sonstiges) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")))
    {
    }

    cSqliteDB::Statement column;
    cSqliteDB::Statement cell;
};

bool Run(cSqliteDB::Statement& insert, const cSqliteDB::Values& values)
{
    if (!insert.Bind(values))
        return false;
    insert.Step();
    return !insert.Failed();
}

bool StoreColumn(ChartInserts& inserts, int chartId, const InputRow& row)
{
    const QString state = QStringLiteral("%1;%2").arg(row.value & 0xFF).arg(row.value >> 8);
    return Run(inserts.column, {chartId, int(row.cellX), Centimetres(row.boomLength), QString::number(row.cellY),
                                QString::number(row.force), state});
}

bool StoreCell(ChartInserts& inserts, int chartId, const InputRow& row)
{
    const double radius = row.value == 0xFFFF ? 1000.0 : Centimetres(row.value);
    const velmarond::SqlValue radiusValue =
        (row.kind & 2) ? velmarond::SqlValue(QString::number(radius, 'f', 1)) : velmarond::SqlValue(radius);
    const QString other = (row.kind & 4) ? QStringLiteral("cw=%1;scw=-1;").arg(row.force / 4.0) : QString();
    return Run(inserts.cell, {chartId, int(row.cellX), int(row.cellY), Centimetres(row.load), double(row.force),
                              Centimetres(row.boomLength), radiusValue, other});
}

bool StoreChart(cSqliteDB& db, int chartId, const QByteArray& input)
{
    const QString where = QStringLiteral(" WHERE idkranlast = ?1");
    if (!db.Exec(QStringLiteral("DELETE FROM kranlastdaten") + where, {chartId})
        || !db.Exec(QStringLiteral("DELETE FROM teleskopzustand") + where, {chartId}))
        return false;
    ChartInserts inserts(db);
    if (!inserts.column.IsValid() || !inserts.cell.IsValid())
        return false;
    const int rows = std::min(kMaxRows, static_cast<int>(input.size() / sizeof(InputRow)));
    for (int i = 0; i < rows; ++i) {
        InputRow row;
        std::memcpy(&row, input.constData() + i * sizeof(InputRow), sizeof(InputRow));
        if (!((row.kind & 1) ? StoreColumn(inserts, chartId, row) : StoreCell(inserts, chartId, row)))
            return false;
    }
    return true;
}

// The largest load a cell of the chart gives; the radius column holds none.
double LargestCellLoad(const cKranChart& chart)
{
    double largest = 0.0;
    for (const cKranChart::TLoad& load : chart.GetLoads())
        if (load.CellX >= 1)
            largest = std::max(largest, load.Load);
    return largest;
}

void RequireNoLargerLoad(const cKranChart& chart)
{
    if (chart.GetNoChartData())
        return;
    fuzzinput::Require(chart.GetLoad() <= LargestCellLoad(chart) + 1e-9,
                       "a permitted load is never larger than the chart's cells give");
}

void LookUpEveryColumn(cKranChart& chart)
{
    chart.SetAutomaticTelescope(true);
    chart.Update();
    RequireNoLargerLoad(chart);
    chart.SetAutomaticTelescope(false);
    for (size_t i = 0; i < chart.GetTelescopes().size() && i < 64; ++i) {
        chart.NextTelescope();
        chart.Update();
        RequireNoLargerLoad(chart);
    }
}

void DrawDiagram(const cKranChart& chart, const cOptions& options)
{
    QImage image(240, 180, QImage::Format_RGB32);
    TCanvas canvas(&image);
    chart.DrawDiagram(&canvas, TRect(0, 0, image.width(), image.height()), 0x000000, 0xC0C0C0, options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cSqliteDB* scratch = fuzzinput::RolledBackScratchDatabase();
    if (!scratch)
        return 0;
    cSqliteDB& db = *scratch;
    fuzzinput::PlanDocument document(db);
    (void)document.plan->LoadFromFile(QString(), 1, -1);
    cKran* crane = document.plan->Cranes->GetActiveCrane();
    if (!crane || !crane->GetChart())
        return 0;
    cKranChart& chart = *crane->GetChart();
    cSqliteDB::Statement first = db.Prepare(QStringLiteral("SELECT min(id) FROM kranlast WHERE idkran = 1"));
    const int chartId = first.Step() ? first.Integer(0, -1) : -1;
    if (chartId < 0 || !db.Transaction([&] { return StoreChart(db, chartId, fuzzinput::Bytes(data, size)); }))
        return 0;
    chart.SetID(db, chartId);
    LookUpEveryColumn(chart);
    DrawDiagram(chart, document.options);
    document.plan->UpdateCraneConfiguration(0);
    RequireNoLargerLoad(chart);
    fuzzinput::DrawCraneViews(*document.plan);
    return 0;
}
