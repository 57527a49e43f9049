/*
 * Keeps one crane as a property list plus part objects, and loads, checks, draws and saves it. A
 * database row goes into the properties first; ReadParts then splits the stored dimensions text
 * into sections and hands each to the part that reads it, and AssignProperties sends another
 * crane's properties down the same path. Parts are reset before they are read, because a section
 * missing from the text leaves its part untouched. DrawSide and DrawTop paint through a view cache
 * whose key has to cover everything the drawing depends on, while Render places the parts in the
 * 3D scene by nested moves and turns. A crane ID of -1 means no crane is loaded, and all three
 * then draw nothing.
 */
#include "crane/core/cKran.h"

#include "db/CraneQueries.h"
#include "app/ErrorLog.h"
#include "core/NumberText.h"
#include "app/cOptions.h"
#include "core/cProperty.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "crane/boom/ConfigurationNumbers.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CraneLookups.h"
#include "crane/core/CranePlanElement.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/RotationCenterRecord.h"
#include "crane/core/CraneViewAngles.h"
#include "crane/core/CraneViewCache.h"
#include "crane/core/DimensionLine.h"
#include "crane/core/cKranLines.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/core/cKranPlanGeometry.h"
#include "crane/core/cKranRadiusCircles.h"
#include "crane/core/cKranSideDimensions.h"
#include "crane/core/cKranTopDimensions.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerLoad.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "core/cMath2d.h"
#include "crane/undercarriage/ViewPixels.h"
#include "platform/TCanvas.h"
#include "platform/TCanvasStateGuard.h"
#include "scene/cGLEmitter.h"
#include "scene/cGLHighlightScope.h"
#include "scene/cGLParam.h"

namespace {

// Light grey; the three bytes are equal, so the channel order does not matter. It is only the
// starting value, which SetRadiusCircleFillColor can replace for each crane.
constexpr TColor kRadiusCircleFill = 0xF0F0F0;
constexpr TColor kWireframe = 0x000000;

// Sections of the dimensions text that the boom reads.
bool IsBoomSection(const QString& key)
{
    // Built once, on the first call. The comparison is by whole key and case-sensitive, so "bm"
    // would not count as a boom section.
    static const QStringList keys = {
        QStringLiteral("BM"),           QStringLiteral("SL"),
        QStringLiteral("LJib"),         QStringLiteral("SEMC"),
        QStringLiteral("SuspendCounterweight"), QStringLiteral("LatticeCrane"),
        QStringLiteral("FreeMovement"),
    };
    return keys.contains(key);
}

// Sections of the dimensions text that the superstructure reads.
bool IsSuperstructureSection(const QString& key)
{
    // Every key is listed in full because "OW" does not stand for the longer keys that begin with
    // it. A new superstructure section has to be added here, or ReadDimensionSection passes over
    // it without a message.
    static const QStringList keys = {
        QStringLiteral("OW"),           QStringLiteral("OWBase"),         QStringLiteral("OWCab"),
        QStringLiteral("OWSuspension"), QStringLiteral("OWCounterweight"),
    };
    return keys.contains(key);
}

// A colour value of the colour text; empty or unreadable values keep the
// part's colour.
bool ReadColorValue(const QStringList& values, int index, TColor& color)
{
    // The number is read into a local first, so a failed read leaves color as the caller had it.
    // The index is tested before at(), which must not be called past the end. With the values
    // "255" and "", index 0 gives 255, while index 1 and index 2 both return false.
    double value = 0.0;
    if (index >= values.size() || values.at(index).trimmed().isEmpty()
        || !velmarond::ReadRecordNumber(values, index, value))
        return false;
    color = velmarond::TruncToInt(value);
    return true;
}

// The canvas the part views start from: a solid white brush and a solid
// black pen 1 pixel wide.
void StartView(TCanvas* canvas)
{
    canvas->Brush().SetStyle(TBrushStyle::Solid);
    canvas->Brush().SetColor(clWhite);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->Pen().SetColor(clBlack);
    canvas->Pen().SetWidth(1);
}

} // namespace

// The options are kept by pointer, not copied, so they must outlive the crane. The drawing methods
// read them again each time, which lets a changed unit show without rebuilding the crane.
cKran::cKran(cBase3DObject* parent, const cOptions& options)
    : cSceneNode(parent), m_keys(GetProperties(), QString()), m_options(&options)
{
    // One list goes to the crane's keys, the parts and the chart, which is why AssignProperties
    // can copy a crane's stored values with a single Assign.
    cPropertyList* properties = GetProperties();
    m_lines = std::make_unique<cKranLines>();
    m_boom = std::make_unique<cKranBoom>(parent, properties, options);
    m_chassis = std::make_unique<cKranChassis>(parent, properties);
    m_superstructure = std::make_unique<cKranSuperstructure>(parent, properties);
    m_outriggerbase = std::make_unique<cKranOutriggerbase>(parent, properties);
    m_wheelChain = std::make_unique<cKranWheelChain>(parent, properties);
    m_outriggerLoad = std::make_unique<cKranOutriggerLoad>(properties);
    m_measurementsView = std::make_unique<cKranMeasurementsView>();
    m_viewCache = std::make_unique<CraneViewCache>();
    // The chart comes last because it takes plain pointers to five of the objects made above;
    // built any earlier, it would be given null pointers.
    m_chart = std::make_unique<cKranChart>(properties, m_boom.get(), m_lines.get(), m_superstructure.get(),
                                           m_outriggerbase.get(), m_wheelChain.get());

    // Reset itself writes none of the keys set from here to the wireframe colour, so LoadFromDB,
    // which begins with Reset, does not put the origin or the display switches back to these
    // defaults.
    m_keys.SetDoubles({"Origin.X", "Origin.Y", "Origin.Z"}, 0.0);
    SetActive(false);
    SetVisible(true);
    SetShowRadiusCircle(options.GetShowRadiusCircle());
    SetShowRadiusCircleInViews(false);
    SetRadiusCircleFillColor(kRadiusCircleFill);
    SetShowFreeCircle(false);
    SetFreeCircleRadius(0.0);
    SetShowSuperstructureCircle(options.GetShowSuperstructureCircle());
    SetCraneRegistrationNumber(QString());
    m_keys.SetColor(QStringLiteral("Color.Wireframe"), kWireframe);
    // Has to follow the creation of the parts, since ResetParts calls into them without a null
    // test.
    Reset();
}

