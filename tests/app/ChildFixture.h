#pragma once
// A document window beside plovrant's main window, over the fixture's temporary program
// folder: files and the keyword file are laid in that folder, and the window is made as
// the main window makes it, with its path and id.

#include "AppFixture.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"

#include <memory>
#include <string>
#include <vector>

class ChildFixture : public AppFixture {
protected:
    ChildFixture() { Open(); }
    ~ChildFixture() override
    {
        m_child.reset();
        TrackEdits = false;
    }

    // A window for Path (a full path, or "NONAME"), not loaded.
    TMDIChild& Child(const std::string& path = "NONAME", const std::string& id = "1")
    {
        m_child = std::make_unique<TMDIChild>();
        m_child->Edit1 = id;
        m_child->edtfilename = path;
        return *m_child;
    }
    // A window loaded from the file Name of the program folder, which holds Bytes.
    TMDIChild& Loaded(const std::string& name, const std::string& bytes)
    {
        WriteRaw(Path(name), bytes);
        TMDIChild& child = Child(Path(name));
        child.LoadFile(Path(name));
        return child;
    }
    // The keyword file beside the program.
    void Keywords(const std::string& iniText) { WriteRaw(Path("reservedword.txt"), iniText); }

    static std::vector<std::string> Words(const TMDIChild& child)
    {
        const TStringList& words = *KeywordList(child).Words();
        std::vector<std::string> result;
        for (int i = 0; i < words.Count(); ++i)
            result.push_back(words.Strings(i));
        return result;
    }
    static TWordList& KeywordList(const TMDIChild& child)
    {
        return *child.Memohun->SyntaxColoring()->WordLists()->GetItem(0);
    }

    std::unique_ptr<TMDIChild> m_child;
};
