#pragma once
// Characters that no document can hold.

#include <QStringView>

#include <string>

// The characters of Text that GBK cannot hold, in order, each once; empty when there is none.
std::u32string UnstorableCharacters(QStringView text);
