// A table in the user's language folder is outside input: its texts are
// shown as they are written, and markup in them (a picture, a style sheet)
// reads no file, on the welcome page and on the start screen alike, and in
// the labels and tool tips of every kind of window.
#include <gtest/gtest.h>

#include "app/cAction.h"
#include "app/cOptions.h"
#include "app/widgets/WindowTestApp.h"
#include "crane/load/widgets/frmRigging.h"
#include "core/TextCodec.h"
#include "db/cSqliteDB.h"
#include "editors/frmLoadData.h"
#include "editors/widgets/frmObjectEdit.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"
#include "ui/assistant/frmAssistant.h"
#include "ui/catalogue/frmFavorite.h"
#include "ui/catalogue/frmObjectOverview.h"
#include "ui/frmInfo.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/frmSplat.h"
#include "ui/welcome/frmWelcome.h"
#include "ui/widgets/FileOpenWatch.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace {

constexpr int kWaitMs = 15000;  // a guard, not a measurement

class UserLanguageTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        // Nothing answers there: the update check ends at once.
        test.app->Options->SetUpdateServer(QStringLiteral("http://127.0.0.1:9/none/"));
        outside = test.dir.filePath(QStringLiteral("outside/"));
        ASSERT_TRUE(QDir().mkpath(outside));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(outside + QStringLiteral("picture.png")));
        ASSERT_TRUE(QFile::copy(outside + QStringLiteral("picture.png"), outside + QStringLiteral("sheet.css")));
    }

    // The user's English table: the shipped one with the given texts (in
    // place of the shipped line of the key, or added), read
    // again as a switch of language reads it.
    void WriteUserTable(const QStringList& replaced)
    {
        QString text;
        ASSERT_TRUE(velmarond::ReadTextFile(test.common + QStringLiteral("language/en.lang"), text));
        QStringList lines = velmarond::SplitTextLines(text);
        for (const QString& line : replaced) {
            const QString key = line.left(line.indexOf(QLatin1Char('=')) + 1);
            auto old = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(key); });
            if (old == lines.end())
                lines << line;
            else
                *old = line;
        }
        const QString folder = test.app->UserLanguageFolder;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("en.lang"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(velmarond::EncodeUtf16LeLines(lines));
        file.close();
        ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("English")));
    }

    // Every text of the user's English table with the markup before it
    // (a redirection stays one, so it finds a marked text).
    void MarkEveryText(const QString& markup)
    {
        QString text;
        ASSERT_TRUE(velmarond::ReadTextFile(test.common + QStringLiteral("language/en.lang"), text));
        QStringList lines;
        for (const QString& line : velmarond::SplitTextLines(text)) {
            const qsizetype split = line.indexOf(QLatin1Char('='));
            const QString value = line.mid(split + 1);
            const bool kept = split < 0 || line.startsWith(QLatin1String("_language="))
                || (value.startsWith(QLatin1String("[=")) && value.endsWith(QLatin1String("=]")));
            lines << (kept ? line : line.left(split + 1) + markup + value);
        }
        WriteUserTable(lines);
    }

    WindowTestApp test;
    QString outside;
};

// What a window shows as markup of the table: a label that would lay out a
// text holding it as rich text, or a tool tip that would (or that shows it
// escaped twice).
QStringList MarkupShown(QWidget& window)
{
    QStringList shown;
    // Rich, or escaped twice (then the tip shows the escape itself).
    const auto rich = [](const QString& text) {
        return (text.contains(QLatin1String("<img")) && Qt::mightBeRichText(text))
            || text.contains(QLatin1String("&amp;lt;img"));
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText && rich(label->text()))
            shown << QStringLiteral("label ") + label->objectName() + QLatin1Char(' ') + label->text();
    }
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* widget : widgets) {
        if (rich(widget->toolTip()))
            shown << QStringLiteral("tool tip of ") + widget->objectName() + QLatin1Char(' ') + widget->toolTip();
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        if (rich(action->toolTip()))
            shown << QStringLiteral("tool tip of ") + action->objectName() + QLatin1Char(' ') + action->toolTip();
    }
    return shown;
}

