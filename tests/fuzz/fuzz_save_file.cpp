// The layer around the save codec: the size limit, keeping an unreadable file aside, replacing.
#include <filesystem>

#include "frontend/save/save_codec.h"
#include "frontend/save/save_file.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

void Fuzz(std::string_view bytes) {
  namespace fs = std::filesystem;
  using namespace ostrel_game;
  const test_support::ScratchDirectory directory;
  test_support::WriteFile("save.dat", bytes);
  SaveFile file("save.dat");
  UserData::OstrelParameters record;
  const bool loaded = file.Load(record);
  const auto kept = file.KeepAsideUnreadProgress();
  Require(loaded != kept.has_value());
  if (kept) Require(test_support::FileContents(*kept) == bytes);
  Require(!file.KeepAsideUnreadProgress());

  Require(file.Save(record));
  Require(test_support::FileContents("save.dat") == EncodeSave(record));
  UserData::OstrelParameters again;
  Require(file.Load(again) && again == record);
  // Nothing else is left behind: no temporary file, at most the one kept aside.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++files;
  Require(files == (kept ? 2 : 1));
}
