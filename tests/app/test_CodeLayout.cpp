// The model library stays free of widgets: no widget header in its sources
// and no form type outside the ui library. The linker holds the same line
// (this program links only the model), this test names the offending file.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

bool IsUiSource(const QString& relative)
{
    return relative.startsWith(QLatin1String("ui/")) || relative.contains(QLatin1String("widgets/"))
        || relative.section(QLatin1Char('/'), -1).startsWith(QLatin1String("frm"))
        || relative == QLatin1String("main.cpp");
}

TEST(CodeLayout, ModelSourcesIncludeNoWidgets)
{
    const QString src = testsupport::SourceDir() + QStringLiteral("/src");
    const QRegularExpression widgetInclude(QStringLiteral(
        R"(#\s*include\s*[<"](QtWidgets/|QWidget|QDialog|QMessageBox|QFileDialog|QApplication|QMainWindow|QPrinter|QPrintDialog|QOpenGLWidget|ui_))"));
    const QRegularExpression formType(QStringLiteral(R"(\bTForm[A-Z]\w*)"));
    QStringList offenders;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int scanned = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(src.size() + 1);
        if (IsUiSource(relative))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        ++scanned;
        if (widgetInclude.match(text).hasMatch() || formType.match(text).hasMatch())
            offenders << relative;
    }
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char(' ')).toStdString();
}

} // namespace
