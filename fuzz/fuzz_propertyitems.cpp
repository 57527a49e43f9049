// The "item" children of a property list alone, as the project section of
// a plan and the scene's objects hold them: every item read, written and
// read again keeps its key, text and kind, and the typed reads of every
// value stay finite.
#include "support/FuzzInput.h"

#include "core/cPropertyList.h"

#include <pugixml.hpp>

#include <cmath>

namespace {

void RequireSameItems(cPropertyList& first, cPropertyList& second)
{
    fuzzinput::Require(second.Keys() == first.Keys(), "the keys survive a round trip");
    for (const QString& key : first.Keys()) {
        const cProperty a = first.GetProperty(key);
        const cProperty b = second.GetProperty(key);
        fuzzinput::Require(a.type == b.type, "every kind survives a round trip");
        fuzzinput::Require(a.text == b.text, "every text survives a round trip");
        fuzzinput::Require(a.GetColor().GetColor() == b.GetColor().GetColor(), "every colour survives a round trip");
        fuzzinput::Require(std::isfinite(a.AsDouble()), "a value reads as a finite number");
        (void)a.AsInteger();
        (void)a.AsBool();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray source = fuzzinput::Bytes(data, size);
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(source.data(), static_cast<size_t>(source.size())))
        return 0;
    cPropertyList first;
    (void)first.ReadItems(doc.document_element());

    pugi::xml_document written;
    first.WriteItems(written.append_child("Items"));
    cPropertyList second;
    fuzzinput::Require(second.ReadItems(written.child("Items")) == 0, "written items are read whole");
    RequireSameItems(first, second);

    cPropertyList copy;
    copy.Assign(first);
    pugi::xml_document copied;
    copy.WriteItems(copied.append_child("Items"));
    cPropertyList third;
    (void)third.ReadItems(copied.child("Items"));
    RequireSameItems(copy, third);
    return 0;
}
