// The picture objects of a plan's drawing section with the image store they
// point into: the input's "ImageStorage" child fills the store and each
// "Image" child becomes a picture object, drawn at a few zooms. Written and
// read again, every picture object writes the same element.
#include "support/FuzzInput.h"

#include "platform/TCanvas.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cPlanReadReport.h"

#include <QImage>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr int kMaxPictures = 32;

std::string ElementText(const cImage& picture)
{
    pugi::xml_document doc;
    picture.SaveToXML(doc.append_child("Objects"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

void Draw(const cImage& picture)
{
    QImage image(160, 120, QImage::Format_RGB32);
    TCanvas canvas(&image);
    for (double zoom : {0.5, 10.0, 1000.0})
        picture.Draw(&canvas, 10, 10, 150, 110, zoom);
}

void RequireSameAfterRoundTrip(cImageStorage& store, const cImage& picture)
{
    const std::string written = ElementText(picture);
    pugi::xml_document again;
    fuzzinput::Require(static_cast<bool>(again.load_string(written.c_str())), "a written picture object is XML");
    cImage back(&store, 0);
    cPlanReadReport report;
    back.LoadFromXML(again.child("Objects").first_child(), report);
    fuzzinput::Require(report.IsEmpty(), "a written picture object is read whole");
    fuzzinput::Require(ElementText(back) == written, "a picture object survives a round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray source = fuzzinput::Bytes(data, size);
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(source.data(), static_cast<size_t>(source.size())))
        return 0;
    const pugi::xml_node root = doc.document_element();
    cImageStorage store;
    (void)store.LoadFromXML(root.child("ImageStorage"), source);
    int count = 0;
    for (const pugi::xml_node node : root.children("Image")) {
        if (count++ >= kMaxPictures)
            break;
        cImage picture(&store, 0);
        cPlanReadReport report;
        picture.LoadFromXML(node, report);
        Draw(picture);
        RequireSameAfterRoundTrip(store, picture);
    }
    return 0;
}
