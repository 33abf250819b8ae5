#pragma once
// An ordered, growable list of integers. An index outside the list raises EListError.

#include <vector>

class TIntegerList {
public:
    TIntegerList() = default;
    virtual ~TIntegerList() = default;

    int Add(int value);
    virtual void Clear();
    void Delete(int index);
    // Removes Count entries from Index on in one move.
    void DeleteRange(int index, int count);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int Count() const { return GetCount(); }
    int Get(int index) const;
    int operator[](int index) const { return Get(index); }
    // Index = count appends.
    void Insert(int index, int value);
    // Inserts Values before entry Index in one move.
    void InsertRange(int index, const std::vector<int>& values);
    void Put(int index, int value);
    // Adds Delta to every entry from Index to the end.
    void Shift(int index, int delta);

    const std::vector<int>& Items() const { return m_items; }

private:
    void CheckIndex(int index, int limit) const;

    std::vector<int> m_items;
};
