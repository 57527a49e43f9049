#pragma once
// Work that the first picture of a widget does not need: it runs once the
// widget (or any of its children) has been painted for the first time and
// control is back in the event loop, so the picture goes out first. Work of
// a widget that goes before it was painted does not run.
#include <functional>

class QWidget;

namespace velmarond {

void AfterFirstPaint(QWidget* widget, std::function<void()> work);

} // namespace velmarond
