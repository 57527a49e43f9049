#pragma once
// The reach row of a load-chart table: the chart row stored with the radius
// 1000, which holds the loads at the boom's full reach. 1000 is no radius a
// crew may read, so every view of the table (the table page, its small copy
// on the four-view page, the printed table) shows a thick line in its
// radius cell instead of the number.
#include "platform/TRect.h"

#include <QString>

class TCanvas;

namespace velmarond {

// Whether a radius header is the reach row's tag.
bool IsReachRow(const QString& header);

// The reach row's mark in its radius cell: a solid black line `width`
// pixels wide across the cell at its vertical middle. The pen stays so.
void DrawReachRowMark(TCanvas& canvas, const TRect& cell, int width);

} // namespace velmarond
