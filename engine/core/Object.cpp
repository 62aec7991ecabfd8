/*
 * Gives each object a number counted up from 1 and a shared flag that its destructor clears.
 */
#include "engine/core/Object.h"

namespace fp {
namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), id_(NextInstanceId()), liveness_(std::make_shared<detail::Liveness>()) {}

Object::~Object() { liveness_->alive = false; }

}  // namespace fp
