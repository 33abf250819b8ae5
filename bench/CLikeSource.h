#pragma once
// A deterministic source text in the style of C: indented blocks, declarations, calls,
// conditions and loops, keywords of a 300-word list, identifiers, decimal, hex and floating
// numbers, operators, nested parentheses, string and character literals with backslash
// escapes, line comments and block comments; about 50 bytes and 11 tokens a line, CR LF
// breaks. The same lines and seed always give the same text.
//
// Inside a block comment every line begins with a star, and literals never span lines: a
// line whose first non-blank character is a letter is code.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CLikeSource {
public:
    // About 10 MB at 200,000 lines.
    static constexpr int LinesOf1MB = 20000;
    static constexpr int LinesOf10MB = 200000;
    static constexpr int LinesOf50MB = 1000000;

    // 34 keywords and type names of the language, then made-up type and macro names up to
    // 300, all different and none an identifier of the text.
    static const std::vector<std::string>& Keywords()
    {
        static const std::vector<std::string> words = MakeKeywords();
        return words;
    }

    static std::string Make(int lines, unsigned seed = 29)
    {
        CLikeSource source(seed);
        std::string text;
        text.reserve(static_cast<std::size_t>(lines) * 54);
        while (source.m_lines < lines)
            source.AddItem(text, lines);
        return text;
    }