cKran::~cKran()
{
    // The chart goes first because it holds plain pointers to the lines, superstructure, outrigger
    // base, wheel chain and boom. The explicit order keeps this true however the members are
    // declared.
    m_chart.reset();
    m_lines.reset();
    m_chassis.reset();
    m_superstructure.reset();
    m_outriggerbase.reset();
    m_wheelChain.reset();
    m_boom.reset();
    m_measurementsView.reset();
    m_outriggerLoad.reset();
}

void cKran::Reset()
{
    // This is the mark of an empty crane: DrawSide, DrawTop and Render all test for -1 and return
    // before they touch a part.
    SetCraneID(-1);
    SetUUID(QString());
    SetVersion(-1);
    SetCraneType(-1);
    SetManufacturerID(-1);
    SetSerialNumber(QString());
    SetManufacturer(QString());
    SetSourceType(-1);
    SetSource(QString());
    SetCraneTitle(QString());
    // Both maxima are texts, not numbers, because ReadRecord stores them already formatted.
    SetCraneMaxCapacity(QStringLiteral("0"));
    SetCraneMaxMainBoomLength(QStringLiteral("0"));
    SetDBDimensions(QString());
    SetDBOther(QString());
    SetDBColors(QString());
    ResetParts();
}

void cKran::ResetParts()
{
    // The lines and the chart are not reset here. The lines are cleared by AttachLinesToBoom each
    // time before they are built again.
    m_chassis->Reset();
    m_superstructure->Reset();
    m_outriggerbase->Reset();
    m_wheelChain->Clear();
    m_boom->Reset();
}

void cKran::AssignProperties(const cKran& source)
{
    // The copied list brings the dimensions and colour texts with it, so the parts can then be
    // read again from this crane's own properties. The part objects themselves stay the same, and
    // pointers to them remain valid.
    GetProperties()->Assign(*source.GetProperties());
    getFromDBFieldsVars();
}

void cKran::getFromDBFieldsVars()
{
    // Without the reset, a part whose section is missing from the new text would keep the numbers
    // of the crane held before.
    ResetParts();
    ReadParts();
}

void cKran::ReadParts()
{
    // A failing section spoils only itself and those after it.
    try {
        // Sections are read in the order of the text, and the colours only after the last of them.
        // If the second of three sections throws, the first stays read, while the third and the
        // colours are skipped. The exception ends here with a log entry, so LoadFromDB still
        // returns true for such a crane.
        for (const QStringList& items : velmarond::SplitDimensionText(GetDBDimensions()))
            ReadDimensionSection(items);
        ReadColors();
    } catch (...) {
        WriteErrorLog(QStringLiteral("cKran->getFromDBFieldsVars fails"));
    }
}

bool cKran::LoadFromDB(cSqliteDB& db, int id)
{
    // Emptying the crane first means that an unknown id, or a dimensions text over the limit,
    // leaves it with the ID -1 and therefore undrawn. When ReadRecord throws, some fields may
    // already be filled, so callers have to go by the return value.
    Reset();
    // Cleared on each load, so that a refusal from an earlier crane is not reported for this one.
    // It is non-null only when the dimensions text passes the limit; a missing row or a failed
    // read leaves it null.
    m_loadRefusal = nullptr;
    bool read = false;
    for (const sqlite_fields& row : db.Query(QStringLiteral("SELECT * FROM kran WHERE id=?;"), {id})) {
        // Read in part, the crane's geometry would be another crane's.
        const QString dimensions = row.value(u"abmessungen");
        // Tested before any property is written, so a refused row leaves nothing of itself in the
        // crane.
        m_loadRefusal = velmarond::PassedDimensionLimit(dimensions);
        if (m_loadRefusal) {
            WriteErrorLog(QStringLiteral("cKran->LoadCrane (id) %1: %2")
                              .arg(id)
                              .arg(velmarond::DimensionTextRefusal(dimensions)));
            return false;
        }
        try {
            ReadRecord(db, row);
        } catch (...) {
            WriteErrorLog(QStringLiteral("cKran->LoadCrane (id) fails:") + QString::number(id));
            return false;
        }
        // Set only after a row has been read completely. A query without rows never gets here, so
        // an unknown id returns false without a log entry.
        read = true;
    }
    return read;
}

