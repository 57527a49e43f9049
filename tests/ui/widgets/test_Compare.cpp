// The crane comparison page over copies of the sample databases: sample
// cranes 1 and 2 side by side, a crane listed twice, the view of a dip in a
// curve (the VK 300's at 10 m among them) and of close radii, the line colours, the boom-type filter, the
// list and the chart printed to PDF, the chart copied, the layout toggles
// and the page's links.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/cSqliteDB.h"
#include "platform/widgets/CommonDialogs.h"
#include "support/DatabaseTestSupport.h"
#include "ui/compare/frmCompare.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <deque>

namespace {

// Gives the tool's standard output, or an empty string if it cannot be started or takes longer
// than 30 seconds. The exit code is not looked at, so callers judge by the text alone.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's value of the key ("Pages", "Page size").
QString PdfInfo(const QString& path, const QString& key)
{
    // The colon is part of the match, so a key never matches a longer one that begins with it. A
    // line "Pages:   1" gives "1", as the padding after the colon is trimmed.
    for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// Drives the real page without its dialogs: a queue of crane ids answers the crane chooser, and a
// handler answers the print dialog. Tests trigger the page's own actions and read the results from
// its list, in which group 0 holds the general data and group 1 the radii, and from the series of
// its chart.
class CompareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        // Each call takes one id from the front of the queue; an empty queue gives -1. A test
        // therefore has to queue an id before it triggers actAdd.
        TFormCompare::SetCraneChooser([this](QWidget*) {
            if (chosen.empty())
                return -1;
            const int id = chosen.front();
            chosen.pop_front();
            return id;
        });
    }

    // Both hooks are set outside the fixture and would outlive it. The chooser holds this
    // fixture's address, so leaving it in place would let a later call use a destroyed object.
    void TearDown() override
    {
        TFormCompare::SetCraneChooser({});
        velmarond::SetPrintDialogHandler({});
    }

    // Queues and triggers one id at a time, so the cranes stand in the list in the order given.
    void AddCranes(TFormCompare& form, std::initializer_list<int> ids)
    {
        for (int id : ids) {
            chosen.push_back(id);
            form.actAdd->trigger();
        }
    }

    cSqliteDB& Db() { return *test.app->Database; }

