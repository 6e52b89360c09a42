#pragma once
// A keyed table that iterates in insertion order (the order the profile's rules assume when they
// walk a table), with hashed look-up. Erasing keeps the order of the remaining entries.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  bool contains(const K& key) const { return index_.contains(key); }

  V* find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // The value under key, default-constructed and appended when missing.
  V& operator[](const K& key) {
    if (V* v = find(key)) return *v;
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, V{}).second;
  }
  void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }

  bool erase(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t> index_;
};
