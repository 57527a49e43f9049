// The load-chart table as a picture: which rows show, the natural and the
// scaled layout, the highlight of the current position, separator rows and
// the tables that have no layout; the chart table of a sample crane in
// build/test-output/plan-chart-table-*.png to look at.
#include "PlanViewsTestSupport.h"

#include "core/NumberText.h"
#include "language/cLanguage.h"
#include "planner/ChartTableCellPainter.h"
#include "planner/ChartTableDrawing.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"
#include "platform/TRecordingCanvas.h"
#include "support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace {

using planviewtest::PlanViewsTest;
using velmarond::ChartCellTable;

constexpr TColor kGrey = 0xF0F0F0;
constexpr TColor kLightYellow = 0xAFFEFF;
constexpr TColor kYellow = 0x00FFFF;

// One table row per entry, its cells separated by "|".
std::unique_ptr<ChartCellTable> TableOf(const QStringList& rows)
{
    int columns = 0;
    for (const QString& row : rows)
        columns = std::max(columns, int(row.split(u'|').size()));
    auto table = std::make_unique<ChartCellTable>(columns, int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            table->SetCell(c, r, cells[c]);
    }
    return table;
}

// The recording canvas measures 6 pixels a character: pad 3.
class ChartTableViewsTest : public PlanViewsTest
{
protected:
    void SetUp() override
    {
        PlanViewsTest::SetUp();
        page.Scale = 10.0;
        page.CustomChartFontSize = 3.0;
    }

    QList<TCanvasCall> Scaled(const QStringList& rows, TRect rect = TRect(0, 0, 400, 200))
    {
        views.table = TableOf(rows);
        TRecordingCanvas canvas;
        plan->DrawChartTableScaled(&canvas, rect, &page);
        return canvas.Calls();
    }

    QList<TCanvasCall> Natural(const QStringList& rows, TRect rect = TRect(0, 0, 1000, 1000))
    {
        views.table = TableOf(rows);
        TRecordingCanvas canvas;
        plan->DrawChartTable(&canvas, rect, &page);
        return canvas.Calls();
    }

    static QList<TCanvasCall> Named(const QList<TCanvasCall>& calls, const char* name)
    {
        QList<TCanvasCall> named;
        for (const TCanvasCall& call : calls)
            if (call.Name == QLatin1String(name))
                named << call;
        return named;
    }

    // The y of every horizontal line but the top border, the x of every
    // vertical one.
    static std::vector<int> RowLines(const QList<TCanvasCall>& calls, int top = 0)
    {
        std::vector<int> ys;
        for (const TCanvasCall& line : Named(calls, "LineTo"))
            if (line.Coords[1] == line.Coords[3] && line.Coords[1] != top)
                ys.push_back(line.Coords[1]);
        return ys;
    }
    static std::vector<int> ColumnLines(const QList<TCanvasCall>& calls)
    {
        std::vector<int> xs;
        for (const TCanvasCall& line : Named(calls, "LineTo"))
            if (line.Coords[0] == line.Coords[2])
                xs.push_back(line.Coords[0]);
        return xs;
    }

    static QList<TCanvasCall> Fills(const QList<TCanvasCall>& calls, TColor color)
    {
        QList<TCanvasCall> fills;
        for (const TCanvasCall& call : Named(calls, "FillRect"))
            if (call.Brush.Color() == color)
                fills << call;
        return fills;
    }

    static const TCanvasCall* Text(const QList<TCanvasCall>& calls, const QString& text)
    {
        for (const TCanvasCall& call : calls)
            if (call.Name == QLatin1String("TextOut") && call.Text == text)
                return &call;
        return nullptr;
    }

    cPrintPage page{&options};
};

const QStringList kFourByFive = {"|20.5|30.5|40.5", "5|12.5|9.5|7.5", "10|10.0|8.0|6.0", "12| | |", "15|6.0|5.0|4.0"};

