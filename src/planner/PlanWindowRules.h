#pragma once
// Small rules of the plan window: its caption, the rotation view following
// the crane, and the printer chosen in the print preview.
#include <QString>
#include <QStringList>

namespace velmarond {

// The caption after the texts were set: an unsaved plan is named by the
// "planner" text and its window number, without a separator; a saved one
// keeps the caption it has.
QString PlanWindowCaption(const QString& fileName, const QString& currentCaption, const QString& plannerText,
                          int windowNumber);

// The rotation track bar's position while it follows the crane: the two
// angle captions read as numbers (0 when not a number), added and truncated
// toward zero; a sum above 360 loses 360 once.
int RotationFollowPosition(const QString& superstructureAngle, const QString& chassisAngle);

// The printers of the system as the print preview lists them.
struct PrinterSetup
{
    QStringList names;
    // The current (default) printer; empty when there is none.
    QString current;
    bool currentLandscape = false;
};

struct PrinterChoice
{
    enum Orientation { Unchanged, Portrait, Landscape };
    // The entry chosen; -1 for an empty list.
    int index = -1;
    Orientation orientation = Unchanged;
    // Printers but no current one: "msg.nodefaultprinter" is told and the
    // first entry is chosen.
    bool noDefault = false;
};
PrinterChoice ChoosePrinter(const PrinterSetup& printers);

} // namespace velmarond
