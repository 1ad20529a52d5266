/*
 * Checks that the game's sources include only what their library may, by reading the source text
 * line by line. A table gives each library its path prefixes and the layers open to it; a path is
 * matched to its library, and each include is then judged by the libraries at both ends. Lines
 * that are no include are searched for Box2D names instead. What is refused is gathered as a place
 * and a reason, so that one run reports all of it. The tests run this over the real sources, over
 * single pairs of paths that need not exist, and over small trees written to a scratch directory.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"

// The game's libraries, lowest first, and what each may include: the table in docs/architecture.md.
namespace {

namespace fs = std::filesystem;

// Names the libraries for the table. The order of the enumerators is not used to decide anything:
// what may be included comes from `mayInclude` alone.
enum class Layer { Platform, Engine, App, Physics, Actors, Progress, Stage, Frontend, Executable };

// One row of the table.
struct LayerRule {
  Layer layer;
  // Used in the messages, and the tests compare those word for word.
  const char* name;
  /// Files whose path relative to the root begins so; the longest match wins.
  std::vector<std::string> prefixes;
  // Lists each permitted layer in full, as nothing is inherited: Engine allowing Platform does not
  // give Platform to a layer that lists only Engine. A layer's own files need no entry.
  std::vector<Layer> mayInclude;
  /// Whether it may include Box2D and name its types.
  bool physicsLibrary;
};

// Hands out the single copy of the table. `Refusal` compares rules by address, which works because
// `RuleOf` points into this one vector and it is not changed after it is built.
const std::vector<LayerRule>& Rules() {
  using enum Layer;
  static const std::vector<LayerRule> rules = {
      {Platform, "platform", {"platform/"}, {}, false},
      {Engine, "engine", {"engine/"}, {Platform}, false},
      {App, "app", {"app/"}, {Engine, Platform}, false},
      {Physics, "physics", {"stage/physics/"}, {Engine, Platform}, true},
      // Above it, bodies are reached only through `Body`, the area queries and `WallWorld`.
      {Actors, "actors", {"actors/"}, {Physics, App, Engine, Platform}, false},
      {Progress, "progress", {"frontend/save/"}, {Actors, Physics, App, Engine, Platform}, false},
      {Stage, "stage", {"stage/"}, {Progress, Actors, Physics, App, Engine, Platform}, false},
      {Frontend,
       "frontend",
       {"frontend/"},
       {Stage, Progress, Actors, Physics, App, Engine, Platform},
       false},
      {Executable,
       "the executable",
       {"app/main.cpp"},
       {Frontend, Stage, Progress, Actors, Physics, App, Engine, Platform},
       false},
  };
  return rules;
}

/// The library a file belongs to; none for files outside the game (tests, tools, assets).
const LayerRule* RuleOf(const std::string& path) {
  // Stays null when no prefix fits, which callers take as a file outside the game.
  const LayerRule* best = nullptr;
  std::size_t bestLength = 0;
  for (const LayerRule& rule : Rules()) {
    for (const std::string& prefix : rule.prefixes) {
      // The longest prefix wins whatever the order of the rows: `stage/physics/body.h` fits
      // `stage/` with 6 characters and `stage/physics/` with 14, so it belongs to physics. In the
      // same way `app/main.cpp` is the executable and not app.
      if (path.starts_with(prefix) && prefix.size() > bestLength) {
        best = &rule;
        bestLength = prefix.size();
      }
    }
  }
  return best;
}

/// Headers of the machine that only the platform layer may name.
bool IsPlatformOnlyHeader(const std::string& header) {
  // Static, so the pattern is compiled once and not for each include.
  static const std::regex machine(
      R"(^(SDL2?/.*|SDL.*|GL/.*|GLES.*/.*|EGL/.*|ft2build\.h|freetype2?/.*|fontconfig/.*)"
      R"(|iconv\.h|png\.h|X11/.*)$)");
  // The whole header must match, so a name that merely contains one of these, such as `my/png.h`,
  // is not caught.
  return std::regex_match(header, machine);
}

