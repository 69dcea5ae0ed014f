#pragma once
// Base of every scene object and component, and the weak handle Ref<T>.
//
// Each Object owns one slot in a global table of (pointer, generation). A Ref<T> stores the slot index and
// the generation it saw; when the object is destroyed the slot's generation moves on, so every old Ref reads
// null, also after the slot has been reused.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace rexo {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // The live object in a slot, or null when that generation is gone.
    static Object* resolve(uint32_t slot, uint32_t generation) {
        if (slot >= slotCount_) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static size_t liveCount();

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    friend struct SlotTable;
    // The slot table's storage (object.cpp owns it), seen here so that every handle resolves inline.
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;

    uint32_t slot_;
    uint32_t generation_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        // Through Object: a component may have members of its own named like these.
        if (const Object* o = p) slot_ = o->slot(), generation_ = o->generation();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const {
        Object* o = Object::resolve(slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    // Dereferencing a null or stale handle is a bug of the caller: debug builds stop there.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = UINT32_MAX, generation_ = 0; }

  private:
    T* checked() const {
        T* p = get();
        assert(p && "dereferenced a null or stale Ref");
        return p;
    }

    uint32_t slot_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

}  // namespace rexo
