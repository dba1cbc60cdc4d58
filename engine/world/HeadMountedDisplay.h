#pragma once
// The head-mounted display library. The engine drives no headset, so none is ever enabled; game
// code that branches on one takes its desktop path.

namespace veska {

inline bool IsHeadMountedDisplayEnabled() { return false; }

}  // namespace veska
