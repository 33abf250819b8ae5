#pragma once
// The error classes of the platform and the hook through which the application shows
// an exception that nothing else handled.

#include <exception>
#include <functional>
#include <string>
#include <utility>

// Base of every error the code raises on purpose. The message is bytes in the code page.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// A value that cannot be converted or an object that cannot be assigned to another.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list, or an operation a list does not allow.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(std::string message, int error = 0) : Exception(std::move(message)), m_error(error) {}
    // The system's error number behind it; 0 when none is known.
    int Error() const { return m_error; }

private:
    int m_error = 0;
};

// An INI file whose changes cannot be stored.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// The application's default handler: shows an exception that reached the event loop.
// Until the window part installs its own, the message goes to standard error.
using ExceptionHandler = std::function<void(const std::exception&)>;
void SetExceptionHandler(ExceptionHandler handler);
void HandleException(const std::exception& error);

// Runs an event handler where the event loop calls it: an error it raises is shown by the
// application's handler, and the program goes on.
template <typename Handler>
void CallHandled(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}
