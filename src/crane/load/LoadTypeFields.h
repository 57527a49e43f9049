#pragma once
// Which sizes a load type is given by: a round load (types 1 and 5) has no
// length of its own, a flat one (type 2) no height. Hidden size fields keep
// their values.
namespace velmarond {

constexpr bool LoadTypeHasLength(int type) { return type != 1 && type != 5; }
constexpr bool LoadTypeHasHeight(int type) { return type != 2; }

} // namespace velmarond
