#pragma once
// The standard coroutine names. The browser build's libc++ (clang 14) has them only under
// std::experimental; they are the same types, so naming them in std is enough for our sequences.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
