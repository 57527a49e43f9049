/*
 * Checks the filter for numeric input: which typed or pasted characters an edit field or a grid
 * cell takes, and what a separator key turns into. A key or paste is judged against the present
 * text and its selection, because the selected part is about to be replaced. The tests of keys and
 * pastes fix the display separator for their own scope first, as the results depend on it. Edit
 * fields and grids differ in how they treat the caret and foreign keys.
 */
#include <gtest/gtest.h>

#include "core/NumericKeyFilter.h"
#include "support/TestSupport.h"

using testsupport::ScopedDecimalSeparator;
using velmarond::GetGridCellSelText;
using velmarond::NumericEditKey;
using velmarond::NumericGridKey;

namespace {

// A refused key comes back as the null character. Of the control codes below, an edit field lets
// backspace through and refuses the other three.
constexpr char16_t kDiscard = 0;
constexpr char16_t kBackspace = 8;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

struct EditCase
{
    const char* text;
    int selStart;
    int selLength;
    char16_t key;
    bool allowNegative;
    char16_t expected;
};

void ExpectEditCases(const EditCase* begin, const EditCase* end)
{
    for (const EditCase* c = begin; c != end; ++c) {
        EXPECT_EQ(NumericEditKey(QString::fromLatin1(c->text), c->selStart, c->selLength, QChar(c->key),
                                 c->allowNegative),
                  QChar(c->expected))
            << '"' << c->text << "\" key " << int(c->key);
    }
}

TEST(NumericKeyFilter, EditWithCommaSeparator)
{
    ScopedDecimalSeparator comma(u',');
    // What counts is the text left after the selection goes. In "1,5" a selection of one character
    // from 1 removes the comma, so a new separator is accepted; one character from 2 removes the
    // 5, the comma stays and the key is refused.
    const EditCase cases[] = {
        {"15", 2, 0, u'.', false, u','},   // no separator yet
        {"1,5", 0, 3, u'.', false, u','},  // the selection holds the old one
        {"1,5", 0, 3, u',', false, u','},
        {"1,5", 3, 0, u'.', false, kDiscard},
        {"1,5", 2, 1, u',', false, kDiscard},  // selection after the separator
        {"1,5", 1, 1, u'.', false, u','},
        {"5", 1, 0, u'-', true, kDiscard},  // caret after the 5
        {"5", 0, 0, u'-', true, u'-'},
        {"5", 0, 0, u'-', false, kDiscard},
        {"-5", 0, 0, u'-', true, kDiscard},
        {"", 0, 0, u'7', false, u'7'},
        {"12", 2, 0, kBackspace, false, kBackspace},
        {"12", 2, 0, u'a', true, kDiscard},
        {"12", 2, 0, u' ', true, kDiscard},
        {"12", 0, 2, kCtrlV, true, kDiscard},
        {"12", 2, 0, kEnter, true, kDiscard},
        {"12", 2, 0, kEscape, true, kDiscard},
    };
    ExpectEditCases(std::begin(cases), std::end(cases));
}

TEST(NumericKeyFilter, EditWithDotSeparator)
{
    ScopedDecimalSeparator dot(u'.');
    // Both the point and the comma key put the display separator, here a point, so a comma key is
    // never passed on as a comma.
    const EditCase cases[] = {
        {"1.5", 0, 3, u',', false, u'.'},  // fully selected: the comma puts the separator
        {"1.5", 3, 0, u'.', false, kDiscard},
        {"1,5", 3, 0, u',', false, u'.'},  // a comma is no separator here
    };
    ExpectEditCases(std::begin(cases), std::end(cases));
}

TEST(NumericKeyFilter, Grid)
{
    ScopedDecimalSeparator comma(u',');
    struct Case
    {
        const char* cell;
        int selStart;
        int selLength;
        char16_t key;
        bool allowNegative;
        bool rejectOthers;
        char16_t expected;
    };
    // A minus is refused without allowNegative even where other keys pass, and also when the cell
    // already holds one. The rejectOthers flag decides about keys such as "a"; digits and
    // backspace pass with it set.
    const Case cases[] = {
        {"12", 0, 0, u'.', false, false, u','},
        {"1,2", 0, 0, u'.', false, false, kDiscard},
        {"1,2", 1, 2, u'.', false, false, u','},  // selected ",2"
        {"1,2", 0, 1, u',', false, false, kDiscard},
        {"12", 2, 0, u'-', false, false, kDiscard},
        {"12", 2, 0, u'-', true, false, u'-'},  // no caret test in grids
        {"-12", 0, 0, u'-', true, false, kDiscard},
        {"12", 2, 0, u'a', false, false, u'a'},  // reaches the cell
        {"12", 2, 0, u'a', false, true, kDiscard},
        {"12", 2, 0, u'9', false, true, u'9'},
        {"12", 2, 0, kBackspace, false, true, kBackspace},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericGridKey(QString::fromLatin1(c.cell), c.selStart, c.selLength, QChar(c.key),
                                 c.allowNegative, c.rejectOthers),
                  QChar(c.expected))
            << c.cell << " key " << int(c.key);
    }
}

