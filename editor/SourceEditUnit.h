#pragma once
// The syntax-colouring text control, its colouring settings and its syntax ranges.

#include "editor/SourceEditUnit/SearchOptions.h"
#include "editor/SourceEditUnit/DebuggableRange.h"
#include "editor/SourceEditUnit/SourceEditError.h"
#include "editor/SourceEditUnit/WordList.h"
#include "editor/SourceEditUnit/WordLists.h"
#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyles.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/SyntaxRange.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/CreateSyntaxRange.h"
#include "editor/FirstNonBlankPos.h"
