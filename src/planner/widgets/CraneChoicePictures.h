#pragma once
// The pictures of the crane choices and the crane list: one per outrigger
// pad type (0 rectangular, 1 round), one per load shape (0 cuboid,
// 1 cylinder, 2 tank, 3 pyramid, 4 saddle roof, 5 cone: the load dialog's
// own), the crane list's visibility eye (87 visible, 86 hidden) and the
// source types. All are drawn, none is loaded; the lists are made once and
// shared by every plan window.
#include "platform/TImageList.h"

namespace velmarond {

constexpr int kCraneListHiddenImage = 86;
constexpr int kCraneListVisibleImage = 87;

const TImageList& ImageList16x16OutriggerPads();
const TImageList& ImageList16x16Load();
const TImageList& ImageList16x16Planner();
const TImageList& ImageList16x16Source();

} // namespace velmarond
