/*
 * Keeps typed values in a hash table under text keys and moves them to and from XML items. Reads
 * look the key up, wrap the entry's address in a Found and let that choose between the entry's
 * value and the caller's default. Writes go through Entry, which finds or makes the entry, and
 * then settle whether a new revision is due. The addresses remembered in m_located point straight
 * into the table, so a step that may move, add or remove entries calls Forget first. Files and
 * Assign share WriteItems and ReadItems and so follow the same conversions.
 */
#include "core/cPropertyList.h"

#include "core/NumberText.h"
#include "platform/SafeSave.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Indexed by cProperty::Type, so the order must follow that enum: TypeInteger is 2 and finds
// "integer".
const char* const kTypeNames[] = {"string", "double", "integer", "bool", "color"};

bool HasName(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

QString ElementText(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

class ByteArrayWriter : public pugi::xml_writer
{
public:
    // pugixml may hand the document over in pieces, so each call appends.
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray bytes;
};

} // namespace

namespace {

// Qt's fast string hash wants a seed; the process's own keeps keys unguessable.
size_t HashOf(const QString& text) { return qHash(QStringView(text), QHashSeed::globalSeed()); }

} // namespace

// m_data points into the key's own share of the text, so m_text must be initialised first. Copies
// of the key share that block of characters, which keeps the pointer good in them too.
cPropertyList::Key::Key(const QString& text)
    : m_text(text), m_data(m_text.constData()), m_size(m_text.size()), m_hash(HashOf(m_text))
{
}

cPropertyList::Key cPropertyList::Key::Borrowed(const QString& text)
{
    Key key;
    key.m_data = text.constData();
    key.m_size = text.size();
    key.m_hash = HashOf(text);
    return key;
}

cPropertyList::Key cPropertyList::Kept(const Key& key) const
{
    const auto found = m_items.constFind(key);
    // The stored key carries the table's own block of text, which lets operator== stop at the
    // pointer and size without comparing characters.
    return found != m_items.constEnd() ? found.key() : key;
}

cPropertyList::KeyGroup::KeyGroup(std::vector<Key> keys) : m_keys(std::move(keys))
{
    // Atomic and counted across the process, so groups built on different threads still get ids of
    // their own.
    static std::atomic<quint64> lastId{0};
    m_id = ++lastId;
}

void cPropertyList::Found::Prefetch() const
{
    // The first and the last byte are both asked for, because an entry may straddle two cache
    // lines.
    if (m_entry != nullptr) {
        __builtin_prefetch(m_entry);
        __builtin_prefetch(reinterpret_cast<const char*>(m_entry) + sizeof(cProperty) - 1);
    }
}

bool cPropertyList::Found::TextIsEmpty() const
{
    return m_entry == nullptr || m_entry->TextIsEmpty();
}

QString cPropertyList::Found::Text(const QString& defaultValue) const
{
    return m_entry ? m_entry->Text() : defaultValue;
}

const char* cPropertyList::Found::Utf8Text() const
{
    return m_entry ? m_entry->Utf8Text(false) : "";
}

const char* cPropertyList::Found::Utf8DotText() const
{
    return m_entry ? m_entry->Utf8Text(true) : "";
}

double cPropertyList::Found::Double(double defaultValue) const
{
    return m_entry ? m_entry->AsDouble() : defaultValue;
}

int cPropertyList::Found::Integer(int defaultValue) const
{
    // The default stands in for a missing entry only: with a default of 5, an entry whose text is
    // empty still reads as 0.
    return m_entry ? m_entry->AsInteger() : defaultValue;
}

bool cPropertyList::Found::Bool(bool defaultValue) const
{
    return m_entry ? m_entry->AsBool() : defaultValue;
}

cColor cPropertyList::Found::Color(const cColor& defaultValue) const
{
    return m_entry ? m_entry->GetColor() : defaultValue;
}

const cPropertyList::Found* cPropertyList::Located::Of(quint64 group) const
{
    for (const auto& [id, entries] : m_groups) {
        if (id == group)
            return entries.data();
    }
    return nullptr;
}

void cPropertyList::Located::Keep(quint64 group, std::vector<Found> entries)
{
    // Growing m_groups moves the inner vectors but not their heap blocks, so pointers handed out
    // for other groups stay good.
    m_groups.emplace_back(group, std::move(entries));
}

const cPropertyList::Found* cPropertyList::Locate(const KeyGroup& group, bool ahead) const
{
    if (const Found* known = m_located.Of(group.m_id)) {
        // Asked for at once rather than one entry after the other.
        for (size_t i = 0; ahead && i < group.m_keys.size(); ++i)
            known[i].Prefetch();
        return known;
    }
    // One Found per key, in the group's order; a key without an entry gets a null one, so callers
    // can index by position.
    std::vector<Found> entries;
    entries.reserve(group.m_keys.size());
    for (const Key& key : group.m_keys)
        entries.push_back(Found(Find(key)));
    m_located.Keep(group.m_id, std::move(entries));
    return m_located.Of(group.m_id);
}

// A table that this list holds alone is written in place: no copy to detach
// from, and no insertion when the key is there. Anything else may move the
// entries.
cProperty* cPropertyList::InPlace(const Key& key)
{
    if (!m_items.isDetached())
        return nullptr;
    const auto found = m_items.constFind(key);
    // constFind never detaches, and the table is known to be unshared here, so writing through the
    // cast reaches this list alone.
    return found != m_items.constEnd() ? const_cast<cProperty*>(&found.value()) : nullptr;
}

cProperty& cPropertyList::Entry(const QString& key)
{
    // An entry found in place does not move: remembered locations stay good, and the revision is
    // left to the caller.
    if (cProperty* entry = InPlace(Key::Borrowed(key)))
        return *entry;
    // From here on, find may copy a shared table and insert may move entries. Forgetting also
    // drops a null result remembered for this key, which would otherwise hide the entry about to
    // be made.
    m_located.Forget();
    const auto found = m_items.find(Key::Borrowed(key));
    if (found != m_items.end())
        return found.value();
    Changed();
    // Stored with a full Key, since a borrowed one would still point into the caller's text after
    // that is gone.
    return m_items.insert(Key(key), cProperty()).value();
}

cProperty& cPropertyList::Entry(const Key& key)
{
    if (cProperty* entry = InPlace(key))
        return *entry;
    m_located.Forget();
    const auto found = m_items.find(key);
    if (found != m_items.end())
        return found.value();
    Changed();
    return m_items.insert(key, cProperty()).value();
}

void cPropertyList::Changed()
{
    // Shared by all lists, so two changes never get the same number. If a list and its copy both
    // stand at 5, a change to the copy takes it to 6 or later while the list stays at 5.
    static std::atomic<quint64> lastRevision{0};
    m_revision = ++lastRevision;
}

void cPropertyList::ChangedIf(bool changed)
{
    if (changed)
        Changed();
}

void cPropertyList::SetText(cProperty& entry, const QString& text)
{
    // Compared before SetString overwrites the old state. An entry held as a number counts as
    // changed without comparing texts, even if its text would read the same.
    ChangedIf(entry.m_held != cProperty::Held::Text || entry.type != cProperty::TypeString || entry.text != text);
    entry.SetString(text);
}

cPropertyList::cPropertyList()
{
    // m_revision has no initial value of its own; this also gives two new empty lists different
    // revisions.
    Changed();
}

cPropertyList::~cPropertyList() = default;

bool cPropertyList::Has(const QString& key) const { return m_items.contains(Key::Borrowed(key)); }

cProperty cPropertyList::GetProperty(const QString& key)
{
    // Inserting the missing key keeps what readers of the crane model rely
    // on: a key once read is saved with the list.
    return Entry(key).WithText();
}

void cPropertyList::SetProperty(const QString& key, const cProperty& property)
{
    Entry(key) = property;
    // There is no comparison with the old entry, so storing an equal one takes a new revision too.
    Changed();
}

void cPropertyList::SetString(const QString& key, const QString& text) { SetText(Entry(key), text); }
void cPropertyList::SetDouble(const QString& key, double value) { ChangedIf(Entry(key).HoldDouble(value)); }
void cPropertyList::SetInteger(const QString& key, int value) { ChangedIf(Entry(key).HoldInteger(value)); }
void cPropertyList::SetColor(const QString& key, TColor color) { SetColor(key, cColor(color)); }
void cPropertyList::SetColor(const QString& key, const cColor& color)
{
    Entry(key).SetColor(color);
    Changed();
}

void cPropertyList::SetString(const Key& key, const QString& text) { SetText(Entry(key), text); }
void cPropertyList::SetDouble(const Key& key, double value) { ChangedIf(Entry(key).HoldDouble(value)); }
void cPropertyList::SetInteger(const Key& key, int value) { ChangedIf(Entry(key).HoldInteger(value)); }
void cPropertyList::SetColor(const Key& key, TColor color)
{
    Entry(key).SetColor(cColor(color));
    Changed();
}

QString cPropertyList::GetString(const QString& key, const QString& defaultValue) const
{
    return GetString(Key::Borrowed(key), defaultValue);
}

double cPropertyList::GetDouble(const QString& key, double defaultValue) const
{
    return GetDouble(Key::Borrowed(key), defaultValue);
}

int cPropertyList::GetInteger(const QString& key, int defaultValue) const
{
    return GetInteger(Key::Borrowed(key), defaultValue);
}

bool cPropertyList::GetBool(const QString& key, bool defaultValue) const
{
    return GetBool(Key::Borrowed(key), defaultValue);
}

cColor cPropertyList::GetColor(const QString& key, const cColor& defaultValue) const
{
    return GetColor(Key::Borrowed(key), defaultValue);
}

QString cPropertyList::GetString(const Key& key, const QString& defaultValue) const
{
    // Goes through Found so that single reads and group reads treat missing entries and
    // conversions alike.
    return Found(Find(key)).Text(defaultValue);
}

double cPropertyList::GetDouble(const Key& key, double defaultValue) const
{
    return Found(Find(key)).Double(defaultValue);
}

int cPropertyList::GetInteger(const Key& key, int defaultValue) const
{
    return Found(Find(key)).Integer(defaultValue);
}

bool cPropertyList::GetBool(const Key& key, bool defaultValue) const
{
    return Found(Find(key)).Bool(defaultValue);
}

cColor cPropertyList::GetColor(const Key& key, const cColor& defaultValue) const
{
    return Found(Find(key)).Color(defaultValue);
}

const cProperty* cPropertyList::Find(const Key& key) const
{
    const auto it = m_items.constFind(key);
    return it == m_items.constEnd() ? nullptr : &it.value();
}

std::vector<std::pair<const QString*, const cProperty*>> cPropertyList::Sorted() const
{
    // Holds pointers into the table instead of copies, so the list must not change while the
    // result is in use.
    std::vector<std::pair<const QString*, const cProperty*>> entries;
    entries.reserve(static_cast<size_t>(m_items.size()));
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it)
        entries.emplace_back(&it.key().Text(), &it.value());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    return entries;
}