private:
    explicit CLikeSource(unsigned seed) : m_state(seed)
    {
        for (int i = 0; i < 600; ++i)
            m_identifiers.push_back(MakeIdentifier(i));
    }

    static std::vector<std::string> MakeKeywords()
    {
        std::vector<std::string> words = {
            "if", "else", "for", "while", "do", "switch", "case", "default", "break",
            "continue", "return", "goto", "struct", "union", "enum", "typedef", "static",
            "const", "volatile", "extern", "inline", "sizeof", "void", "char", "short", "int",
            "long", "float", "double", "signed", "unsigned", "bool", "true", "false"};
        // Type names (lower case, ending in _t) and macro names (upper case).
        static constexpr std::string_view syllables[] = {"ba", "ce", "di", "fo", "gu", "ha",
            "ke", "li", "mo", "nu", "pa", "re", "si", "to", "vu", "xe"};
        std::set<std::string> held(words.begin(), words.end());
        for (unsigned n = 0; words.size() < 300; ++n) {
            std::string word;
            for (unsigned k = n + 16; k > 0; k /= 16)
                word += syllables[k % 16];
            if (n % 3 == 2) {
                std::transform(word.begin(), word.end(), word.begin(),
                    [](char c) { return static_cast<char>(c - 'a' + 'A'); });
                word += "_MAX";
            } else {
                word += "_t";
            }
            if (held.insert(word).second)
                words.push_back(word);
        }
        return words;
    }

    // Identifiers in snake case and camel case, from a stock of word parts.
    static std::string MakeIdentifier(int i)
    {
        static constexpr std::string_view parts[] = {"count", "index", "buffer", "node",
            "value", "next", "size", "item", "text", "line", "offset", "state", "flag", "key",
            "result", "data", "width", "height", "cursor", "range", "list", "table", "entry",
            "length", "start", "end", "first", "last", "page", "field"};
        constexpr int kinds = static_cast<int>(std::size(parts));
        const std::string_view a = parts[i % kinds];
        const std::string_view b = parts[(i / kinds + i) % kinds];
        std::string name(a);
        switch (i % 4) {
        case 0:
            break;
        case 1:
            name += '_';
            name += b;
            break;
        case 2:
            name += static_cast<char>(b[0] - 'a' + 'A');
            name += b.substr(1);
            break;
        default:
            name += std::to_string(i % 10);
        }
        return name;
    }

    unsigned Next(unsigned bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }
    bool Chance(unsigned percent) { return Next(100) < percent; }

    const std::string& Keyword(unsigned first, unsigned count)
    {
        return Keywords()[first + Next(count)];
    }
    // The real type names most of the time, a made-up one otherwise.
    const std::string& TypeName()
    {
        static constexpr const char* real[] = {"int", "char", "long", "double", "unsigned",
            "bool", "float", "short"};
        static const std::vector<std::string> names(std::begin(real), std::end(real));
        if (Chance(70))
            return names[Next(static_cast<unsigned>(names.size()))];
        return Keyword(34, 266);
    }
    const std::string& Identifier()
    {
        return m_identifiers[Next(static_cast<unsigned>(m_identifiers.size()))];
    }

    void Number(std::string& out)
    {
        static constexpr const char* hex = "0123456789ABCDEF";
        switch (Next(6)) {
        case 0:
            out += "0x";
            for (unsigned digits = 2 + Next(5); digits > 0; --digits)
                out += hex[Next(16)];
            break;
        case 1:
            out += std::to_string(Next(100)) + "." + std::to_string(Next(1000));
            break;
        case 2:
            out += std::to_string(1 + Next(9)) + "." + std::to_string(Next(10)) + "e" +
                   (Chance(50) ? "-" : "+") + std::to_string(1 + Next(12));
            break;
        default:
            out += std::to_string(Next(Chance(70) ? 10 : 100000));
        }
    }

    // A string with an escaped quote, an escaped backslash or a \n now and then.
    void StringLiteral(std::string& out)
    {
        static constexpr std::string_view words[] = {"cannot open", "file", "%d items",
            "error:", "done", "of", "the", "value", "line %s", "ok", "name=", "%s"};
        static constexpr std::string_view escapes[] = {"\\n", "\\\"", "\\\\", "\\t"};
        out += '"';
        for (unsigned n = 1 + Next(3); n > 0; --n) {
            out += words[Next(std::size(words))];
            out += Chance(25) ? escapes[Next(std::size(escapes))] : std::string_view(" ");
        }
        out += '"';
    }

    void CharLiteral(std::string& out)
    {
        static constexpr std::string_view chars[] = {"'a'", "'\\n'", "'\\''", "'\\\\'", "' '",
            "'0'", "'\\0'", "'x'", "'/'", "'\"'"};
        out += chars[Next(std::size(chars))];
    }

    void Term(std::string& out, int depth)
    {
        const unsigned kind = Next(100);
        if (kind < 40) {
            out += Identifier();
        } else if (kind < 62) {
            Number(out);
        } else if (kind < 72 && depth < 2) {
            Call(out, depth + 1);
        } else if (kind < 82 && depth < 3) {
            out += '(';
            Expression(out, depth + 1);
            out += ')';
        } else if (kind < 88) {
            out += Identifier();
            out += Chance(50) ? "->" : ".";
            out += Identifier();
        } else if (kind < 92) {
            out += Identifier();
            out += '[';
            Term(out, depth + 1);
            out += ']';
        } else if (kind < 96) {
            StringLiteral(out);
        } else {
            CharLiteral(out);
        }
    }

    void Expression(std::string& out, int depth)
    {
        static constexpr std::string_view operators[] = {" + ", " - ", " * ", " / ", " % ",
            " << ", " >> ", " & ", " | ", " ^ ", " && ", " || ", " == ", " != ", " < ",
            " <= ", " > ", " >= "};
        if (Chance(8))
            out += Chance(50) ? "!" : "-";
        Term(out, depth);
        for (unsigned n = Next(depth == 0 ? 3 : 2); n > 0; --n) {
            out += operators[Next(std::size(operators))];
            Term(out, depth);
        }
    }

    void Call(std::string& out, int depth)
    {
        out += Identifier();
        out += '(';
        for (unsigned n = Next(4), first = 1; n > 0; --n, first = 0) {
            if (!first)
                out += ", ";
            Expression(out, depth);
        }
        out += ')';
    }

    void Indent(std::string& out) { out.append(static_cast<std::size_t>(m_depth) * 4, ' '); }

    void EndLine(std::string& out)
    {
        out += "\r\n";
        ++m_lines;
    }

    // Ends a line of code, with a line comment or a short block comment after it now and then.
    void EndCode(std::string& out)
    {
        if (Chance(8)) {
            out += "  // ";
            out += Identifier();
            out += " is ";
            out += Identifier();
        } else if (Chance(2)) {
            out += "  /* ";
            out += Identifier();
            out += " */";
        }
        EndLine(out);
    }

    void Statement(std::string& out)
    {
        static constexpr std::string_view assignments[] = {" = ", " += ", " -= ", " |= ",
            " = "};
        Indent(out);
        const unsigned kind = Next(100);
        if (kind < 30) {
            if (Chance(20))
                out += Chance(50) ? "const " : "static ";
            out += TypeName();
            out += Chance(15) ? " *" : " ";
            out += Identifier();
            out += " = ";
            Expression(out, 0);
        } else if (kind < 55) {
            out += Identifier();
            out += assignments[Next(std::size(assignments))];
            Expression(out, 0);
        } else if (kind < 80) {
            Call(out, 1);
        } else if (kind < 92) {
            out += "return ";
            Expression(out, 0);
        } else if (kind < 96) {
            out += Chance(50) ? "++" : "--";
            out += Identifier();
        } else {
            out += Chance(50) ? "break" : "continue";
        }
        out += ';';
        EndCode(out);
    }

    // A line that opens a block, or a function header and its brace at depth 0.
    void OpenBlock(std::string& out)
    {
        Indent(out);
        if (m_depth == 0) {
            out += Chance(30) ? "static " : "";
            out += TypeName();
            out += ' ';
            out += Identifier();
            out += '(';
            for (unsigned n = Next(4), first = 1; n > 0; --n, first = 0) {
                out += first ? "" : ", ";
                if (Chance(20))
                    out += "const ";
                out += TypeName();
                out += Chance(30) ? " *" : " ";
                out += Identifier();
            }
            out += ')';
            EndLine(out);
            out += '{';
        } else {
            const unsigned kind = Next(100);
            if (kind < 45) {
                out += "if (";
                Expression(out, 1);
                out += ')';
            } else if (kind < 70) {
                out += "for (int ";
                const std::string& i = Identifier();
                out += i + " = 0; " + i + " < ";
                Term(out, 1);
                out += "; ++" + i + ")";
            } else if (kind < 85) {
                out += "while (";
                Expression(out, 1);
                out += ')';
            } else {
                out += "switch (";
                out += Identifier();
                out += ')';
            }
            out += " {";
        }
        EndLine(out);
        ++m_depth;
    }

    // Last: no else and no blank line after a function, so that the text ends on time.
    void CloseBlock(std::string& out, bool last)
    {
        --m_depth;
        Indent(out);
        out += '}';
        if (!last && m_depth > 0 && Chance(15)) {
            out += " else {";
            ++m_depth;
        }
        EndLine(out);
        if (!last && m_depth == 0)
            EndLine(out);
    }

    void LineComment(std::string& out)
    {
        Indent(out);
        out += "// ";
        for (unsigned n = 2 + Next(5); n > 0; --n) {
            out += Identifier();
            out += ' ';
        }
        out += "and the rest.";
        EndLine(out);
    }

    void BlockComment(std::string& out)
    {
        Indent(out);
        out += "/*";
        EndLine(out);
        for (unsigned n = 1 + Next(4); n > 0; --n) {
            Indent(out);
            out += " * ";
            for (unsigned w = 3 + Next(6); w > 0; --w) {
                out += Identifier();
                out += w > 1 ? " " : "; 'quoted' and \"so on\"";
            }
            EndLine(out);
        }
        Indent(out);
        out += " */";
        EndLine(out);
    }

    // One line or a few: a block opened or closed, a comment, a blank line or a statement.
    // Near the end only single lines that close the open blocks: the text has exactly Lines
    // lines, and every block is closed.
    void AddItem(std::string& out, int lines)
    {
        const int left = lines - m_lines;
        if (left <= m_depth + 3) {
            if (m_depth > 0)
                CloseBlock(out, true);
            else
                EndLine(out);
            return;
        }
        const unsigned kind = Next(100);
        if (m_depth == 0) {
            if (kind < 20 && left > 12)
                BlockComment(out);
            else if (kind < 30)
                LineComment(out);
            else
                OpenBlock(out);
        } else if (kind < 12 && m_depth < 6) {
            OpenBlock(out);
        } else if (kind < 24 - static_cast<unsigned>(m_depth)) {
            CloseBlock(out, false);
        } else if (kind < 30) {
            LineComment(out);
        } else if (kind < 32 && left > 12) {
            BlockComment(out);
        } else if (kind < 38) {
            EndLine(out);
        } else {
            Statement(out);
        }
    }

    unsigned m_state;
    int m_lines = 0;
    int m_depth = 0;
    std::vector<std::string> m_identifiers;
};
