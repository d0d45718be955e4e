#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

/// A hash map that enumerates its (key, value) pairs in the order of adding and never moves them.
template <class Key, class Value>
class OrderedIndex {
public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using Entry = std::pair<const Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::deque<Entry>::const_iterator;

    OrderedIndex() = default;
    OrderedIndex(const OrderedIndex&) = delete;
    OrderedIndex& operator=(const OrderedIndex&) = delete;

    const Value* find(KeyView key) const {
        const auto found = mByKey.find(key);
        return found == mByKey.end() ? nullptr : found->second;
    }

    /// The value of `key`, which is added with an empty value when it is new.
    Value& operator[](KeyView key) {
        if (const auto found = mByKey.find(key); found != mByKey.end()) return *found->second;
        Entry& entry = mEntries.emplace_back(Key(key), Value{});
        mByKey.emplace(entry.first, &entry.second);
        return entry.second;
    }

    const Entry& entryAt(int position) const { return mEntries[position]; }
    int size() const { return static_cast<int>(mEntries.size()); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    void clear() {
        mByKey.clear();
        mEntries.clear();
    }

private:
    std::deque<Entry> mEntries;
    std::unordered_map<KeyView, Value*> mByKey;
};
