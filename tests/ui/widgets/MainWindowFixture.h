#pragma once
// A shown main window over a window-test application object, with the
// link dispatcher in place and every address handed to the user's browser
// written down in `opened`.
#include "app/cAction.h"
#include "app/widgets/WindowTestApp.h"
#include "platform/OpenUrl.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test.app->Action = &action;
        main = std::make_unique<TVLMMain>();
        main->resize(900, 620);
        main->show();
        // The welcome page opens with the window; these tests pair tabs with
        // the windows they open themselves.
        main->ClosePageOfForm(TFormWelcome::kTag);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        velmarond::SetUrlOpenHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        velmarond::SetUrlOpenHandler({});
        main.reset();
        test.app->Action = nullptr;
    }

    WindowTestApp test{false};
    cAction action{test.bin, test.common, test.bin};
    std::unique_ptr<TVLMMain> main;
    QStringList opened;
};
