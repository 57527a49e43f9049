/*
 * Gives the application's unit, calling GetInstance only once an instance is known to exist.
 */
#include "crane/undercarriage/CarrierUnit.h"

#include "app/cApp.h"

namespace velmarond {

int ApplicationUnit()
{
    return cApp::HasInstance() ? cApp::GetInstance()->GetUnit() : 0;
}

} // namespace velmarond
