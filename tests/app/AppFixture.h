#pragma once
// plovrant's main window over a temporary program folder. Message boxes and file dialogs
// are answered from scripts the test fills, and shown errors are recorded.

#include "app/CHILDWIN.h"
#include "app/MAIN.h"

#include "../support/TempDir.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/ProgramDir.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class AppFixture : public testing::Test {
protected:
    AppFixture()
    {
        SetApplicationExeName(m_temp.Path("plovrant"));
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request);
            if (m_boxAnswers.empty())
                return request.defaultButton;
            const int answer = m_boxAnswers.front();
            m_boxAnswers.pop_front();
            return answer;
        });
        SetFileDialogHook([this](const FileDialogRequest& request) {
            m_dialogs.push_back(request);
            if (m_dialogAnswers.empty())
                return std::vector<std::string>{};
            std::vector<std::string> answer = m_dialogAnswers.front();
            m_dialogAnswers.pop_front();
            return answer;
        });
        SetExceptionHandler([this](const std::exception& error) { m_errors.push_back(error.what()); });
    }
    ~AppFixture() override
    {
        m_form.reset();
        SetExceptionHandler(nullptr);
        SetFileDialogHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetApplicationExeName("");
    }

    std::string Path(const std::string& name) const { return m_temp.Path(name); }

    // The main window as the program makes it, shown: its show handler has run.
    TMainForm& Open()
    {
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        QApplication::processEvents();
        return *m_form;
    }

    // The next message boxes are answered with these buttons (IDYES, ...), in order; after
    // them, with each box's default button.
    void AnswerBoxes(std::vector<int> answers) { m_boxAnswers.assign(answers.begin(), answers.end()); }
    // The next file dialogs choose these names, in order; an empty list is a cancel.
    void AnswerDialogs(std::vector<std::vector<std::string>> answers)
    {
        m_dialogAnswers.assign(answers.begin(), answers.end());
    }

    // A source text (UTF-8) in the code page, as the program's texts stand.
    static std::string Gbk(const char* utf8) { return CodePage::FromUtf8(utf8); }

    TempDir m_temp;
    std::unique_ptr<TMainForm> m_form;
    std::vector<MessageBoxRequest> m_boxes;
    std::deque<int> m_boxAnswers;
    std::vector<FileDialogRequest> m_dialogs;
    std::deque<std::vector<std::string>> m_dialogAnswers;
    std::vector<std::string> m_errors;
};
