/*
 * Offers a row's colours in a combo box and writes the user's choice back to the model as text.
 * FollowModel rebuilds the list from the model's value, and Chosen ends by calling it again, so
 * the box shows what the model holds and not what was clicked.
 */
#include "platform/widgets/InspectorColorEditor.h"

#include "core/ColorNames.h"
#include "core/ColorText.h"
#include "core/cColor.h"
#include "platform/InspectorModel.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>

namespace velmarond {

namespace {

constexpr int kSwatchSize = 12;
constexpr int kColorRole = Qt::UserRole + 1;

} // namespace

InspectorColorEditor::InspectorColorEditor(InspectorModel& model, const QString& row,
                                           std::function<QString(const QString& key)> text, QWidget* parent)
    : QComboBox(parent), m_model(model), m_row(row), m_text(std::move(text))
{
    setObjectName(QStringLiteral("InspectorColorEditor"));
    setIconSize(QSize(kSwatchSize, kSwatchSize));
    FollowModel();
    // activated comes only from the user's choice, not from setCurrentIndex, so FollowModel does
    // not write back to the model.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { Chosen(index); });
}

QIcon InspectorColorEditor::Swatch(TColor color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(ToQColor(cColor::ResolveColor(color)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The outline pen reaches one pixel past the given size: for 12, a rectangle of 11 covers
    // pixels 0 to 11.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

void InspectorColorEditor::Fill(TColor current)
{
    clear();
    QList<TColor> colors = OfferedColors();
    // A colour outside the offered ones goes first, so that findData can select it.
    if (!colors.contains(current))
        colors.prepend(current);
    for (const TColor color : colors) {
        addItem(Swatch(color, kSwatchSize), ColorDisplayName(color, m_text));
        setItemData(count() - 1, color, kColorRole);
    }
    const QString other = m_text ? m_text(QStringLiteral("word.color.other")) : QString();
    // This entry carries no colour data, which is why ColorAt gives -1 for it.
    addItem(other.isEmpty() ? QStringLiteral("…") : other);
}

void InspectorColorEditor::FollowModel()
{
    const QSignalBlocker blocker(this);
    TColor current = 0;
    const bool known = TryStringToColor(m_model.Value(m_row), current);
    Fill(known ? current : clBlack);
    // A text that is no colour leaves nothing selected, though the list was filled with black as
    // its current colour.
    setCurrentIndex(known ? findData(current, kColorRole) : -1);
}

TColor InspectorColorEditor::ColorAt(int index) const
{
    const QVariant color = itemData(index, kColorRole);
    return color.isValid() ? color.toInt() : -1;
}

void InspectorColorEditor::Chosen(int index)
{
    // The box has already switched to the clicked entry, so a read-only row has to be shown
    // afresh.
    if (m_model.ReadOnly(m_row)) {
        FollowModel();
        return;
    }
    TColor color = ColorAt(index);
    if (index == count() - 1) {
        TColor current = clBlack;
        TryStringToColor(m_model.Value(m_row), current);
        // The dialog runs its own event loop, in which this editor may be deleted; no member may
        // be touched before this is tested.
        const QPointer<InspectorColorEditor> self(this);
        const QColor picked = QColorDialog::getColor(ToQColor(cColor::ResolveColor(current)), this);
        if (!self)
            return;
        if (!picked.isValid()) {
            FollowModel();
            return;
        }
        color = FromQColor(picked);
    }
    m_model.UserEdited(m_row, ColorToString(color));
    FollowModel();
}

} // namespace velmarond
