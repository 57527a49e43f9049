#pragma once
// The families of boom type codes that a load chart's configuration is
// matched and described by: each family has its own configuration columns.
namespace velmarond {

enum class ChartBoomFamily {
    MainBoom,      // 0
    Extension,     // 10, 11, 12, 15, 21, 30, 31: an add-on at a fixed angle
    JibRange,      // 20: a hydraulic jib over a range of angles
    LuffingJib,    // 40
    ShortJib,      // 50, 51
    SelfErecting,  // 60
    Other,         // free movement and codes without a chart configuration
};

ChartBoomFamily ChartBoomFamilyOf(int boomType);

} // namespace velmarond
