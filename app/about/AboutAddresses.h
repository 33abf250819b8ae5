#pragma once
// The addresses the About box offers: the one place they are set.

namespace AboutAddresses {

// Opened as "mailto:" followed by it.
inline constexpr char ContactMail[] = "contact@quillmere.example";
inline constexpr char WebPage[] = "https://www.quillmere.example/";

}  // namespace AboutAddresses
