/*
 * Translates the configuration codes of a chart record into display texts, and boom types and
 * operation modes back again. Fixed tables map the plain codes to language keys or literal texts;
 * the Fill functions build choice lists from the same tables. Add-on and working area codes below
 * -1 are read as text instead: their first three characters name a family, and further digits
 * carry one or two angles of three digits each. A code that nothing matches is shown as it is, so
 * unknown record values stay visible.
 */
#include "crane/boom/ConfigurationCodes.h"

#include "language/cLanguage.h"
#include "crane/core/CraneRecord.h"

#include <iterator>

namespace {

const QString kDegree = QStringLiteral("\u00B0");

struct BoomTypeEntry
{
    int code;
    const char* key;
};

// The order here is also the order of the choice list.
const BoomTypeEntry kBoomTypes[] = {
    {0, "word.mainboom"},
    {10, "word.boom.extension"},
    {11, "word.foldingboomextension"},
    {12, "word.doublefoldingboomextension"},
    {15, "word.telescopicboomextension"},
    {20, "word.hydraulicjibunderload"},
    {21, "word.hydraulicboomextension"},
    {30, "word.jib"},
    {31, "word.jibhydraulic"},
    {40, "word.luffingjib"},
    {50, "word.shortjib"},
    {51, "word.shortjibfixedhook"},
    {60, "word.selferectingmobilecranes"},
    {100, "word.freemovement"},
};

// An add-on code with a text of its own: prefix, the translated key (if any)
// and the fixed tail, joined. Codes without text show their number.
struct AddOnEntry
{
    int code;
    const char* prefix;
    const char* key;
    bool hasText;
    // Degrees handed out by AddOnGetAngleFromValue, also for the codes that have no text; -1 for
    // code 0.
    double angle;
};

const AddOnEntry kAddOns[] = {
    {0, " ", nullptr, true, -1},
    {1, "", "word.sl", true, 0},
    {2, "", "word.ssl", true, 0},
    {3, "0\u00B0 ", "word.ssl", true, 0},
    {4, "30\u00B0 ", "word.ssl", true, 30},
    {5, "60\u00B0 ", "word.ssl", true, 60},
    {6, "Y", nullptr, true, 0},
    {7, "0\u00B0 Y", nullptr, true, 0},
    {8, "10\u00B0 Y", nullptr, true, 10},
    {9, "15\u00B0 Y", nullptr, true, 15},
    {10, "42\u00B0 Y", nullptr, true, 42},
    {11, "Wing-Lift", nullptr, true, 0},
    {12, "", nullptr, false, 38},
    {13, "", nullptr, false, 20},
    {14, "", nullptr, false, 28},
    {15, "", nullptr, false, 25},
    {16, "", nullptr, false, 45},
};

// Families of the negative add-on codes, by the start of their text.
struct FamilyEntry
{
    const char* prefix;
    const char* text;
};

// No prefix is the start of another, so the lookup does not depend on the order; the choice list
// does, and shows it reversed.
const FamilyEntry kAddOnFamilies[] = {
    {"-10", "SL"}, {"-20", "SSL"}, {"-30", "Y"}, {"-40", "Wing-Lift"}, {"-50", "Power-Brace"},
};

// The position is the stored number: "3" is word.heavy. Moving or inserting a key would change
// what existing records mean.
const char* const kOperationModeKeys[] = {
    "word.boomlocked", "word.unlockedextenting", "word.unlockedretracting", "word.heavy",
    "word.light",      "word.normal",            "word.telescopableloads",
};
// The stored form, the same in every language; the key below gives the text to show.
const QString kRiggingCounterweight = QStringLiteral("rigging counterweight");
const QString kRiggingCounterweightKey = QStringLiteral("word.rigging.counterweight");

struct WorkingAreaEntry
{
    int code;
    const char* prefix;
    const char* key;
};

const WorkingAreaEntry kWorkingAreas[] = {
    {0, "360\u00B0", nullptr},
    {1, "", "word.overrear"},
    {2, "", "word.overfront"},
    {3, "", "word.overrearfront"},
    {4, "270\u00B0 ", "word.overrear"},
    {5, "90\u00B0 ", "word.overfront"},
    {6, "180\u00B0 ", "word.overrear"},
};

const QString kOverRear = QStringLiteral("word.overrear");
const QString kOverFront = QStringLiteral("word.overfront");
const QString kOverRearFront = QStringLiteral("word.overrearfront");

const char* const kStandards[] = {
    "DIN/ISO/EN", "DIN/ISO", "DIN 15019", "EN 13000", "75% DIN/ISO",
    "SAE",        "SAE J765", "ASME",     "85%",      "66 2/3",
};

QString Text(const cLanguage& language, const char* key)
{
    // A null key gives an empty text, so callers can join it to a prefix without a test.
    return key == nullptr ? QString() : language.GetText(QString::fromLatin1(key));
}

// An angle carried in three characters of a code's text, counted from 1;
// 0 when they are not digits.
int CarriedAngle(const QString& codeText, int firstCharacter)
{
    int angle = 0;
    // mid counts from 0, firstCharacter from 1. From "-10045" with 4 it takes "045", which is 45.
    velmarond::ReadRecordWholeNumber({codeText.mid(firstCharacter - 1, 3)}, 0, angle);
    return angle;
}

constexpr int kOneAngleLength = 6;  // "-" and five digits
constexpr int kTwoAngleLength = 9;  // "-" and eight digits

// Null for a code not in the table, such as -1 or 17; callers must test for it.
const AddOnEntry* FindAddOn(int code)
{
    for (const AddOnEntry& entry : kAddOns) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// "-30015" becomes "15° Y" and "-30" just "Y". At any other length the digits after the prefix are
// ignored. Without a family, as with "-60", the code itself comes back.
QString PrefixedAddOnText(const QString& codeText)
{
    for (const FamilyEntry& family : kAddOnFamilies) {
        if (!codeText.startsWith(QLatin1String(family.prefix)))
            continue;
        const QString familyText = QString::fromLatin1(family.text);
        if (codeText.size() != kOneAngleLength)
            return familyText;
        return QString::number(CarriedAngle(codeText, 4)) + kDegree + QLatin1Char(' ') + familyText;
    }
    return codeText;
}

// "-10045" becomes "±45°" and the area text; at any length but six characters the area stands
// without an angle.
QString OneAngleWorkingArea(const QString& codeText, const QString& areaText)
{
    if (codeText.size() != kOneAngleLength)
        return areaText;
    return QStringLiteral("\u00B1") + QString::number(CarriedAngle(codeText, 4)) + kDegree
        + QLatin1Char(' ') + areaText;
}

// "-30045090" becomes "±45/±90°" and the area text. Unlike the one-angle form, an unexpected
// length shows the raw code; the bare "-30" is the one short form with a text.
QString TwoAngleWorkingArea(const QString& codeText, const QString& areaText)
{
    if (codeText == QLatin1String("-30"))
        return areaText;
    if (codeText.size() != kTwoAngleLength)
        return codeText;
    return QStringLiteral("\u00B1") + QString::number(CarriedAngle(codeText, 4))
        + QStringLiteral("/\u00B1") + QString::number(CarriedAngle(codeText, 7)) + kDegree
        + QLatin1Char(' ') + areaText;
}

QString PrefixedWorkingAreaText(const QString& codeText, const cLanguage& language)
{
    if (codeText.startsWith(QLatin1String("-10")))
        return OneAngleWorkingArea(codeText, language.GetText(kOverRear));
    if (codeText.startsWith(QLatin1String("-20")))
        return OneAngleWorkingArea(codeText, language.GetText(kOverFront));
    if (codeText.startsWith(QLatin1String("-30")))
        return TwoAngleWorkingArea(codeText, language.GetText(kOverRearFront));
    return codeText;
}

} // namespace

QString BoomTypeGetTextFromValue(int code, const cLanguage& language)
{
    for (const BoomTypeEntry& entry : kBoomTypes) {
        if (entry.code == code)
            return Text(language, entry.key);
    }
    // Such a number does not find its way back: BoomTypeGetValueFromText returns -1 for it.
    return QString::number(code);
}

// Needs the language the text was shown in and an exact match, blanks included. If two types share
// a translation, the earlier entry wins.
int BoomTypeGetValueFromText(const QString& text, const cLanguage& language)
{
    for (const BoomTypeEntry& entry : kBoomTypes) {
        if (Text(language, entry.key) == text)
            return entry.code;
    }
    return -1;
}

void FillBoomTypeList(QStringList& list)
{
    list.clear();
    // The list holds the codes as text, not the translated names.
    for (const BoomTypeEntry& entry : kBoomTypes)
        list << QString::number(entry.code);
}

QString AddOnGetTextFromValue(int code, const cLanguage& language)
{
    // -1 belongs to no family; it falls through to the table, is not found there and shows as
    // "-1".
    if (code < -1)
        return PrefixedAddOnText(QString::number(code));
    const AddOnEntry* entry = FindAddOn(code);
    if (entry == nullptr || !entry->hasText)
        return QString::number(code);
    // The prefixes can hold a degree sign, which takes two bytes in UTF-8, so they are not read as
    // Latin-1.
    return QString::fromUtf8(entry->prefix) + Text(language, entry->key);
}

void FillAddOnList(QStringList& list)
{
    list.clear();
    // Prepending turns the families round: -50, -40, -30, -20, -10, then 0 to 11.
    for (const FamilyEntry& family : kAddOnFamilies)
        list.prepend(QString::fromLatin1(family.prefix));
    // Codes 12 to 16 have no text and are not offered, though their angles are still found.
    for (int code = 0; code <= 11; ++code)
        list << QString::number(code);
}

QString OperationModeGetTextFromValue(const QString& stored, const cLanguage& language)
{
    if (stored == kRiggingCounterweight)
        return language.GetText(kRiggingCounterweightKey);
    for (int mode = 0; mode < static_cast<int>(std::size(kOperationModeKeys)); ++mode) {
        // Compared as text, not as a number, so "03" matches no mode and is returned unchanged.
        if (stored == QString::number(mode))
            return Text(language, kOperationModeKeys[mode]);
    }
    return stored;
}

// Modes are compared with outer blanks ignored, the rigging counterweight text exactly. Anything
// else is taken as free text and handed back as typed, so OperationModeGetTextFromValue shows it
// again.
QString OperationModeGetValueFromText(const QString& shown, const cLanguage& language)
{
    for (int mode = 0; mode < static_cast<int>(std::size(kOperationModeKeys)); ++mode) {
        if (shown.trimmed() == Text(language, kOperationModeKeys[mode]).trimmed())
            return QString::number(mode);
    }
    if (shown == language.GetText(kRiggingCounterweightKey))
        return kRiggingCounterweight;
    return shown;
}

void FillOperationModeList(QStringList& list, const cLanguage& language)
{
    list.clear();
    // Modes 0 to 2 are not offered but still translate both ways. Unlike the boom type list, this
    // one holds display texts, so it must be filled again after a change of language.
    for (int mode = 3; mode <= 6; ++mode)
        list << Text(language, kOperationModeKeys[mode]);
    list << language.GetText(kRiggingCounterweightKey);
}

QString WorkingAreaGetTextFromValue(int code, const cLanguage& language)
{
    // As with the add-ons, -1 is left to the table and ends as its own number.
    if (code < -1)
        return PrefixedWorkingAreaText(QString::number(code), language);
    for (const WorkingAreaEntry& entry : kWorkingAreas) {
        if (entry.code == code)
            return QString::fromUtf8(entry.prefix) + Text(language, entry.key);
    }
    return QString::number(code);
}

void FillWorkingAreaList(QStringList& list)
{
    // The assignment replaces the old content. The families are offered bare, without angles.
    list = QStringList{QStringLiteral("-30"), QStringLiteral("-20"), QStringLiteral("-10")};
    for (const WorkingAreaEntry& entry : kWorkingAreas)
        list << QString::number(entry.code);
}

void FillStandardList(QStringList& list)
{
    list.clear();
    for (const char* standard : kStandards)
        list << QString::fromLatin1(standard);
}

namespace velmarond {

// -30015 gives 15 and -30 gives 0. The family is not checked here, so -60015 gives 15 as well,
// although its text is the bare code. An unlisted code from -1 up gives -1, the same as code 0.
double AddOnGetAngleFromValue(int code)
{
    if (code < -1) {
        const QString codeText = QString::number(code);
        return codeText.size() == kOneAngleLength ? CarriedAngle(codeText, 4) : 0.0;
    }
    const AddOnEntry* entry = FindAddOn(code);
    return entry == nullptr ? -1.0 : entry->angle;
}

} // namespace velmarond
