// A keyword list's lookup answers from sets of its words kept beside them; whatever is done
// to the words, the answer stays that of a search of the words themselves.
#include "editor/SourceEditUnit/WordList.h"
#include "editor/SourceEditUnit/WordLists.h"

#include "platform/core/StringList.h"
#include "platform/core/StringRoutines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the list holds, by its own rule: a word equal without regard to case, or exactly
// equal for a case-sensitive list.
bool HeldBySearch(const TWordList& list, const std::string& word)
{
    const TStringList& words = *list.Words();
    for (int i = 0; i < words.Count(); ++i) {
        if (list.CaseSensitive() ? words.Strings(i) == word : CompareText(words.Strings(i), word) == 0)
            return true;
    }
    return false;
}

const std::vector<std::string> Probes = {"begin", "BEGIN", "Begin", "end", "End", "if", "IF", "then",
                                         "", "x\x81\x61", "X\x81\x41", "x\x81\x41", "while"};

struct Change {
    const char* Name;
    std::function<void(TWordList&)> Apply;
};

TEST(WordListLookup, AnswersAsTheWordsDoAfterEveryKindOfChange)
{
    const std::vector<Change> changes = {
        {"a word added", [](TWordList& l) { l.Words()->Add("then"); }},
        {"a case variant added", [](TWordList& l) { l.Words()->Add("END"); }},
        {"a word deleted", [](TWordList& l) { l.Words()->Delete(0); }},
        {"the case rule turned", [](TWordList& l) { l.SetCaseSensitive(!l.CaseSensitive()); }},
        {"the words cleared", [](TWordList& l) { l.Words()->Clear(); }},
        {"words added in one bracket", [](TWordList& l) {
             l.Words()->BeginUpdate();
             l.Words()->Add("IF");
             l.Words()->Add("x\x81\x61");
             l.Words()->EndUpdate();
         }},
        {"the words assigned from another list", [](TWordList& l) {
             TStringList other;
             other.Add("Begin");
             other.Add("end");
             l.Words()->Assign(&other);
         }},
    };
    for (bool caseSensitive : {true, false}) {
        TWordList list;
        list.SetCaseSensitive(caseSensitive);
        list.Words()->Add("begin");
        list.Words()->Add("End");
        for (const Change& change : changes) {
            // A lookup first, so that the sets exist before the change.
            for (const std::string& probe : Probes)
                ASSERT_EQ(list.Contains(probe), HeldBySearch(list, probe)) << probe;
            change.Apply(list);
            for (const std::string& probe : Probes) {
                EXPECT_EQ(list.Contains(probe), HeldBySearch(list, probe))
                    << change.Name << ", " << (caseSensitive ? "with" : "without") << " case: " << probe;
            }
        }
    }
}

TEST(WordListLookup, WhileTheWordsAreInAnUpdateBracketTheirOwnSearchAnswers)
{
    TWordList list;
    list.SetCaseSensitive(false);
    list.Words()->Add("begin");
    EXPECT_TRUE(list.Contains("BEGIN"));
    list.Words()->BeginUpdate();
    list.Words()->Add("end");
    // The change has told nobody yet; the words themselves already hold it.
    EXPECT_TRUE(list.Contains("END"));
    list.Words()->Delete(list.Words()->IndexOf("begin"));
    EXPECT_FALSE(list.Contains("begin"));
    list.Words()->EndUpdate();
    EXPECT_TRUE(list.Contains("End"));
    EXPECT_FALSE(list.Contains("Begin"));
}

TEST(WordListLookup, FindListFoldsOnceAndKeepsEachListsRule)
{
    TWordLists lists(nullptr);
    TWordList& sensitive = *lists.Add();
    sensitive.SetCaseSensitive(true);
    sensitive.Words()->Add("Begin");
    TWordList& insensitive = *lists.Add();
    insensitive.SetCaseSensitive(false);
    insensitive.Words()->Add("begin");
    insensitive.Words()->Add("x\x81\x61");
    EXPECT_EQ(lists.FindList("Begin"), &sensitive);
    EXPECT_EQ(lists.FindList("BEGIN"), &insensitive);
    EXPECT_EQ(lists.FindList("X\x81\x61"), &insensitive);
    // A trail byte is no letter: it is not folded.
    EXPECT_EQ(lists.FindList("X\x81\x41"), nullptr);
    EXPECT_EQ(lists.FindList("end"), nullptr);
}

TEST(WordListLookup, ManyWordsOfEveryLengthAnswerAsTheirSearch)
{
    // Words of lengths around the eight-byte steps their hashing reads in, many sharing a
    // first and a last byte; each probed as held, in other case, one byte off, longer and shorter.
    std::vector<std::string> words;
    for (int i = 0; i < 150; ++i) {
        std::string word;
        for (int k = 0; k <= i % 19; ++k)
            word += static_cast<char>('a' + (i * 7 + k * 3) % 26);
        words.push_back(word + std::to_string(i));
    }
    std::vector<std::string> probes;
    for (const std::string& word : words) {
        std::string upper = word;
        for (char& c : upper)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        std::string changed = word;
        changed[changed.size() / 2] ^= 1;
        probes.insert(probes.end(), {word, upper, changed, word + "x", word.substr(1), word.substr(0, word.size() - 1)});
    }
    for (bool caseSensitive : {true, false}) {
        TWordList list;
        list.SetCaseSensitive(caseSensitive);
        list.Words()->BeginUpdate();
        for (const std::string& word : words)
            list.Words()->Add(word);
        list.Words()->EndUpdate();
        int held = 0;
        for (const std::string& probe : probes) {
            const bool expected = HeldBySearch(list, probe);
            held += expected;
            EXPECT_EQ(list.Contains(probe), expected) << (caseSensitive ? "with" : "without") << " case: " << probe;
        }
        EXPECT_GE(held, static_cast<int>(words.size()));
    }
}

}  // namespace
