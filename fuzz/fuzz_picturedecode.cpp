// A picture file as the image store decodes it for a plan: its header read
// first (a picture that shows no size, or more than the bound below
// decoded, is not decoded), then the whole picture decoded from its Base64
// text with every halving, a coarser level decoded at its own size, the
// same level halved down from the whole picture, and the parts of a level
// two views show scaled for them. Every level has the size its place in
// the halvings gives, and a part the size of what its view shows.
#include "support/FuzzInput.h"

#include "platform/PictureUtils.h"
#include "site/PicturePyramid.h"
#include "site/cPictureDecoder.h"

#include <QRect>

#include <algorithm>
#include <optional>

namespace {

namespace pyramid = velmarond::PicturePyramid;

// Pictures up to this many bytes decoded (about a million pixels), so that
// one input stays quick; the store's own bound is far larger.
constexpr qint64 kMaxDecodedBytes = 4LL * 1024 * 1024;

// The coarser level the views ask for directly.
constexpr int kCoarserLevel = 2;

void RequireLevels(const cPictureDecoder::Result& result, QSize natural, int from, const char* what)
{
    for (size_t i = 0; i < result.levels.size(); ++i)
        fuzzinput::Require(result.levels[i].size() == pyramid::LevelSize(natural, from + int(i)), what);
}

cPictureDecoder::Request TextRequest(const QByteArray& text, QSize natural, int level, bool halvings)
{
    cPictureDecoder::Request request;
    request.picture = 1;
    request.level = level;
    request.natural = natural;
    request.text = text;
    request.length = text.size();
    request.halvings = halvings;
    return request;
}

// A view that shows the source part of the picture in target, of which
// only visible is on the canvas.
void ShowPart(const QImage& level, QSize natural, const QRect& source, const QRect& target, const QRect& visible)
{
    const std::optional<pyramid::Part> part = pyramid::VisiblePart(natural, level.size(), source, target, visible);
    if (!part)
        return;
    for (bool smooth : {true, false}) {
        const QImage shown = pyramid::ScalePart(level, *part, smooth);
        fuzzinput::Require(shown.size() == part->shown.size(), "a part is scaled to what its view shows");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzinput::Bytes(data, size);
    const std::optional<velmarond::PictureHeader> header = velmarond::ReadPictureHeader(bytes);
    if (!header || header->DecodedBytes() > kMaxDecodedBytes)
        return 0;
    const QSize natural = header->size;
    const QByteArray text = bytes.toBase64();

    const cPictureDecoder::Result whole = cPictureDecoder::Decode(TextRequest(text, natural, 0, true));
    fuzzinput::Require(whole.levels.empty() || int(whole.levels.size()) == pyramid::CoarsestLevel(natural) + 1,
                       "the whole picture comes with every halving");
    RequireLevels(whole, natural, 0, "each halving has its level's size");

    const int coarser = std::min(kCoarserLevel, pyramid::CoarsestLevel(natural));
    const cPictureDecoder::Result direct = cPictureDecoder::Decode(TextRequest(text, natural, coarser, false));
    fuzzinput::Require(direct.levels.size() <= 1, "a level asked for alone comes alone");
    RequireLevels(direct, natural, coarser, "a level decoded at its size has that size");
    if (whole.levels.empty())
        return 0;

    cPictureDecoder::Request fromFiner = TextRequest(QByteArray(), natural, coarser, false);
    fromFiner.finer = whole.levels.front();
    const cPictureDecoder::Result halved = cPictureDecoder::Decode(fromFiner);
    fuzzinput::Require(halved.levels.size() == 1, "a finer level held halves down to the level");
    RequireLevels(halved, natural, coarser, "a level halved down has that level's size");

    const QImage& level = halved.levels.front();
    const QRect all(QPoint(0, 0), natural);
    ShowPart(level, natural, all, QRect(0, 0, 120, 90), QRect(0, 0, 120, 90));
    const QRect middle(natural.width() / 4, natural.height() / 4, std::max(1, natural.width() / 2),
                       std::max(1, natural.height() / 2));
    ShowPart(level, natural, middle, QRect(-40, -30, 400, 300), QRect(0, 0, 160, 120));
    return 0;
}
