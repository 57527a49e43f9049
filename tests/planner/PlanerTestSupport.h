/*
 * Lets tests run a cPlaner without a real plan window. The fixture opens a database copy in a
 * temporary directory and builds the document from services that point back at the fixture's own
 * database, options and unit fields. The document reaches its window through an interface whose
 * recorder answers from plain fields and stores requests in them, so a test sets a field, acts,
 * and reads the fields afterwards. The picture helpers cut into the raw bytes of a saved plan,
 * independently of the document's own reader.
 */
#pragma once
// Shared pieces of the plan-document tests: a recorder in place of the plan
// window, a plan document on a private copy of the sample crane database,
// and plan files written and read on disk.
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "scene/ITerrainControls.h"
#include "support/DatabaseTestSupport.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace planertest {

// What the document asked of its window.
class PlanerWindowRecorder : public velmarond::IPlanerWindow, public ITerrainControls
{
public:
    void UpdateLoadInfoPanel() override {}
    int CraneGridWidth() const override { return 200; }
    void ShowCraneGrid(const CraneGrid&) override {}
    void ShowErrorMessage(const QString& key, const QString& argument) override
    {
        messages << qMakePair(key, argument);
    }

    int ViewPageIndex() const override { return pageIndex; }
    void SetViewPageIndex(int index) override
    {
        // An index outside the pages becomes -1: with four pages 3 stays 3, while 4 gives -1.
        pageIndex = index >= 0 && index < pageCount ? index : -1;
        // Counts calls, including those that leave the page as it was or end at -1.
        ++pageChanges;
    }
    void SetRulerShown(bool shown) override { rulerShown = shown; }
    int GridDimension() const override { return gridDimension; }
    void SetGridDimension(int dimension) override { gridDimension = dimension; }
    int RotationPosition() const override { return rotationPosition; }
    void SetRotationPosition(int position) override { rotationPosition = position; }
    bool RotateAutomatically() const override { return rotateAutomatically; }
    void SetRotateAutomatically(bool down) override { rotateAutomatically = down; }
    void SetViewStyleChecked(int style) override { checkedStyle = style; }
    void ShowBackgroundState(bool panorama, bool groundPlan) override
    {
        panoramaShown = panorama;
        groundPlanShown = groundPlan;
    }
    void ShowPrintSettings(const cPrintPage& page) override
    {
        ++printSettingsShown;
        // Kept as a copy, so a test can read the rows after the page has changed or gone.
        printRows = page.Text->Rows;
        customChartPanelShown = !page.ScaleToPage;
    }
    void SetProjectRow(const QString& key, const QString& value) override
    {
        // The list gets one entry per call while the map keeps the last value: setting the same
        // key twice gives two entries here and one there.
        projectRowOrder << key;
        projectRows[key] = value;
    }
    // The recorder is its own terrain controls, so a profile index set through them lands in
    // terrainProfile of this same object.
    ITerrainControls* TerrainControls() override { return this; }
    void SetPlanCaption(const QString& text) override { caption = text; }
    bool AskToLoadPicture(const QString&) override { return false; }
    velmarond::PlanWindowModel* CranePanelModel() override { return panel; }
    void RefreshAll() override { ++refreshes; }
    void CraneDataChanged(const QString& craneTitle) override { craneDataChanged << craneTitle; }

    void SetTerrainProfileIndex(int index) override { terrainProfile = index; }
    void SetTerrainEditText(Edit, const QString&) override {}
    void TerrainProfileChanged() override {}
    void SetTerrainFillColor(TColor) override {}
    void SetTerrainLineColor(TColor) override {}

    QList<QPair<QString, QString>> messages;
    int pageCount = 4;
    int pageIndex = 0;
    int pageChanges = 0;
    bool rulerShown = true;
    int gridDimension = 30;
    int rotationPosition = 0;
    bool rotateAutomatically = false;
    int checkedStyle = -1;
    bool panoramaShown = false;
    bool groundPlanShown = false;
    int printSettingsShown = 0;
    QStringList printRows;
    // Starts true, so only a page with ScaleToPage set turns it false.
    bool customChartPanelShown = true;
    QStringList projectRowOrder;
    QMap<QString, QString> projectRows;
    QString caption;
    int terrainProfile = -1;
    velmarond::PlanWindowModel* panel = nullptr;
    int refreshes = 0;
    QStringList craneDataChanged;  // the titles of cranes read again
};

// The text of the picture's "Storage" element in a saved plan.
inline QByteArray PictureText(const QByteArray& file, const QByteArray& name)
{
    const QByteArray open = "<Storage Name=\"" + name + "\" Type=\"Image\">";
    // Without the tag indexOf gives -1 and from becomes open.size() - 1, which the check below
    // reports; the tag therefore has to stand after at least one other byte.
    const qsizetype from = file.indexOf(open) + open.size();
    EXPECT_GT(from, open.size());
    // mid takes a length, not an end position, hence the subtraction of from.
    return file.mid(from, file.indexOf("</Storage>", from) - from);
}

// The text of the picture's "Storage" element in a saved plan replaced.
inline QByteArray WithPictureText(QByteArray file, const QByteArray& name, const QByteArray& text)
{
    const QByteArray open = "<Storage Name=\"" + name + "\" Type=\"Image\">";
    const qsizetype from = file.indexOf(open) + open.size();
    const qsizetype to = file.indexOf("</Storage>", from);
    EXPECT_GT(from, open.size());
    // file is a by-value parameter, so the caller's bytes stay as they were; text goes in
    // unencoded and may differ in length from what it replaces.
    return file.replace(from, to - from, text);
}

// A plan document of a recorded window on a private copy of the sample
// database, with options over an empty configuration.
class PlanerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed open returns here, before a document is built on a closed database.
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
        plan = NewPlan(&window);
    }

    std::unique_ptr<cPlaner> NewPlan(velmarond::IPlanerWindow* owner)
    {
        return std::make_unique<cPlaner>(owner, PlanServices());
    }

    // Returned by value, so a derived fixture can replace single callbacks before it builds its
    // own document. The pointers and lambdas refer to this fixture and are valid only as long as
    // it lives.
    cPlanerServices PlanServices()
    {
        cPlanerServices services;
        services.Database = &db;
        services.Options = &options;
        services.UserDataFolder = dir.path() + QStringLiteral("/user/");
        services.CommonDataFolder = dir.path() + QStringLiteral("/common/");
        // Reads the field at the time of the call, so a test can switch units after the document
        // is built.
        services.DatabaseUnit = [this] { return databaseUnit; };
        // Bound to the field of this class: a derived fixture that declares its own
        // applicationUnit has to install its own callback, as PlanReportTest does.
        services.ApplicationUnit = [this] { return applicationUnit; };
        services.UnitSystemName = [](int unit) {
            return unit == 1 ? QStringLiteral("Imperial") : QStringLiteral("Metric");
        };
        return services;
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // The local QFile closes on return, so the bytes are on disk before the caller opens the
        // path.
        return path;
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Members are destroyed in reverse order: plan goes before the window, options and database
    // declared here, and db before the directory holding its file. Keep this order when adding
    // members.
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    cPropertyList config;
    cOptions options{&config};
    int databaseUnit = 0;
    int applicationUnit = 0;
    PlanerWindowRecorder window;
    std::unique_ptr<cPlaner> plan;
};

} // namespace planertest