TEST_F(ChartTableViewsTest, RowsWithoutBodyTextsLeaveNoGap)
{
    const QList<TCanvasCall> calls = Scaled(kFourByFive);
    // Four rows shown, each 50 pixels high.
    EXPECT_EQ(RowLines(calls), (std::vector<int>{50, 100, 150, 200}));
    EXPECT_EQ(Text(calls, "12"), nullptr);
    ASSERT_NE(Text(calls, "15"), nullptr);
    // The text is 13 pixels high: lifted by (50 - 13) / 2 into the fourth row.
    EXPECT_EQ(Text(calls, "15")->Coords[1], 150 + 18);
    EXPECT_EQ(velmarond::ChartTableDrawing(*TableOf(kFourByFive), {}).ShownRows(), (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(ChartTableViewsTest, TheScaledTableSharesTheRectangle)
{
    const QList<TCanvasCall> calls = Scaled(kFourByFive);
    // Widest header "10" (12 pixels): hw = 12 + 6; the three body columns
    // share the rest.
    const double hw = 18.0;
    const double cw = (400 - hw) / 3;
    std::vector<int> expected = {18, 0};
    for (int c = 1; c <= 3; ++c)
        expected.push_back(int(int(hw + (c - 1) * cw) + cw));
    expected.push_back(400);
    EXPECT_EQ(ColumnLines(calls), expected);
    // "12.5" needs 24 + 3 pixels of a 127: the font keeps the row height.
    for (const TCanvasCall& text : Named(calls, "TextOut"))
        EXPECT_EQ(text.Font.Height(), 50) << text.Text.toStdString();
    // Right aligned half a pad from the column's right edge.
    EXPECT_EQ(Text(calls, "9.5")->Coords[0], int(expected[3] - 1.5 - 18));
}

TEST_F(ChartTableViewsTest, TheScaledFontShrinksUntilTheWidestCellFits)
{
    const QString wide = QString(30, u'8');  // 180 pixels
    const QList<TCanvasCall> calls = Scaled({"|20.5|30.5|40.5", "5|" + wide + "|9.5|7.5", "10|1|2|3", "12|1|2|3"});
    // hw 18 at first, cw 127.33: 50 x 127.33 / 183 = 34 pixels; then hw and
    // cw are measured again (the recording canvas's widths stay).
    const int height = int(50 * ((400 - 18) / 3.0) / 183);
    ASSERT_NE(Text(calls, "9.5"), nullptr);
    EXPECT_EQ(Text(calls, "9.5")->Font.Height(), height);
    // The wide cell still does not fit its column and gets a smaller font.
    EXPECT_LT(Text(calls, wide)->Font.Height(), height);
    EXPECT_EQ(RowLines(calls), (std::vector<int>{50, 100, 150, 200}));
}

TEST_F(ChartTableViewsTest, TheNaturalTableHasTheFontHeightOfThePage)
{
    for (const TRect& rect : {TRect(0, 0, 1000, 1000), TRect(10, 20, 300, 200)}) {
        const QList<TCanvasCall> calls = Natural(kFourByFive, rect);
        std::vector<int> rows;
        for (int i = 1; i <= 4; ++i)
            rows.push_back(rect.Top + 30 * i);
        EXPECT_EQ(RowLines(calls, rect.Top), rows);
        for (const TCanvasCall& text : Named(calls, "TextOut"))
            EXPECT_EQ(text.Font.Height(), 30);
        // Columns as wide as the widest cell ("12.5", 24) and two pads;
        // the lines run over the whole rectangle.
        const std::vector<int> columns = ColumnLines(calls);
        ASSERT_EQ(columns.size(), 6u);
        EXPECT_EQ(columns[0], rect.Left + 18);
        EXPECT_EQ(columns[2], rect.Left + 18 + 30);
        EXPECT_EQ(columns[4], rect.Left + 18 + 90);
        EXPECT_EQ(columns[5], rect.Right);
        for (const TCanvasCall& line : Named(calls, "LineTo"))
            if (line.Coords[0] == line.Coords[2])
                EXPECT_EQ(line.Coords[3], rect.Bottom);
    }
}

TEST_F(ChartTableViewsTest, ACellOfTheLastTwoRowsWiderThanItsColumnHasASmallerFont)
{
    const QString wide = QString(20, u'X');
    const QList<TCanvasCall> calls = Natural({"|20.5|30.5", "5|12.5|9.5", "Ts|1|" + wide, "Tn|a|b"});
    // Column width 30: the wide text shrinks to 30 x 30 / 123.
    EXPECT_EQ(Text(calls, wide)->Font.Height(), 30 * 30 / 123);
    EXPECT_EQ(Text(calls, "1")->Font.Height(), 30);
    EXPECT_EQ(Text(calls, "b")->Font.Height(), 30);
}

TEST_F(ChartTableViewsTest, TheCurrentPositionIsMarkedWithBothFlagsAndAnActiveCrane)
{
    AddSampleCranes();
    plan->Cranes->GetActiveCrane()->GetChart()->SetTelescopeCellX(2);
    ASSERT_EQ(plan->Cranes->GetActiveCrane()->GetChart()->GetTelescopeCellX(), 2);
    views.radiusText = QStringLiteral("10");
    const QStringList rows = {"|20.5|30.5|40.5", "5|12.5|9.5|7.5", "10|10.0|8.0|6.0", "gray|T1|T2|T3", "15|6.0|5.0|4.0"};
    const QList<TCanvasCall> calls = Scaled(rows, TRect(0, 0, 400, 250));
    // The widest header "gray": hw 30, cw 123.33, rows 50 high; column 2
    // from 153 to 276.
    const QList<TCanvasCall> light = Fills(calls, kLightYellow);
    ASSERT_EQ(light.size(), 2);
    EXPECT_EQ(light[0].Coords, (QList<int>{153, 50, 276, 250}));  // the column, from the second row
    EXPECT_EQ(light[1].Coords, (QList<int>{30, 100, 400, 150}));  // the row of radius 10
    const QList<TCanvasCall> cell = Fills(calls, kYellow);
    ASSERT_EQ(cell.size(), 1);
    EXPECT_EQ(cell[0].Coords, (QList<int>{153, 100, 276, 150}));
    // Row by row: the separator row's band comes last and covers the column.
    QList<TColor> order;
    for (const TCanvasCall& fill : Named(calls, "FillRect"))
        order << fill.Brush.Color();
    EXPECT_EQ(order, (QList<TColor>{kGrey, kGrey, kLightYellow, kLightYellow, kYellow, kGrey}));
    EXPECT_EQ(Fills(calls, kGrey).last().Coords, (QList<int>{0, 150, 400, 200}));

    struct Flags { bool details, mark; };
    for (const Flags& f : {Flags{false, true}, Flags{true, false}}) {
        page.Details = f.details;
        page.ChartMarkCurrentPosition = f.mark;
        const QList<TCanvasCall> plain = Scaled(rows, TRect(0, 0, 400, 250));
        EXPECT_TRUE(Fills(plain, kLightYellow).isEmpty());
        EXPECT_TRUE(Fills(plain, kYellow).isEmpty());
    }
}

TEST_F(ChartTableViewsTest, OnlyTheRowTheChartRadiusNamesIsMarked)
{
    AddSampleCranes();
    plan->Cranes->GetActiveCrane()->GetChart()->SetTelescopeCellX(2);
    const QStringList rows = {"|20.5|30.5|40.5", "10|12.5|9.5|7.5", "12|10.0|8.0|6.0", "14|6.0|5.0|4.0",
                              "1000|5.0|4.0|3.0"};
    // Rows 50 high: the band of table row i spans y 50 i to 50 (i + 1).
    struct Case
    {
        const char* chartRadius;
        int row;  // -1: no row is marked, the column is
    };
    for (const Case& c : {Case{"12.00", 2}, Case{"14.00", 3}, Case{"14", 3}, Case{"27.35", 4}, Case{"-.-", -1},
                          Case{"", -1}}) {
        views.radiusText = QString::fromLatin1(c.chartRadius).replace('.', DecimalSeparator());
        const QList<TCanvasCall> light = Fills(Scaled(rows, TRect(0, 0, 400, 250)), kLightYellow);
        ASSERT_EQ(light.size(), c.row == -1 ? 1 : 2) << c.chartRadius;
        EXPECT_EQ(light[0].Coords[1], 50) << c.chartRadius;  // the column, from the second row
        if (c.row != -1)
            EXPECT_EQ(light[1].Coords[1], 50 * c.row) << c.chartRadius;
    }
}

// The load information, the table page and the printed table agree on the
// row the permitted load is read from.
TEST_F(ChartTableViewsTest, BothTablesMarkTheRowTheLoadInformationNames)
{
    // One column of 30 m with rows of 12 and 14 m.
    ASSERT_TRUE(db.Exec(QStringLiteral(
        "INSERT INTO kranlast(id, idkran, auslegertyp, ballast, sonstiges) VALUES (900, 1, 0, 12, 'otlu=kN;');"
        "INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand) VALUES (900, 1, 30, '0');"
        "INSERT INTO kranlastdaten(idkranlast, cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft)"
        " VALUES (900, 0, 1, 0, 12, 0, 0), (900, 0, 2, 0, 14, 0, 0),"
        " (900, 1, 1, 30, 12, 40, 300), (900, 1, 2, 30, 14, 30, 280);")));
    velmarond::PlanWindowModel panel;
    views.panel = &panel;
    cCranes& cranes = *plan->Cranes;
    ASSERT_TRUE(cranes.AddCrane(1, -1));
    cKran& crane = *cranes.GetActiveCrane();
    cKranChart& chart = *crane.GetChart();
    // A boom without geometry keeps the radius it is given.
    chart.SetBoomType(-1);
    crane.GetBoom()->SetType(-1);
    chart.SetID(db, 900);
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    views.table = std::make_unique<ChartCellTable>();
    chart.FillGrid(*views.table, 0, language);
    ASSERT_EQ(StrToFloatLocale(views.table->Cell(0, 1)), 12.0);
    ASSERT_EQ(StrToFloatLocale(views.table->Cell(0, 2)), 14.0);
    struct Case
    {
        double radius;
        int row;
    };
    for (const Case& c : {Case{12.01, 2}, Case{12.0, 1}, Case{13.99, 2}}) {
        crane.GetBoom()->SetRadius(c.radius);
        cranes.UpdateChartInspector();
        const QString named = panel.Caption(QStringLiteral("lblChartRadius"));
        EXPECT_EQ(StrToFloatLocale(named), StrToFloatLocale(views.table->Cell(0, c.row))) << c.radius;
        // The table page, as the window paints it with the panel's radius.
        velmarond::ChartTableCellState state;
        state.chartRadiusText = named;
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(velmarond::ChartTableCellBrush(*views.table, 1, row, state) == kLightYellow, row == c.row)
                << c.radius << " row " << row;
        // The printed table through the window's radius of the chart row:
        // the current cell of column 1 in the chart row, rows 50 high.
        views.radiusText = named;
        const int shown = int(velmarond::ChartTableDrawing(*views.table, {}).ShownRows().size());
        TRecordingCanvas canvas;
        plan->DrawChartTableScaled(&canvas, TRect(0, 0, 400, 50 * shown), &page);
        const QList<TCanvasCall> cell = Fills(canvas.Calls(), kYellow);
        ASSERT_EQ(cell.size(), 1) << c.radius;
        EXPECT_EQ(cell[0].Coords[1], 50 * c.row) << c.radius;
    }
}

TEST_F(ChartTableViewsTest, WithoutAnActiveCraneNothingIsMarked)
{
    views.radiusText = QStringLiteral("10");
    const QList<TCanvasCall> calls = Scaled(kFourByFive);
    EXPECT_TRUE(Fills(calls, kLightYellow).isEmpty());
    EXPECT_TRUE(Fills(calls, kYellow).isEmpty());
}

TEST_F(ChartTableViewsTest, ASeparatorRowIsAGreyBandWithItsCells)
{
    const QList<TCanvasCall> calls = Scaled({"|20.5|30.5|40.5", "5|12.5|9.5|7.5", "gray|T1|T2|T3", "15|6.0|5.0|4.0"});
    EXPECT_EQ(Text(calls, "gray"), nullptr);
    for (const char* cell : {"T1", "T2", "T3"})
        EXPECT_NE(Text(calls, cell), nullptr) << cell;
    const QList<TCanvasCall> grey = Fills(calls, kGrey);
    ASSERT_EQ(grey.size(), 3);
    EXPECT_EQ(grey[0].Coords, (QList<int>{0, 0, 400, 50}));   // the header row
    EXPECT_EQ(grey[1].Coords, (QList<int>{0, 0, 30, 200}));   // the header column, "gray" widest
    EXPECT_EQ(grey[2].Coords, (QList<int>{0, 100, 400, 150}));
}

// The reach row ("1000") prints as the table page shows it: a thick line
// across its radius cell, never the number a crew would read as a radius;
// its loads print.
TEST_F(ChartTableViewsTest, TheReachRowPrintsALineNotTheNumber1000)
{
    const QStringList rows = {"|20.5|30.5", "5|12.5|9.5", "1000|4.0|3.0"};
    // Scaled: rows of 50; natural: rows of 30. The widest header, "1000",
    // makes the radius column 24 + 6 wide; the line's ends stay half its
    // width inside.
    const struct { bool scaled; int top, bottom, width; } cases[] = {{true, 100, 150, 50 * 3 / 14},
                                                                     {false, 60, 90, 30 * 3 / 14}};
    QList<TCanvasCall> grid;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scaled ? "scaled" : "natural");
        const QList<TCanvasCall> calls = c.scaled ? Scaled(rows, TRect(0, 0, 400, 150)) : Natural(rows);
        EXPECT_EQ(Text(calls, "1000"), nullptr);
        EXPECT_NE(Text(calls, "4.0"), nullptr);
        const int middle = (c.top + c.bottom) / 2;
        QList<TCanvasCall> marks;
        for (const TCanvasCall& line : Named(calls, "LineTo"))
            (line.Coords == QList<int>{c.width / 2, middle, 30 - c.width / 2, middle} ? marks : grid) << line;
        ASSERT_EQ(marks.size(), 1);
        EXPECT_EQ(marks[0].Pen.Width(), c.width);
        EXPECT_EQ(marks[0].Pen.Color(), clBlack);
    }
    // The grid lines keep the canvas's thin pen.
    for (const TCanvasCall& line : grid)
        EXPECT_EQ(line.Pen.Width(), 1);
}

// The last column's right edge and the right border close the table: no
// column is read or drawn past the last.
// The printed headers carry their units as the table page's do: the boom
// lengths of the top row and the separator rows and the radii the unit of
// length, a blank between, the corner the unit of the values; the values,
// the state tags and the reach row as they are.
TEST_F(ChartTableViewsTest, TheHeadersCarryTheirUnitsAsOnTheTablePage)
{
    views.units.lengthUnit = QStringLiteral("m");
    views.units.valueUnit = QStringLiteral("t");
    const QStringList rows = {"|20.5|30.5", "5|12.5|9.5", "10|10.0|8.0", "1000|4.0|3.0", "gray|20.5|30.5",
                              "I|0|50"};
    const auto table = TableOf(rows);
    for (const bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "scaled" : "natural");
        const QList<TCanvasCall> calls = scaled ? Scaled(rows, TRect(0, 0, 600, 300)) : Natural(rows);
        QStringList texts;
        for (const TCanvasCall& text : Named(calls, "TextOut"))
            texts << text.Text;
        EXPECT_EQ(texts, (QStringList{"t", "20.5 m", "30.5 m", "5 m", "12.5", "9.5", "10 m", "10.0", "8.0", "4.0",
                                      "3.0", "20.5 m", "30.5 m", "I", "0", "50"}));
        // Each as the table page paints its cell.
        EXPECT_EQ(Text(calls, "20.5 m")->Text, velmarond::ChartTableCellText(*table, 1, 0, views.units));
        // The header column as wide as its widest text with its unit, "10 m".
        EXPECT_EQ(ColumnLines(calls).front(), 4 * 6 + 6);
    }
    // At natural size the columns take the widest header with its unit:
    // "20.5 m" keeps the table's font.
    EXPECT_EQ(Text(Natural(rows), "20.5 m")->Font.Height(), 30);
}

