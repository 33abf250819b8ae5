// Holds the generated tables; see tools/make_gbk_table.cpp.

#include "platform/core/QtCodePage/GbkTable.h"

namespace CodePage::Gbk {

#include "gbk_table.inc"

}  // namespace CodePage::Gbk
