#pragma once
// A value, or the reason it could not be had: what an operation that can fail returns,
// in measurement, analysis, report and device alike. The reason is a `Failure` (the words
// for the user) unless the operation names its own codes, which the caller puts into
// words (a step's failure, a read that timed out).

#include <QString>

#include <QtGlobal>
#include <optional>
#include <utility>
#include <variant>

namespace core {

namespace detail {
// Stops the program, in every build: a result's value taken from a failure, or its
// failure from a value, is a fault of the caller that no later step could survive.
[[noreturn]] inline void misusedResult(const char* what) { qFatal("Result: %s", what); }
} // namespace detail

// Why an operation failed, in words for the user (the system's reason included).
struct Failure {
    QString reason;
};

template <class T, class E = Failure> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        if (!ok()) detail::misusedResult("value() of a failure");
        return *std::get_if<0>(&state_);
    }
    T&& value() && {
        if (!ok()) detail::misusedResult("value() of a failure");
        return std::move(*std::get_if<0>(&state_));
    }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const E& error() const {
        if (ok()) detail::misusedResult("error() of a value");
        return *std::get_if<1>(&state_);
    }

  private:
    std::variant<T, E> state_;
};

// An operation that gives nothing but success, or its reason.
template <class E> class [[nodiscard]] Result<void, E> {
  public:
    Result() = default; // success
    Result(E failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    const E& error() const {
        if (ok()) detail::misusedResult("error() of a success");
        return *failure_;
    }

  private:
    std::optional<E> failure_;
};

} // namespace core
