#pragma once
// Which language key gives which text of the plan window: one table of
// (kind, control, key) in the order the texts are set, and the captions
// composed of texts and unit names. The window applies them by control
// name and skips the controls it does not hold.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmarond {

enum class TextKind {
    Translate,  // the language system's translation of the control by key
    Caption,    // the caption becomes the key's text
    Hint,       // the hint becomes the key's text
    HintCopy    // the hint becomes the hint of the control named in `key`
};

enum class TextSuffix { None, Length, Weight, Degree };

struct PlanWindowText
{
    TextKind kind;
    const char* control;
    const char* key;
    TextSuffix suffix;
};

// Every keyed text of the window but the actions' (the window's action
// table holds those), copies after what they copy.
const std::vector<PlanWindowText>& PlanWindowTexts();

struct ComposedCaption
{
    QString control;
    QString caption;
    TextSuffix suffix;
};

// The captions built of several texts; the unit texts are fetched once.
QList<ComposedCaption> ComposedCaptions(const std::function<QString(const QString&)>& text,
                                        const QString& lengthUnit, const QString& weightUnit);

// The text of a suffix kind.
QString SuffixText(TextSuffix suffix, const QString& lengthUnit, const QString& weightUnit);

// A message's text with its arguments in place of "%%", "%%2", "%%3" ...
QString ComposeMessage(const QString& text, const QStringList& arguments);

} // namespace velmarond
