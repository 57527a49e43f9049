#pragma once
// Edit captions kept while the drag feedback paints away from the caller's
// thread, handed to the window's captions afterwards in the order they came.
#include "site/IEditCaptions.h"

#include <QString>

#include <utility>
#include <vector>

class RecordedEditCaptions : public IEditCaptions
{
public:
    void SetHorizontal(const QString& text) override;
    void SetVertical(const QString& text) override;
    void SetLength(const QString& text) override;

    // Every text set since the last replay, in order; the record empties.
    void ReplayTo(IEditCaptions& captions);

private:
    enum class Caption { Horizontal, Vertical, Length };
    std::vector<std::pair<Caption, QString>> m_texts;
};