void cKran::ReadRecord(cSqliteDB& db, const sqlite_fields& row)
{
    using velmarond::StrToIntDef;
    // At least one decimal and at most three: 60 becomes 60.0 and 12.345 keeps all its digits.
    const QString maxPattern = QStringLiteral("0.0##");
    // Number columns that cannot be read become -1, the same value Reset gives them. For the id
    // this means that the crane counts as not loaded.
    SetCraneID(StrToIntDef(row.value(u"id"), -1));
    SetUUID(row.value(u"uuid"));
    SetVersion(StrToIntDef(row.value(u"version"), -1));
    SetCraneType(StrToIntDef(row.value(u"krantyp"), -1));
    SetManufacturerID(StrToIntDef(row.value(u"idhersteller"), -1));
    // Reads back the ID stored by the line before, so these two calls must keep their order.
    SetManufacturer(GetManufacturerName(db, GetManufacturerID()));
    SetSerialNumber(row.value(u"seriennr"));
    SetSourceType(StrToIntDef(row.value(u"quelltyp"), -1));
    SetSource(row.value(u"quelle"));
    SetCraneTitle(row.value(u"bezeichnung"));
    SetCraneMaxCapacity(FormatFloatFromDB(maxPattern, row.value(u"tragfaehigkeit")));
    SetCraneMaxMainBoomLength(FormatFloatFromDB(maxPattern, row.value(u"auslegerlaenge")));
    // ReadParts takes its texts from the properties and not from the row, so the dimensions and
    // the colours must both be stored before it runs.
    SetDBDimensions(row.value(u"abmessungen"));
    SetDBColors(row.value(u"farben"));
    // The load has just reset the parts.
    ReadParts();
}

bool cKran::CheckOutriggerSupport(QString& messageKey) const
{
    // Cleared first, so that a key left by an earlier check does not survive a result of true.
    messageKey.clear();
    // Either condition is enough to refuse: an outrigger base of type 0 on any crane, or crane
    // type 1, 3 or 4 even with outriggers present.
    const int craneType = GetCraneType();
    // Lattice boom, mini and lorry cranes have no outrigger forces to give.
    if (m_outriggerbase->GetType() == 0 || craneType == 1 || craneType == 3 || craneType == 4) {
        messageKey = QStringLiteral("msg.orf.miss.support");
        return false;
    }
    return true;
}

bool cKran::CheckOutriggerForceData(QString& messageKey) const
{
    if (!CheckOutriggerSupport(messageKey))
        return false;
    // An outrigger load in the chart settles the matter, and the data for a calculation is then
    // not asked for. Without it, the fleet ID, the mass and the outrigger length must all be
    // there, and only the first one missing is reported: with fleet ID 7, mass 0 and length 0 the
    // message is the one about the mass.
    if (m_chart->GetChartOutriggerLoad() > 0.0)
        return true;
    if (GetFleetID() == -1)
        messageKey = QStringLiteral("msg.orf.miss.fleetid");
    else if (!(GetCraneMass() > 0.0))  // 0, below 0 (a typo) or no number alike
        messageKey = QStringLiteral("msg.orf.miss.cranemass");
    else if (m_outriggerbase->GetLength() > 0.0)
        return true;
    else
        messageKey = QStringLiteral("msg.orf.miss.outrigger");
    return false;
}

bool cKran::FindCraneID(cSqliteDB& db, int& id, const QString& title, const QString& serial,
                        const QString& uuid)
{
    return velmarond::FindCraneRecord(db, id, title, serial, uuid);
}

void cKran::FindLoadChartID(cSqliteDB& db)
{
    // Collects the present choices from the chart and the boom, so both must be set up before this
    // is called. The main lengths, jib angles and height go in as texts, the main angle and jib
    // length as numbers.
    velmarond::ChartConfiguration configuration;
    configuration.craneId = GetCraneID();
    configuration.boomType = m_chart->GetBoomType();
    configuration.addOn = m_chart->GetBoomAddOn();
    configuration.operationMode = m_chart->GetBoomOperationMode();
    configuration.counterweight = m_chart->GetCounterweight();
    configuration.centralCounterweight = m_chart->GetCentralCounterweight();
    configuration.suspendCounterweight = m_chart->GetSuspendCounterweight();
    configuration.workingArea = m_chart->GetWorkingArea();
    configuration.outriggerBase = m_chart->GetOutriggerBase();
    configuration.tippingLoad = m_chart->GetTippingLoad();
    configuration.mainLength = m_boom->GetMainLengthText();
    configuration.mainAddOnLength = m_boom->GetMainAddOnLengthText();
    configuration.jibAngle = m_boom->GetJibAngleText();
    configuration.jibAngle2 = m_boom->GetJibAngle2Text();
    configuration.height = m_boom->GetHeightText();
    configuration.mainAngle = m_boom->GetMainAngle();
    configuration.jibLength = m_boom->GetJibLength();
    // The search result goes straight to the chart; this method does not tell its caller whether a
    // record was found.
    m_chart->SetID(db, velmarond::FindLoadChartRecord(db, configuration));
}

void cKran::SaveToPlan(pugi::xml_node parent) const
{
    velmarond::SaveCraneElement(*this, parent);
}

bool cKran::LoadFromPlan(pugi::xml_node element, cSqliteDB& db, velmarond::CranePlanReport& report)
{
    return velmarond::LoadCraneElement(*this, element, db, report);
}

void cKran::LoadChartOfConfiguration(cSqliteDB& db)
{
    // The search comes first, so that the telescope cell below is set against the chart just found
    // and not the previous one.
    FindLoadChartID(db);
    // Writing the cell back to itself looks idle, but it runs the setter once more after the chart
    // ID has been set. It is left out for automatic telescoping and when the cell is -1.
    if (!m_chart->GetAutomaticTelescope() && m_chart->GetTelescopeCellX() != -1)
        m_chart->SetTelescopeCellX(m_chart->GetTelescopeCellX());
}

