#pragma once
// The animated logo of the web browser page: its picture runs from the
// first frame to the last and back, pausing one tick at each end.
class cLogoAnimation
{
public:
    static constexpr int kFrames = 14;
    static constexpr int kTickMs = 200;

    // One tick: the frame moves one step in its direction; the tick that
    // finds it at an end turns the direction and leaves the frame.
    void Tick();

    int Frame() const { return m_frame; }
    bool Rising() const { return m_rising; }

private:
    int m_frame = 0;
    bool m_rising = true;
};
