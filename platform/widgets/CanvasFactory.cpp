#include "platform/widgets/CanvasFactory.h"

#include "platform/widgets/QtCanvas.h"

namespace {

TCanvasFactory& InstalledFactory()
{
    static TCanvasFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<TCanvas> MakeCanvas(int width, int height)
{
    if (const TCanvasFactory& factory = InstalledFactory())
        return factory(width, height);
    return std::make_unique<QtCanvas>(width, height);
}

void SetCanvasFactory(TCanvasFactory factory)
{
    InstalledFactory() = std::move(factory);
}