/// Why `from` may not include `header` (quoted when `quoted`), or none when it may.
std::optional<std::string> Refusal(const std::string& from, const std::string& header,
                                   bool quoted) {
  const LayerRule* own = RuleOf(from);
  // Tests and tools may include anything.
  if (!own) return std::nullopt;
  // Angle brackets mean a header from outside the sources. Only the machine's headers and Box2D
  // are restricted there; the standard library, Boost and the rest pass.
  if (!quoted) {
    if (own->layer != Layer::Platform && IsPlatformOnlyHeader(header)) {
      return std::string(own->name) + " reaches the machine only through platform/";
    }
    // Asked of the platform layer too: its right to the machine's headers does not extend to
    // Box2D.
    if (!own->physicsLibrary && header.starts_with("box2d/")) {
      return std::string(own->name) + " reaches Box2D only through the physics library";
    }
    return std::nullopt;
  }
  const LayerRule* target = RuleOf(header);
  // A quoted path must lead from the root to a library. A bare `body.h` beside the including file
  // matches no prefix and is refused, as is anything under `tests/`. The executable has a row, but
  // nothing may include it.
  if (!target || target->layer == Layer::Executable) {
    return std::string(header) + " is no header of a library of the game";
  }
  // Has to be settled before the list is searched, since no row lists its own layer.
  if (target == own) return std::nullopt;
  const auto& allowed = own->mayInclude;
  if (std::find(allowed.begin(), allowed.end(), target->layer) != allowed.end()) {
    return std::nullopt;
  }
  return std::string(own->name) + " may not include " + target->name;
}

// One refused line, with `where` as path and line number, such as `frontend/save/save.cpp:4`.
struct Violation {
  std::string where;
  std::string why;
};

/// A Box2D name (`b2Body`, `b2_linearSlop`) outside a comment, in a file that may not use one.
std::optional<std::string> Box2DName(const std::string& from, const std::string& line) {
  const LayerRule* own = RuleOf(from);
  // Files outside the game are let through as well as those of the physics library.
  if (!own || own->physicsLibrary) return std::nullopt;
  // The word boundary keeps `tab2Body` from matching, and the underscore or capital after `b2`
  // keeps out other words that begin so. The project's own `box2d::` does not match, since its `b`
  // is followed by `o`.
  static const std::regex name(R"(\bb2(_\w+|[A-Z]\w*))");
  // Without a `//` the search gives `npos` and the whole line is kept. Only line comments are cut
  // off.
  const std::string code = line.substr(0, line.find("//"));
  std::smatch match;
  // Finds the first name only, so a line with several gives one violation.
  if (!std::regex_search(code, match, name)) return std::nullopt;
  return std::string(own->name) + " names " + match[0].str() + " above the physics library";
}

// Walks the game's folders below `root` and returns the violations folder by folder in the order
// listed here. Within one folder the order of files is whatever the file system gives.
std::vector<Violation> UpwardIncludes(const fs::path& root) {
  // The first group is the opening quote or bracket, the second the path. Only blanks may stand
  // before the `#`, so an include behind `//` is not taken for one.
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Violation> found;
  for (const char* top : {"platform", "engine", "app", "stage", "actors", "frontend"}) {
    // The scratch trees hold only some of the folders, and iterating over a missing one would
    // throw.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) {
        continue;
      }
      // Relative to the root and with forward slashes on every platform, as the prefixes in the
      // table are written.
      const std::string from = fs::relative(file, root).generic_string();
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        // An include line is left to `Refusal`, which has its own rule for Box2D headers; the
        // search for names covers the other lines.
        if (!std::regex_search(line, match, include)) {
          if (auto why = Box2DName(from, line))
            found.push_back({from + ":" + std::to_string(number), *why});
          continue;
        }
        const bool quoted = match[1] == "\"";
        auto why = Refusal(from, match[2], quoted);
        // Asked only when the layers allow the include, so a line gives at most one violation. It
        // catches a path with a valid prefix but no file behind it, such as `engine/missing.h`.
        if (!why && quoted && !fs::exists(root / match[2].str())) {
          why = match[2].str() + " is not a path from the root of the sources";
        }
        if (why) found.push_back({from + ":" + std::to_string(number), *why});
      }
    }
  }
  return found;
}

