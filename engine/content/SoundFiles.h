#pragma once
// The stand-in sound files: one WAV file per sound asset, made by the build from the asset manifest
// (tools/make_sounds.cpp) into a folder of its own. A sound's file is its package path below that
// folder: /Game/Audio/Click.Click is <folder>/Game/Audio/Click.wav; a level's own sounds lie in
// <folder>/levels/<Level>/<name>.wav (SoundBase::SampleFile). Files are read through the
// content file reader (its limits and messages) and decoded by libsndfile.
#include <string>

#include "engine/audio/PcmSound.h"

namespace veska {

// The file of a sound asset below `folder`; empty when the path is no package path (a ".." or an
// empty segment).
std::string SoundFilePath(const std::string& folder, const std::string& assetPath);
// Decodes a mono or stereo sound file of at most ten minutes; false with one line naming the file.
bool LoadSoundFile(const std::string& path, PcmSound& out, std::string& error);
// The build's folder of stand-in sounds.
const std::string& BuildSoundDir();
// A loader for an output device: each sound from its file below `folder`.
SoundLoader SoundFileLoader(const std::string& folder);

}  // namespace veska
