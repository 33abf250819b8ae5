// Where syntax ranges live: a pool of slabs, or operator new under AddressSanitizer.
#include "editor/SourceEditUnit/SlabPool.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

// Never destroyed: ranges may still be freed while other static objects go at exit.
SlabPool& SharedPool()
{
    static SlabPool* const pool = new SlabPool;
    return *pool;
}

} // namespace

void* TSyntaxRange::operator new(std::size_t size)
{
    if constexpr (Pooled)
        return SharedPool().Allocate(size);
    return ::operator new(size);
}

void TSyntaxRange::operator delete(void* block, std::size_t size) noexcept
{
    if constexpr (Pooled)
        SharedPool().Free(block, size);
    else
        ::operator delete(block, size);
}

// A class aligned beyond what operator new gives by default is left to the system.
void* TSyntaxRange::operator new(std::size_t size, std::align_val_t alignment)
{
    return ::operator new(size, alignment);
}

void TSyntaxRange::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept
{
    ::operator delete(block, size, alignment);
}

const SlabPool* TSyntaxRange::Pool()
{
    if constexpr (Pooled)
        return &SharedPool();
    return nullptr;
}
