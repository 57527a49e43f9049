/*
 * Draws every cell by the kind of its row and turns clicks and edits into calls on the inspector
 * model. paint tries its cases in a fixed order: category, toolbar, draw handler, colour, and last
 * the style's standard item. createEditor picks the editor for a row and setEditorData refreshes
 * it from the model; setModelData stays empty because the editors report through their own
 * signals. Check and toolbar rows are handled in editorEvent, without an editor. Row names come
 * from m_items, while pictures, colours and texts come from m_look.
 */
#include "platform/widgets/InspectorDelegate.h"

#include "core/ColorNames.h"
#include "core/ColorText.h"
#include "core/cColor.h"
#include "platform/InspectorModel.h"
#include "platform/TCanvas.h"
#include "platform/TImageList.h"
#include "platform/widgets/InspectorColorEditor.h"
#include "platform/widgets/InspectorComboEditor.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorSpinEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace velmarond {

namespace {

// Step from one toolbar button to the next; the drawn button is 2 narrower. PaintButtons and
// ButtonAt must share it, or clicks would miss the buttons on show.
constexpr int kButtonWidth = 22;
// Space left of a picture; the caption keeps its own margin right of it.
constexpr int kPictureInset = 2;

TRect ToTRect(const QRect& r)
{
    // QRect::right() is left + width - 1, so 1 is added to reach the edge past the last pixel:
    // left 10 with width 20 has right() 29 and gives 30.
    return TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

} // namespace

InspectorDelegate::InspectorDelegate(InspectorItemModel& items, QObject* parent) : QStyledItemDelegate(parent), m_items(items)
{
}

void InspectorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const InspectorModel& model = m_items.Inspector();
    const QString row = m_items.RowName(index);
    if (model.IsCategory(row)) {
        PaintHeading(painter, option, row);
        return;
    }
    if (index.column() == 1 && model.Kind(row) == InspectorItemKind::Toolbar) {
        PaintButtons(painter, option.rect, row);
        PaintGridLines(painter, option.rect, false);
        return;
    }
    if (index.column() == 1) {
        TCanvas canvas(painter);
        // True means the handler has painted the cell and only the grid line is missing. On false
        // the row goes on to the colour and standard cases, after the canvas has gone out of
        // scope.
        if (model.DrawRow(row, canvas, ToTRect(option.rect))) {
            PaintGridLines(painter, option.rect, false);
            return;
        }
    }
    QString colorName;
    TColor color = 0;
    if (index.column() == 1 && ColorName(row, colorName, color)) {
        PaintColor(painter, option, index, colorName, color);
        PaintGridLines(painter, option.rect, false);
        return;
    }
    // A copy, because the picture narrows the rect and a read-only row greys the text; the grid
    // lines still need the full option.rect.
    QStyleOptionViewItem shown = option;
    if (index.column() == 0)
        shown.rect = PaintPicture(painter, option.rect, row);
    if (model.ReadOnly(row))
        shown.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
    QStyledItemDelegate::paint(painter, shown, index);
    PaintGridLines(painter, option.rect, index.column() == 0);
}

QRect InspectorDelegate::SwatchRect(const QRect& cell)
{
    // A square with 2 pixels of margin: a cell at left 100 and 20 high gives a swatch of 16
    // covering x 102 to 117.
    return QRect(cell.left() + 2, cell.top() + 2, cell.height() - 4, cell.height() - 4);
}

bool InspectorDelegate::ColorName(const QString& row, QString& name, TColor& color) const
{
    const InspectorModel& model = m_items.Inspector();
    // On false the name is left untouched, and paint shows the value as an ordinary cell.
    if (model.Kind(row) != InspectorItemKind::Color || !TryStringToColor(model.Value(row), color))
        return false;
    name = ColorDisplayName(color, m_look.text);
    return true;
}

// A colour row: the colour's swatch, its name beside it.
void InspectorDelegate::PaintColor(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                   const QString& name, TColor color) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Must follow initStyleOption, which fills the text with the model's display value.
    shown.text = name;
    if (m_items.Inspector().ReadOnly(m_items.RowName(index)))
        shown.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
    const QRect box = SwatchRect(option.rect);
    // With the swatch ending at x 117 the text part starts at 121. The style paints only from
    // there on, so the strip from the cell's left edge to 120 is filled separately below.
    shown.rect.setLeft(box.right() + 4);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->fillRect(QRect(option.rect.topLeft(), QPoint(shown.rect.left() - 1, option.rect.bottom())),
                      option.palette.base());
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
    painter->fillRect(box, ToQColor(cColor::ResolveColor(color)));
    painter->setPen(Qt::black);
    // A one-pixel pen draws drawRect's right and bottom edges one pixel beyond the rect, so it is
    // shrunk to keep the frame on the swatch.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
}

// A category row across both columns: its colour, its picture, its caption
// in bold.
void InspectorDelegate::PaintHeading(QPainter* painter, const QStyleOptionViewItem& option, const QString& row) const
{
    painter->fillRect(option.rect, ToQColor(cColor::ResolveColor(m_look.categories)));
    const QRect text = PaintPicture(painter, option.rect, row);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.buttonText().color());
    painter->drawText(text.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_items.Inspector().Caption(row));
    PaintGridLines(painter, option.rect, false);
}

QRect InspectorDelegate::PictureRect(const QRect& cell, const QString& row) const
{
    const int index = m_items.Inspector().ImageIndex(row);
    // An empty rect stands for every case without a picture: no list, an index out of range or a
    // null pixmap. PaintPicture relies on this and fetches the pixmap without checks of its own.
    if (!m_look.images || index < 0 || index >= m_look.images->Count() || m_look.images->Pixmap(index).isNull())
        return {};
    const QSize size = m_look.images->Size();
    // Centred vertically: a picture 16 high in a cell 22 high starts 3 below the cell's top.
    return QRect(QPoint(cell.left() + kPictureInset, cell.top() + (cell.height() - size.height()) / 2), size);
}

