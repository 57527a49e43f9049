#pragma once
// An application object for window tests, over private copies of the
// shipped data: the language tables, help pages and extras pages in its
// common data folder and the two sample crane databases beside its program
// (`bin`), so tests may change them; the program opens the user's copies of
// those made in its user data folder. Message boxes are answered by
// `answer` and recorded.
#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "language/cLanguage.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "platform/Beep.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class WindowTestApp
{
public:
    explicit WindowTestApp(bool withHelpPane = true)
    {
        cApp::Setup setup = AppTestSetup(dir.path());
        common = dir.filePath(QStringLiteral("common/"));
        bin = dir.filePath(QStringLiteral("bin/"));
        for (const char* folder : {"language", "help", "extras"})
            CopyFolder(testsupport::ShareDir() + QLatin1Char('/') + QLatin1String(folder),
                       common + QLatin1String(folder));
        for (const char* file : {"Velmarond.dat", "Velmarond-us.dat"}) {
            QFile::copy(testsupport::ShareDir() + QLatin1Char('/') + QLatin1String(file), bin + QLatin1String(file));
            QFile::setPermissions(bin + QLatin1String(file), QFile::ReadOwner | QFile::WriteOwner);
        }
        setup.commonDataFolder = common;
        cApp::SetMemberFactories({withHelpPane ? cSupporter::Factory() : cApp::MemberFactory(), {}, {}});
        app = cApp::CreateInstance(setup);
        velmarond::SetMessageHook([this](TFormMessageBox::Kind kind, const QString& text) {
            messages.emplace_back(kind, text);
            return answer;
        });
        velmarond::SetBeepHandler([this]() { ++beeps; });
    }

    ~WindowTestApp()
    {
        velmarond::SetMessageHook({});
        velmarond::SetBeepHandler({});
        cApp::FreeInstance();
        cApp::SetMemberFactories({});
    }

    WindowTestApp(const WindowTestApp&) = delete;
    WindowTestApp& operator=(const WindowTestApp&) = delete;

    QString Text(const char* key) const { return app->Language->GetText(QString::fromLatin1(key)); }

    QTemporaryDir dir;
    QString common;
    QString bin;
    cApp* app = nullptr;
    std::vector<std::pair<TFormMessageBox::Kind, QString>> messages;
    int answer = 6;
    int beeps = 0;

private:
    static void CopyFolder(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
};
