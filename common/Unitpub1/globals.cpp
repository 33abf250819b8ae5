// The globals of plovrant, alone in their file so that a program using only the
// routines of the unit does not carry them.
#include "common/Unitpub1.h"

std::string FileFilter;
std::string SearchText;
std::string ReplaceText;
std::unique_ptr<TStringList> ExtensionList;
std::unique_ptr<TStringList> FilterList;
