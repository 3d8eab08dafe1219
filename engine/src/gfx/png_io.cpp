// PNG files: sprite strips and backgrounds in, screenshots and saved surfaces out (stb_image).
#include <cstdio>

#include "engine/debug.h"
#include "files/paths.h"
#include "gfx/gfx_module.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
// Static copies, so that another module using stb cannot clash with these.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng::gfx {

bool load_png(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;  // no file: the caller makes a placeholder
  int channels = 0;
  stbi_uc* data = stbi_load_from_file(f, &width, &height, &channels, 4);
  std::fclose(f);
  if (!data) {
    show_debug_message("images: " + path + " is not a readable PNG (" + stbi_failure_reason() +
                       ")");
    return false;
  }
  rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

bool save_png(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  std::string why;
  if (save_png(path, width, height, rgba, why)) return true;
  show_debug_message("images: " + why);
  return false;
}

bool save_png(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& why) {
  // Encoded in memory, then written like every other file: a temporary name, then a rename, so
  // a failed write never leaves half a picture over the old one.
  std::string bytes;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &bytes, width, height, 4, rgba, width * 4)) {
    why = "could not encode " + path;
    return false;
  }
  return files::write_whole_file(path, bytes, why);
}

}  // namespace eng::gfx
