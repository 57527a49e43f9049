// Opens a plan under an address-space limit as the plan window does (its
// pictures decoded in the background), draws the front, top, side and
// rotation views, lets the pictures arrive, draws them again and saves the
// plan:
//   velmarond_picture_probe <crane database> <plan> <saved plan> <limit MB> <rgb>
// prints "told <key> <names>" for each message the plan gave, "shown <n>"
// (the views in which the colour rgb, "RRGGBB" in hex, shows), "saved 0|1"
// and exits 0; 2 when the plan did not open, 3 when the pictures did not
// settle.
#include "../../bench/SilentPlanWindow.h"
#include "../support/Sanitizers.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/PlanFileResults.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "site/cImageStorage.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr int kViews[] = {0, 1, 2, 4};

class ProbeWindow : public bench::SilentPlanWindow
{
public:
    void ShowErrorMessage(const QString& key, const QString& argument) override
    {
        std::printf("told %s %s\n", qPrintable(key), qPrintable(argument));
        std::fflush(stdout);
    }
    void RefreshAll() override { ++refreshes; }

    int refreshes = 0;
};

bool Shows(const QImage& view, QRgb colour)
{
    for (int y = 0; y < view.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(view.constScanLine(y));
        for (int x = 0; x < view.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    }
    return false;
}

// The four views drawn as the central refresh draws them; the number of
// views that show the colour.
int DrawViews(cPlaner& plan, QRgb colour)
{
    int shown = 0;
    for (int view : kViews) {
        QImage picture(1600, 1000, QImage::Format_RGB32);
        {
            TCanvas canvas(&picture);
            plan.DrawView(&canvas, view, TRect(0, 0, picture.width(), picture.height()));
        }
        shown += Shows(picture, colour) ? 1 : 0;
    }
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6)
        return 64;
    // AddressSanitizer has reserved terabytes of address space for its
    // shadow memory before main runs, so under it no address-space bound can
    // hold: there the probe checks what the plan shows, tells and saves.
    if (!testsupport::kAddressSanitizer) {
        const rlim_t limit = rlim_t(std::strtoull(argv[4], nullptr, 10)) * 1024 * 1024;
        const rlimit bound{limit, limit};
        if (setrlimit(RLIMIT_AS, &bound) != 0)
            return 65;
    }
    const QRgb colour = QRgb(std::strtoul(argv[5], nullptr, 16));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QTemporaryDir folders;
    cSqliteDB db;
    if (!db.Open(QString::fromLocal8Bit(argv[1]))) {
        std::printf("no database\n");
        return 2;
    }
    cPropertyList config;
    cOptions options(&config);
    cPlanerServices services;
    services.Database = &db;
    services.Options = &options;
    services.UserDataFolder = folders.filePath(QStringLiteral("user/"));
    services.CommonDataFolder = folders.filePath(QStringLiteral("common/"));
    ProbeWindow window;
    cPlaner plan(&window, services);
    plan.ImageStorage->SetDecodingInBackground(true);
    const velmarond::PlanLoadResult read = plan.LoadFromFile(QString::fromLocal8Bit(argv[2]));
    if (read.outcome != velmarond::PlanLoadResult::Read) {
        std::printf("not read: %d %s\n", int(read.outcome), qPrintable(read.MessageKey));
        return 2;
    }
    plan.UpdatesLocked = false;
    DrawViews(plan, colour);
    // Each arrival asks for a refresh; the views are drawn again until
    // nothing more is on its way.
    const QDeadlineTimer deadline(120000);
    int drawn = 0;
    while ((plan.ImageStorage->Decoding() || window.refreshes > drawn) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (window.refreshes > drawn) {
            drawn = window.refreshes;
            DrawViews(plan, colour);
        }
    }
    QCoreApplication::processEvents();
    if (plan.ImageStorage->Decoding())
        return 3;
    std::printf("shown %d\n", DrawViews(plan, colour));
    QCoreApplication::processEvents();
    std::printf("saved %d\n",
                plan.SaveToFile(QString::fromLocal8Bit(argv[3])) == velmarond::PlanSaveResult::Saved ? 1 : 0);
    return 0;
}
