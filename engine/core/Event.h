#pragma once
// Multicast events and single-slot callbacks.
//
// Event<R(Args...)> calls its handlers in subscription order. A handler added as (object, member)
// is removed by the same pair; a plain function is removed by the owner key it was added with.
// Adding or removing during a call affects the next call only. With a result type, Invoke answers
// the last handler's result, and R{} (false for bool) when nobody is subscribed. Handlers whose
// object is an fp::Object that has been destroyed are skipped, so a forgotten unsubscribe cannot
// call into freed memory.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace fp {

template <typename Signature>
class Event;

template <typename R, typename... Args>
class Event<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    template <typename C>
    void Add(C* object, R (C::*method)(Args...)) {
        Handler handler = MakeKey(object, method);
        handler.function = [object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        };
        Append(std::move(handler));
    }
    template <typename C>
    void Remove(C* object, R (C::*method)(Args...)) {
        RemoveMatching(MakeKey(object, method));
    }

    // A free function or lambda, removable through `owner` (which may be null: then only Clear
    // removes it).
    void Add(Function function, const void* owner = nullptr) {
        Handler handler;
        handler.object = owner;
        handler.function = std::move(function);
        Append(std::move(handler));
    }
    // Removes every plain function added with this owner.
    void RemoveOwner(const void* owner) {
        auto next = std::make_shared<List>(*handlers_);
        std::erase_if(*next, [owner](const Handler& h) { return !h.hasMethod && h.object == owner; });
        handlers_ = std::move(next);
    }

    void Clear() { handlers_ = std::make_shared<List>(); }
    bool Empty() const { return handlers_->empty(); }
    std::size_t Count() const { return handlers_->size(); }

    R Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        if constexpr (std::is_void_v<R>) {
            for (const Handler& handler : *snapshot) {
                if (handler.IsLive()) handler.function(args...);
            }
        } else {
            R result{};
            for (const Handler& handler : *snapshot) {
                if (handler.IsLive()) result = handler.function(args...);
            }
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*) + sizeof(std::ptrdiff_t);

    struct Handler {
        const void* object = nullptr;
        std::array<unsigned char, kMethodBytes> method{};
        bool hasMethod = false;
        std::shared_ptr<detail::Liveness> liveness;  // set when the object is an fp::Object
        Function function;

        bool IsLive() const { return !liveness || liveness->alive; }
        bool SameKey(const Handler& other) const {
            return hasMethod == other.hasMethod && object == other.object && method == other.method;
        }
    };
    using List = std::vector<Handler>;

    template <typename C, typename M>
    static Handler MakeKey(C* object, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member pointer larger than expected");
        Handler handler;
        handler.object = object;
        handler.hasMethod = true;
        std::memcpy(handler.method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) {
            if (object) handler.liveness = object->liveness();
        }
        return handler;
    }

    void Append(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        // Dead handlers are dropped here so long-lived events do not grow without bound.
        std::erase_if(*next, [](const Handler& h) { return !h.IsLive(); });
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    // Removes the most recent matching subscription, so a pair added twice needs two removals.
    void RemoveMatching(const Handler& key) {
        for (std::size_t i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i].SameKey(key)) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                handlers_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
};

// A forwarding callback: one slot, assigned, replacing whatever was there.
template <typename Signature>
class Callback;

template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Callback() = default;
    Callback& operator=(Function function) {
        function_ = std::move(function);
        return *this;
    }
    void Reset() { function_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(function_); }

    // Does nothing (and answers R{}) when the slot is empty.
    R Invoke(Args... args) const {
        if (!function_) return R();
        return function_(std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    Function function_;
};

}  // namespace fp
