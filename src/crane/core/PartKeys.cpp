/*
 * Reads and writes one part's values in a property list by turning each value name into a whole
 * key. FullKey looks a fixed name up in a hash table by the address of its characters, and makes
 * and remembers the key on a miss; a name with allocated characters gets a fresh key every time.
 * Even a getter may change this table, so one object must not be used by two threads at once. The
 * resets take their keys from ResetKey instead, whose table is shared by all objects under a lock.
 */
#include "crane/core/PartKeys.h"

#include "core/cPropertyList.h"

#include <QHash>

#include <link.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace velmarond {

namespace {

// Must be a power of two, since size minus 1 serves as the bit mask; doubling keeps it so.
constexpr qsizetype kFirstKnownSize = 32;

// Text whose characters never move nor go away: a QStringLiteral (or raw
// data) has no allocated block of its own.
bool IsFixedText(const QString& text)
{
    return !text.isEmpty() && !text.data_ptr().isMutable();
}

// Character addresses are even, so the lowest bit is shifted out, and the top 24 bits of the
// product choose the slot. A name at index 3 hashes like one 6 bytes further on at index 0, so a
// lookup must compare both name and index.
size_t SlotOf(const QChar* name, int index, size_t mask)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(name) + static_cast<std::uintptr_t>(index) * 2;
    return static_cast<size_t>((bits >> 1) * 0x9E3779B97F4A7C15ull >> 40) & mask;
}

// The read-only loaded segments of the program part that holds this code
// (and the literals written in it): their bytes never change while it runs.
using AddressRanges = std::vector<std::pair<std::uintptr_t, std::uintptr_t>>;

int CollectReadOnlySegments(dl_phdr_info* info, size_t, void* data)
{
    // The callback's own address tells which loaded object holds this code.
    const auto here = reinterpret_cast<std::uintptr_t>(&CollectReadOnlySegments);
    AddressRanges segments;
    bool holdsThisCode = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD)
            continue;
        const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        const std::uintptr_t end = begin + header.p_memsz;
        holdsThisCode = holdsThisCode || (here >= begin && here < end);
        if ((header.p_flags & PF_W) == 0)
            segments.emplace_back(begin, end);
    }
    if (!holdsThisCode)
        return 0;
    *static_cast<AddressRanges*>(data) = std::move(segments);
    // A non-zero result ends the walk of dl_iterate_phdr.
    return 1;
}

// True only when the whole text lies in one read-only segment; the segments are gathered once, on
// the first call. Literals of another loaded library give false and have their characters compared
// on a lookup.
bool IsProgramLiteral(const QChar* text, qsizetype size)
{
    static const AddressRanges segments = [] {
        AddressRanges found;
        dl_iterate_phdr(CollectReadOnlySegments, &found);
        return found;
    }();
    const auto begin = reinterpret_cast<std::uintptr_t>(text);
    const std::uintptr_t end = begin + static_cast<std::uintptr_t>(size) * sizeof(QChar);
    for (const auto& [from, to] : segments) {
        if (begin >= from && end <= to)
            return true;
    }
    return false;
}

} // namespace

// The list is not owned and must outlive this object.
PartKeys::PartKeys(cPropertyList* properties, const QString& prefix)
    : m_properties(properties), m_prefix(prefix)
{
}

std::vector<cPropertyList::Key> PartKeys::Joined(const QString& prefix, const std::vector<QString>& names)
{
    std::vector<cPropertyList::Key> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.emplace_back(prefix + name);
    return keys;
}

QString PartKeys::MadeText(const QString& name, int index) const
{
    return index > 0 ? m_prefix + name + QString::number(index) : m_prefix + name;
}

// Address, size and index are compared first, which settles it for a literal. Otherwise the name's
// part of the kept key is compared: under the prefix "Chassis." the 5 characters of "Angle" are
// read from position 8.
bool PartKeys::Matches(const KnownKey& known, const QString& name, int index) const
{
    if (known.name != name.constData() || known.size != name.size() || known.index != index)
        return false;
    // Raw data may be a buffer that was reused: the characters decide.
    return known.literal
        || std::memcmp(known.key.Text().constData() + m_prefix.size(), name.constData(),
                       static_cast<size_t>(name.size()) * sizeof(QChar))
        == 0;
}

