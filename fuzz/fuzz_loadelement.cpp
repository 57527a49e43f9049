// The load of a crane in a plan file alone: the input is a crane element
// whose "Load", "RopeLength", "Weight", "Hook" and "Rigging" children are
// read into sample crane 1's load in a new plan, which is then configured
// and drawn. Written and read into another crane's load, the load writes
// the same element.
#include "support/FuzzInput.h"
#include "support/FuzzPlanDocument.h"

#include "crane/boom/cKranBoom.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranLoad.h"
#include "db/cSqliteDB.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

std::string LoadElementText(const cKranLoad& load)
{
    pugi::xml_document doc;
    load.SaveToPlan(doc.append_child("Crane"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

cKranLoad* ActiveLoad(fuzzinput::PlanDocument& document)
{
    cKran* crane = document.plan->Cranes->GetActiveCrane();
    return crane && crane->GetBoom() ? crane->GetBoom()->GetLoad() : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray source = fuzzinput::Bytes(data, size);
    pugi::xml_document input;
    if (!input.load_buffer_inplace(source.data(), static_cast<size_t>(source.size())))
        return 0;
    cSqliteDB* scratch = fuzzinput::ScratchDatabase();
    if (!scratch)
        return 0;
    cSqliteDB& db = *scratch;
    std::string written;
    {
        fuzzinput::PlanDocument document(db);
        (void)document.plan->LoadFromFile(QString(), 1, -1);
        cKranLoad* load = ActiveLoad(document);
        if (!load)
            return 0;
        load->LoadFromCraneElement(input.document_element());
        document.plan->UpdateCraneConfiguration(0);
        fuzzinput::DrawCraneViews(*document.plan);
        written = LoadElementText(*load);
    }
    pugi::xml_document again;
    fuzzinput::Require(static_cast<bool>(again.load_string(written.c_str())), "a written load is XML");
    fuzzinput::PlanDocument other(db);
    (void)other.plan->LoadFromFile(QString(), 1, -1);
    cKranLoad* load = ActiveLoad(other);
    fuzzinput::Require(load != nullptr, "the same crane has a load again");
    load->LoadFromCraneElement(again.document_element());
    fuzzinput::Require(LoadElementText(*load) == written, "the load survives a round trip");
    return 0;
}
