// The hook's values from its own keys or from the database hook's list
// text, and the hook dialog it opens for the crane record editor.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "core/cPropertyList.h"
#include "crane/load/IHookDialog.h"
#include "crane/load/cKranHook.h"

#include <QStringList>
#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

struct RowCase
{
    const char* row;  // "Hook.CBOText" of a database hook
    int style;
    const char* weight;
    const char* heightD;
};

TEST(Hook, ADatabaseHooksStyleWeightAndHeightComeFromItsListText)
{
    // Fields: id; maker; block; rope falls; capacity; weight; height D.
    const std::vector<RowCase> cases = {
        {"12;3;60;1;60;0.6;1.65", 0, "0.6", "1.65"},  // one fall: a rectangular block
        {"12;3;60;2;60;0.6;1.65", 1, "0.6", "1.65"},  // several falls: tapered
        {"12;3;60;4;60;0.6;1.65", 1, "0.6", "1.65"},
        {"12;3;60;;60;0.6;1.65", 0, "0.6", "1.65"},   // an empty count reads as one fall
        {"12;3;60;x;60;0.6;1.65", 0, "0.6", "1.65"},  // so does text that is no count
        {"12;3;60;2;60;0.6", 1, "0.6", "0"},          // six fields: no height D
        {"12;3;60;2;60;0.6;", 1, "0.6", "0"},         // a trailing ";" adds no field
        {"12;3;60", 0, "0", "0"},                     // too short for any value
        {"", 0, "0", "0"},
    };
    for (const RowCase& c : cases) {
        cPropertyList list;
        cKranHook hook(&list);
        hook.SetStyle(1);  // the own hook's keys no longer apply
        hook.SetWeight(9);
        hook.SetHeightD(9);
        hook.SetID(12);
        hook.SetCBOText(QString::fromLatin1(c.row));
        EXPECT_EQ(hook.GetStyle(), c.style) << c.row;
        EXPECT_EQ(hook.GetWeightText(), QString::fromLatin1(c.weight)) << c.row;
        EXPECT_EQ(hook.GetHeightD(), QString::fromLatin1(c.heightD)) << c.row;
    }
}

TEST(Hook, TheOwnHooksValuesAreItsKeysInTheUsersNumberFormat)
{
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    cPropertyList list;
    cKranHook hook(&list);
    EXPECT_EQ(hook.GetStyle(), 0);
    EXPECT_EQ(hook.GetWeightText(), QStringLiteral("0"));
    hook.SetCBOText(QStringLiteral("12;3;60;1;60;0.6;1.65"));  // not used for hook 0
    hook.SetStyle(2);
    hook.SetWeight(2.5);
    hook.SetHeightD(1.25);
    EXPECT_EQ(hook.GetStyle(), 2);
    EXPECT_EQ(hook.GetWeightText(), QStringLiteral("2,5"));
    EXPECT_EQ(hook.GetHeightD(), QStringLiteral("1,25"));
}

struct ElementCase
{
    int id;
    const char* row;
    QChar separator;  // the user's decimal separator
    std::vector<std::pair<std::string, std::string>> attributes;
};

