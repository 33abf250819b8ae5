#pragma once
// Where controls and bitmaps get their canvases. Qt image canvases unless a test installs
// another factory (the recording canvas).

#include "platform/widgets/Canvas.h"

#include <functional>
#include <memory>

using CanvasFactory = std::function<std::unique_ptr<TCanvas>(int width, int height)>;

std::unique_ptr<TCanvas> MakeCanvas(int width, int height);
// Installs Factory for every canvas made from now on; an empty one restores Qt's.
void SetCanvasFactory(CanvasFactory factory);