void cKran::ReadDimensionSection(const QStringList& items)
{
    // The first item is the key, so the list must not be empty. The parts receive a pointer to a
    // list that belongs to the loop in ReadParts, so it is good only for the length of the call. A
    // key that no branch knows is passed over, and reading goes on with the next section.
    const QString& key = items.at(0);
    if (IsBoomSection(key)) {
        m_boom->ReadData(&items);
    } else if (key == QLatin1String("UW")) {
        m_chassis->LoadFromDBSection(&items);
    } else if (IsSuperstructureSection(key)) {
        m_superstructure->getFromDBFields(&items);
    } else if (key == QLatin1String("AS") || key == QLatin1String("OTG")) {
        m_outriggerbase->LoadFromDBSection(&items);
    } else if (key == QLatin1String("RA")) {
        // RA and RD both concern the wheel chain but have readers of their own, so neither section
        // needs the other to be present.
        m_wheelChain->ReadData(&items);
    } else if (key == QLatin1String("RD")) {
        m_wheelChain->ReadWheelWidth(&items);
    } else if (velmarond::RotationCenterRecord::IsKey(key)) {
        // This record has values for both the chassis and the boom, so the crane divides it up
        // instead of handing it to one part.
        ReadRotationCenter(items);
    } else if (key == QLatin1String("AB")) {
        // Drops the key and joins the rest again: the items AB, 6.5 and 7.2 give "6.5;7.2" before
        // the decimal separator is changed. The result is kept as text in the properties and goes
        // to no part.
        SetDBOutriggerbase(DotToDecimalSeparator(items.mid(1).join(QLatin1Char(';'))));
    }
}

void cKran::ReadRotationCenter(const QStringList& items)
{
    // Each of the three values is optional. One that is absent leaves the part's present value
    // alone, so a record with only a pivot height does not move the rotation centre.
    const velmarond::RotationCenterRecord record = velmarond::RotationCenterRecord::Read(items);
    if (record.rotationCenter)
        m_chassis->SetRotationCenter(*record.rotationCenter);
    if (record.pivotHeight)
        m_boom->SetRotationPointY(*record.pivotHeight);
    if (record.pivotDistance)
        m_boom->SetRotationPointX(*record.pivotDistance);
}

void cKran::ReadColors()
{
    // The first value belongs to the chassis, the second to the superstructure, and later ones are
    // ignored. An empty text splits into one empty value, so both parts keep their colours.
    // Sharing one variable is harmless, since a setter runs only after a successful read.
    const QStringList values = GetDBColors().split(QLatin1Char(';'));
    TColor color = 0;
    if (ReadColorValue(values, 0, color))
        m_chassis->SetColorFill(color);
    if (ReadColorValue(values, 1, color))
        m_superstructure->SetColorFill(color);
}

void cKran::AttachLinesToBoom()
{
    // Cleared before building, because the same lines object serves every drawing and would
    // otherwise collect the boom again each time.
    m_lines->Clear();
    m_boom->BuildLines(m_lines.get());
}

double cKran::SlewingViewAngle(double viewAngle) const
{
    // The superstructure stands on the chassis, so its direction in a view depends on both angles
    // and on the view's own. Both 2D views take the angle from here, which keeps superstructure,
    // boom and load turned alike.
    return velmarond::SlewingViewAngle(m_chassis->GetAngle(), m_superstructure->GetAngle(), viewAngle);
}

bool cKran::DrawSide(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                     double viewAngle)
{
    // False means that there is no crane and the canvas is untouched. True means only that
    // painting was tried, since DrawSideView catches the failures of its groups.
    if (GetCraneID() == -1)
        return false;
    // StartView and the parts change the pen and brush; the guard gives the caller's settings back
    // on return.
    const TCanvasStateGuard keep(canvas);
    PaintView(false, canvas, scale, originX, originY, dimensionMode, viewAngle);
    return true;
}

void cKran::PaintView(bool top, TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                      double viewAngle)
{
    // Whatever changes the picture must be in this key. A new input to the drawing that is not
    // added here would let an outdated picture be shown.
    const auto keyOf = [&] {
        CraneViewCache::Key key;
        key.craneRevision = m_keys.List()->Revision();
        key.optionsRevision = m_options->Revision();
        key.databaseUnit = m_options->GetDatabaseUnit();
        // The axle distances, boom numbers and lattice names are compared by value, so that a
        // change in them counts even when the property list's revision stays the same.
        key.axleDistances = m_wheelChain->AxleDistances();
        key.boomNumbers = m_boom->RecordNumbers();
        key.latticeNames = m_boom->LatticeNames();
        key.scale = scale;
        key.origin = {originX, originY};
        key.viewAngle = viewAngle;
        key.dimensionMode = dimensionMode;
        return key;
    };
    // Both lambdas capture by reference and may be used only during this call. The drawing goes to
    // the target handed in, which need not be the caller's canvas, so the views set up pen and
    // brush themselves. When a stored picture serves, the drawing may not run, so painting is no
    // way to make sure the boom lines are rebuilt.
    m_viewCache->Paint(top ? CraneViewCache::View::Top : CraneViewCache::View::Side, *canvas, keyOf,
                       [&](TCanvas& target) {
                           if (top)
                               DrawTopView(&target, scale, originX, originY, dimensionMode, viewAngle);
                           else
                               DrawSideView(&target, scale, originX, originY, dimensionMode, viewAngle);
                       });
}

