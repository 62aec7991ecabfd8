#pragma once
// The one place that picks the coroutine header: the browser toolchain only has the
// experimental one.
#if __has_include(<coroutine>) && !defined(FROSTPAW_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace fp::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace fp::coro
#else
#include <experimental/coroutine>
namespace fp::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace fp::coro
#endif
