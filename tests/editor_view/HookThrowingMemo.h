#pragma once
// A memo whose replacement hooks throw, as an overriding control's may: one hook on demand,
// or either hook at random.

#include "editor/MemoComponentUnit.h"

#include <random>
#include <stdexcept>

struct HookError : std::runtime_error {
    HookError() : std::runtime_error("replacement hook") {}
};

class HookThrowingMemo : public TMemoComponent {
public:
    enum class Hook { None, TextReplaced, AfterTextReplaced };

    // This hook throws at every call.
    Hook Throws = Hook::None;
    // While set, every call of either hook throws with a chance of one in OneIn.
    std::mt19937* Random = nullptr;
    unsigned OneIn = 4;
    int Thrown = 0;

protected:
    void TextReplaced(int pos, int oldLen, int newLen) override
    {
        TMemoComponent::TextReplaced(pos, oldLen, newLen);
        MaybeThrow(Hook::TextReplaced);
    }
    void AfterTextReplaced() override
    {
        TMemoComponent::AfterTextReplaced();
        MaybeThrow(Hook::AfterTextReplaced);
    }

private:
    void MaybeThrow(Hook hook)
    {
        if (Throws == hook || (Random && (*Random)() % OneIn == 0)) {
            ++Thrown;
            throw HookError();
        }
    }
};
