#pragma once
// What the site drawing reads of the application object: the user's
// drawing options and the length unit text. Without an application object
// (tools, tests) the options' own defaults and no unit text.
#include <QString>

class cOptions;

namespace velmarond {

const cOptions& DrawingOptions();
QString DrawingLengthUnitText();

} // namespace velmarond