void cKran::DrawSideView(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                         double viewAngle)
{
    // The two offsets are turned into pixels separately, so that the share of the wheels is the
    // same whole number here and in the outrigger base. With 5 pixels for the wheels and 12 for
    // the base the lift is 17, and baseY is originY - 17, which is higher on the screen.
    const int wheelLift = velmarond::ViewPixels(m_outriggerbase->GetWheelYOffset(), scale);
    const int lift = velmarond::ViewPixels(m_outriggerbase->GetYOffset(), scale) + wheelLift;
    const double baseY = originY - lift;
    // A failing value spoils only its group.
    try {
        StartView(canvas);
        DrawSideParts(canvas, scale, originX, originY, {baseY, wheelLift}, viewAngle);
    } catch (...) {
    }
    try {
        // A boom type of -1 means no boom is chosen; the carrier and superstructure are then drawn
        // without boom, lines or load.
        if (m_chart->GetBoomType() != -1)
            DrawSideBoomAndLoad(canvas, scale, originX, baseY, viewAngle);
    } catch (...) {
    }
    try {
        // Mode -1 asks for no dimensions. They start from originY, the unlifted level, and not
        // from baseY as the boom does.
        if (dimensionMode != -1)
            DrawSideDimensions(canvas, scale, originX, originY, dimensionMode, viewAngle);
    } catch (...) {
    }
}

void cKran::DrawSideParts(TCanvas* canvas, double scale, double originX, double originY, const SideLift& lift,
                          double viewAngle)
{
    const double baseY = lift.BaseY;
    const int wheelLift = lift.WheelLift;
    // Two angles are in use: a turns the carrier with its wheels and outriggers, b the
    // superstructure. Swapping them would show only once the crane is slewed.
    const double a = velmarond::SideCarrierAngle(m_chassis->GetAngle(), viewAngle);
    const double b = SlewingViewAngle(viewAngle);
    const int databaseUnit = m_options->GetDatabaseUnit();
    const double lengthFactor = velmarond::FixedLengthInUnit(1.0, m_options->GetUnit());

    // Later drawing covers earlier drawing. Outriggers and wheels are therefore drawn twice: the
    // calls with true come before the bodies and are covered by them, those with false come after
    // and lie on top. The outrigger base gets originY and the wheel lift separately, while the
    // other parts start from the lifted baseY.
    m_outriggerbase->DrawSide(canvas, scale, originX, originY, a, wheelLift, true, databaseUnit);
    m_wheelChain->DrawSide(canvas, scale, originX, baseY, a, true);
    // The part whose near end is farther from the viewer goes first.
    const int frontDepth = m_chassis->GetFrontDepth(scale, velmarond::TruncToInt(originX),
                                                    velmarond::TruncToInt(originY), a);
    // The depth is in the same pixels as originY. With originY at 400, a depth of 430 draws the
    // superstructure first and the chassis over it; at 400 or less the chassis goes first and the
    // superstructure covers it.
    if (frontDepth > originY) {
        m_superstructure->DrawSideView(canvas, scale, originX, baseY, b, lengthFactor);
        m_chassis->DrawSide(canvas, scale, originX, baseY, a, databaseUnit);
    } else {
        m_chassis->DrawSide(canvas, scale, originX, baseY, a, databaseUnit);
        m_superstructure->DrawSideView(canvas, scale, originX, baseY, b, lengthFactor);
    }
    m_wheelChain->DrawSide(canvas, scale, originX, baseY, a, false);
    m_outriggerbase->DrawSide(canvas, scale, originX, originY, a, wheelLift, false, databaseUnit);
}

void cKran::DrawSideBoomAndLoad(TCanvas* canvas, double scale, double originX, double baseY, double viewAngle)
{
    const double b = SlewingViewAngle(viewAngle);
    // Must come before the hook is read, because building the lines stores the radius and height
    // that the next line asks for.
    AttachLinesToBoom();
    const cVector3D hook(m_boom->GetRadius(), m_boom->GetRadiusHeight(), 0.0);
    const velmarond::LoadViewStyle style = velmarond::LoadViewStyle::FromOptions(*m_options, m_options->GetUnit());
    const auto drawLoad = [&] {
        m_boom->GetLoad()->Draw2D(canvas, scale, originX, baseY, hook, b, viewAngle, false, GetCraneType(), style);
    };
    // With the sine of b positive the boom lines cover the load, otherwise
    // the load covers the lines.
    const cVector3D turned =
        RotatePoint2D(cVector3D(originX, baseY, 0.0), cVector3D(originX + 10.0, baseY, 0.0), b);
    // A point 10 pixels beside the origin is turned by b, and only the side it lands on counts,
    // not the distance. A quarter turn puts it at baseY - 10, so the lines go over the load; at
    // angle 0 it stays at baseY and the load goes over the lines.
    const bool linesOverLoad = turned.y < baseY;
    if (linesOverLoad)
        drawLoad();
    m_lines->Draw(canvas, scale, originX, baseY, b, false);
    if (!linesOverLoad)
        drawLoad();
}

bool cKran::DrawSideDimensions(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                               double viewAngle)
{
    return cKranSideDimensions(*this, m_options->GetUnit())
        .Draw(canvas, scale, originX, originY, dimensionMode, viewAngle);
}

