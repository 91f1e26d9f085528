#pragma once

#include <memory>
#include <utility>

namespace kovalt {

// The single process-wide instance of a record class, behind the class's
// static Instance(). Empty until a record is made or set; a reply replaces it
// whole; tests empty it between cases.
template <typename T>
class InstanceSlot {
public:
    static std::shared_ptr<T> Get() { return Slot(); }
    static void Set(std::shared_ptr<T> instance) { Slot() = std::move(instance); }
    static void Reset() { Slot().reset(); }

    // A new record, which becomes the instance only when there is none: a
    // screen that makes one never replaces the record already in use.
    static std::shared_ptr<T> Create() {
        auto made = std::make_shared<T>();
        if (!Slot()) Slot() = made;
        return made;
    }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace kovalt
