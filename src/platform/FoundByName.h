#pragma once
// What was last found by a name, kept by the address of the name's
// characters: the same characters of a name held here are the same name,
// as the copy held keeps them from being freed or changed in place. A
// name's characters written in the code have one address for good, so the
// names a window passes on every refresh are found without hashing them.
#include <QString>

#include <array>
#include <cstdint>

namespace velmarond {

template <class Found>
class FoundByName
{
public:
    // The thing found by `name` before, or `find(name)` (null: not found,
    // not kept).
    template <class Find>
    Found* Get(const QString& name, Find&& find)
    {
        Slot& slot = m_slots[SlotOf(name)];
        if (slot.found != nullptr && slot.name.constData() == name.constData() && slot.name.size() == name.size())
            return slot.found;
        Found* found = find(name);
        if (found != nullptr) {
            slot.name = name;
            slot.found = found;
        }
        return found;
    }
    void Forget() { m_slots.fill(Slot{}); }

private:
    struct Slot
    {
        QString name;
        Found* found = nullptr;
    };
    static constexpr size_t kSlots = 256;

    // Fibonacci hashing of the address: the names' characters lie close
    // together in the program's data, the top bits of the product spread them.
    static size_t SlotOf(const QString& name)
    {
        const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(name.constData()));
        return size_t(((address ^ std::uint64_t(name.size())) * 0x9E3779B97F4A7C15ull) >> 56) % kSlots;
    }

    std::array<Slot, kSlots> m_slots;
};

} // namespace velmarond