TEST(Hook, ThePlanElementHoldsTheValuesTheHookShowsWithDotDecimals)
{
    // Fields: id; maker; block; rope falls; capacity; weight; height D.
    const QChar point = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    const std::vector<ElementCase> cases = {
        // The own hook writes its keys; the row text is kept, not read.
        {0, "12;3;60;1;60;0.6;1.65", comma,
         {{"id", "0"}, {"Style", "2"}, {"Weight", "2.5"}, {"HeightD", "1.25"}, {"Text", "12;3;60;1;60;0.6;1.65"}}},
        {0, "", point, {{"id", "0"}, {"Style", "2"}, {"Weight", "2.5"}, {"HeightD", "1.25"}, {"Text", ""}}},
        // A database hook writes its row's fields, the text unchanged.
        {12, "12;3;60;1;60;0.6;1.65", point,
         {{"id", "12"}, {"Style", "0"}, {"Weight", "0.6"}, {"HeightD", "1.65"}, {"Text", "12;3;60;1;60;0.6;1.65"}}},
        {12, "12;3;60;2;60;0,6;1,65", comma,
         {{"id", "12"}, {"Style", "1"}, {"Weight", "0.6"}, {"HeightD", "1.65"}, {"Text", "12;3;60;2;60;0,6;1,65"}}},
        {12, "12;3;60;2;60;0.6;", point,
         {{"id", "12"}, {"Style", "1"}, {"Weight", "0.6"}, {"HeightD", "0"}, {"Text", "12;3;60;2;60;0.6;"}}},
        {12, "12;3;60", comma, {{"id", "12"}, {"Style", "0"}, {"Weight", "0"}, {"HeightD", "0"}, {"Text", "12;3;60"}}},
        {12, "12;Kräne;60;x;60;0.6;1.65", point,
         {{"id", "12"}, {"Style", "0"}, {"Weight", "0.6"}, {"HeightD", "1.65"}, {"Text", "12;Kräne;60;x;60;0.6;1.65"}}},
    };
    for (const ElementCase& c : cases) {
        const testsupport::ScopedDecimalSeparator separator(c.separator);
        cPropertyList list;
        cKranHook hook(&list);
        hook.SetStyle(2);
        hook.SetWeight(2.5);
        hook.SetHeightD(1.25);
        hook.SetID(c.id);
        hook.SetCBOText(QString::fromUtf8(c.row));
        pugi::xml_document document;
        const pugi::xml_node crane = document.append_child("Crane");
        hook.SaveToPlan(crane);
        std::vector<std::pair<std::string, std::string>> written;
        for (const pugi::xml_attribute a : crane.child("Hook").attributes())
            written.emplace_back(a.name(), a.value());
        EXPECT_EQ(written, c.attributes) << c.row;
        EXPECT_EQ(std::string(crane.first_child().name()), "Hook");
        EXPECT_FALSE(crane.first_child().next_sibling()) << "one element";
    }
}

// What the hook asked of the dialogs it made, one line per call.
class HookDialogRecorder : public velmarond::IHookDialog
{
public:
    explicit HookDialogRecorder(QStringList& log) : m_log(log) { m_log << QStringLiteral("made"); }
    ~HookDialogRecorder() override { m_log << QStringLiteral("destroyed"); }
    void SetCraneID(int craneId) override { m_log << QStringLiteral("crane %1").arg(craneId); }
    void LoadHook(int hookId) override { m_log << QStringLiteral("hook %1").arg(hookId); }
    bool ShowModal() override
    {
        m_log << QStringLiteral("shown");
        return true;
    }

private:
    QStringList& m_log;
};

TEST(Hook, OpensTheHookDialogForANewHookOfTheCraneOrForADatabaseHook)
{
    QStringList log;
    const velmarond::HookDialogFactory factory = [&log] { return std::make_unique<HookDialogRecorder>(log); };
    cPropertyList list;
    cKranHook hook(&list);
    hook.SetID(23);
    hook.SetCBOText(QStringLiteral("23;3;60;2;60;0.6;1.65"));
    const QStringList before = {QString::number(hook.GetID()), hook.GetCBOText(), hook.GetWeightText()};

    hook.EditNew(7, factory);
    EXPECT_EQ(log, QStringList({"made", "crane 7", "hook -1", "shown", "destroyed"}));
    log.clear();
    hook.Edit(23, factory);
    EXPECT_EQ(log, QStringList({"made", "hook 23", "shown", "destroyed"}));

    const QStringList after = {QString::number(hook.GetID()), hook.GetCBOText(), hook.GetWeightText()};
    EXPECT_EQ(after, before) << "the caller refreshes its hook list";
    // Without a window there is no dialog to show.
    hook.EditNew(7, velmarond::HookDialogFactory());
    hook.Edit(23, [] { return std::unique_ptr<velmarond::IHookDialog>(); });
}

} // namespace
