// The program: one instance per user; the application object, the start
// screen and the main window; the message loop; and the tear-down in order.
// A start that cannot go on ends with a non-zero exit code.
#include "core/NumberText.h"
#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "app/cAction.h"
#include "app/cApp.h"
#include "app/cInstanceChannel.h"
#include "app/widgets/cSupporter.h"
#include "planner/widgets/PlanerCraneControls.h"
#include "platform/Beep.h"
#include "site/cImageStorage.h"
#include "ui/StartUp.h"
#include "ui/catalogue/frmFavorite.h"
#include "ui/frmMain.h"
#include "ui/frmSplat.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <exception>
#include <memory>

namespace {

constexpr const char* kQuitAtMainWindow = "VELMAROND_QUIT_AT_MAIN_WINDOW";

int Run(QApplication& app)
{
    cInstanceChannel channel;
    if (!channel.TryBecomeFirst()) {
        channel.HandOver(QCoreApplication::arguments().mid(1));
        return 0;
    }
    cApp::SetMemberFactories({cSupporter::Factory(), cAction::Factory(), cImageStorage::Factory()});
    cApp::SetLongWorkRunner(TFormSplat::RunWithProgress);
    cApp* application = cApp::GetInstance();
    if (!velmarond::CheckStart(*application)) {
        cApp::FreeInstance();
        return velmarond::kExitStartFailed;
    }

    auto splat = std::make_unique<TFormSplat>();
    FormSplat = splat.get();
    splat->SetArguments(QCoreApplication::arguments().mid(1));
    // The start screen stands, painted, before the main window is built.
    splat->ShowPainted();

    auto main = std::make_unique<TVLMMain>(splat.get());
    // The chart editor, the new-chart dialog and the crane selection dialog
    // live as long as the main window, each made when first wanted.
    TObjectEditDialogs::SetChartFormsOwner(main.get());
    velmarond::PlanerCraneControls::SetFleetEntryFormFactory(TFormFavorite::Factory());
    QObject::connect(&channel, &cInstanceChannel::Received, main.get(), &TVLMMain::WMCopyData);
    QObject::connect(&channel, &cInstanceChannel::ActivateRequested, main.get(), &TVLMMain::BringToFront);
    channel.Listen();
    // Without a window manager (a bare X server) maximising does nothing.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    if (qEnvironmentVariableIsSet(kQuitAtMainWindow))
        velmarond::EndOnceShown(main.get());
    main->showMaximized();
    splat->raise();
    const int exitCode = app.exec();

    channel.Release();
    FormSplat = nullptr;
    TObjectEditDialogs::SetChartFormsOwner(nullptr);
    FormLoadData = nullptr;
    FormLoadDataNew = nullptr;
    splat.reset();
    main.reset();
    // The configuration is saved as the very last step of the tear-down, when
    // the skinned message box has nothing left to draw with: Qt's own box
    // shows the already translated text.
    QStringList saveFailed;
    cApp::SetConfigSaveFailedHandler([&saveFailed](const QString& message) { saveFailed << message; });
    cApp::FreeInstance();
    cApp::SetConfigSaveFailedHandler({});
    if (!saveFailed.isEmpty())
        QMessageBox::critical(nullptr, cApp::Title(), saveFailed.join(QLatin1Char('\n')));
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(cApp::Title());
    QApplication::setOrganizationName(cApp::Title());
    InitDecimalSeparatorFromLocale();
    velmarond::UseStyleIconsOnly();
    velmarond::SetBeepHandler([]() { QApplication::beep(); });
    // The language tables may be what failed: the box needs none.
    try {
        return Run(app);
    } catch (const std::exception& error) {
        velmarond::ShowStartMessage(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        velmarond::ShowStartMessage(QString());
    }
    return velmarond::kExitStartFailed;
}