    // A crane of the test's own: one chart of the main boom with these
    // cells (radius, load as stored text).
    void MakeCrane(int id, const std::vector<std::pair<const char*, const char*>>& cells)
    {
        // The chart's id is derived from the crane's, for example chart 600 for crane 60, which
        // lets the cells below refer to it without a query.
        ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO kran(id, uuid, bezeichnung, idhersteller) VALUES (?, ?, ?, 1);"),
                              {id, QStringLiteral("{view-%1}").arg(id), QStringLiteral("View %1").arg(id)}));
        ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp) VALUES (?, ?, 0);"),
                              {id * 10, id}));
        // All cells share cellx and celly 1, so only the radius tells them apart.
        for (const auto& [radius, load] : cells)
            ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, ausladung)"
                                                 " VALUES (?, 1, 1, ?, ?);"),
                                  {id * 10, QString::fromLatin1(load), QString::fromLatin1(radius)}));
    }

    // Searches by the group number stored in the item and not by position. Gives null while the
    // group does not exist, as with the radii before the first crane is added.
    static QTreeWidgetItem* Group(const TFormCompare& form, int group)
    {
        for (int i = 0; i < form.lv->topLevelItemCount(); ++i) {
            if (form.lv->topLevelItem(i)->data(0, Qt::UserRole).toInt() == group)
                return form.lv->topLevelItem(i);
        }
        return nullptr;
    }

    // A null group gives an empty list, so a missing group shows up as a failed comparison and not
    // as a crash.
    static QStringList Column(const QTreeWidgetItem* group, int column)
    {
        QStringList cells;
        for (int i = 0; group && i < group->childCount(); ++i)
            cells << group->child(i)->text(column);
        return cells;
    }

    // The cast is unchecked and relies on the chart holding line series only. They come in the
    // order of the cranes.
    static QList<QLineSeries*> Series(const TFormCompare& form)
    {
        QList<QLineSeries*> lines;
        for (QAbstractSeries* series : form.Chart->chart()->series())
            lines << static_cast<QLineSeries*>(series);
        return lines;
    }

    // Every print dialog confirmed, printing into the file.
    void PrintInto(const QString& path)
    {
        // The path is captured by value because the handler stays set after this method returns.
        // It fixes the paper size but not the orientation, so a landscape page is the form's
        // doing.
        velmarond::SetPrintDialogHandler([path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
    }

    WindowTestApp test{false};
    std::deque<int> chosen;
};

TEST_F(CompareTest, SampleCranesOneAndTwoStandSideBySide)
{
    TFormCompare form;
    form.resize(1280, 820);
    form.show();
    EXPECT_EQ(form.lv->columnCount(), 1);
    EXPECT_EQ(Column(Group(form, 0), 0),
              (QStringList{test.Text("word.title"), test.Text("word.manufacturer"), test.Text("word.liftingcapacity"),
                           test.Text("word.maxboomlength"), test.Text("word.sourcereference")}));
    EXPECT_EQ(Group(form, 1), nullptr);
    EXPECT_TRUE(form.Chart->chart()->series().isEmpty());

    AddCranes(form, {1, 2});
    ASSERT_EQ(form.KranList().size(), 2u);
    EXPECT_FALSE(form.pnlWait->isVisible());
    EXPECT_EQ(form.lv->headerItem()->text(1), QStringLiteral("QT 60-4"));
    EXPECT_EQ(form.lv->headerItem()->text(2), QStringLiteral("VK 300"));
    EXPECT_EQ(Column(Group(form, 0), 1).value(0), QStringLiteral("QT 60-4"));
    // Row 4 is the source reference, the last of the captions checked above.
    EXPECT_EQ(Column(Group(form, 0), 2).value(4), QStringLiteral("Flyer 2/24"));
    // The expected number of rows comes from the data: every radius below 1000 that either crane
    // has, with a radius shared by both counted once.
    const QString distinct = testsupport::FirstValue(
        Db(), QStringLiteral("SELECT count(DISTINCT d.ausladung) FROM kranlastdaten d JOIN kranlast k"
                             " ON d.idkranlast=k.id WHERE k.idkran IN (1, 2) AND d.ausladung<1000;"));
    EXPECT_EQ(QString::number(Group(form, 1)->childCount()), distinct);
    const QList<QLineSeries*> lines = Series(form);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->name(), QStringLiteral("QT 60-4"));
    EXPECT_EQ(lines[0]->pen().color(), QColor(Qt::blue));
    EXPECT_EQ(lines[1]->pen().color(), QColor(Qt::red));
    EXPECT_GT(lines[0]->count(), 3);
    EXPECT_EQ(form.Chart->chart()->axes(Qt::Vertical).front()->titleText(), test.Text("word.load") + QStringLiteral(" (t)"));
    EXPECT_EQ(form.Chart->chart()->axes(Qt::Horizontal).front()->titleText(),
              test.Text("word.radius") + QStringLiteral(" (m)"));
    // Pending layout and paint events run first, so the saved picture shows the finished page. The
    // picture is for looking at; nothing checks it.
    QCoreApplication::processEvents();
    form.grab().save(testsupport::OutputDir() + QStringLiteral("/compare-cranes-1-2.png"));

    // A crane already in the list is refused with a message and the list keeps its two cranes.
    chosen.push_back(1);
    form.actAdd->trigger();
    EXPECT_EQ(form.KranList().size(), 2u);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("compare.msg.craneisinlist"));
    // One trigger takes out both cranes, and their columns go with them.
    form.actRemove->trigger();
    EXPECT_TRUE(form.KranList().empty());
    EXPECT_EQ(form.lv->columnCount(), 1);
}

