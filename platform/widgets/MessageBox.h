#pragma once
// Modal message boxes: one style argument chooses the buttons, the icon and the default
// button, and the answer is the number of the pressed button. Text and caption are bytes in
// the code page, or UTF-8 for a text that quotes characters the code page cannot hold.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Buttons.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
// Icons.
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
// Default button.
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Button numbers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class MessageIcon { None, Error, Question, Warning, Information };

// What a box asks, as a test sees it.
struct MessageBoxRequest {
    std::string text;       // in the code page; a character it cannot hold stands as '?'
    std::string caption;    // in the code page
    std::string shownText;  // in UTF-8: the text as the box shows it, every character as given
    MessageIcon icon = MessageIcon::None;
    std::vector<int> buttons;  // button numbers, left to right
    int defaultButton = 0;     // a button number
};

// Shows the box, owned by the active window, and gives the pressed button's number.
// Closing the box without a button gives Cancel where there is one, else the only button.
int MessageBox(std::string_view text, std::string_view caption, unsigned style);
// The same box for a text and caption in UTF-8.
int MessageBoxUtf8(std::string_view text, std::string_view caption, unsigned style);

// The request a style makes, without showing anything.
MessageBoxRequest DescribeMessageBox(std::string_view text, std::string_view caption, unsigned style);

// While set, boxes are not shown: the hook gets each request and gives the answer.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);