void cPropertyList::Remove(const QString& key)
{
    // Forgotten even if the key turns out to be missing, since remove may detach a shared table
    // and so move the entries.
    m_located.Forget();
    if (m_items.remove(Key::Borrowed(key)))
        Changed();
}

void cPropertyList::Clear()
{
    m_located.Forget();
    m_items.clear();
    Changed();
}

int cPropertyList::Count() const { return static_cast<int>(m_items.size()); }

QStringList cPropertyList::Keys() const
{
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(m_items.size()));
    for (const auto& [key, property] : Sorted())
        keys << *key;
    return keys;
}

// The element text of an entry as the item format writes it.
QString cPropertyList::ItemText(const cProperty& p)
{
    switch (p.type) {
    case cProperty::TypeString:
        return p.Text();
    case cProperty::TypeDouble:
        return FloatToStrDot(p.Number());
    case cProperty::TypeInteger:
    case cProperty::TypeBool:
        // The number is truncated, so an integer or boolean entry with the text "3.9" is written
        // as 3, and one with empty text as 0.
        return QString::number(velmarond::TruncToInt(p.Number()));
    case cProperty::TypeColor:
        return p.color.ToString();
    default:
        return QString();
    }
}

void cPropertyList::WriteItems(pugi::xml_node parent) const
{
    for (const auto& [key, p] : Sorted()) {
        pugi::xml_node item = parent.append_child("item");
        item.append_attribute("name") = key->toUtf8().constData();
        // The tag can be any int, because SetProperty stores what it is given. The test guards the
        // kTypeNames index; such an entry is written with its name but no type, and ReadItems
        // passes over it.
        if (p->type < cProperty::TypeString || p->type > cProperty::TypeColor)
            continue;
        item.append_attribute("type") = kTypeNames[p->type];
        item.text() = ItemText(*p).toUtf8().constData();
    }
}

