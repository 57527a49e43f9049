/*
 * Sorts boom type codes into families with a plain switch; a code not listed, such as the -1 a
 * caller passes for unreadable text, gives Other, so every int has an answer.
 */
#include "crane/boom/BoomTypeFamilies.h"

namespace velmarond {

ChartBoomFamily ChartBoomFamilyOf(int boomType)
{
    switch (boomType) {
    case 0:
        return ChartBoomFamily::MainBoom;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
    case 30:
    case 31:
        return ChartBoomFamily::Extension;
    case 20:
        return ChartBoomFamily::JibRange;
    case 40:
        return ChartBoomFamily::LuffingJib;
    case 50:
    case 51:
        return ChartBoomFamily::ShortJib;
    case 60:
        return ChartBoomFamily::SelfErecting;
    default:
        return ChartBoomFamily::Other;
    }
}

} // namespace velmarond