// A link in place of the cache is named to the user and never written
// through: the cranes are listed without values.
TEST_F(CompareTest, ALinkInPlaceOfTheCacheIsNamedAndTheFileItPointsToStaysAsItWas)
{
    // The target is a valid database, so opening it through the link would succeed. Its scope
    // closes it before the bytes are first read.
    const QString other = test.dir.filePath(QStringLiteral("other.dat"));
    {
        cSqliteDB db;
        ASSERT_TRUE(db.Create(other));
        ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE cranes(id INTEGER PRIMARY KEY,uuid TEXT);")));
    }
    const auto bytes = [&other] {
        QFile file(other);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // The link has to be in place before the form is built, because the message is expected from
    // the constructor.
    ASSERT_TRUE(QDir().mkpath(test.app->CacheFolder));
    const QString cache = test.app->CacheFolder + QLatin1String(CompareCache::kFileName);
    ASSERT_TRUE(QFile::link(other, cache));
    {
        TFormCompare form;
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
        EXPECT_EQ(test.messages[0].second, test.Text("msg.file.notplain").replace(QStringLiteral("%%"), cache));
        AddCranes(form, {1});
        EXPECT_EQ(form.KranList().size(), 1u);
    }
    // Compared after the form is destroyed, so that a write made while closing would be noticed
    // too.
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(QFileInfo(cache).isSymLink());
    // Removes the link itself, not the file it points to.
    QFile::remove(cache);
}

TEST_F(CompareTest, ADipIsShownCloseRadiiKeepTheirRowsAndColoursFollowTheTable)
{
    // The cells are out of order on purpose, as the rows must come out sorted by radius. 2.75 and
    // 2.8 would fall together if radii were rounded to one decimal, and 45.125 after 40 is the dip
    // that must not be smoothed away.
    MakeCrane(60, {{"3.0", "50"}, {"3.5", "40"}, {"4.0", "45.125"}, {"2.75", "70"}, {"2.8", "65.5"}});
    // Nineteen more cranes make twenty in all. Their only radius, 5.0, adds a row in which crane
    // 60 has no load.
    for (int id = 61; id < 80; ++id)
        MakeCrane(id, {{"5.0", "10"}});
    TFormCompare form;
    for (int id = 60; id < 80; ++id)
        AddCranes(form, {id});
    ASSERT_EQ(form.KranList().size(), 20u);
    EXPECT_EQ(Column(Group(form, 1), 0), (QStringList{"2.75", "2.8", "3.0", "3.5", "4.0", "5.0"}));
    // Loads are shown with three decimals, so the stored "50" reads "50.000". The last cell is
    // empty, not zero.
    EXPECT_EQ(Column(Group(form, 1), 1), (QStringList{"70.000", "65.500", "50.000", "40.000", "45.125", ""}));
    const QList<QLineSeries*> lines = Series(form);
    ASSERT_EQ(lines.size(), 20);
    // The empty cell at 5.0 adds no point, so the line ends at 4.0.
    EXPECT_EQ(lines[0]->points(), (QList<QPointF>{{2.75, 70.0}, {2.8, 65.5}, {3.0, 50.0}, {3.5, 40.0}, {4.0, 45.125}}));
    // The numbers are positions in the list counted from 1, so 20 means lines[19]. Colours repeat:
    // 3 and 16 share a grey, and the twentieth is blue, like the first crane in the side-by-side
    // test.
    const std::pair<int, QColor> colours[] = {
        {3, QColor(0x80, 0x80, 0x80)}, {16, QColor(0x80, 0x80, 0x80)}, {17, QColor(0xC0, 0xC0, 0xC0)}, {20, QColor(Qt::blue)}};
    for (const auto& [crane, colour] : colours)
        EXPECT_EQ(lines[crane - 1]->pen().color(), colour) << crane;
}

// Sample crane 2 (VK 300) lifts 185 t at 8 m, 145 t at 10 m and 165.2 t at
// 12 m, as every chart of it gives (and its luffing jib 46 t at 18 m between
// 84 t at 20 m of the main boom): the list and the line say so, beside
// crane 1, whose radii add rows where crane 2 has no load.
TEST_F(CompareTest, TheVk300ReadsWhatItsChartsGiveAtEveryRadius)
{
    TFormCompare form;
    form.resize(1280, 820);
    form.show();
    AddCranes(form, {1, 2});
    // Both columns come from the same rows, so an index found in the radii is valid for the loads.
    const QStringList radii = Column(Group(form, 1), 0);
    const QStringList loads = Column(Group(form, 1), 2);
    const std::pair<const char*, const char*> cells[] = {{"8.0", "185.000"}, {"10.0", "145.000"}, {"12.0", "165.200"}, {"18.0", "46.000"}, {"20.0", "84.000"}};
    for (const auto& [radius, load] : cells) {
        // Has to hold before the lookup, since a missing radius would give index -1 and a
        // misleading empty load.
        ASSERT_TRUE(radii.contains(QString::fromLatin1(radius))) << radius;
        EXPECT_EQ(loads.value(radii.indexOf(QString::fromLatin1(radius))), QString::fromLatin1(load)) << radius;
    }
    const QList<QPointF> points = Series(form)[1]->points();
    // Rows that only crane 1 fills are empty for crane 2 and get no point, so they are taken off
    // the number of rows.
    EXPECT_EQ(points.size(), loads.size() - loads.count(QString())) << "a point for every cell";
    EXPECT_TRUE(points.contains(QPointF(8.0, 185.0)));
    EXPECT_TRUE(points.contains(QPointF(10.0, 145.0)));
    EXPECT_TRUE(points.contains(QPointF(12.0, 165.2)));

    // On the screen the red line is at 145 t where it crosses 10 m, not on
    // its way from 8 m to 12 m (about 175 t).
    form.tbChartMinMax->click();
    QCoreApplication::processEvents();
    const QImage picture = form.Chart->viewport()->grab().toImage();
    picture.save(testsupport::OutputDir() + QStringLiteral("/compare-vk300.png"));
    // Converts a radius and load to a pixel of the grabbed viewport, on the axes of the second
    // crane's line.
    const auto pixelOf = [&](double radius, double load) {
        return form.Chart->mapFromScene(form.Chart->chart()->mapToPosition(QPointF(radius, load), Series(form)[1]));
    };
    const QPoint at145 = pixelOf(10.0, 145.0);
    // This is where a straight line from 8 m to 12 m would pass 10 m: (185 + 165.2) / 2 = 175.1 t.
    const int at175 = pixelOf(10.0, 175.1).y();
    // Pixel rows count downwards, so the smaller load has the larger y. The gap has to exceed 12
    // pixels because the check below allows 4 either way.
    ASSERT_GT(at145.y() - at175, 12) << "the chart is tall enough to tell";
    std::vector<int> red;
    for (int y = 0; y < picture.height(); ++y) {
        // Walks down the single pixel column at 10 m. The limits are loose enough to take in the
        // blended pixels at the edge of the red line.
        const QColor pixel = picture.pixelColor(at145.x(), y);
        if (pixel.red() > 180 && pixel.green() < 110 && pixel.blue() < 110)
            red.push_back(y);
    }
    // Without this the loop below would pass on a chart with no red line at all.
    ASSERT_FALSE(red.empty());
    for (const int y : red)
        EXPECT_LE(std::abs(y - at145.y()), 4) << "red at " << y << ", 145 t at " << at145.y();
}

TEST_F(CompareTest, NoBoomTypeCheckedLeavesTheRadiusCellsEmptyAndTheLegendOnly)
{
    TFormCompare form;
    AddCranes(form, {1, 2});
    // No boom type is checked yet, so the filter lets no load through.
    form.rbBoomTypeSelected->click();
    ASSERT_GT(Group(form, 1)->childCount(), 0);
    for (int column : {1, 2}) {
        // The radius rows stay and only their cells are emptied, while the general data in group 0
        // does not depend on the filter.
        EXPECT_TRUE(Column(Group(form, 1), column).join(QString()).isEmpty()) << column;
        EXPECT_FALSE(Column(Group(form, 0), column).value(0).isEmpty()) << column;
    }
    const QList<QLineSeries*> lines = Series(form);
    ASSERT_EQ(lines.size(), 2);
    for (QLineSeries* line : lines)
        EXPECT_EQ(line->count(), 0);
    // Lines without points keep their legend entries, one for each crane.
    EXPECT_EQ(form.Chart->chart()->legend()->markers().size(), 2);

    // Checking the main boom chooses the selected boom types by itself.
    form.rbBoomTypeAll->click();
    form.chklBoomTypes->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form.rbBoomTypeSelected->isChecked());
    EXPECT_FALSE(Column(Group(form, 1), 1).join(QString()).isEmpty());
    EXPECT_EQ(form.chklBoomTypes->count(), 14);
    EXPECT_EQ(form.chklBoomTypes->item(0)->text(), test.Text("word.mainboom"));
}