int cPropertyList::ReadItems(pugi::xml_node parent)
{
    int bad = 0;
    for (pugi::xml_node item = parent.first_child(); item; item = item.next_sibling()) {
        if (!HasName(item, "item"))
            continue;
        const pugi::xml_attribute typeAttr = item.attribute("type");
        if (!typeAttr)
            continue;
        const pugi::xml_attribute nameAttr = item.attribute("name");
        const QString key = nameAttr ? QString::fromUtf8(nameAttr.value()) : QString();
        const char* type = typeAttr.value();
        if (std::strcmp(type, "string") == 0) {
            SetString(key, ElementText(item));
        } else if (std::strcmp(type, "double") == 0) {
            SetDouble(key, StrToFloatLocale(ElementText(item)));
        } else if (std::strcmp(type, "integer") == 0 || std::strcmp(type, "bool") == 0) {
            // Booleans come back tagged as integers. Text that is no integer is stored as 0 and
            // not counted as bad.
            SetInteger(key, velmarond::StrToIntDef(ElementText(item), 0));
        } else if (std::strcmp(type, "color") == 0) {
            // A bad colour costs that item only, never the rest of the file.
            TColor color = 0;
            // On failure nothing is stored, so an entry already under the key keeps its value.
            if (cColor::TryFromString(ElementText(item), color))
                SetColor(key, color);
            else
                ++bad;
        }
    }
    return bad;
}

