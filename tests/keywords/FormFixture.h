/*
 * Gives each test a temporary folder that the form takes as its program folder, because the
 * executable name is set inside that folder. Message boxes land in m_boxes and errors passed to
 * the exception handler land in m_errors, instead of being shown. The destructor clears all three
 * hooks, so none outlives its test.
 */
#pragma once
// tessick's window over a temporary program folder, with message boxes and shown errors
// recorded instead of shown.

#include "FormDriver.h"

#include "../support/TempDir.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ProgramDir.h"
#include "platform/widgets/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FormFixture : public testing::Test, protected FormDriver {
protected:
    FormFixture()
    {
        SetApplicationExeName(m_temp.Path("tessick"));
        // Each box is answered with its default button, so a test never waits on a click.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request);
            return request.defaultButton;
        });
        SetExceptionHandler([this](const std::exception& error) { m_errors.push_back(error.what()); });
    }
    ~FormFixture() override
    {
        SetExceptionHandler(nullptr);
        SetMessageBoxHook(nullptr);
        SetApplicationExeName("");
    }

    std::string Path(const std::string& name) const { return m_temp.Path(name); }

    // extention.txt with these extensions in section real.
    void WriteExtensions(const std::vector<std::string>& extensions)
    {
        // For {".cpp", ".htm"} this writes "[real]\r\ncount=2\r\n0=.cpp\r\n1=.htm\r\n", with keys
        // counted from 0.
        std::string text = "[real]\r\ncount=" + std::to_string(extensions.size()) + "\r\n";
        for (std::size_t i = 0; i < extensions.size(); ++i)
            text += std::to_string(i) + "=" + extensions[i] + "\r\n";
        WriteRaw(Path("extention.txt"), text);
    }

    TempDir m_temp;
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<std::string> m_errors;
};
