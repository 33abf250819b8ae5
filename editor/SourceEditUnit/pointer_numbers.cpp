/*
 * Numbers pointers in the order they are first seen, each new one getting the table's next index
 * from 0, and keeps every lookup as the last pointer and number.
 */
#include "editor/SourceEditUnit/PointerNumbers.h"

#include <limits>
#include <new>

std::uint32_t PointerNumbers::Remember(const void* pointer)
{
    Table& table = TheTable();
    auto [at, added] = table.numbers.try_emplace(pointer, 0);
    if (added) {
        if (table.pointers.size() > std::numeric_limits<std::uint32_t>::max()) {
            // The placeholder entry is taken out again before the throw.
            table.numbers.erase(at);
            throw std::bad_alloc();
        }
        at->second = static_cast<std::uint32_t>(table.pointers.size());
        table.pointers.push_back(pointer);
    }
    table.lastPointer = pointer;
    table.lastNumber = at->second;
    return at->second;
}
