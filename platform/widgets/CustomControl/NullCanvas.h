#pragma once
// The canvas of a control without a window: 0 by 0, it keeps no pixels and no log, so the
// model can draw into it for as long as it likes.

#include "platform/widgets/Canvas.h"

class NullCanvas : public TCanvas {
public:
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void Resize(int, int) override {}
    void FillRect(const TRect&) override {}
    void TextRect(const TRect&, int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    void CopyRect(int, int, const TCanvas&, const TRect&) override {}
};
