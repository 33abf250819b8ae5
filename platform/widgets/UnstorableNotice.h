#pragma once
// The one wording of the notice that text was refused because GBK cannot store some of its
// characters. The layer that finds such characters reports them; the layer that refuses
// the text words the notice here, once, and shows it (MessageBoxUtf8).

#include <optional>
#include <string>
#include <string_view>

// What was not done with the text.
enum class TRefusal { Typing, Pasting, Saving };

// The line that holds the characters: its number from 1 and its text in UTF-8, as given.
struct TRefusedLine {
    int number;
    std::string text;
};

// The notice in UTF-8: "有 GBK 编码存不下的字符 U+1F600（😀），没有粘贴。" Each character is
// named once, in order, by its code and as itself; a line is quoted below as it stands
// (a long one cut short), the characters included.
std::string UnstorableNotice(std::u32string_view characters, TRefusal refusal,
                             const std::optional<TRefusedLine>& line = std::nullopt);
