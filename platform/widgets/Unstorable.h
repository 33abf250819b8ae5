#pragma once
// Characters that no document can hold, named for the user.

#include <QString>
#include <QStringView>

// " U+XXXX" for each character of Text that GBK cannot hold; empty when there is none.
QString UnstorableCodes(QStringView text);
