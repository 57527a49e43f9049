// The eight sample scenes, in metres and tonnes; the crane, chart and boom
// numbers are those of the sample crane databases (1 QT 60-4 telescopic,
// 2 VK 300 lattice boom, 3 OB 28 self-erecting).
#include "SamplePlans.h"

#include "crane/core/cKran.h"
#include "site/ObjectKinds.h"

#include <QFont>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace samples {

namespace {

using namespace velmarond;

// Windows colour values (0x00BBGGRR).
constexpr TColor kBrick = 0x3C50B4;
constexpr TColor kRoof = 0x283C8C;
constexpr TColor kSandstone = 0x8CB4D2;
constexpr TColor kConcrete = 0xC3C8C8;
constexpr TColor kSteel = 0x8C8278;
constexpr TColor kGlass = 0xDCBE96;
constexpr TColor kWater = 0xDC9650;
constexpr TColor kWood = 0x3C6EA0;
constexpr TColor kCopper = 0x78A050;
constexpr TColor kDimension = 0x000000;

// A self-erecting crane's boom length is its jib's row.
constexpr const char* kJibLength = "nxcboJibLength";

constexpr int kFront = 0;
constexpr int kTop = 1;

// The square mats a crew lays under the outriggers of each crane, sized
// for the chart's load on one outrigger: the QT 60-4 (up to about 430 kN)
// on 1.5 m timber mats, the OB 28 (about 100 kN) on 1.0 m ones, each below
// 200 kN/m². The VK 300 stands on no outriggers.
struct Mats
{
    int crane;
    double side;
    double thickness;
};
constexpr Mats kMats[] = {{1, 1.5, 0.15}, {3, 1.0, 0.1}};

// The gear a crew hangs under the hook, sizes in metres, weights in tonnes.
// Legs from the hook to lifting points `fromEnds` in from the load's ends,
// `across` from its reference side, meeting `height` above its top.
Gear TwoLegs(double fromEnds, double across, double height, double shackles, double slings)
{
    return {1, {{"X1", fromEnds}, {"X2", fromEnds}, {"Z1", across}, {"Z2", across}, {"Y1", height}}, 0.0,
            shackles, slings};
}

// Four legs to points `fromEnds` and `fromSides` in from the load's corners.
Gear FourLegs(double fromEnds, double fromSides, double height, double shackles, double slings)
{
    return {3,
            {{"X1", fromEnds}, {"X2", fromEnds}, {"X3", fromEnds}, {"X4", fromEnds}, {"Z1", fromSides},
             {"Z2", fromSides}, {"Z3", fromSides}, {"Z4", fromSides}, {"Y1", height}},
            0.0, shackles, slings};
}

// A lifting beam of `length`, centred under the hook and hanging `above`
// the load's top on two legs that meet `hookAbove` the beam; one drop from
// each end straight down to the load.
Gear BeamWithDrops(double length, double above, double hookAbove, double beam, double shackles, double slings)
{
    return {5, {{"Y1", above}, {"Y2", hookAbove}, {"L1", length}, {"L2", length * 0.5}}, beam, shackles, slings};
}

// The same beam with two legs from each end to points `fromEnds` in from
// the load's ends and `fromSides` in from its sides.
Gear BeamToFourPoints(double length, double fromEnds, double fromSides, double above, double hookAbove,
                      double beam, double shackles, double slings)
{
    Gear gear = FourLegs(fromEnds, fromSides, above, shackles, slings);
    gear.type = 6;
    gear.dimensions.insert(gear.dimensions.end(), {{"Y2", hookAbove}, {"L1", length}, {"L2", length * 0.5}});
    gear.beam = beam;
    return gear;
}

// The active crane on that chart (Site::Chart), then on its mats.
bool ChartOnMats(Site& s, int chartId, double length, const char* lengthRow = nullptr)
{
    if (!s.Chart(chartId, length, lengthRow))
        return false;
    for (const Mats& mats : kMats) {
        if (mats.crane == s.Crane()->GetCraneID())
            return s.Pads(mats.side, mats.side, mats.thickness);
    }
    return true;
}

// The church's site as the surveyor's drawing shows it: 0.05 m a pixel,
// the crane's place at `center`.
QImage ChurchGroundPlan(QPoint center)
{
    constexpr double kPixels = 20.0;  // per metre
    QImage picture(960, 720, QImage::Format_RGB32);
    picture.fill(QColor(250, 248, 240));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const auto at = [&](double x, double z) { return QPointF(center.x() + x * kPixels, center.y() + z * kPixels); };
    const auto rect = [&](double x1, double z1, double x2, double z2) { return QRectF(at(x1, z1), at(x2, z2)); };
    // The road along the south and the square in front of the church.
    p.fillRect(rect(-10, 14, 38, 20), QColor(205, 205, 205));
    p.fillRect(rect(-10, -16, -3, 14), QColor(225, 220, 205));
    // The churchyard's lawn and its wall.
    p.fillRect(rect(4, -16, 30, 14), QColor(205, 230, 190));
    p.setPen(QPen(QColor(120, 90, 60), 3));
    p.drawRect(rect(4, -16, 30, 14));
    // Nave and tower.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(215, 190, 150));
    p.drawRect(rect(8, -12, 20, 12));
    p.drawRect(rect(10, -18, 18, -12));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(at(14, -12), at(14, 12));
    // Trees.
    p.setPen(QPen(QColor(60, 110, 50), 2));
    p.setBrush(QColor(120, 170, 100));
    for (const QPointF& tree : {at(26, -8), at(26, 0), at(26, 8), at(6, 10)})
        p.drawEllipse(tree, 2.0 * kPixels, 2.0 * kPixels);
    // Names.
    p.setPen(Qt::black);
    QFont font(QStringLiteral("Sans"), 16);
    p.setFont(font);
    p.drawText(rect(-10, 15, 38, 19), Qt::AlignCenter, QStringLiteral("Kirchplatz"));
    p.drawText(rect(8, -4, 20, 4), Qt::AlignCenter, QStringLiteral("St. Josef"));
    font.setPointSize(11);
    p.setFont(font);
    p.drawText(rect(-9, -15, -3, -12), Qt::AlignCenter, QStringLiteral("Kran"));
    // The crane's place.
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawEllipse(at(0, 0), 8, 8);
    return picture;
}

// 1: a ridge turret set on the church roof beside the tower, over the
// nave's eaves; the surveyor's ground plan under the top view.
void Church(Site& s)
{
    s.Zoom(32);
    if (!s.Start(1) || !ChartOnMats(s, 1, 38.6))
        return;
    s.Turn(0.0, 90.0);
    if (!s.Radius(13.9))
        return;
    s.Load(0, 3.5, 2.0, 2.0, 4.0, 18.5);
    if (!s.Rig(FourLegs(0.2, 0.2, 2.0, 0.02, 0.05)))
        return;
    // Nave with its roof, the tower with its spire.
    s.Solid(otCuboid, 8, 0, -12, 20, 11, 12, kSandstone);
    s.Solid(otSaddleRoof, 8, 11, -12, 20, 18, 12, kRoof);
    s.Solid(otCuboid, 10, 0, -18, 18, 30, -12, kSandstone);
    s.Solid(otPyramid, 10, 30, -18, 18, 40, -12, kCopper);
    // What the crane must clear, and where the load goes.
    s.Flat(otDimensioning, kFront, 0, 22, 8, 22, kDimension);
    s.Flat(otDimensioning, kFront, 0, 25, 14, 25, kDimension);
    s.Flat(otDimensioning, kFront, 22, 0, 22, 11, kDimension);
    s.Flat(otDimensioning, kFront, 24, 0, 24, 18, kDimension);
    s.Flat(otDimensioning, kTop, 0, -14, 8, -14, kDimension);
    s.Flat(otDimensioning, kTop, 8, 14, 20, 14, kDimension);
    s.Flat(otText, kFront, 16, 23, 16, 23, kDimension, QStringLiteral("Dachreiter 3,5 t"));
    s.GroundPlan(ChurchGroundPlan(QPoint(240, 400)), 1.0 / 20.0, QPoint(240, 400));
}

// 2: an air-handling unit lifted over the hall's eaves onto its roof.
void IndustrialHall(Site& s)
{
    s.Zoom(50);
    if (!s.Start(2) || !ChartOnMats(s, 7, 54.0))
        return;
    s.Turn(0.0, 0.0);
    if (!s.Radius(27.9))
        return;
    s.Load(0, 25.0, 8.0, 3.0, 3.0, 17.0);
    // The unit's frame takes the slings only near its corners.
    if (!s.Rig(BeamToFourPoints(6.0, 1.0, 0.2, 2.0, 2.5, 0.8, 0.1, 0.2)))
        return;
    s.Solid(otCuboid, 12, 0, -16, 44, 14, 16, kConcrete);
    s.Solid(otPentRoof, 12, 14, -16, 44, 16, 16, kSteel);
    s.Solid(otCuboid, 36, 16, -6, 40, 18, -2, kSteel);
    // The lorry that brought the unit.
    s.Solid(otCuboid, -4, 0, 8, 10, 1.4, 10.5, kSteel);
    s.Flat(otDimensioning, kFront, 0, 22, 12, 22, kDimension);
    s.Flat(otDimensioning, kFront, 0, 26, 28, 26, kDimension);
    s.Flat(otDimensioning, kFront, 46, 0, 46, 14, kDimension);
    s.Flat(otDimensioning, kTop, 12, 18, 44, 18, kDimension);
    s.Flat(otText, kFront, 24, 30, 24, 30, kDimension, QStringLiteral("Lüftungsgerät 25 t"));
}

// 3: five cranes on one housing site, each at its own lift.
void FiveCranes(Site& s)
{
    s.Zoom(70);
    if (!s.Start(1) || !ChartOnMats(s, 1, 19.9))
        return;
    s.Turn(0.0, 90.0);
    s.Radius(9.9);
    s.Load(1, 6.0, 1.5, 1.5, 1.5, 8.0);
    if (!s.Rig(TwoLegs(0.1, 0.75, 1.5, 0.02, 0.03)))
        return;
    struct Other { int crane, chart; double length, x, z, boom, radius, weight; bool trolley; Gear gear; };
    const Other others[] = {
        {2, 7, 42.0, 46.0, 4.0, 180.0, 19.9, 40.0, false, BeamWithDrops(8.0, 1.5, 2.5, 1.2, 0.1, 0.2)},
        {3, 13, 28.0, -24.0, 22.0, 0.0, 18.0, 1.5, true, FourLegs(0.1, 0.1, 1.0, 0.01, 0.02)},
        {1, 1, 29.3, 12.0, 42.0, 90.0, 13.9, 5.0, false, TwoLegs(2.0, 0.6, 3.0, 0.02, 0.04)},
        {3, 13, 22.0, 34.0, -40.0, 180.0, 12.0, 2.0, true, FourLegs(0.1, 0.1, 1.0, 0.01, 0.02)},
    };
    for (const Other& o : others) {
        if (!s.AddCrane(o.crane, o.x, o.z) || !ChartOnMats(s, o.chart, o.length, o.trolley ? kJibLength : nullptr))
            return;
        s.Turn(o.boom, o.trolley ? o.boom : o.boom + 90.0);
        if (o.trolley)
            s.Trolley(o.radius);
        else
            s.Radius(o.radius);
        s.Load(0, o.weight, o.trolley ? 1.2 : 10.0, 1.2, 1.0, 6.0);
        if (!s.Rig(o.gear))
            return;
    }
    s.Activate(0);
    // Four houses going up and the one being finished.
    s.Solid(otCuboid, 6, 0, -8, 16, 9, 4, kBrick);
    s.Solid(otSaddleRoof, 6, 9, -8, 16, 13, 4, kRoof);
    s.Solid(otCuboid, 20, 0, -4, 32, 6, 12, kConcrete);
    s.Solid(otCuboid, -10, 0, 16, 2, 12, 30, kBrick);
    s.Solid(otCuboid, 4, 0, 48, 20, 9, 62, kConcrete);
    s.Solid(otCuboid, 14, 0, -50, 28, 3, -32, kConcrete);
    for (const double x : {-16.0, -12.0})
        s.Solid(otCuboid, x, 0, -20, x + 3, 1, -17, kWood);
    s.Flat(otDimensioning, kTop, 0, -6, 46, -6, kDimension);
    s.Flat(otDimensioning, kTop, -24, 30, 0, 30, kDimension);
}

// 4: a roof unit set on a high-rise; the boom must clear the facade.
void HighRise(Site& s)
{
    s.Zoom(60);
    if (!s.Start(2) || !ChartOnMats(s, 7, 66.0))
        return;
    s.Turn(0.0, 0.0);
    if (!s.Radius(21.9))
        return;
    s.Load(0, 10.0, 4.0, 2.5, 2.5, 37.0);
    if (!s.Rig(FourLegs(0.3, 0.3, 3.0, 0.04, 0.1)))
        return;
    s.Solid(otCuboid, 14, 0, -12, 40, 36, 12, kGlass);
    s.Solid(otCuboid, 30, 36, -4, 36, 40, 4, kConcrete);
    s.Solid(otCuboid, -30, 0, -20, -14, 24, -6, kConcrete);
    s.Flat(otDimensioning, kFront, 0, 48, 14, 48, kDimension);
    s.Flat(otDimensioning, kFront, 0, 52, 22, 52, kDimension);
    s.Flat(otDimensioning, kFront, 42, 0, 42, 36, kDimension);
    s.Flat(otText, kFront, 24, 44, 24, 44, kDimension, QStringLiteral("Dachaufbau 10 t"));
}

// 5: a brewing tank set beside the brewhouse by a self-erecting crane.
void Brewery(Site& s)
{
    s.Zoom(36);
    if (!s.Start(3) || !ChartOnMats(s, 13, 28.0, kJibLength))
        return;
    s.Turn(0.0, 0.0);
    s.Trolley(16.0);
    s.Load(1, 1.2, 1.6, 1.6, 2.4, 1.0);
    // Two lugs on the tank's rim.
    if (!s.Rig(TwoLegs(0.1, 0.8, 1.2, 0.01, 0.01)))
        return;
    s.Solid(otCuboid, 20, 0, -8, 34, 9, 8, kBrick);
    s.Solid(otSaddleRoof, 20, 9, -8, 34, 13, 8, kRoof);
    s.Solid(otCuboid, 14, 0, -3, 18, 0.3, 3, kConcrete);
    for (const double z : {-6.0, 4.0})
        s.Solid(otCylinder, 14.2, 0.3, z, 15.8, 2.7, z + 1.6, kSteel);
    s.Solid(otTank, -12, 0, 6, -4, 2.4, 8.4, kSteel);
    s.Flat(otDimensioning, kFront, 0, 12, 16, 12, kDimension);
    s.Flat(otDimensioning, kFront, 0, 15, 20, 15, kDimension);
    s.Flat(otText, kFront, 12, 18, 12, 18, kDimension, QStringLiteral("Gärtank 1,2 t"));
}

// 6: precast walls set from the lorry onto the ground floor slab.
void PrecastParts(Site& s)
{
    s.Zoom(26);
    if (!s.Start(1) || !ChartOnMats(s, 1, 19.9))
        return;
    s.Turn(0.0, 90.0);
    if (!s.Radius(8.9))
        return;
    s.Load(0, 7.0, 6.0, 0.3, 3.0, 1.0);
    // The wall's two cast-in lifting anchors.
    if (!s.Rig(TwoLegs(1.2, 0.15, 3.0, 0.02, 0.05)))
        return;
    s.Solid(otCuboid, 6, 0, -10, 22, 0.3, 10, kConcrete);
    s.Solid(otCuboid, 6, 0.3, -10, 6.3, 3.3, 2, kConcrete);
    s.Solid(otCuboid, 6, 0.3, -10, 22, 3.3, -9.7, kConcrete);
    // The low-loader with the next walls.
    s.Solid(otCuboid, -16, 0, 7, -2, 1.2, 9.5, kSteel);
    for (const double x : {-14.0, -7.0})
        s.Solid(otCuboid, x, 1.2, 7.6, x + 6, 4.2, 8.9, kConcrete);
    s.Flat(otDimensioning, kFront, 0, 6, 9, 6, kDimension);
    s.Flat(otDimensioning, kTop, 6, 12, 22, 12, kDimension);
    s.Flat(otText, kFront, 8, 8, 8, 8, kDimension, QStringLiteral("Wandelement 7 t"));
}

// 7: a pipe lowered from the road down the embankment into the trench.
void Embankment(Site& s)
{
    s.Zoom(36);
    if (!s.Start(1))
        return;
    s.Terrain(2, 6.0, 0.0, 8.0, 9.0, 0.0, 0.0);
    if (!ChartOnMats(s, 2, 38.6))
        return;
    s.Turn(0.0, 90.0);
    if (!s.Radius(21.9))
        return;
    s.Load(2, 2.5, 6.0, 0.8, 0.8, -3.5);
    if (!s.Rig(TwoLegs(1.2, 0.4, 2.5, 0.01, 0.03)))
        return;
    s.Solid(otCuboid, 18, -7.5, -12, 26, -6, 12, kConcrete);
    s.Flat(otDimensioning, kFront, 0, 10, 22, 10, kDimension);
    s.Flat(otDimensioning, kFront, 27, -6, 27, 0, kDimension);
    s.Flat(otDimensioning, kFront, 8, 3, 17, 3, kDimension);
    s.Flat(otText, kFront, 18, 6, 18, 6, kDimension, QStringLiteral("Rohr DN 800, 2,5 t"));
}

// 8: a bridge girder lifted in tandem by two cranes onto its abutments.
void Bridge(Site& s)
{
    s.Zoom(64);
    if (!s.Start(2) || !ChartOnMats(s, 7, 42.0))
        return;
    s.Turn(0.0, 0.0);
    if (!s.Radius(15.8))
        return;
    // Each crane carries half of the girder on its hook, by a choker sling
    // round the girder's end.
    const Gear choker{0, {}, 0.0, 0.05, 0.1};
    s.Load(-1, 9.0, 0.0, 0.0, 0.0, 9.0);
    if (!s.Rig(choker))
        return;
    if (!s.AddCrane(1, 56.0, 0.0) || !ChartOnMats(s, 1, 29.3))
        return;
    s.Turn(180.0, 90.0);
    if (!s.Radius(15.8))
        return;
    s.Load(-1, 9.0, 0.0, 0.0, 0.0, 9.0);
    if (!s.Rig(choker))
        return;
    s.Activate(0);
    s.Solid(otCuboid, 16, 9, -0.6, 40, 10.8, 0.6, kSteel);
    for (const double x : {12.0, 38.0})
        s.Solid(otCuboid, x, -2, -8, x + 6, 8, 8, kConcrete);
    s.Flat(otRectangle, kFront, 18, 0, 38, 0.8, kWater);
    s.Polygon(otClosedPolygone, kTop, {{20, -30}, {36, -30}, {36, 30}, {20, 30}}, kWater);
    s.Flat(otDimensioning, kFront, 16, 14, 40, 14, kDimension);
    s.Flat(otDimensioning, kFront, 0, 17, 56, 17, kDimension);
    s.Flat(otText, kFront, 20, 12, 20, 12, kDimension, QStringLiteral("Träger 18 t, je Kran 9 t"));
}

struct Sample
{
    Project project;
    std::function<void(Site&)> build;
};

const std::vector<Sample>& Samples()
{
    static const std::vector<Sample> samples = {
        {{1, "Kirche Weiden", "Pfarrgemeinde St. Josef", "Herr Albrecht", "Kirchplatz 1", "Weiden"}, Church},
        {{2, "Industrie Gebäude", "Maschinenbau Roth GmbH", "Frau Lindner", "Gewerbering 12", "Bayreuth"},
         IndustrialHall},
        {{3, "5 Krane", "Baugesellschaft Isar", "Herr Kranz", "Landsberger Straße 80", "München"}, FiveCranes},
        {{4, "Hohes Gebäude", "Spree Hochbau AG", "Frau Weber", "Friedrichstraße 200", "Berlin"}, HighRise},
        {{5, "Bierhaus", "Brauerei Augusttal", "Herr Hopf", "Brauhausgasse 3", "Augusttal"}, Brewery},
        {{6, "Fertigteile", "Betonwerk Haussen", "Herr Stein", "Werkstraße 7", "Haussen"}, PrecastParts},
        {{7, "Gelände", "Stadtwerke Bamberg", "Frau Auer", "Am Hafen 5", "Bamberg"}, Embankment},
        {{8, "Brücke", "Rheinbrücken Bau KG", "Herr Brück", "Deutzer Ufer 9", "Köln"}, Bridge},
    };
    return samples;
}

} // namespace

bool BuildAll(cSqliteDB& db, int unit, const QString& folder, const QString& commonFolder,
              const QString& userFolder, QStringList& errors)
{
    for (const Sample& sample : Samples()) {
        Site site(db, unit, commonFolder, userFolder);
        sample.build(site);
        site.SetProject(sample.project);
        const QString name = folder + QString::number(sample.project.number)
                             + (unit == 1 ? QStringLiteral("_us.plan") : QStringLiteral(".plan"));
        if (qEnvironmentVariableIsSet("VELMAROND_SAMPLES_VERBOSE"))
            std::printf("%s\n%s\n", qPrintable(name), qPrintable(site.Describe()));
        if (!site.Save(name))
            errors << name + QStringLiteral(": ") + site.errors.join(QStringLiteral("; "));
    }
    return errors.isEmpty();
}

} // namespace samples
