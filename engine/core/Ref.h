#pragma once
// Weak handles to engine objects. A `Ref<T>` reads as none once its target (a scene object, a
// transform or a component) has really been destroyed, even if the memory is reused later: every
// target owns a small "lifeline" that outlives it for as long as some Ref points at it.
// Main thread only (the counts are not atomic).
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace hm {

namespace detail {
struct Lifeline {
  bool alive = true;
  std::uint32_t refs = 0;
};
// Out of line on purpose: inlined at -O3, GCC's use-after-free analysis cannot follow the count and
// takes the second of two releases of one lifeline for a read of freed memory.
void FreeLifeline(Lifeline* life);
}  // namespace detail

// Base of everything a Ref can point at.
class RefTarget {
 public:
  RefTarget() = default;
  // A copy is a new target with its own (not yet made) lifeline.
  RefTarget(const RefTarget&) : RefTarget() {}
  RefTarget& operator=(const RefTarget&) { return *this; }
  virtual ~RefTarget() { Kill(); }

  detail::Lifeline* AcquireLifeline() const {
    if (!lifeline_) lifeline_ = new detail::Lifeline();
    ++lifeline_->refs;
    return lifeline_;
  }

 protected:
  friend class World;
  // Marks every Ref to this target as none from now on (the destroy path calls it before freeing).
  void Kill() {
    if (!lifeline_) return;
    lifeline_->alive = false;
    if (lifeline_->refs == 0) detail::FreeLifeline(lifeline_);
    lifeline_ = nullptr;
  }

 private:
  mutable detail::Lifeline* lifeline_ = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->AcquireLifeline() : nullptr) {}
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Retain(); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) { o.ptr_ = nullptr; o.life_ = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.Get()), life_(ptr_ ? o.life_ : nullptr) { Retain(); }
  ~Ref() { Release(); }

  Ref& operator=(const Ref& o) {
    if (this != &o) { Ref copy(o); Swap(copy); }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) { Release(); ptr_ = o.ptr_; life_ = o.life_; o.ptr_ = nullptr; o.life_ = nullptr; }
    return *this;
  }
  Ref& operator=(T* target) { Ref copy(target); Swap(copy); return *this; }
  Ref& operator=(std::nullptr_t) { Release(); ptr_ = nullptr; life_ = nullptr; return *this; }

  // The target, or nullptr once it is destroyed.
  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class U> friend class Ref;
  void Retain() { if (life_) ++life_->refs; }
  void Release() {
    if (life_ && --life_->refs == 0 && !life_->alive) detail::FreeLifeline(life_);
    life_ = nullptr;
  }
  void Swap(Ref& o) {
    T* p = ptr_; ptr_ = o.ptr_; o.ptr_ = p;
    detail::Lifeline* l = life_; life_ = o.life_; o.life_ = l;
  }

  T* ptr_ = nullptr;
  detail::Lifeline* life_ = nullptr;
};

}  // namespace hm
