/*
 * Opens the file with libvorbisfile just long enough to ask for its total time, and turns every
 * failure into an error that starts with the path.
 */
#include "platform/audio/ogg_length.h"

#include <cmath>

#include <vorbis/vorbisfile.h>

namespace adv {

Result<double> readOggLength(const std::string& path) {
  OggVorbis_File file;
  if (int r = ov_fopen(path.c_str(), &file); r != 0)
    return fail(path + (r == OV_ENOTVORBIS || r == OV_EBADHEADER
                            ? ": not an Ogg Vorbis file"
                            : ": cannot read the file (missing or not Ogg Vorbis)"));
  // The -1 asks for the whole file, the sum of its logical streams, rather than one of them.
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  // libvorbisfile reports a failure here as a negative code in place of a time, so a negative
  // value is an error and not a length.
  if (!std::isfinite(seconds) || seconds < 0) return fail(path + ": the file's length is unreadable");
  return seconds;
}

}  // namespace adv
