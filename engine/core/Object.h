#pragma once
// Base of everything that lives in a scene and can be referred to weakly. An object's memory
// belongs to its owner (the scene, an entity); everyone else holds a Ref, which reads as none
// once the object is gone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fp {

namespace detail {
// Shared between an object and its references; outlives the object.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t InstanceId() const { return id_; }

    // True from the moment destruction is asked for until the object is gone.
    bool IsDestroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

private:
    friend class Scene;
    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<detail::Liveness> liveness_;
    bool destroyRequested_ = false;
};

// A checked handle: `if (ref)` is false once the object has been destroyed. Never keep a raw
// pointer across frames; keep one of these.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), liveness_(object ? object->liveness() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()), liveness_(ptr_ ? ptr_->liveness() : nullptr) {}

    T* Get() const { return liveness_ && liveness_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr_ = nullptr;
        liveness_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace fp
