// The memo's own runs of a stretch: normal text, the selected part, normal text.
#include "editor/MemoComponentUnit/FormattedRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/NormalFormattedRange.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

#include <algorithm>
#include <memory>

namespace {

// A run for one paint: no container, freed by the painter. Memo first, so that the bounds
// are clamped against the text.
template <class Run>
std::unique_ptr<Run> MakeRun(TMemoComponent* memo, int start, int end)
{
    auto run = std::make_unique<Run>();
    run->SetFreeAfterPaint(true);
    run->SetMemo(memo);
    run->SetRStart(start);
    run->SetREnd(end);
    return run;
}

template <class Run>
void Append(TFormattedRangeArray& runs, std::unique_ptr<Run> run)
{
    runs.push_back(run.get());
    run.release();
}

}  // namespace

void TMemoComponent::GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs)
{
    const int stretchStart = stretch->RStart();
    const int stretchEnd = stretch->REnd();
    int from = stretchStart;
    const TSelectionRange* s = m_selection;
    if (!s->Hidden() && s->RLength() > 0) {
        const int before = std::min(s->RStart() - 1, stretchEnd);
        if (from <= before)
            Append(runs, MakeRun<TNormalFormattedRange>(this, from, before));
        const int d = std::max(s->RStart(), stretchStart);
        const int e = std::min(s->REnd(), stretchEnd);
        if (d <= e) {
            auto run = MakeRun<TFormattedRange>(this, d, e);
            run->SetColor(clHighlight);
            run->SetFont(&Font());
            run->GetFont()->SetColor(clHighlightText);
            Append(runs, std::move(run));
        }
        from = std::max(s->REnd() + 1, stretchStart);
    }
    if (from <= stretchEnd)
        Append(runs, MakeRun<TNormalFormattedRange>(this, from, stretchEnd));
}
