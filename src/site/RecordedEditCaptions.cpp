/*
 * Stores caption texts with their kind and later passes them on in the same order, repeats
 * included; the list has no lock, so recording must have ended before a replay starts.
 */
#include "site/RecordedEditCaptions.h"

void RecordedEditCaptions::SetHorizontal(const QString& text)
{
    m_texts.emplace_back(Caption::Horizontal, text);
}

void RecordedEditCaptions::SetVertical(const QString& text)
{
    m_texts.emplace_back(Caption::Vertical, text);
}

void RecordedEditCaptions::SetLength(const QString& text)
{
    m_texts.emplace_back(Caption::Length, text);
}

// The target must not be this object itself, since its setters would grow the list during the
// walk.
void RecordedEditCaptions::ReplayTo(IEditCaptions& captions)
{
    for (const auto& [caption, text] : m_texts) {
        switch (caption) {
        case Caption::Horizontal: captions.SetHorizontal(text); break;
        case Caption::Vertical: captions.SetVertical(text); break;
        case Caption::Length: captions.SetLength(text); break;
        }
    }
    m_texts.clear();
}
