#pragma once
// The system clipboard's plain text, in the document code page. Bytes that are no GBK
// character survive a copy and paste within the application (ToUnicode's escapes); text
// from elsewhere that GBK cannot hold comes in with '?' for each such character. Without a
// GUI application the text is kept inside the process.

#include <string>

class TClipboard {
public:
    // The clipboard's text; empty when it holds none.
    std::string AsText() const;
    void SetAsText(const std::string& text);
    bool HasText() const;
    // The characters of the clipboard's text that GBK cannot hold, in order, each once;
    // empty when it can hold every one.
    std::u32string UnstorableCharacters() const;
};

TClipboard& Clipboard();
