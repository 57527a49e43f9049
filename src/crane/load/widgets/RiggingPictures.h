#pragma once
// The pictures of the load and rigging dialog, all drawn in code: a 64 x 64
// picture per rigging type, a 16 x 16 picture per load type, the 400 x 300
// page of each rigging type with a dimension arrow per dimension and the
// place of its label, the circled rope numbers and the centring button.
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <vector>

namespace velmarond {

struct RiggingPageLabel
{
    QString name;   // after "lbl<type>_": "x1" ... "l2", "y"
    QPoint position; // the label's top-left corner on the page
};

QPixmap RiggingTypePicture(int type);
QPixmap LoadTypePicture(int type);
QPixmap RiggingPagePicture(int type);
// Where the labels of a type's dimensions stand on its page, beside their
// arrows; none for type 0.
const std::vector<RiggingPageLabel>& RiggingPageLabels(int type);
// The legs whose rope rows the table shows, by their circled numbers.
QPixmap CircledNumber(int number);
QPixmap CenterPicture();

} // namespace velmarond
