// Base of every long-lived engine object: a class code and a plain reference count.
#pragma once

#include <cstdint>

namespace tamrix {

// Class codes returned by GetKind.
enum : std::int32_t {
    KIND_REFCOUNTED = 0,
    KIND_SCENENODE = 2,
    KIND_SCENEROOT = 3,
    KIND_OVERLAYCLIP = 7,
    KIND_MODELNODE = 10,
    KIND_MODELHIERARCHY = 11,
    KIND_CLIPMOVIE = 12,
    KIND_SOUNDNODE = 14,
};

// A new object has count 0 and belongs to its creator; each holder that took a reference with
// AddRef gives it up with Release. The release that leaves the count at 0 or below destroys the
// object, so a creator's single Release of an unshared object destroys it.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    virtual ~RefCounted() = default;
    virtual std::int32_t GetKind() const { return KIND_REFCOUNTED; }

    void AddRef() { ++refCount; }
    void Release() {
        if (--refCount <= 0) delete this;
    }
    std::int32_t RefCount() const { return refCount; }

private:
    std::int32_t refCount = 0;
};

}  // namespace tamrix
