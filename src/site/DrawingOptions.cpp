/*
 * Looks the application object up at each call, so its values apply as soon as it exists.
 */
#include "site/DrawingOptions.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "language/cLanguage.h"

namespace velmarond {

const cOptions& DrawingOptions()
{
    if (cApp::HasInstance() && cApp::GetInstance()->Options)
        return *cApp::GetInstance()->Options;
    // Declared before the options that receive its address, so it is built first and destroyed
    // last.
    static cPropertyList empty;
    static const cOptions defaults(&empty);
    return defaults;
}

QString DrawingLengthUnitText()
{
    if (!cApp::HasInstance() || !cApp::GetInstance()->Language)
        return QString();
    return cApp::GetInstance()->GetLengthUnitText();
}

} // namespace velmarond
