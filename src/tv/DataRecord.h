#pragma once

#include <any>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace dvor {

// A dialog's data record: a sequence of typed slots, each bound to one field of the caller's
// structure. SetData and GetData of a group hand each control its slice of the slots in
// insertion order; a control reads and writes its field through the slot.
class TDataSlot {
  public:
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, TDataSlot>) explicit TDataSlot(T& field)
        : field_(&field) {}

    // The bound field, or nullptr when it is not of type T.
    template <class T> T* Get() const {
        T* const* p = std::any_cast<T*>(&field_);
        return p ? *p : nullptr;
    }
    // The bound field; a slot of another type is a fault of the dialog's construction.
    template <class T> T& As() const {
        if (T* p = Get<T>()) return *p;
        throw std::logic_error("data slot bound to a field of another type");
    }

  private:
    std::any field_;
};

using TDataSlice = std::span<const TDataSlot>;

class TDataRecord {
  public:
    TDataRecord() = default;
    template <class... T>
    requires(sizeof...(T) > 0 && (!std::is_same_v<std::remove_cv_t<T>, TDataRecord> &&
                                  ...)) explicit TDataRecord(T&... fields) {
        (slots_.emplace_back(fields), ...);
    }

    template <class T> TDataRecord& Add(T& field) {
        slots_.emplace_back(field);
        return *this;
    }
    std::size_t Size() const { return slots_.size(); }
    TDataSlice Slots() const { return slots_; }

  private:
    std::vector<TDataSlot> slots_;
};

} // namespace dvor
