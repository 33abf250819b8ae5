// Placeholder until the keyboard handling lands; deleted by it.
#include "editor/MemoComponentUnit/MemoComponent.h"
// Each body here only passes on to the base class or to DefaultHandler, so OnKeyPress and
// OnKeyDown still fire and the clipboard and indent calls change nothing.
void TMemoComponent::IndentLines(int) {}
void TMemoComponent::CopyToClipboard() {}
void TMemoComponent::CutToClipboard() {}
void TMemoComponent::PasteFromClipboard() {}
void TMemoComponent::KeyPress(char& key) { TCustomControl::KeyPress(key); }
void TMemoComponent::WMKeyDown(TMessage& m) { TCustomControl::WMKeyDown(m); }
void TMemoComponent::CMWantSpecialKey(TMessage& m) { DefaultHandler(m); }
void TMemoComponent::WMCut(TMessage& m) { DefaultHandler(m); }
void TMemoComponent::WMCopy(TMessage& m) { DefaultHandler(m); }
void TMemoComponent::WMPaste(TMessage& m) { DefaultHandler(m); }
void TMemoComponent::WMClear(TMessage& m) { DefaultHandler(m); }
