// Shared main of every test program: a Qt application object of the right
// kind, test-mode standard paths (so no test touches the user's own data)
// and GoogleTest.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdlib>

#ifdef VELMAROND_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("VelmarondTests"));
    TestApplication::setApplicationName(QStringLiteral("Velmarond"));
    return RUN_ALL_TESTS();
}
