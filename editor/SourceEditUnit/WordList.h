#pragma once
// One keyword list: a caption, the keywords and the colour and style their ranges paint in.
// The words are kept sorted without regard to case (duplicates held), and the list tells
// its coloring of every change, which rescans the edit.

#include "platform/core/Collection.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStringList;
class TSyntaxColoring;
class TStrings;

class TWordList : public TCollectionItem {
public:
    TWordList();
    // Frees the words and the font, then leaves the collection (which is told).
    ~TWordList() override;

    void Assign(const TPersistent* source) override;
    // Tells the coloring of the collection, when there is one.
    virtual void Changed();

    // Whether Word is one of the keywords, compared with or without case as CaseSensitive says.
    bool Contains(std::string_view word) const;
    // The same, with Folded the word in upper case (ASCII letters of single-byte characters
    // only), so that a caller asking several lists folds it once.
    bool Contains(std::string_view word, std::string_view folded) const;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value) { SetDisplayName(value); }
    bool CustomColor() const { return m_customColor; }
    void SetCustomColor(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    bool CustomStyle() const { return m_customStyle; }
    void SetCustomStyle(bool value);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles value);
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool value);
    TStringList* Words() const { return m_words.get(); }
    // Copies V; the coloring rebuilds once, whatever V holds.
    void SetWords(const TStrings* value);

    // Rebuilt by the coloring from the edit's font.
    TFont* Font() const { return m_font.get(); }

protected:
    // The caption, or the class name when it is empty.
    std::string GetDisplayName() const override;
    // A new caption is stored and the collection is told of this item.
    void SetDisplayName(const std::string& value) override;

private:
    TSyntaxColoring* Coloring() const;
    void WordsChanged(TObject* sender);
    // The lookup by binary search in the words' own order, folding case at each comparison.
    bool ContainsBySearch(std::string_view word) const;
    // Whether the word set below answers for the words as they are, building it when it is
    // stale; false while the words are in no state it can stand for (not sorted without
    // regard to case, or inside an update bracket of their own).
    bool WordSetReady() const;
    template <typename Value>
    void Store(Value& field, Value value);

    bool m_customStyle = false;
    bool m_customColor = true;
    TColor m_color = clBlue;
    TFontStyles m_style;
    std::unique_ptr<TStringList> m_words;
    std::string m_caption;
    bool m_caseSensitive = true;
    std::unique_ptr<TFont> m_font;

    // A set of words for exact lookups, made for many lookups of short words: open
    // addressing over one block of the words' bytes, a lookup hashing the word once.
    class WordSet {
    public:
        void Clear();
        void Reserve(std::size_t count);
        void Insert(std::string_view word);
        bool Contains(std::string_view word) const
        {
            // Most words looked up are no keyword: a small bitmap, which stays in the cache,
            // turns away nearly all of them before the table is read.
            const std::size_t bit = FilterBit(word);
            if (!(m_filter[bit / 64] >> (bit % 64) & 1))
                return false;
            const std::uint64_t hash = Hash(word);
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& slot = m_slots[i];
                if (slot.hash == 0)
                    return false;
                if (slot.hash == hash && Held(slot) == word)
                    return true;
            }
        }

    private:
        // Hash 0 marks a free slot.
        struct Slot {
            std::uint64_t hash = 0;
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
        };
        static constexpr std::size_t FilterBits = 4096;
        // A bit for the word's length and its first and last bytes.
        static std::size_t FilterBit(std::string_view word)
        {
            if (word.empty())
                return 0;
            const std::uint32_t h = static_cast<unsigned char>(word.front()) * 0x9E3779B1u ^
                                    static_cast<unsigned char>(word.back()) * 0x85EBCA77u ^
                                    static_cast<std::uint32_t>(word.size()) * 0xC2B2AE3Du;
            return h >> 20;
        }
        static std::uint64_t Hash(std::string_view word)
        {
            const auto* p = reinterpret_cast<const unsigned char*>(word.data());
            const std::size_t n = word.size();
            std::uint64_t h = 0x9E3779B97F4A7C15ull * (n + 1);
            std::size_t i = 0;
            for (; i + 8 <= n; i += 8)
                h = Mix(h ^ Load<std::uint64_t>(p + i));
            const std::size_t left = n - i;
            std::uint64_t last = 0;
            // The last bytes in at most two loads, which may overlap: the length is hashed too.
            if (left >= 4)
                last = Load<std::uint32_t>(p + i) | std::uint64_t{Load<std::uint32_t>(p + n - 4)} << 32;
            else if (left > 0)
                last = p[i] | std::uint64_t{p[i + left / 2]} << 8 | std::uint64_t{p[n - 1]} << 16;
            return Mix(h ^ last) | 1;
        }
        static std::uint64_t Mix(std::uint64_t x)
        {
            x ^= x >> 30;
            x *= 0xBF58476D1CE4E5B9ull;
            x ^= x >> 27;
            x *= 0x94D049BB133111EBull;
            return x ^ (x >> 31);
        }
        template <typename Word>
        static Word Load(const unsigned char* p)
        {
            Word w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        std::string_view Held(const Slot& slot) const
        {
            return std::string_view(m_bytes).substr(slot.offset, slot.length);
        }
        void Place(const Slot& slot);

        std::uint64_t m_filter[FilterBits / 64] = {};
        std::string m_bytes;
        // A power of two in size, at most half full.
        std::vector<Slot> m_slots;
        std::size_t m_count = 0;
    };

    // Every word as it is, and every word in upper case: what Contains looks a word up in,
    // with or without case. Rebuilt on first use after the words changed.
    mutable WordSet m_exactWords;
    mutable WordSet m_foldedWords;
    mutable bool m_wordSetsBuilt = false;
    // The number of words the sets were built from: a change that no event told of still
    // rebuilds them when it changed the count.
    mutable int m_wordSetCount = 0;
};
