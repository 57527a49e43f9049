#pragma once
// Who hears of load values changed outside an edit, such as the rope
// distance that a drawing raises to its minimum: the plan document, which
// then counts as modified.
namespace velmarond {

class ILoadObserver
{
public:
    virtual ~ILoadObserver() = default;

    virtual void LoadModified() = 0;
};

} // namespace velmarond
