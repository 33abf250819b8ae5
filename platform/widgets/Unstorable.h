#pragma once
// Characters that no document can hold.

#include <QStringView>

#include <string>

// The characters of Text that GBK cannot hold, in order, each once; empty when there is none.
std::u32string UnstorableCharacters(QStringView text);

// Text the user typed as code-page bytes. False, after the notice that names the
// characters, when GBK cannot hold some of them; Bytes is then left as it was.
bool TypedTextBytes(QStringView text, std::string& bytes);
