#include "crane/undercarriage/CarrierUnit.h"

#include "app/cApp.h"

namespace velmarond {

int CurrentDatabaseUnit()
{
    return cApp::HasInstance() ? cApp::GetInstance()->GetDatabaseUnit() : 0;
}

} // namespace velmarond
