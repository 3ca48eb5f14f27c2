#pragma once
// A two-sided result: the success value on the left, the error text on the right.

#include <QString>
#include <stdexcept>
#include <utility>
#include <variant>

template <typename L, typename R = QString>
class Either {
public:
    static Either left(L value) { return Either(std::in_place_index<0>, std::move(value)); }
    static Either right(R value) { return Either(std::in_place_index<1>, std::move(value)); }

    bool isLeft() const { return m_value.index() == 0; }
    bool isRight() const { return m_value.index() == 1; }

    const L &leftValue() const { return std::get<0>(m_value); }
    const R &rightValue() const { return std::get<1>(m_value); }

private:
    template <std::size_t I, typename V>
    Either(std::in_place_index_t<I> tag, V &&v) : m_value(tag, std::forward<V>(v)) {}
    std::variant<L, R> m_value;
};

namespace EitherX {
// Reading the wrong side is a programming error.
template <typename L, typename R>
const L &asLeft(const Either<L, R> &result) {
    if (!result.isLeft()) throw std::logic_error("EitherX.asLeft on a right value");
    return result.leftValue();
}

template <typename L, typename R>
const R &asRight(const Either<L, R> &result) {
    if (!result.isRight()) throw std::logic_error("EitherX.asRight on a left value");
    return result.rightValue();
}
} // namespace EitherX
