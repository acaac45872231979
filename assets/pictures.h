#pragma once

namespace velmora::assets {

// Registers the embedded pictures under :/pictures; any number of calls, from any thread.
void loadPictures();

} // namespace velmora::assets