// One line for each violation, so a failed test shows them all.
std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& violation : violations)
    text += violation.where + ": " + violation.why + "\n";
  return text;
}

// The check on the real sources; the tests below show that the check itself works.
TEST(LayerCheck, NoFileOfTheGameIncludesALayerAboveItsOwn) {
  const auto violations = UpwardIncludes(KESTAVAR_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// One pair of paths with the expected verdict; `quoted` tells `"header"` from `<header>`.
struct IncludeCase {
  const char* from;
  const char* header;
  bool quoted;
  bool allowed;
};

// GoogleTest finds this by argument lookup and prints the pair in its messages, where it would
// otherwise show the raw bytes of the struct.
void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.from << " <- " << c.header; }

class LayerRuleTest : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerRuleTest, AllowsOnlyWhatTheTableAllows) {
  const IncludeCase& c = GetParam();
  // `Refusal` returns a reason when it says no, so an empty result means allowed. It works on the
  // paths alone and touches no file.
  EXPECT_EQ(!Refusal(c.from, c.header, c.quoted).has_value(), c.allowed)
      << c.from << " including " << c.header;
}

// Several pairs are tried in both directions, which shows that the permission runs one way: field
// may include physics, physics may not include field.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerRuleTest,
    ::testing::Values(
        // The shell names the game only through its content interface.
        IncludeCase{"app/game_manager.cpp", "frontend/kestavar_content.h", true, false},
        IncludeCase{"app/main.cpp", "frontend/kestavar_content.h", true, true},
        IncludeCase{"app/main.cpp", "stage/physics/body.h", true, true},
        IncludeCase{"app/loading_screen.cpp", "engine/texture_manager.h", true, true},
        IncludeCase{"app/game_content.h", "stage/physics/body.h", true, false},
        IncludeCase{"app/game_content.h", "app/main.cpp", true, false},
        IncludeCase{"engine/pack_files.cpp", "app/globals.h", true, false},
        IncludeCase{"platform/font.cpp", "engine/ini_file.h", true, false},
        // The two libraries that live in a higher folder sit below the actors.
        IncludeCase{"stage/physics/body.cpp", "actors/effects/effect_base.h", true, false},
        IncludeCase{"stage/physics/body.cpp", "app/globals.h", true, false},
        IncludeCase{"stage/physics/body.cpp", "stage/field/field_map.h", true, false},
        IncludeCase{"stage/field/field_map.cpp", "stage/physics/body.h", true, true},
        IncludeCase{"actors/effects/effect_base.cpp", "stage/physics/body.h", true, true},
        IncludeCase{"actors/effects/effect_base.cpp", "stage/field/field_map.h", true, false},
        IncludeCase{"actors/characters/kappa.cpp", "frontend/save/user_data.h", true, false},
        IncludeCase{"frontend/save/user_data.cpp", "actors/characters/player_setup.h", true, true},
        IncludeCase{"frontend/save/user_data.cpp", "stage/game_mode_game_base.h", true, false},
        IncludeCase{"frontend/save/user_data.cpp", "frontend/game_mode_title.h", true, false},
        IncludeCase{"stage/game_mode_game_base.cpp", "frontend/save/stage_result.h", true, true},
        IncludeCase{"stage/game_mode_game_base.cpp", "frontend/game_mode_result.h", true, false},
        IncludeCase{"frontend/game_mode_title.cpp", "stage/game_mode_game_base.h", true, true},
        // Game code reaches the machine through platform/ alone.
        IncludeCase{"engine/wave_data.cpp", "SDL2/SDL.h", false, false},
        IncludeCase{"frontend/game_mode_title.cpp", "GL/gl.h", false, false},
        IncludeCase{"app/application.cpp", "iconv.h", false, false},
        IncludeCase{"platform/sdl/sdl_window.cpp", "SDL2/SDL.h", false, true},
        IncludeCase{"engine/texture_manager.cpp", "box2d/box2d.h", false, false},
        IncludeCase{"stage/physics/body.h", "box2d/box2d.h", false, true},
        IncludeCase{"actors/characters/kappa.h", "box2d/box2d.h", false, false},
        IncludeCase{"frontend/game_mode_title.cpp", "box2d/box2d.h", false, false},
        IncludeCase{"stage/radar/radar.h", "box2d/box2d.h", false, false},
        IncludeCase{"stage/hud/stage_view.cpp", "box2d/box2d.h", false, false},
        IncludeCase{"stage/physics/wall_world.cpp", "box2d/box2d.h", false, true},
        IncludeCase{"engine/ini_file.cpp", "boost/property_tree/ini_parser.hpp", false, true},
        // Tests and tools stand outside the layers.
        IncludeCase{"tests/stage/body_test.cpp", "frontend/kestavar_content.h", true, true}));