// Passes the call on to the free function of the same name; the leading :: is needed because the
// plain name would find this member again. The canvas is dereferenced and must not be null.
void cKran::DrawDimensionLine(TCanvas* canvas, const QString& orientation, int from, int to, int at)
{
    ::DrawDimensionLine(*canvas, orientation, from, to, at);
}

bool cKran::DrawTop(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                    double viewAngle)
{
    if (GetCraneID() == -1)
        return false;
    const TCanvasStateGuard keep(canvas);
    PaintView(true, canvas, scale, originX, originY, dimensionMode, viewAngle);
    return true;
}

void cKran::DrawTopView(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                        double viewAngle)
{
    // A part that fails abandons the rest of the drawing, not the caller's.
    try {
        // One try covers the whole view, unlike the three groups of DrawSideView: if the chassis
        // fails here, the superstructure, boom and dimensions are missing too.
        DrawTopParts(canvas, scale, originX, originY, dimensionMode, viewAngle);
    } catch (...) {
    }
}

void cKran::DrawTopParts(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                         double viewAngle)
{
    StartView(canvas);
    const int databaseUnit = m_options->GetDatabaseUnit();
    const double a = velmarond::TopCarrierAngle(m_chassis->GetAngle(), viewAngle);
    // Drawn from the bottom up, so that each part covers those below it: outriggers, chassis,
    // wheels, superstructure, load, boom lines. The lift of the side view is left out, because a
    // change in height does not move anything seen from above.
    m_outriggerbase->DrawTop(canvas, scale, originX, originY, a, databaseUnit);
    m_chassis->DrawTop(canvas, scale, originX, originY, a, databaseUnit);
    m_wheelChain->DrawTop(canvas, scale, originX, originY, a);
    const double b = SlewingViewAngle(viewAngle);
    m_superstructure->DrawTopView(canvas, scale, originX, originY, dimensionMode, b);
    if (m_chart->GetBoomType() != -1) {
        // The lines are built before the load is drawn under them: building
        // them stores the hook point the load hangs from.
        AttachLinesToBoom();
        const cVector3D hook(m_boom->GetRadius(), m_boom->GetRadiusHeight(), 0.0);
        const velmarond::LoadViewStyle style =
            velmarond::LoadViewStyle::FromOptions(*m_options, m_options->GetUnit());
        m_boom->GetLoad()->Draw2D(canvas, scale, originX, originY, hook, b, viewAngle, true, GetCraneType(), style);
        // No test of the angle is needed as in DrawSideBoomAndLoad: seen from above, the boom lies
        // over its load in every direction.
        m_lines->Draw(canvas, scale, originX, originY, b, true);
    }
    if (dimensionMode != -1)
        DrawTopDimensions(canvas, scale, originX, originY, dimensionMode, viewAngle);
}

bool cKran::DrawTopDimensions(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                              double viewAngle)
{
    return cKranTopDimensions(*this).Draw(canvas, scale, originX, originY, dimensionMode, viewAngle);
}

void cKran::Draw()
{
    Render();
}

void cKran::Render()
{
    // Cranes built outside a view (editor, search, catalogue) have no
    // drawing parameters and are never drawn.
    cGLParam* view = GetGLParam();
    if (GetCraneID() == -1 || view == nullptr)
        return;
    cGLEmitter& gl = cGLEmitter::Current();
    // Serves two purposes: while picking, the crane is drawn in this colour, and otherwise the
    // view's colour is compared with it to tell whether this crane is the one to highlight. The
    // highlight stays off during picking, so that it cannot disturb that colour.
    const cColor selection = GetSelectionColor();
    if (view->GetPicking())
        gl.Color(selection);
    // The highlight goes off however the drawing ends; one broken crane
    // does not stop the scene from drawing the rest.
    const bool highlighted = !view->GetPicking() && view->GetColor().GetColor() == selection.GetColor();
    const cGLHighlightScope highlight(view, highlighted);
    // Everything RenderParts moves or turns is undone by the PopMatrix below. Exceptions are
    // caught between the two, since leaving without the pop would shift whatever is drawn next.
    gl.PushMatrix();
    try {
        RenderParts();
    } catch (...) {
    }
    gl.PopMatrix();
}

void cKran::RenderParts()
{
    cGLEmitter& gl = cGLEmitter::Current();
    const cVector3D origin = GetOrigin();
    const double chassisAngle = m_chassis->GetAngle();
    const double superstructureAngle = m_superstructure->GetAngle();
    cKranLoad* load = m_boom->GetLoad();

    gl.Translate(origin.x, 0.0, 0.0);
    // The same two offsets that lift the side view raise the crane here, so both show it at the
    // same height above its origin.
    gl.Translate(0.0, origin.y + m_outriggerbase->GetYOffset() + m_outriggerbase->GetWheelYOffset(), 0.0);
    gl.Translate(0.0, 0.0, origin.z);
    // Moves and turns add up, so the order matters: first to the crane's place, then round its own
    // axis. The other way round, the crane would swing about the site's origin. The angle is
    // negated because crane angles run against the direction of a positive turn about the y axis.
    gl.Rotate(-chassisAngle, 0.0, 1.0, 0.0);
    m_chassis->Render();
    m_wheelChain->Render();
    m_outriggerbase->Render();

    // Adds to the chassis turn already in force: with 30 for the chassis and 45 for the
    // superstructure, the superstructure and boom stand at -75. Parts that turn with the carrier
    // must be drawn before this line.
    gl.Rotate(-superstructureAngle, 0.0, 1.0, 0.0);
    m_superstructure->Render();
    m_boom->Render();

    // Under the hook the load turns by its own angle in the site alone.
    gl.Translate(m_boom->GetRadius(), 0.0, 0.0);
    // The load hangs below the hook by the rope length: a hook at 20 with 3 of rope puts it at 17.
    // The moves come before the turn below, so the radius still runs along the slewed boom.
    gl.Translate(0.0, m_boom->GetRadiusHeight() - load->GetRopeToLoad(), 0.0);
    // Adding both crane angles cancels the turns made above: -30 - 45 + 10 + 45 + 30 leaves 10,
    // the load's own angle.
    gl.Rotate(load->GetAngle() + superstructureAngle + chassisAngle, 0.0, 1.0, 0.0);
    load->Render();
}

