#pragma once
// String lists: TStrings answers through virtual operations, so a subclass can serve its
// lines from elsewhere; TStringList keeps them itself.
// Lines are bytes; indices are 0-based.

#include "platform/core/Persistent.h"

#include <string>
#include <string_view>
#include <vector>

class TStrings : public TPersistent {
public:
    int Count() const { return GetCount(); }
    std::string Strings(int index) const { return Get(index); }
    std::string operator[](int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }

    // Appends S as the last line and gives its index (a sorted list: its sorted place).
    virtual int Add(const std::string& s);
    void AddStrings(const TStrings& strings);
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // The first line equal to S without regard to case, or -1.
    virtual int IndexOf(std::string_view s) const;

    // Every line followed by CR LF.
    std::string Text() const { return GetTextStr(); }
    // Splits at CR LF, lone CR and lone LF; a final break adds no empty line.
    void SetText(const std::string& text) { SetTextStr(text); }

    // Reads the whole file as bytes and sets it as the text; EFOpenError when it cannot be read.
    virtual void LoadFromFile(const std::string& path);
    // Writes the text atomically; EFCreateError when it cannot be written.
    virtual void SaveToFile(const std::string& path) const;

    // Counted; the list tells of its changes once, when the outermost bracket closes.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // From another string list: the lines are replaced by its lines (self-assignment changes nothing).
    void Assign(const TPersistent* source) override;

protected:
    virtual std::string Get(int index) const = 0;
    virtual int GetCount() const = 0;
    // The base replaces the line by deleting it and inserting S in its place.
    virtual void Put(int index, const std::string& s);
    virtual std::string GetTextStr() const;
    virtual void SetTextStr(const std::string& text);
    // Called with true when the first bracket opens and false when the last one closes.
    virtual void SetUpdateState(bool updating);
    // The comparison of IndexOf: without case in the base.
    virtual int CompareStrings(std::string_view a, std::string_view b) const;

    // Raises EListError "List index out of bounds (<index>)".
    [[noreturn]] static void IndexError(int index);

private:
    int m_updateCount = 0;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    TStringList() = default;
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Add(const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(std::string_view s) const override;

    // Binary search of a sorted list: true when S is held, with Index the first equal line;
    // otherwise Index is where S would go.
    bool Find(std::string_view s, int& index) const;
    void Sort();

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates duplicates) { m_duplicates = duplicates; }
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool caseSensitive);

    // Fired before and after every change; inside an update bracket only when it closes.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;
    void SetUpdateState(bool updating) override;
    int CompareStrings(std::string_view a, std::string_view b) const override;

    virtual void Changing();
    virtual void Changed();

private:
    void InsertItem(int index, const std::string& s);

    // Owned; held by pointer so that inserting into a long sorted list moves 8 bytes a line.
    std::vector<std::string*> m_items;
    bool m_sorted = false;
    TDuplicates m_duplicates = TDuplicates::dupIgnore;
    bool m_caseSensitive = false;
};
