#pragma once
// What became of a boom angle the user set, by a step or typed: the
// configuration keeps the boom within its reach (the angle stops at the
// chart's limit), and the automatic telescoping may choose another state
// for the new radius. Neither passes unnoticed: the report gives the
// status line's messages as language keys with their arguments, all of
// them for one status line, so that neither hides the other.
#include <QString>
#include <QStringList>

#include <vector>

class cKran;
class cKranChart;

namespace velmarond {

struct StatusMessage
{
    QString key;
    QStringList arguments;
};
// The sentences of one status line, in order.
using StatusMessages = std::vector<StatusMessage>;

class BoomLimitReport
{
public:
    enum class Angle { MainBoom, LuffingJib };

    // Taken before the change.
    BoomLimitReport(const cKran& crane, Angle angle);

    // After the change that asked for `asked` degrees: a message when the
    // boom stands at another angle than asked (as the panel shows angles,
    // to a tenth), naming the angle reached; and one when the automatic
    // telescoping changed the state, naming the state before and the one
    // chosen (its number and extensions) with the boom length now.
    StatusMessages After(const cKran& crane, double asked, const QString& lengthUnit) const;

    // A telescoping column as the status line names it: "T50
    // (50-50-50-50 %)", the number or the extensions alone when the chart
    // gives only one, else the column's number.
    static QString TelescopeName(const cKranChart& chart);

private:
    double AngleOf(const cKran& crane) const;

    Angle m_angle;
    int m_telescope;
    QString m_telescopeName;
};

} // namespace velmarond
