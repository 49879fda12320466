/*
 * Settles at compile time how each public property reaches a record class, and converts the value
 * on the way. A getter or setter macro tests with requires whether the class has a method, then
 * whether it has a field, and only the branch that fits is compiled. Because the getter and the
 * setter are tested apart, a property can be readable and still raise the error on assignment.
 * Values pass through convert in both directions, except in QB_LINE, which hands them on
 * unchanged.
 */
#pragma once
// How the public customer and supplier reach the record class behind them: each member goes to the
// class's member of the same name, a method or a plain field, and a class lacking it is error 438.
// The member macros are used inside such a class (holding the record as `m_r`, of type `R`) and
// undefined after it.

#include "ledgerlink/BackEndChoice.h"

#include "platform/types/Currency.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QString>

#include <type_traits>
#include <utility>

namespace qb::ledgerlink::lib::forwarding {

// A value handed between the public object and a class that keeps it in another type, checked as a
// late-bound call checks it: a number that does not fit is the overflow error.
template <class To, class From>
To convert(const From& v)
{
    // The order of the branches matters: bool is an integral type too, so its cases must be caught
    // before the range check at the end, as std::in_range does not accept bool.
    if constexpr (std::is_same_v<To, From>) {
        return v;
    } else if constexpr (std::is_same_v<To, QString> && std::is_integral_v<From>) {
        return QString::number(v);
    } else if constexpr (std::is_same_v<To, Currency> && std::is_integral_v<From>) {
        return Currency::fromInt(v);
    } else if constexpr (std::is_integral_v<To> && std::is_same_v<From, Currency>) {
        // Goes through a 32-bit integer and then through convert again, so a narrower target is
        // still checked: 40000 for a 16-bit field passes the first step and overflows in the
        // second.
        return convert<To>(Variant(v).toInt32());
    } else if constexpr (std::is_integral_v<To> && std::is_same_v<From, bool>) {
        // True becomes -1, the Visual Basic value, and the next branch reads any nonzero number
        // back as true.
        return static_cast<To>(v ? -1 : 0);
    } else if constexpr (std::is_same_v<To, bool> && std::is_integral_v<From>) {
        return v != 0;
    } else {
        // A pair of types with no branch above, such as text to a number, stops the build here.
        // For the rest the value itself is compared: 32767 fits 16 bits, 32768 raises the error,
        // and so does -1 for an unsigned target.
        static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
        if (!std::in_range<To>(v))
            throw Error::overflow(QStringLiteral("Ledgerlink"));
        return static_cast<To>(v);
    }
}

// Has no body because it is used only inside decltype, to learn the parameter type of a setter. It
// matches a setter that returns void and takes one argument.
template <class C, class A>
A firstArgument(void (C::*)(A));
template <class C, class I, class A>
A secondArgument(void (C::*)(I, A));

} // namespace qb::ledgerlink::lib::forwarding

// Needs a class template in which the type of m_r depends on the parameter; elsewhere the branches
// not taken would still have to compile. The getter is const, so a non-const method of the record
// is found only if m_r can be changed from a const member.
#define QB_GET(Type, N)                                                                                                \
    Type N() const override                                                                                            \
    {                                                                                                                  \
        if constexpr (requires { m_r.N(); })                                                                           \
            return forwarding::convert<Type>(m_r.N());                                                                             \
        else if constexpr (requires { m_r.N; })                                                                        \
            return forwarding::convert<Type>(m_r.N);                                                                               \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
// The value is converted to the type the setter or field itself takes, with reference and const
// removed, so a setter taking const QString& gets a QString.
#define QB_SET(Type, N)                                                                                                \
    void set##N(Type v) override                                                                                       \
    {                                                                                                                  \
        if constexpr (requires { &R::set##N; })                                                                        \
            m_r.set##N(forwarding::convert<std::decay_t<decltype(forwarding::firstArgument(&R::set##N))>>(v));                                 \
        else if constexpr (requires { m_r.N; })                                                                        \
            m_r.N = forwarding::convert<std::decay_t<decltype(m_r.N)>>(v);                                                         \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
#define QB_TEXT(N) QB_GET(QString, N) QB_SET(const QString&, N)
// A record may keep the number in 16 bits: reading widens it, and assigning 40000 raises the
// overflow error.
#define QB_NUMBER(N) QB_GET(std::int32_t, N) QB_SET(std::int32_t, N)
#define QB_FLAG(N) QB_GET(bool, N) QB_SET(bool, N)
// With no conversion and no fallback to a field, the class needs methods that accept the index and
// the text as they are.
#define QB_LINE(N)                                                                                                     \
    QString N(std::int16_t i) const override                                                                           \
    {                                                                                                                  \
        if constexpr (requires { m_r.N(i); })                                                                          \
            return m_r.N(i);                                                                                           \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }                                                                                                                  \
    void set##N(std::int16_t i, const QString& v) override                                                             \
    {                                                                                                                  \
        if constexpr (requires { m_r.set##N(i, v); })                                                                  \
            m_r.set##N(i, v);                                                                                          \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