TEST_F(CompareTest, TheListAndTheChartPrintOnOnePageEach)
{
    TFormCompare form;
    form.resize(1100, 760);
    form.show();
    AddCranes(form, {1, 2});
    const QString title = QStringLiteral("Velmarond - ") + test.Text("compare");
    const QString list = test.dir.filePath(QStringLiteral("list.pdf"));
    PrintInto(list);
    form.actPrintList->trigger();
    EXPECT_EQ(PdfInfo(list, QStringLiteral("Pages")), QStringLiteral("1"));
    // The "-" makes pdftotext write to standard output, which is what RunTool reads.
    const QString listText = RunTool(QStringLiteral("pdftotext"), {list, QStringLiteral("-")});
    for (const QString& text : {title, QStringLiteral("VK 300"), test.Text("word.manufacturer"), QStringLiteral("60.000")})
        EXPECT_TRUE(listText.contains(text)) << text.toStdString();

    const QString chart = test.dir.filePath(QStringLiteral("chart.pdf"));
    PrintInto(chart);
    form.actPrintChart->trigger();
    // Whatever the chart print does to the layout, the list has to be back and the chart at normal
    // size afterwards.
    EXPECT_FALSE(form.ChartMaximized());
    EXPECT_TRUE(form.lv->isVisible());
    EXPECT_EQ(PdfInfo(chart, QStringLiteral("Pages")), QStringLiteral("1"));
    // The value reads like "842 x 595 pts", so after the split part 0 is the width, part 1 the "x"
    // and part 2 the height.
    const QStringList size = PdfInfo(chart, QStringLiteral("Page size")).split(QLatin1Char(' '));
    ASSERT_GE(size.size(), 3);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble());  // landscape
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {chart, QStringLiteral("-")}).contains(title));
    // Turns both prints into pictures for looking at; no check depends on them.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), chart,
                                     testsupport::OutputDir() + QStringLiteral("/compare-chart-print")});
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), list,
                                     testsupport::OutputDir() + QStringLiteral("/compare-list-print")});

    // Cancelled: nothing printed, the layout as it was.
    velmarond::SetPrintDialogHandler([](QPrinter&) { return false; });
    form.actPrintChart->trigger();
    EXPECT_FALSE(form.ChartMaximized());
    EXPECT_TRUE(form.lv->isVisible());
}