// A paste goes in whole when typing it would have been accepted, else not
// at all: "1,234.5" must not become 1,2345.
TEST(NumericKeyFilter, PastedTextIsJudgedAsIfTyped)
{
    ScopedDecimalSeparator comma(u',');
    struct Case
    {
        const char* text;
        int selStart;
        int selLength;
        const char* pasted;
        bool allowNegative;
        const char* accepted;  // nullptr: refused
    };
    // Surrounding blanks and line ends are dropped before the judgement, and a blank between
    // characters refuses the whole paste. Points become the display separator as they do when
    // typed, so "2.25" goes in as "2,25".
    const Case cases[] = {
        {"", 0, 0, "12.5", false, "12,5"},
        {"", 0, 0, " 7\r\n", false, "7"},  // as copied from a table or a line
        {"1,5", 0, 3, "2.25", false, "2,25"},  // the selection with its separator goes
        {"1,5", 3, 0, "2", false, "2"},
        {"1,5", 3, 0, ".2", false, nullptr},  // a second separator
        {"", 0, 0, "1,234.5", false, nullptr},
        {"", 0, 0, "12.5 t", false, nullptr},
        {"", 0, 0, "-3", false, nullptr},
        {"", 0, 0, "-3", true, "-3"},
        {"5", 1, 0, "-3", true, nullptr},  // a minus only at the start
        {"", 0, 0, "1\t2", false, nullptr},
        {"", 0, 0, "  ", false, nullptr},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a refused paste empties the output and does not leave the
        // old text in it.
        QString accepted = QStringLiteral("stale");
        const bool ok = velmarond::NumericEditPaste(QString::fromLatin1(c.text), c.selStart, c.selLength,
                                                    QString::fromLatin1(c.pasted), c.allowNegative, accepted);
        EXPECT_EQ(ok, c.accepted != nullptr) << c.pasted;
        EXPECT_EQ(accepted, c.accepted ? QString::fromLatin1(c.accepted) : QString()) << c.pasted;
    }
    QString accepted;
    EXPECT_TRUE(velmarond::NumericGridPaste(QStringLiteral("1,5"), 3, 0, QStringLiteral("2 t"), false, false, accepted));
    EXPECT_EQ(accepted, QStringLiteral("2 t"));  // a grid that lets other keys through lets them in
    EXPECT_FALSE(velmarond::NumericGridPaste(QStringLiteral("1,5"), 3, 0, QStringLiteral("2 t"), false, true, accepted));
    // Letting other keys through does not relax the separator rule: the cell keeps its comma, so
    // ".2" would add a second one.
    EXPECT_FALSE(velmarond::NumericGridPaste(QStringLiteral("1,5"), 0, 0, QStringLiteral(".2"), false, false, accepted));
}

TEST(NumericKeyFilter, GridCellSelText)
{
    // Positions count from 0, so start 1 and length 3 give "2,7". A length past the end is cut to
    // the text, and a start outside the text, negative or too large, gives an empty result.
    const QString cell = QStringLiteral("12,75");
    EXPECT_EQ(GetGridCellSelText(cell, 1, 3), QStringLiteral("2,7"));
    EXPECT_EQ(GetGridCellSelText(cell, 0, 0), QString());
    EXPECT_EQ(GetGridCellSelText(cell, 3, 10), QStringLiteral("75"));
    EXPECT_EQ(GetGridCellSelText(cell, 9, 2), QString());
    EXPECT_EQ(GetGridCellSelText(cell, -1, 2), QString());
}

} // namespace
