/*
 * Moves a frame number up and down between 0 and kFrames - 1.
 */
#include "app/cLogoAnimation.h"

void cLogoAnimation::Tick()
{
    const int end = m_rising ? kFrames - 1 : 0;
    if (m_frame == end)
        m_rising = !m_rising;
    else
        m_frame += m_rising ? 1 : -1;
}
