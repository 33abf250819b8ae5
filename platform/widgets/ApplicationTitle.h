#pragma once
// The title of the running program. Setting it names the program for its own boxes, while
// every window and message box keeps exactly the caption it is given: the toolkit adds
// no program name to a window's title after it.

#include <exception>
#include <string>
#include <string_view>

// Call once the application object exists. Title is in the code page.
void SetApplicationTitle(std::string_view title);
// The title set last; empty before.
const std::string& ApplicationTitle();
// The programs' default error handler: the error in a box captioned with the title.
void ShowExceptionBox(const std::exception& error);
