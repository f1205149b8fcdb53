#pragma once
// The playing time of an Ogg Vorbis file, read with libvorbisfile.
#include <string>

#include "platform/core/result.h"

namespace adv {

// Seconds of sound in the file at `path`; a missing, unreadable or non-Vorbis file is an
// error naming the file.
Result<double> readOggLength(const std::string& path);

}  // namespace adv
