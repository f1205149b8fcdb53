/*
 * Encodes a generated sine tone and writes it to disk as a complete Ogg Vorbis stream. The samples
 * go to the encoder in one buffer; the blocks it yields become packets, and the packets are
 * gathered into pages that go to the file. The result is true only if the encoder accepted the
 * settings and the file closed without error.
 */
#pragma once
// Writes an Ogg Vorbis file of `frames` frames of a quiet tone, mono, at `rate`, with
// libvorbisenc: test clips made on the spot.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <vorbis/vorbisenc.h>

namespace adv::testing {

inline bool writeOggFile(const std::string& path, long frames, long rate = 8000) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  bool ok = vorbis_encode_init_vbr(&info, 1, rate, 0.1f) == 0;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  ogg_page page;
  ogg_packet packet;
  // Pageout gives a page only once enough data has gathered, while flush forces out what is left,
  // however little.
  auto writePages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
      std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
  };
  if (ok) {
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis wants the audio to begin on a fresh page, so the three headers are flushed before any
    // samples are encoded.
    writePages(true);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
    for (long i = 0; i < frames; ++i)
      buffer[0][i] = 0.1f * std::sin(static_cast<float>(i) * 0.3f);
    vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        writePages(false);
      }
    }
    writePages(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
  }
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Closing writes out what is still buffered, so a failure there counts too.
  return std::fclose(out) == 0 && ok;
}

}  // namespace adv::testing
