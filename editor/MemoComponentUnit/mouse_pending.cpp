// Placeholder until the mouse handling lands; deleted by it.
#include "editor/MemoComponentUnit/MemoComponent.h"
// Tracking does nothing: no selection grows and no drag moves.
void TMemoComponent::MouseTrackTo(int, int) {}
TTextPoint TMemoComponent::PixelToPoint(const TPoint&) const { return TTextPoint{1, 1}; }
void TMemoComponent::EndMouseTracking() {}
// The mouse, double-click and key-up handlers only pass the event to TCustomControl.
void TMemoComponent::MouseDown(TMouseButton b, TShiftState s, int x, int y) { TCustomControl::MouseDown(b, s, x, y); }
void TMemoComponent::MouseMove(TShiftState s, int x, int y) { TCustomControl::MouseMove(s, x, y); }
void TMemoComponent::MouseUp(TMouseButton b, TShiftState s, int x, int y) { TCustomControl::MouseUp(b, s, x, y); }
void TMemoComponent::DblClick() { TCustomControl::DblClick(); }
void TMemoComponent::WMKeyUp(TMessage& m) { TCustomControl::WMKeyUp(m); }
// Timer and wheel messages only reach the default handler: nothing scrolls.
void TMemoComponent::WMTimer(TMessage& m) { DefaultHandler(m); }
void TMemoComponent::CMMouseWheel(TMessage& m) { DefaultHandler(m); }
