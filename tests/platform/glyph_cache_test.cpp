#include "platform/glyph_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace platform {
namespace {

/// How many mappings of each font file the process holds.
std::map<std::string, int> FontMappings() {
  std::ifstream maps("/proc/self/maps");
  std::map<std::string, int> counts;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc")) ++counts[path];
  }
  return counts;
}

TEST(GlyphCacheTest, EveryFaceOfOneFontFileReadsOneMappingOfIt) {
  // Two sizes and a bold one, as the conversation and the menus open them.
  GlyphCache text("MS Gothic", 33, false);
  GlyphCache name("MS Gothic", 36, false);
  GlyphCache bold("MS Gothic", 40, true);
  for (GlyphCache* cache : {&text, &name, &bold}) {
    ASSERT_TRUE(cache->Get(U'あ').texture) << "the tests need a Japanese font";
  }
  const auto mappings = FontMappings();
  ASSERT_FALSE(mappings.empty());
  for (const auto& [path, count] : mappings) EXPECT_EQ(count, 1) << path;
}

}  // namespace
}  // namespace platform