QString cKran::GetClassName() const
{
    return QStringLiteral("cKran");
}

void cKran::BuildGeometry()
{
    // Render calls none of these builders, so the 3D geometry has to be built here after the
    // dimensions or boom lengths change. The 2D views differ in this: they build the boom lines as
    // part of their drawing.
    m_chassis->BuildGeometry();
    m_wheelChain->Build3D();
    m_outriggerbase->BuildGeometry();
    m_superstructure->Build3D();
    m_boom->Build3D();
}

// The crane keeps ownership of what these accessors return. The parts are created only in the
// constructor, so a pointer stays valid through Reset and every load, until the crane is
// destroyed.
cKranLines* cKran::GetLines() const { return m_lines.get(); }
cKranChart* cKran::GetChart() const { return m_chart.get(); }
cKranChassis* cKran::GetChassis() const { return m_chassis.get(); }
cKranSuperstructure* cKran::GetSuperstructure() const { return m_superstructure.get(); }
cKranOutriggerbase* cKran::GetOutriggerbase() const { return m_outriggerbase.get(); }
cKranWheelChain* cKran::GetWheelChain() const { return m_wheelChain.get(); }
cKranBoom* cKran::GetBoom() const { return m_boom.get(); }
cKranMeasurementsView* cKran::GetMeasurementsView() const { return m_measurementsView.get(); }
cKranOutriggerLoad* cKran::GetOutriggerLoad() const { return m_outriggerLoad.get(); }

// Falls back to -1 when the key is missing, so a list without an ID also counts as no crane.
int cKran::GetCraneID() const { return GetProperties()->GetInteger(QStringLiteral("CraneID"), -1); }
void cKran::SetCraneID(int id) { m_keys.SetInteger(QStringLiteral("CraneID"), id); }
QString cKran::GetUUID() const { return m_keys.Text(QStringLiteral("UUID")); }
void cKran::SetUUID(const QString& uuid) { m_keys.SetText(QStringLiteral("UUID"), uuid); }
int cKran::GetVersion() const { return m_keys.Integer(QStringLiteral("Version")); }
void cKran::SetVersion(int version) { m_keys.SetInteger(QStringLiteral("Version"), version); }
int cKran::GetCraneType() const { return m_keys.Integer(QStringLiteral("CraneType")); }
void cKran::SetCraneType(int type) { m_keys.SetInteger(QStringLiteral("CraneType"), type); }
int cKran::GetManufacturerID() const { return m_keys.Integer(QStringLiteral("ManufacturerID")); }
void cKran::SetManufacturerID(int id) { m_keys.SetInteger(QStringLiteral("ManufacturerID"), id); }
QString cKran::GetManufacturer() const { return m_keys.Text(QStringLiteral("Manufacturer")); }
void cKran::SetManufacturer(const QString& name) { m_keys.SetText(QStringLiteral("Manufacturer"), name); }
QString cKran::GetSerialNumber() const { return m_keys.Text(QStringLiteral("SerialNumber")); }

void cKran::SetSerialNumber(const QString& serialNumber)
{
    m_keys.SetText(QStringLiteral("SerialNumber"), serialNumber);
}

int cKran::GetSourceType() const { return m_keys.Integer(QStringLiteral("SourceType")); }
void cKran::SetSourceType(int type) { m_keys.SetInteger(QStringLiteral("SourceType"), type); }
QString cKran::GetSource() const { return m_keys.Text(QStringLiteral("Source")); }
void cKran::SetSource(const QString& source) { m_keys.SetText(QStringLiteral("Source"), source); }
QString cKran::GetCraneTitle() const { return m_keys.Text(QStringLiteral("CraneTitle")); }
void cKran::SetCraneTitle(const QString& title) { m_keys.SetText(QStringLiteral("CraneTitle"), title); }

QString cKran::GetCraneMaxCapacity() const { return m_keys.Text(QStringLiteral("CraneMaxCapacity")); }

QString cKran::GetCraneMaxMainBoomLength() const
{
    return m_keys.Text(QStringLiteral("CraneMaxMainBoomLength"));
}

void cKran::SetCraneMaxCapacity(const QString& text)
{
    m_keys.SetText(QStringLiteral("CraneMaxCapacity"), text);
}

void cKran::SetCraneMaxMainBoomLength(const QString& text)
{
    m_keys.SetText(QStringLiteral("CraneMaxMainBoomLength"), text);
}

