#pragma once
// A crane that reads a dimensions text the way a crane model is loaded: its
// parts reset, then every record handed to the part that owns its key.
#include "CraneTestSupport.h"

#include "crane/core/cKran.h"
#include "support/TestSupport.h"

#include <QChar>
#include <gtest/gtest.h>

namespace cranetest {

class LoadedCrane : public ::testing::Test
{
protected:
    void Load(const QString& dimensions)
    {
        crane.SetDBDimensions(dimensions);
        crane.getFromDBFieldsVars();
    }

    DefaultOptions defaults;
    cKran crane{nullptr, defaults.options};
};

// Number text is read and written under both display separators.
template <class Check>
void UnderBothSeparators(const Check& check)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        SCOPED_TRACE(testing::Message() << "decimal separator " << separator.toLatin1());
        check();
    }
}

} // namespace cranetest
