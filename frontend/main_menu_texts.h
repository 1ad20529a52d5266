/*
 * Holds the main menu's built-in texts as constant tables, looked up by panel, weapon kind or
 * character. They go through `DrawMenuText`, unlike the weapon and scenario texts, which are
 * CP932.
 */
#pragma once

#include <array>
#include <string_view>

#include "actors/characters/player_setup.h"
#include "actors/weapons/weapon_kind.h"

namespace ostrel_game {

/// Under the three panels of the preparation screen, by panel.
inline constexpr std::array<std::string_view, 3> MainMenuPrepareHelpTexts = {
    "自分の使いたい妖怪を選択します。彼には72通りの仲間がいるから・・・",
    "装備している武器を変更します。弾が出やしねぇ！",
    "プレイするシナリオを選択します。自由に選んで行け。",
};

// Must keep the order of `WeaponKind`, whose values index it. A missing name would still compile
// and draw as empty text.
inline constexpr std::array<std::string_view, kWeaponKindCount> WeaponKindNames = {
    "アサルトライフル", "ショットガン", "ロケットランチャー", "ミサイル", "特殊武器"};

// The profiles below are filled by position, and swapped texts would compile.
struct CharacterTexts {
  std::string_view name;
  std::string_view specialAttack;
  std::string_view description;
};

/// By `CharacterKind`.
inline constexpr std::array<CharacterTexts, kCharacterKindCount> CharacterProfiles = {{
    {"天曲朗（てんくろう）", "尻子玉ブッコ抜き",
     "河童の青年。本作の主人公。必殺技は敵の尻子玉を一瞬で抜き取る。"},
    {"夕子（ゆうこ）", "小豆ミニガン",
     "小豆洗いのお姉さん。本作のヒロイン。必殺技は小豆を高速連射する砲台を設置する。"},
    {"陽菜（ひな）", "おやつ",
     "気の小さな座敷童子の女の子。傷を癒す力を持っている。必殺技のおにぎりは使いきり。"},
}};

}  // namespace ostrel_game
