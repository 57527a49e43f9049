// Shared main of the benchmark programs: a headless Qt application (one
// with widgets for the window benchmarks), then Google Benchmark. A
// benchmark that skips (its data missing, a check of its own failed) makes
// the program fail: a skipped measurement is no measurement.
#include <benchmark/benchmark.h>

#ifdef VELMAROND_BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The usual console report, with the names of the runs that skipped.
class SkipCountingReporter : public benchmark::BenchmarkReporter
{
public:
    SkipCountingReporter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_skipped.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    const std::vector<std::string>& Skipped() const { return m_skipped; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    std::vector<std::string> m_skipped;
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    BenchApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SkipCountingReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    ::benchmark::Shutdown();
    for (const std::string& skipped : reporter.Skipped())
        std::cerr << "SKIPPED " << skipped << '\n';
    return reporter.Skipped().empty() ? 0 : 1;
}