TEST_F(UserLanguageTextsTest, MarkupInTheUsersTableIsShownAsTextAndReadsNoFile)
{
    const QString markup = QStringLiteral("<img src=\"%1picture.png\"><link rel=\"stylesheet\" href=\"%1sheet.css\">"
                                          "<b>Hello</b>")
                               .arg(outside);
    WriteUserTable({QStringLiteral("welcome.welcometo=") + markup, QStringLiteral("splat.eula=") + markup,
                    QStringLiteral("welcome.lastfiles.hint=") + markup, QStringLiteral("word.accept.hint=") + markup});
    ASSERT_EQ(test.Text("welcome.welcometo"), markup);
    FileOpenWatch watch(outside);
    ASSERT_TRUE(watch.Watching());

    auto welcome = std::make_unique<TFormWelcome>();
    welcome->resize(1100, 620);
    welcome->show();
    TFormSplat splat;
    splat.Translate();
    splat.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splat));
    const struct
    {
        const char* name;
        QLabel* label;
    } labels[] = {{"lblWelcome", welcome->lblWelcome}, {"lblEULAText", splat.lblEULAText}};
    for (const auto& c : labels) {
        EXPECT_EQ(c.label->textFormat(), Qt::PlainText) << c.name;
        EXPECT_EQ(c.label->text(), markup) << c.name;
        EXPECT_FALSE(c.label->grab().isNull()) << c.name;
    }
    // Tool tips show the hint as written, the markup escaped.
    const int lastFiles = welcome->pcWelcome->indexOf(welcome->tsLastEditPlannerFiles);
    for (const QString& tip : {welcome->pcWelcome->tabToolTip(lastFiles), splat.btnAccept->toolTip()})
        EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src=")) && !tip.contains(QStringLiteral("<img"))) << tip.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return welcome->UpdateThread.isNull(); }, kWaitMs));
    welcome->grab();
    EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "");

    // The next switch of language reads the table again: still text.
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("English")));
    welcome->Translate();
    EXPECT_EQ(welcome->lblWelcome->textFormat(), Qt::PlainText);
    EXPECT_EQ(welcome->lblWelcome->text(), markup);
    welcome->grab();
    EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "");
}

TEST_F(UserLanguageTextsTest, EveryKindOfWindowShowsTheUsersMarkupAsTextAndReadsNoFile)
{
    TOGLPanel::SetContextProbe([] { return false; });
    cAction action{test.bin, test.common, test.bin};
    test.app->Action = &action;
    const QString markup = QStringLiteral("<img src=\"%1picture.png\"><b>").arg(outside);
    MarkEveryText(markup);
    ASSERT_EQ(test.Text("word.copyright").left(markup.size()), markup);
    FileOpenWatch watch(outside);
    ASSERT_TRUE(watch.Watching());

    // Each window made, then translated again as a switch of language does.
    const struct
    {
        const char* kind;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<void(QWidget&)> translate;
    } windows[] = {
        {"main window", [] { return std::make_unique<TVLMMain>(); },
         [](QWidget& w) { static_cast<TVLMMain&>(w).Translate(); }},
        {"plan window",
         [] {
             auto plan = std::make_unique<TFormPlaner>(nullptr);
             plan->SetTag(2);
             plan->OpenFile(QString(), 1, -1);
             return plan;
         },
         [](QWidget& w) { static_cast<TFormPlaner&>(w).SetLanguage(); }},
        {"assistant", [] { return std::make_unique<TFormAssistant>(); },
         [](QWidget& w) { static_cast<TFormAssistant&>(w).Translate(); }},
        {"options", [] { return std::make_unique<TFormOptions>(); },
         [](QWidget& w) { static_cast<TFormOptions&>(w).Translate(); }},
        {"about", [] { return std::make_unique<TFormInfo>(); },
         [](QWidget& w) { static_cast<TFormInfo&>(w).Translate(); }},
        {"crane catalogue", [] { return std::make_unique<TFormObjectOverview>(); },
         [](QWidget& w) { static_cast<TFormObjectOverview&>(w).Translate(); }},
        {"fleet entry", [] { return std::make_unique<TFormFavorite>(); },
         [](QWidget& w) { static_cast<TFormFavorite&>(w).Translate(); }},
        {"rigging", [] { return std::make_unique<TFormRigging>(); },
         [](QWidget& w) { static_cast<TFormRigging&>(w).Translate(); }},
        {"crane editor",
         [] {
             auto editor = std::make_unique<TFormObjectEdit>();
             EXPECT_TRUE(editor->LoadCrane(1));
             return editor;
         },
         [](QWidget& w) { static_cast<TFormObjectEdit&>(w).Translate(); }},
        {"chart editor",
         [] {
             auto editor = std::make_unique<TFormLoadData>();
             EXPECT_TRUE(editor->LoadChart(1));
             return editor;
         },
         [](QWidget& w) { static_cast<TFormLoadData&>(w).Translate(); }},
    };
    for (const auto& c : windows) {
        std::unique_ptr<QWidget> window = c.make();
        window->resize(1200, 800);
        window->show();
        for (const char* pass : {"made", "translated again"}) {
            if (std::string_view(pass) != "made") {
                ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("English")));
                c.translate(*window);
            }
            QCoreApplication::processEvents();
            EXPECT_FALSE(window->grab().isNull()) << c.kind << ", " << pass;
            EXPECT_EQ(MarkupShown(*window).join(QStringLiteral(", ")).toStdString(), "") << c.kind << ", " << pass;
            EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "") << c.kind << ", " << pass;
        }
    }
    test.app->Action = nullptr;
    TOGLPanel::SetContextProbe(nullptr);
}

} // namespace
