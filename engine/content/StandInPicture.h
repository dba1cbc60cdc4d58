#pragma once
// The pixels of a stand-in texture, made from its manifest look: one colour, two in a pattern, and
// an optional symbol drawn over them in the second colour, so that a button face says what it does
// (a tick, a cross, a lock, the job's tool) without words of its own.
#include "engine/content/AssetRegistry.h"

namespace veska {

class Texture2D;

// The symbol names of the manifest ("tick", "lock", ...), in the order of AssetLook::Symbol; empty
// for None. The index of a name is its symbol, or -1.
int FindStandInSymbol(const std::string& name);
const char* StandInSymbolNames();  // "tick, cross, ..." for messages

// Large textures get a smaller picture of the same aspect (at most 256 x 256 pixels' worth):
// brushes draw at their own image size and sample the texture, so only the look counts.
void MakeStandInPixels(const AssetInfo& info, Texture2D& texture);

}  // namespace veska
