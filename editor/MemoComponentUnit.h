#pragma once
// The text editing control and its ranges.

#include "editor/MemoComponentUnit/TextPoint.h"
#include "editor/MemoComponentUnit/IntegerList.h"
#include "editor/MemoComponentUnit/UndoOperation.h"
#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/WholeTextRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/CustomFormattedRange.h"
#include "editor/MemoComponentUnit/FormattedRange.h"
#include "editor/MemoComponentUnit/NormalFormattedRange.h"
#include "editor/MemoComponentUnit/MemoComponentStrings.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
