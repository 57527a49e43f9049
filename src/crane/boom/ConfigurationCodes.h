#pragma once
// The small codes that identify a load chart's configuration (boom type,
// add-on, operation mode, working area) and the texts users see for them.
// Texts come from the language tables; unknown codes come back as their
// decimal text, never as an error.
#include <QString>
#include <QStringList>

class cLanguage;

// Boom types ("Boom.Type"); -1, a crane without boom, has no text of its own.
QString BoomTypeGetTextFromValue(int code, const cLanguage& language);
// The first boom type whose text equals `text` exactly; -1 when none does.
int BoomTypeGetValueFromText(const QString& text, const cLanguage& language);
// Empties the list and adds every boom type code as text, in table order.
void FillBoomTypeList(QStringList& list);

// Add-ons ("Boom.AddOn"), including the prefixed negative codes that carry
// a family and an angle ("-20045": 45° SSL).
QString AddOnGetTextFromValue(int code, const cLanguage& language);
void FillAddOnList(QStringList& list);

// Operation modes ("Boom.OperationMode"): a digit or "rigging counterweight";
// other stored texts are shown unchanged.
QString OperationModeGetTextFromValue(const QString& stored, const cLanguage& language);
QString OperationModeGetValueFromText(const QString& shown, const cLanguage& language);
// The modes offered for a new chart: 3 to 6 and the rigging counterweight.
void FillOperationModeList(QStringList& list, const cLanguage& language);

// Working areas ("Chart.WorkingArea"), including the prefixed codes with
// one or two slewing angles.
QString WorkingAreaGetTextFromValue(int code, const cLanguage& language);
void FillWorkingAreaList(QStringList& list);

// The load-chart standards, in their fixed order.
void FillStandardList(QStringList& list);

namespace velmarond {

// The angle in degrees an add-on code stands for; -1 where it has none.
double AddOnGetAngleFromValue(int code);

} // namespace velmarond
