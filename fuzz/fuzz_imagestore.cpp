// The image store of a plan: an "ImageStorage" section parsed in place, as
// the plan reader does, every picture decoded at its first use; written and
// read again, the section holds the same text.
#include "support/FuzzInput.h"

#include "site/cImageStorage.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

std::string SectionText(const cImageStorage& store)
{
    pugi::xml_document doc;
    store.SaveToXML(doc.append_child("ImageStorage"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray source = fuzzinput::Bytes(data, size);
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(source.data(), static_cast<size_t>(source.size())))
        return 0;
    cImageStorage store;
    (void)store.LoadFromXML(doc.child("ImageStorage"), source);
    const std::string written = SectionText(store);
    for (int i = 0; i < store.Count(); ++i)
        (void)store.Get(store.GetNameAt(i));
    fuzzinput::Require(SectionText(store) == written, "a picture's use changes no text of the store");

    pugi::xml_document again;
    fuzzinput::Require(static_cast<bool>(again.load_string(written.c_str())), "a written store is XML");
    cImageStorage back;
    (void)back.LoadFromXML(again.child("ImageStorage"));
    fuzzinput::Require(SectionText(back) == written, "the store survives a round trip");
    return 0;
}
