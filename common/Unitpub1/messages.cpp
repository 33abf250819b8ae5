/*
 * Maps each kind to a message-box style by table index and shows the box.
 */
#include "common/Unitpub1.h"

#include "platform/widgets/MessageBox.h"

#include <iterator>

namespace {

// The message-box style of each kind, by index.
constexpr unsigned KindStyles[] = {
    MB_OK | MB_ICONINFORMATION,
    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
    MB_OK | MB_ICONHAND,
    MB_YESNO | MB_ICONQUESTION,
    MB_YESNOCANCEL | MB_ICONQUESTION,
    MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2,
    MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3,
    MB_ABORTRETRYIGNORE | MB_ICONQUESTION | MB_DEFBUTTON3,
};

}  // namespace

int ShowMsg(std::string_view text, std::string_view caption, int kind)
{
    constexpr int kindCount = static_cast<int>(std::size(KindStyles));
    // Any kind outside the table, negatives included, returns 0 without showing anything.
    // kindCount follows the table's size.
    if (kind < 0 || kind >= kindCount)
        return 0;
    // MessageBox's result is passed back as the pressed button's number.
    return MessageBox(text, caption, KindStyles[kind]);
}
