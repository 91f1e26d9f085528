#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace kovalt {

// A small map that iterates in insertion order (the career draws pitches from
// the key list in that order). Lookups are linear: these maps hold a dozen entries.
template <typename Key, typename Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) Insert(entry.first, entry.second);
    }

    // Adds the key at the end, or replaces its value in place.
    void Insert(const Key& key, Value value) {
        if (auto* existing = Find(key))
            *existing = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Removes the key if present; the others keep their order.
    void Remove(const Key& key) {
        std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
    }

    // A key the map does not hold is a KeyNotFoundError.
    const Value& At(const Key& key) const {
        if (const auto* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& operator[](const Key& key) const { return At(key); }

    const Value* Find(const Key& key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const InsertionOrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace kovalt
