#pragma once
// Small helpers shared by the test programs: where the build put the data,
// the fixtures and the test output, and a scoped switch of the display
// decimal separator.
#include <QChar>
#include <QString>

namespace testsupport {

// build/test-data: the data the program ships (sample crane databases,
// language tables, help, extras, backgrounds), built beside the share folder
// for the tests alone. The program run from the build tree opens and writes
// build/share/velmarond; nothing but the build writes here, so whatever a
// run of the program changes, the tests read the data as the build made it.
// Read from it or copy it; never write into it.
QString ShareDir();
QString FixturesDir();    // tests/fixtures in the source tree
QString OutputDir();      // build/test-output: pictures and files worth a look
QString SourceDir();      // the source tree's root
QString BinDir();         // build/bin: the program and the builder tools

// Writes a plan without cranes, as the program reads it whole, to path
// and returns the path.
QString WriteEmptyPlan(const QString& path);

// Sets the display decimal separator for the lifetime of the object.
class ScopedDecimalSeparator
{
public:
    explicit ScopedDecimalSeparator(QChar separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    QChar m_previous;
};

} // namespace testsupport
