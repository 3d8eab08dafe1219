// Where asset files are read from: the data folder's own file wins over the build's generated one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets.h"
#include "engine/engine.h"

namespace eng {
namespace {

TEST(AssetSources, ADataFileOverridesTheGeneratedOneAndOnlyWhenItExists) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("thresked_sources_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sprites");
  std::ofstream(dir / "sprites" / "spr_Own.png") << "x";
  AssetRegistry reg;
  reg.load(dir.string());  // no manifest here: only the folder matters
  EXPECT_EQ(reg.source_file("sprites", "spr_Own.png"), (dir / "sprites" / "spr_Own.png").string());
  EXPECT_EQ(reg.source_file("sprites", "spr_Other.png"),
            default_generated_dir() + "/sprites/spr_Other.png");
  EXPECT_EQ(reg.source_file("sounds", "spr_Own.png"),
            default_generated_dir() + "/sounds/spr_Own.png");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
