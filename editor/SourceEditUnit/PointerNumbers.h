#pragma once
// Numbers for the objects that ranges made by the million point at (keyword lists, styles):
// four bytes in each range instead of eight. A number stays with its address for the life of
// the program, so an address freed and given out again maps to the same number and back to
// the same address; the table grows only with the addresses ever numbered. 0 is nil.
// GUI thread only, as the ranges are.

#include <cstdint>
#include <unordered_map>
#include <vector>

class PointerNumbers {
public:
    static std::uint32_t NumberOf(const void* pointer)
    {
        if (!pointer)
            return 0;
        Table& table = TheTable();
        if (pointer == table.lastPointer)
            return table.lastNumber;
        return Remember(pointer);
    }
    static void* PointerOf(std::uint32_t number)
    {
        return number ? const_cast<void*>(TheTable().pointers[number]) : nullptr;
    }

private:
    struct Table {
        std::vector<const void*> pointers{nullptr};
        std::unordered_map<const void*, std::uint32_t> numbers;
        const void* lastPointer = nullptr;
        std::uint32_t lastNumber = 0;
    };
    static Table& TheTable()
    {
        // Never destroyed: ranges may be read while other static objects go at exit.
        static Table* const table = new Table;
        return *table;
    }
    static std::uint32_t Remember(const void* pointer);
};
