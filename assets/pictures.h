#pragma once

namespace velmora::assets {

// Registers the embedded pictures under :/pictures; any number of calls, from any thread. Code
// that reads them through QResource calls it first: a program that never calls it may be linked
// without them.
void loadPictures();

} // namespace velmora::assets
