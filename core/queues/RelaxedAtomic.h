#pragma once

#include <atomic>

/** A value that one thread writes and another reads without ordering: each load and store
    is a single relaxed atomic access, so a reader sees either the old or the new value,
    never a torn one. Use it for independent settings, not for publishing other data.
*/
template <typename Type>
class RelaxedAtomic
{
public:
    RelaxedAtomic (Type initialValue = {}) noexcept : value (initialValue) {}

    RelaxedAtomic& operator= (Type newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    Type get() const noexcept        { return value.load (std::memory_order_relaxed); }
    operator Type() const noexcept   { return get(); }

private:
    static_assert (std::atomic<Type>::is_always_lock_free, "the audio thread must never wait for a value");

    std::atomic<Type> value;
};
