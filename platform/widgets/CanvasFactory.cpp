/*
 * Makes canvases through one stored factory, and falls back to Qt image canvases while that
 * factory is empty.
 */
#include "platform/widgets/CanvasFactory.h"

#include "platform/widgets/QtCanvas.h"

namespace {

CanvasFactory& InstalledFactory()
{
    static CanvasFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<TCanvas> MakeCanvas(int width, int height)
{
    // A std::function tests true only when it holds a target.
    if (const CanvasFactory& factory = InstalledFactory())
        return factory(width, height);
    return std::make_unique<QtCanvas>(width, height);
}

void SetCanvasFactory(CanvasFactory factory)
{
    InstalledFactory() = std::move(factory);
}
