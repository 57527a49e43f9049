#pragma once
// Shared pieces of the site tests: a beep counter and short ways to build
// objects and compare points.
#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "platform/Beep.h"

#include <gtest/gtest.h>

// Counts the beeps while it lives.
class BeepCounter
{
public:
    BeepCounter() : m_previous(velmarond::SetBeepHandler([this] { ++m_count; })) {}
    ~BeepCounter() { velmarond::SetBeepHandler(m_previous); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int Count() const { return m_count; }

private:
    int m_count = 0;
    velmarond::BeepHandler m_previous;
};

inline void ExpectPoint(const cVector3D& actual, const cVector3D& expected, double within = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

inline void ExpectPoint(const cVector2D& actual, const cVector2D& expected, double within = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}
