// The model library stays free of widgets: no widget header in its sources
// and no form type outside the ui library. The linker holds the same line
// (this program links only the model), this test names the offending file.
// And the arrows run downwards only: nothing below the main window's folder
// (src/ui) includes a header of it; only the program's top builds on it.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace {

bool IsUiSource(const QString& relative)
{
    return relative.startsWith(QLatin1String("ui/")) || relative.contains(QLatin1String("widgets/"))
        || relative.section(QLatin1Char('/'), -1).startsWith(QLatin1String("frm"))
        || relative == QLatin1String("main.cpp");
}

struct Source
{
    QString relative;  // to src/
    QString text;
};

// Every header and source file under src/.
std::vector<Source> Sources()
{
    const QString src = testsupport::SourceDir() + QStringLiteral("/src");
    std::vector<Source> sources;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << path.toStdString();
            continue;
        }
        sources.push_back({path.mid(src.size() + 1), QString::fromUtf8(f.readAll())});
    }
    return sources;
}

TEST(CodeLayout, ModelSourcesIncludeNoWidgets)
{
    const QRegularExpression widgetInclude(QStringLiteral(
        R"(#\s*include\s*[<"](QtWidgets/|QWidget|QDialog|QMessageBox|QFileDialog|QApplication|QMainWindow|QPrinter|QPrintDialog|QOpenGLWidget|ui_))"));
    const QRegularExpression formType(QStringLiteral(R"(\bTForm[A-Z]\w*)"));
    QStringList offenders;
    int scanned = 0;
    for (const Source& source : Sources()) {
        if (IsUiSource(source.relative))
            continue;
        ++scanned;
        if (widgetInclude.match(source.text).hasMatch() || formType.match(source.text).hasMatch())
            offenders << source.relative;
    }
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char(' ')).toStdString();
}

// The plan window, the editors, the shared dialogs and pictures sit below
// the main window: they reach it through interfaces it implements, never
// through its headers. src/main.cpp, which builds the main window, may.
TEST(CodeLayout, NoSourceBelowTheMainWindowIncludesItsHeaders)
{
    const QRegularExpression mainWindowInclude(QStringLiteral(R"(#\s*include\s*"ui/)"));
    QStringList offenders;
    int scanned = 0;
    for (const Source& source : Sources()) {
        if (source.relative.startsWith(QLatin1String("ui/")) || source.relative == QLatin1String("main.cpp"))
            continue;
        ++scanned;
        if (mainWindowInclude.match(source.text).hasMatch())
            offenders << source.relative;
    }
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char(' ')).toStdString();
}

} // namespace