bool cPropertyList::SaveToFile(const QString& fileName, QString* errorText) const
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node property = doc.append_child("VelmarondSetup").append_child("property");
    WriteItems(property);
    ByteArrayWriter writer;
    doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return velmarond::SafeSaveFile(fileName, writer.bytes, errorText);
}

bool cPropertyList::LoadFromFile(const QString& fileName)
{
    // Reset first, so the results speak of this load alone. Entries already in the list are kept
    // unless the file has an item with the same key.
    m_badItems = 0;
    m_loadFailed = false;
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadFailed = true;
        return false;
    }
    const QByteArray data = file.readAll();
    // Tested before parsing, because pugixml reports a document without a root element as an
    // error. The error test tells an empty file from a failed read, which can also yield no data.
    if (data.isEmpty() && file.error() == QFileDevice::NoError)
        return true;  // an empty file holds no settings to lose
    pugi::xml_document doc;
    // pugixml keeps a partial tree on error: such a file is not read at all.
    const pugi::xml_parse_result parsed = doc.load_buffer(data.constData(), static_cast<size_t>(data.size()));
    // A read that broke off may still leave bytes that parse, so the file's error state is tested
    // as well.
    if (!parsed || file.error() != QFileDevice::NoError) {
        m_loadFailed = true;
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (HasName(child, "property"))
            m_badItems += ReadItems(child);
    }
    return true;
}

bool cPropertyList::LoadFailed() const { return m_loadFailed; }

int cPropertyList::BadItemCount() const { return m_badItems; }

void cPropertyList::Assign(const cPropertyList& source)
{
    pugi::xml_document doc;
    // The source is written out in full before the first entry is stored, so assigning a list to
    // itself reads from a finished copy.
    pugi::xml_node element = doc.append_child("Property");
    source.WriteItems(element);
    ReadItems(element);
}