QRect InspectorDelegate::PaintPicture(QPainter* painter, const QRect& cell, const QString& row) const
{
    const QRect picture = PictureRect(cell, row);
    if (picture.isEmpty())
        return cell;
    TCanvas canvas(painter);
    canvas.Draw(picture.left(), picture.top(), m_look.images->Pixmap(m_items.Inspector().ImageIndex(row)).toImage());
    QRect rest = cell;
    // A picture 16 wide in a cell at left 0 covers x 2 to 17, so the caption's part begins at 18.
    rest.setLeft(picture.right() + 1);
    return rest;
}

void InspectorDelegate::PaintGridLines(QPainter* painter, const QRect& cell, bool caption) const
{
    // Saved and restored so that the grid pen does not leak into whatever is painted next.
    painter->save();
    painter->setPen(ToQColor(cColor::ResolveColor(m_look.grid)));
    // The line takes the last pixel row inside the cell, not the one below it.
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    if (caption)
        painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}

QSize InspectorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rows leave room for a picture and the grid line below it.
    if (m_look.images)
        size.setHeight(std::max(size.height(), m_look.images->Size().height() + 3));
    return size;
}

void InspectorDelegate::PaintButtons(QPainter* painter, const QRect& cell, const QString& row) const
{
    const InspectorModel& model = m_items.Inspector();
    for (int i = 0; i < model.ButtonCount(row); ++i) {
        // In a cell at left 100, button 1 starts at 123 and is 20 wide, which leaves a gap of 2
        // before the next one.
        const QRect button(cell.left() + 1 + i * kButtonWidth, cell.top() + 1, kButtonWidth - 2, cell.height() - 2);
        const bool down = model.ButtonDown(row, i);
        painter->fillRect(button, down ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xF0, 0xF0, 0xF0));
        painter->setPen(down ? Qt::black : Qt::gray);
        painter->drawRect(button.adjusted(0, 0, -1, -1));
        // The label counts from 1, while ButtonDown and UserToolbarClick take the index from 0.
        painter->drawText(button, Qt::AlignCenter, QString::number(i + 1));
    }
}

int InspectorDelegate::ButtonAt(const QRect& cell, int buttons, int x)
{
    // The gap belongs to the button on its left: with the cell at 100, x 122 gives 21 / 22 = 0 and
    // x 123 gives button 1.
    const int button = (x - cell.left() - 1) / kButtonWidth;
    // Integer division rounds towards zero, so x on the cell's left edge would give -1 / 22 = 0
    // and hit button 0; the comparison with cell.left() rules that out.
    return x > cell.left() && button < buttons ? button : -1;
}

QWidget* InspectorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    InspectorModel& model = m_items.Inspector();
    const QString row = m_items.RowName(index);
    if (model.Kind(row) == InspectorItemKind::Combo)
        return new InspectorComboEditor(model, row, parent);
    if (model.Kind(row) == InspectorItemKind::Spin)
        return new InspectorSpinEditor(model, row, parent);
    if (model.Kind(row) == InspectorItemKind::Color)
        return new InspectorColorEditor(model, row, m_look.text, parent);
    // The kinds without an editor of their own share a plain line edit.
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // The flag is shared by both lambdas and lives as long as their connections, which end with
    // the edit. Only textEdited sets it, and setText does not emit that signal.
    auto typed = std::make_shared<bool>(false);
    connect(edit, &QLineEdit::textEdited, edit, [typed] { *typed = true; });
    connect(edit, &QLineEdit::editingFinished, edit, [&model, row, edit, typed] {
        // editingFinished also comes without any typing, and may come again on focus loss after
        // Enter. Clearing the flag before the call hands each edit over once, even if the signal
        // comes again during UserEdited.
        if (*typed) {
            *typed = false;
            model.UserEdited(row, edit->text());
        }
    });
    return edit;
}

void InspectorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<InspectorComboEditor*>(editor)) {
        combo->FollowModel();
        return;
    }
    if (auto* spin = qobject_cast<InspectorSpinEditor*>(editor)) {
        spin->FollowModel();
        return;
    }
    if (auto* color = qobject_cast<InspectorColorEditor*>(editor)) {
        color->FollowModel();
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const QSignalBlocker blocker(edit);
        const QString value = m_items.Inspector().Value(m_items.RowName(index));
        // Setting an equal text would still move the cursor to the end and drop the selection.
        if (edit->text() != value)
            edit->setText(value);
    }
}

void InspectorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The editors hand the user's input to the inspector themselves.
}

bool InspectorDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // Presses and moves, and anything in the caption column, go back to the view as not handled.
    if (event->type() != QEvent::MouseButtonRelease || index.column() != 1)
        return false;
    InspectorModel& model = m_items.Inspector();
    const QString row = m_items.RowName(index);
    if (model.Kind(row) == InspectorItemKind::Check) {
        // A release anywhere in the value cell toggles the row, not just one on the box.
        model.UserChecked(row, !model.Checked(row));
        return true;
    }
    if (model.Kind(row) == InspectorItemKind::Toolbar) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = ButtonAt(option.rect, model.ButtonCount(row), mouse->position().toPoint().x());
        if (button >= 0)
            model.UserToolbarClick(row, button);
        // The release counts as handled even where it hit no button.
        return true;
    }
    return false;
}

} // namespace velmarond
