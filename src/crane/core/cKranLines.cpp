#include "crane/core/cKranLines.h"

void cKranLines::Clear()
{
    m_lines.clear();
}

void cKranLines::AddLine(const cVector3D& from, const cVector3D& to, TColor color, double width,
                         int kind)
{
    TLines line;
    line.From = from;
    line.To = to;
    line.Color = color;
    line.Width = width;
    line.Kind = kind;
    m_lines.push_back(line);
}

int cKranLines::Count() const
{
    return static_cast<int>(m_lines.size());
}

const TLines* cKranLines::GetLine(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_lines[static_cast<size_t>(index)];
}

const std::vector<TLines>& cKranLines::Lines() const
{
    return m_lines;
}