const cPropertyList::Key& PartKeys::FullKey(const QString& name, int index) const
{
    // Allocated characters can be freed and their address reused, so such a name is not
    // remembered; the next one overwrites this key.
    if (!IsFixedText(name)) {
        m_madeKey = cPropertyList::Key(MadeText(name, index));
        return m_madeKey;
    }
    if (m_known.empty())
        m_known.resize(kFirstKnownSize);
    const size_t mask = m_known.size() - 1;
    // Probing wraps round at the end and stops at an empty slot; the table is at most half full,
    // so there is one.
    for (size_t slot = SlotOf(name.constData(), index, mask);; slot = (slot + 1) & mask) {
        const KnownKey& known = m_known[slot];
        if (known.name == nullptr)
            break;
        if (Matches(known, name, index))
            return known.key;
    }
    // At 32 slots the 17th key doubles the table to 64. A key's slot depends on the mask, so all
    // keys are placed anew, and references returned earlier no longer hold.
    if (2 * (m_knownCount + 1) > qsizetype(m_known.size())) {
        std::vector<KnownKey> old(m_known.size() * 2);
        old.swap(m_known);
        m_knownCount = 0;
        for (KnownKey& known : old) {
            if (known.name != nullptr)
                Remember(std::move(known));
        }
    }
    return Remember({name.constData(), name.size(), index, IsProgramLiteral(name.constData(), name.size()),
                     m_properties->Kept(cPropertyList::Key(MadeText(name, index)))});
}

const cPropertyList::Key& PartKeys::Remember(KnownKey known) const
{
    const size_t mask = m_known.size() - 1;
    size_t slot = SlotOf(known.name, known.index, mask);
    // A slot holding the same characters under a reused buffer is taken over.
    while (m_known[slot].name != nullptr
           && (m_known[slot].name != known.name || m_known[slot].index != known.index))
        slot = (slot + 1) & mask;
    // Taking over a slot adds no key, so only filling an empty one raises the count.
    if (m_known[slot].name == nullptr)
        ++m_knownCount;
    m_known[slot] = std::move(known);
    return m_known[slot].key;
}

QString PartKeys::Text(const QString& name) const
{
    return m_properties->GetString(FullKey(name));
}

double PartKeys::Double(const QString& name) const
{
    return m_properties->GetDouble(FullKey(name));
}

int PartKeys::Integer(const QString& name) const
{
    return m_properties->GetInteger(FullKey(name));
}

bool PartKeys::Bool(const QString& name) const
{
    return m_properties->GetBool(FullKey(name));
}

TColor PartKeys::Color(const QString& name) const
{
    return m_properties->GetColor(FullKey(name)).GetColor();
}

void PartKeys::SetText(const QString& name, const QString& value) const
{
    m_properties->SetString(FullKey(name), value);
}

void PartKeys::SetDouble(const QString& name, double value) const
{
    m_properties->SetDouble(FullKey(name), value);
}

void PartKeys::SetInteger(const QString& name, int value) const
{
    m_properties->SetInteger(FullKey(name), value);
}

void PartKeys::SetBool(const QString& name, bool value) const
{
    m_properties->SetInteger(FullKey(name), value ? 1 : 0);
}

void PartKeys::SetColor(const QString& name, TColor value) const
{
    m_properties->SetColor(FullKey(name), value);
}

double PartKeys::NumberedDouble(const QString& name, int index, int count) const
{
    // With count 4, indexes 1 to 4 are read; index 0 would otherwise name the key without a
    // number.
    if (index < 1 || index > count)
        return 0.0;
    return m_properties->GetDouble(FullKey(name, index));
}

void PartKeys::SetNumberedDouble(const QString& name, int index, int count, double value) const
{
    if (index >= 1 && index <= count)
        m_properties->SetDouble(FullKey(name, index), value);
}

const cPropertyList::Key& PartKeys::ResetKey(const char* name) const
{
    // Never destroyed: keys are handed out by reference for the whole run.
    static std::mutex lock;
    static auto* const keys = new QHash<ResetName, cPropertyList::Key>;
    const std::lock_guard<std::mutex> held(lock);
    // The prefix is part of the lookup, since parts with different prefixes may reset values of
    // the same name.
    const ResetName wanted{m_prefix, name};
    auto it = keys->constFind(wanted);
    if (it == keys->constEnd())
        it = keys->insert(wanted, cPropertyList::Key(m_prefix + QLatin1StringView(name)));
    return it.value();
}

void PartKeys::SetDoubles(std::initializer_list<const char*> names, double value) const
{
    for (const char* name : names)
        m_properties->SetDouble(ResetKey(name), value);
}

void PartKeys::SetTexts(std::initializer_list<const char*> names, const QString& value) const
{
    for (const char* name : names)
        m_properties->SetString(ResetKey(name), value);
}

} // namespace velmarond