TEST(LayerCheck, FindsAnUpwardIncludeInATreeAndNamesItsLine) {
  // Must come before the folders are made, since all paths from here on are relative to the
  // scratch directory.
  const test_support::ScratchDirectory scratch;
  fs::create_directories("engine");
  fs::create_directories("frontend/save");
  test_support::WriteFile("engine/ok.h", "#pragma once\n");
  test_support::WriteFile("frontend/title.h", "#pragma once\n");
  test_support::WriteFile("frontend/save/save.cpp",
                          "// #include \"frontend/title.h\" is not an include\n"
                          "#include <vector>\n"
                          "#include \"engine/ok.h\"\n"
                          "  #  include \"frontend/title.h\"\n"
                          "#include \"engine/missing.h\"\n");
  const auto violations = UpwardIncludes(fs::current_path());
  // Fatal, because the lines below index into the vector.
  ASSERT_EQ(violations.size(), 2u) << Describe(violations);
  EXPECT_EQ(violations[0].where, "frontend/save/save.cpp:4");
  EXPECT_EQ(violations[0].why, "progress may not include frontend");
  EXPECT_EQ(violations[1].where, "frontend/save/save.cpp:5");
  EXPECT_EQ(violations[1].why, "engine/missing.h is not a path from the root of the sources");
}

}  // namespace

TEST(LayerCheck, FindsABox2DNameAboveThePhysicsLibraryButNotInACommentOrBelow) {
  const test_support::ScratchDirectory scratch;
  fs::create_directories("actors");
  fs::create_directories("stage/physics");
  fs::create_directories("stage/radar");
  test_support::WriteFile("actors/dash.cpp",
                          "// A b2Body is not named in a comment.\n"
                          "int tab2Body = 0;\n"
                          "const b2Body* body = nullptr;\n"
                          "float slop = b2_linearSlop;  // nor b2Vec2 after the code\n");
  // The same kind of name inside the physics library gives no violation.
  test_support::WriteFile("stage/physics/glue.cpp", "b2World world({0, 0});\n");
  test_support::WriteFile("stage/radar/rays.cpp", "box2d::WallWorld walls;\nb2World world;\n");
  const auto violations = UpwardIncludes(fs::current_path());
  // `stage` is walked before `actors`, so its violation comes first although it was written last.
  // Each folder has its violations in a single file, which keeps the expected order independent of
  // the file system.
  ASSERT_EQ(violations.size(), 3u) << Describe(violations);
  EXPECT_EQ(violations[0].where, "stage/radar/rays.cpp:2");
  EXPECT_EQ(violations[0].why, "stage names b2World above the physics library");
  EXPECT_EQ(violations[1].where, "actors/dash.cpp:3");
  EXPECT_EQ(violations[1].why, "actors names b2Body above the physics library");
  EXPECT_EQ(violations[2].where, "actors/dash.cpp:4");
  EXPECT_EQ(violations[2].why, "actors names b2_linearSlop above the physics library");
}
