#pragma once

#include <cstdint>
#include <type_traits>

namespace glimmet {

namespace detail {
template <class P>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Owner = C;
    using Type = M;
};
}  // namespace detail

// One encoded member of a marked class: the member (a data member pointer, public or private), its
// place in the encoding (ascending Index; equal indexes keep declaration order) and optionally the
// converter type to use instead of the registry's choice, e.g.
//   DataAttribute<&Score::_points, VarIntConverter>(1)
template <auto Member, class ConverterT = void>
class DataAttribute {
public:
    static_assert(std::is_member_object_pointer_v<decltype(Member)>, "DataAttribute takes a data member pointer");
    using ConverterType = ConverterT;
    using MemberType = typename detail::MemberPointer<decltype(Member)>::Type;
    static constexpr auto member = Member;

    constexpr explicit DataAttribute(std::int32_t index) : _index(index) {}
    constexpr std::int32_t Index() const { return _index; }

private:
    std::int32_t _index;
};

}  // namespace glimmet
