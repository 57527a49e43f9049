#pragma once
// What the crane model asks of the plan window that shows it. The window
// implements it; without a window (crane record editor, configuration
// search, tests) the model is given none and refreshes nothing.
namespace velmarond {

class IPlanWindow
{
public:
    virtual ~IPlanWindow() = default;

    // Current and permitted load, utilisation, radius and height of the
    // active crane.
    virtual void UpdateLoadInfoPanel() = 0;
};

} // namespace velmarond
