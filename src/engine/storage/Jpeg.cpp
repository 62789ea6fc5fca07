#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/Pictures.h"

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace tussle {
namespace {

constexpr int kQuality = 85;
/// Far more than a thumbnail cut from any screen, and small enough to decode in a blink.
constexpr std::size_t kMaxPixels = 4096 * 4096;
/// A progressive picture with thousands of empty scans takes minutes.
constexpr int kMaxScans = 100;

/// The library reports a failure by a call that must not return, and C frames cannot be thrown through.
struct Failure : jpeg_error_mgr {
  Failure() {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr codec) {
      auto& self = *static_cast<Failure*>(codec->err);
      self.format_message(codec, self.message);
      std::longjmp(self.exit, 1);
    };
    // A warning means that pixels would be made up.
    emit_message = [](j_common_ptr codec, int level) {
      if (level < 0) codec->err->error_exit(codec);
    };
  }

  /// `work` must hold nothing that has a destructor.
  void guard(auto work) {
    if (setjmp(exit) != 0) throw FileError(FileProblem::Damaged, message);
    work();
  }

  std::jmp_buf exit;
  char message[JMSG_LENGTH_MAX];
};

struct Decoder : jpeg_decompress_struct {
  ~Decoder() { jpeg_destroy_decompress(this); }
};

struct Encoder : jpeg_compress_struct {
  ~Encoder() {
    jpeg_destroy_compress(this);
    std::free(output);
  }

  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
};

void limitScans(j_common_ptr codec) {
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number <= kMaxScans) return;
  auto& failure = *static_cast<Failure*>(codec->err);
  std::snprintf(failure.message, sizeof failure.message, "the picture has too many scans");
  std::longjmp(failure.exit, 1);
}

JSAMPROW rowOf(const Image& image, JDIMENSION row) {
  return reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&image.at(0, static_cast<int>(row))));
}

}  // namespace

Bytes encodeJpeg(const Image& image) {
  Failure failure;
  Encoder encoder{};
  encoder.err = &failure;
  failure.guard([&] {
    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &encoder.output, &encoder.outputSize);
    encoder.image_width = static_cast<JDIMENSION>(image.width);
    encoder.image_height = static_cast<JDIMENSION>(image.height);
    encoder.input_components = sizeof(Pixel);
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
      JSAMPROW row = rowOf(image, encoder.next_scanline);
      jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
  });
  return {encoder.output, encoder.output + encoder.outputSize};
}

Image decodeJpeg(ByteView bytes) {
  Failure failure;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = limitScans;
  Decoder decoder{};
  decoder.err = &failure;
  failure.guard([&] {
    jpeg_create_decompress(&decoder);
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, bytes.data(), bytes.size());
    jpeg_read_header(&decoder, TRUE);
  });
  if (std::size_t{decoder.image_width} * decoder.image_height > kMaxPixels) {
    throw FileError(FileProblem::Damaged, "the picture is too large");
  }

  Image image(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
  failure.guard([&] {
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
      JSAMPROW row = rowOf(image, decoder.output_scanline);
      jpeg_read_scanlines(&decoder, &row, 1);
    }
  });
  return image;
}

}  // namespace tussle
