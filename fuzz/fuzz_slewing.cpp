// The working area of a load chart (a crane-database text): any code, any
// angle and step; every step ends from 0 to below 360.
#include "support/FuzzInput.h"

#include "core/NumberText.h"
#include "crane/superstructure/SlewingLimits.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first line is the working area, the second the angle and the step.
    const QStringList lines = QString::fromUtf8(fuzzinput::Bytes(data, size)).split(QLatin1Char('\n'));
    const QString workingArea = lines.value(0);
    const QStringList numbers = lines.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double angle = StrToFloatLocale(numbers.value(0));
    const double step = StrToFloatLocale(numbers.value(1));
    (void)velmarond::WorkingAreaCode(workingArea);
    for (const velmarond::SlewDirection direction : {velmarond::SlewDirection::Up, velmarond::SlewDirection::Down}) {
        const double result = velmarond::SlewStep(direction, angle, step, workingArea).Angle;
        fuzzinput::Require(result >= 0.0 && result < 360.0, "a slewing step ends from 0 to below 360");
    }
    return 0;
}
