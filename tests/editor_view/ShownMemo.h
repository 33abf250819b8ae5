#pragma once
// A memo whose window exists: shown inside a parent widget under the offscreen platform.
// By default every canvas is a recording one with cells 8 by 16 pixels, and the memo has no
// border and no scroll bars, so its client area is exactly the size asked for.

#include "editor/MemoComponentUnit.h"
#include "platform/widgets/CanvasFactory.h"
#include "platform/widgets/RecordingCanvas.h"

#include <QTest>
#include <gtest/gtest.h>
#include <QWidget>

#include <memory>

struct ShownMemoOptions {
    int ClientWidth = 2 + 20 * 8;  // LeftMargin 2 and 20 columns
    int ClientHeight = 10 * 16;    // 10 lines
    bool Recording = true;
    TScrollStyle ScrollBars = TScrollStyle::ssNone;
    TBorderStyle BorderStyle = TBorderStyle::bsNone;
};

template <class Memo = TMemoComponent>
class ShownMemoOf {
public:
    explicit ShownMemoOf(const ShownMemoOptions& options = ShownMemoOptions())
    {
        if (options.Recording)
            SetCanvasFactory([](int w, int h) { return std::make_unique<RecordingCanvas>(w, h); });
        m_parent = std::make_unique<QWidget>();
        m_memo = std::make_unique<Memo>();
        m_memo->SetScrollBars(options.ScrollBars);
        m_memo->SetBorderStyle(options.BorderStyle);
        m_memo->SetBounds(0, 0, options.ClientWidth, options.ClientHeight);
        m_memo->Widget()->setParent(m_parent.get());
        m_parent->resize(options.ClientWidth + 40, options.ClientHeight + 40);
        m_parent->show();
        if (!QTest::qWaitForWindowExposed(m_parent.get()))
            ADD_FAILURE() << "the memo's window was never shown";
    }
    ~ShownMemoOf()
    {
        m_memo.reset();
        m_parent.reset();
        SetCanvasFactory({});
    }
    ShownMemoOf(const ShownMemoOf&) = delete;
    ShownMemoOf& operator=(const ShownMemoOf&) = delete;

    Memo& operator*() const { return *m_memo; }
    Memo* operator->() const { return m_memo.get(); }
    Memo* Get() const { return m_memo.get(); }
    QWidget* Parent() const { return m_parent.get(); }
    // The recording canvas of the client area (or of the bitmap while Bitmapped).
    RecordingCanvas& Canvas() const { return dynamic_cast<RecordingCanvas&>(m_memo->Canvas()); }
    RecordingCanvas& BitmapCanvas() const
    {
        return dynamic_cast<RecordingCanvas&>(m_memo->OffscreenBitmap()->Canvas());
    }

private:
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<Memo> m_memo;
};

using ShownMemo = ShownMemoOf<>;