TEST_F(ChartTableViewsTest, NothingIsDrawnPastTheLastColumn)
{
    const QList<TCanvasCall> calls = Natural(kFourByFive);
    const std::vector<int> columns = ColumnLines(calls);
    const std::set<int> distinct(columns.begin(), columns.end());
    // Left border, the four columns' right edges, the right border.
    EXPECT_EQ(distinct, (std::set<int>{0, 18, 48, 78, 108, 1000}));
}

TEST_F(ChartTableViewsTest, TablesWithoutLayoutDrawNothing)
{
    const struct { const char* name; QStringList rows; bool scaled; } cases[] = {
        {"scaled, no row with a body text", {"|", "5| ", "10|\t"}, true},
        {"natural, no row with a body text", {"|", "5| ", "10|\t"}, false},
        {"scaled, the radius column alone", {"", "5", "10"}, true},
        {"scaled, a header column wider than the rectangle", {QString(80, u'H') + "|1|2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE((c.scaled ? Scaled(c.rows) : Natural(c.rows)).isEmpty());
    }
    page.Scale = 0.0;  // a page the print job has not measured
    EXPECT_TRUE(Natural(kFourByFive).isEmpty());
}

TEST_F(ChartTableViewsTest, WithoutATableOrAWindowNothingIsDrawn)
{
    TRecordingCanvas canvas;
    plan->DrawChartTableScaled(&canvas, TRect(0, 0, 400, 200), &page);
    std::unique_ptr<cPlaner> orphan = NewPlan(nullptr);
    orphan->DrawChartTable(&canvas, TRect(0, 0, 400, 200), &page);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

// The sample crane's own chart, filled as the plan window fills its grid.
TEST_F(ChartTableViewsTest, PicturesOfTheActiveCranesChartTable)
{
    AddSampleCranes();
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    views.table = std::make_unique<ChartCellTable>();
    cKranChart& chart = *plan->Cranes->GetActiveCrane()->GetChart();
    chart.FillGrid(*views.table, 0, language);
    ASSERT_GT(views.table->RowCount(), 3);
    views.radiusText = views.table->Cell(0, 3);
    const struct { const char* file; bool scaled; QSize size; } pictures[] = {
        {"plan-chart-table-scaled", true, {1000, 700}}, {"plan-chart-table-natural", false, {700, 800}}};
    page.Scale = 5.0;  // 15-pixel rows at natural size
    for (const auto& p : pictures) {
        QImage image(p.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(&image);
            canvas.Font().SetName(QStringLiteral("Arial"));
            const TRect rect(0, 0, p.size.width(), p.size.height());
            if (p.scaled)
                plan->DrawChartTableScaled(&canvas, rect, &page);
            else
                plan->DrawChartTable(&canvas, rect, &page);
        }
        const QString file = testsupport::OutputDir() + QStringLiteral("/%1.png").arg(p.file);
        EXPECT_TRUE(image.save(file));
        EXPECT_EQ(image.pixel(p.size.width() / 2, 2), qRgb(0xF0, 0xF0, 0xF0)) << p.file;
    }
}

} // namespace