QString cKran::GetDBDimensions() const { return m_keys.Text(QStringLiteral("DBDimensions")); }
// Stores the text alone. The parts keep their old dimensions until getFromDBFieldsVars reads them
// again.
void cKran::SetDBDimensions(const QString& text) { m_keys.SetText(QStringLiteral("DBDimensions"), text); }
QString cKran::GetDBColors() const { return m_keys.Text(QStringLiteral("DBColors")); }
// As with the dimensions, the new colours reach the chassis and superstructure only when the parts
// are read again.
void cKran::SetDBColors(const QString& text) { m_keys.SetText(QStringLiteral("DBColors"), text); }
QString cKran::GetDBOther() const { return m_keys.Text(QStringLiteral("DBOther")); }
void cKran::SetDBOther(const QString& text) { m_keys.SetText(QStringLiteral("DBOther"), text); }
QString cKran::GetDBOutriggerbase() const { return m_keys.Text(QStringLiteral("DBOutriggerbase")); }

void cKran::SetDBOutriggerbase(const QString& text)
{
    m_keys.SetText(QStringLiteral("DBOutriggerbase"), text);
}

// CheckOutriggerForceData takes -1 to mean that no fleet ID has been given.
int cKran::GetFleetID() const { return m_keys.Integer(QStringLiteral("FleetID")); }
void cKran::SetFleetID(int id) { m_keys.SetInteger(QStringLiteral("FleetID"), id); }

QString cKran::GetCraneRegistrationNumber() const
{
    return m_keys.Text(QStringLiteral("CraneRegistrationNumber"));
}

void cKran::SetCraneRegistrationNumber(const QString& text)
{
    m_keys.SetText(QStringLiteral("CraneRegistrationNumber"), text);
}

// Must be above 0 for CheckOutriggerForceData to accept it, unless the chart already gives an
// outrigger load.
double cKran::GetCraneMass() const { return m_keys.Double(QStringLiteral("CraneMass")); }
void cKran::SetCraneMass(double mass) { m_keys.SetDouble(QStringLiteral("CraneMass"), mass); }

// Y is the height, to which RenderParts adds the lift; X and Z place the crane on the site. Each
// has its own key and setter, so moving a crane takes several separate writes.
cVector3D cKran::GetOrigin() const
{
    return {m_keys.Double(QStringLiteral("Origin.X")), m_keys.Double(QStringLiteral("Origin.Y")),
            m_keys.Double(QStringLiteral("Origin.Z"))};
}

void cKran::SetOriginX(double x) { m_keys.SetDouble(QStringLiteral("Origin.X"), x); }
void cKran::SetOriginY(double y) { m_keys.SetDouble(QStringLiteral("Origin.Y"), y); }
void cKran::SetOriginZ(double z) { m_keys.SetDouble(QStringLiteral("Origin.Z"), z); }
bool cKran::GetActive() const { return m_keys.Bool(QStringLiteral("Active")); }
void cKran::SetActive(bool active) { m_keys.SetBool(QStringLiteral("Active"), active); }
// A new crane takes this switch from the options; after that the value is the crane's own, and a
// later change of the options does not reach it.
bool cKran::GetShowRadiusCircle() const { return m_keys.Bool(QStringLiteral("ShowRadiusCircle")); }
void cKran::SetShowRadiusCircle(bool show) { m_keys.SetBool(QStringLiteral("ShowRadiusCircle"), show); }

bool cKran::GetShowRadiusCircleInViews() const
{
    return m_keys.Bool(QStringLiteral("ShowRadiusCircleInViews"));
}

void cKran::SetShowRadiusCircleInViews(bool show)
{
    m_keys.SetBool(QStringLiteral("ShowRadiusCircleInViews"), show);
}

TColor cKran::GetRadiusCircleFillColor() const
{
    return m_keys.Color(QStringLiteral("RadiusCircleFillColor"));
}

void cKran::SetRadiusCircleFillColor(TColor color)
{
    m_keys.SetColor(QStringLiteral("RadiusCircleFillColor"), color);
}

bool cKran::GetShowFreeCircle() const { return m_keys.Bool(QStringLiteral("ShowFreeCircle")); }
void cKran::SetShowFreeCircle(bool show) { m_keys.SetBool(QStringLiteral("ShowFreeCircle"), show); }
// Kept apart from the switch, so hiding the circle and showing it again brings back the same
// radius.
double cKran::GetFreeCircleRadius() const { return m_keys.Double(QStringLiteral("FreeCircleRadius")); }

void cKran::SetFreeCircleRadius(double radius)
{
    m_keys.SetDouble(QStringLiteral("FreeCircleRadius"), radius);
}

bool cKran::GetShowSuperstructureCircle() const
{
    return m_keys.Bool(QStringLiteral("ShowSuperstructureCircle"));
}

void cKran::SetShowSuperstructureCircle(bool show)
{
    m_keys.SetBool(QStringLiteral("ShowSuperstructureCircle"), show);
}

bool cKran::CanLiftAtRadius(cSqliteDB& db, int craneId, const QString& load, const QString& radius)
{
    // Works on the crane ID passed in and reads nothing of this crane, so it can be asked about a
    // crane that is not loaded.
    return velmarond::CanLiftAtRadius(db, craneId, load, radius);
}

void cKran::DrawRadiusCircles(TCanvas* canvas, double scale, int view, double x, double y) const
{
    // Goes neither through the view cache nor through the state guard that DrawSide and DrawTop
    // set up.
    cKranRadiusCircles(*this).Draw(canvas, scale, view, x, y);
}

bool cKran::GetPlanGeometry(int& objectType, cVector3D& corner1, cVector3D& corner2) const
{
    // The three reference arguments are the output, and the return value comes straight from
    // GetLoadBody, so check it before using them.
    return cKranPlanGeometry(*this).GetLoadBody(objectType, corner1, corner2);
}
