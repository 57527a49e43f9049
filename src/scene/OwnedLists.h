#pragma once
// Small helpers for the owning lists of the scene (nodes, parts, objects).
#include <cstddef>
#include <memory>
#include <vector>

namespace velmarond {

template <class T> int CountOf(const std::vector<std::unique_ptr<T>>& list)
{
    return static_cast<int>(list.size());
}

// The item at index; null outside the list.
template <class T> T* ItemAt(const std::vector<std::unique_ptr<T>>& list, int index)
{
    if (index < 0 || index >= CountOf(list))
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Takes ownership and appends; null is not kept.
template <class T> T* AppendOwned(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item)
{
    if (!item)
        return nullptr;
    list.push_back(std::move(item));
    return list.back().get();
}

} // namespace velmarond