TEST_F(CompareTest, TheChartPrintKeepsItsProportionsAndStaysOnThePage)
{
    // The expected rectangles leave 50 at the left, right and bottom and 300 at the top, so 2900
    // by 1650 remains of the page. 1000x300 is limited by the width: 2900 * 0.3 = 870. 1000x800
    // would need a height of 2320, so the height limits it and the width becomes 1650 / 0.8 =
    // 2062.5, rounded to 2063. A picture without width gives an empty rectangle.
    const struct
    {
        QSize picture;
        QSize page;
        QRect expected;
    } cases[] = {
        {{1000, 300}, {3000, 2000}, {50, 300, 2900, 870}},
        {{1000, 800}, {3000, 2000}, {50, 300, 2063, 1650}},
        {{0, 300}, {3000, 2000}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFormCompare::ChartPrintRect(c.picture, c.page), c.expected) << c.picture.width() << "x" << c.picture.height();
}

TEST_F(CompareTest, TheCopiedChartIsAPictureOfTheChartsSize)
{
    TFormCompare form;
    form.resize(900, 700);
    form.show();
    AddCranes(form, {1});
    form.actChartCopyToClipboard->trigger();
    const QImage image = QApplication::clipboard()->image();
    // The widget's size is in logical units, so on a screen with a ratio of 2 the picture has
    // twice as many pixels each way.
    EXPECT_EQ(image.size(), form.Chart->size() * form.Chart->devicePixelRatioF());
}

TEST_F(CompareTest, TheChartAndTheListMaximiseAndComeBack)
{
    TFormCompare form;
    form.resize(900, 700);
    form.show();
    // The same button maximises and restores. While the chart is maximised the upper toolbar is
    // hidden and tbAdd2 appears; it goes again when the list returns.
    form.tbChartMinMax->click();
    EXPECT_TRUE(form.ChartMaximized());
    EXPECT_FALSE(form.lv->isVisible());
    EXPECT_FALSE(form.pnlToolbarTop->isVisible());
    EXPECT_TRUE(form.tbAdd2->isVisible());
    EXPECT_TRUE(form.Panel1->isVisible());
    form.tbChartMinMax->click();
    EXPECT_TRUE(form.lv->isVisible());
    EXPECT_FALSE(form.tbAdd2->isVisible());
    // The list's button works the other way round and hides the chart's panel.
    form.tbListMinMax->click();
    EXPECT_TRUE(form.ListMaximized());
    EXPECT_FALSE(form.pnlChart->isVisible());
    form.tbListMinMax->click();
    EXPECT_TRUE(form.pnlChart->isVisible());
}

TEST_F(CompareTest, LinksRunThePagesActionsAndReportAnUnknownName)
{
    TFormCompare form;
    // The link runs the ordinary add action, so an id has to be waiting for the chooser.
    chosen.push_back(2);
    form.ExecuteAction(QStringLiteral("compare.add()"));
    ASSERT_EQ(form.KranList().size(), 1u);
    // Neither of these two calls may raise a message: the first is known to the page, and the
    // second carries another page's prefix.
    form.ExecuteAction(QStringLiteral("compare.show()"));
    form.ExecuteAction(QStringLiteral("welcome.add()"));
    EXPECT_TRUE(test.messages.empty());
    // An unknown name under the page's own prefix is reported up to and including the opening
    // bracket, so "compare.sort(1)" is named as "sort(" without its argument.
    form.ExecuteAction(QStringLiteral("compare.sort(1)"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::compare: Don't find method: sort("));
    form.ExecuteAction(QStringLiteral("compare.removeall()"));
    EXPECT_TRUE(form.KranList().empty());
}

} // namespace
