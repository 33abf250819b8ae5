/*
 * Holds the single application-wide exception handler in a function-local static. HandleException
 * calls that handler when one is set, and otherwise prints the message to standard error.
 */
#include "platform/core/Exceptions.h"

#include <cstdio>
#include <utility>

Exception::Exception(std::string message) : m_message(std::move(message)) {}

namespace {

ExceptionHandler& CurrentHandler()
{
    static ExceptionHandler handler;
    return handler;
}

}  // namespace

void SetExceptionHandler(ExceptionHandler handler)
{
    CurrentHandler() = std::move(handler);
}

void HandleException(const std::exception& error)
{
    if (CurrentHandler()) {
        CurrentHandler()(error);
        return;
    }
    std::fprintf(stderr, "%s\n", error.what());
}
