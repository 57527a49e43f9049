#pragma once
// What became of a boom angle the user set, by a step or typed: the
// configuration keeps the boom within its reach (the angle stops at the
// chart's limit), and the automatic telescoping may choose another state
// for the new radius. Neither passes unnoticed: the report gives the
// status line's messages as language keys with their arguments.
#include <QString>
#include <QStringList>

#include <vector>

class cKran;

namespace velmarond {

struct StatusMessage
{
    QString key;
    QStringList arguments;
};

class BoomLimitReport
{
public:
    enum class Angle { MainBoom, LuffingJib };

    // Taken before the change.
    BoomLimitReport(const cKran& crane, Angle angle);

    // After the change that asked for `asked` degrees: a message when the
    // boom stands at another angle than asked (as the panel shows angles,
    // to a tenth), and one when the telescoping state changed.
    std::vector<StatusMessage> After(const cKran& crane, double asked, const QString& lengthUnit) const;

private:
    double AngleOf(const cKran& crane) const;

    Angle m_angle;
    int m_telescope;
    double m_boomLength;
};

} // namespace velmarond
