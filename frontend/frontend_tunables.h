/*
 * Declares the starting hit points and each stage's name and commentary as globals that enter
 * themselves for binding when constructed.
 */
#pragma once

#include <array>

#include "engine/tunable.h"
#include "frontend/save/ostrel_parameters.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

/// A new game.
namespace DefaultStatus {
inline const IntTunable HitPoint{"DefaultStatus.HitPoint"};
}  // namespace DefaultStatus

// CP932 texts, indexed by stage number minus one.
inline const std::array<TextTunable, kScenarioCount> ScenarioNames{
    TextTunable{"Scenario01.ScenarioName"}, TextTunable{"Scenario02.ScenarioName"},
    TextTunable{"Scenario03.ScenarioName"}, TextTunable{"Scenario04.ScenarioName"},
    TextTunable{"Scenario05.ScenarioName"}, TextTunable{"Scenario06.ScenarioName"}};
// The same index is the same stage as in `ScenarioNames`. A tunable has no default constructor, so
// raising `kScenarioCount` without adding an entry to both arrays does not compile.
inline const std::array<TextTunable, kScenarioCount> ScenarioCommentaries{
    TextTunable{"Scenario01.ScenarioCommentary"}, TextTunable{"Scenario02.ScenarioCommentary"},
    TextTunable{"Scenario03.ScenarioCommentary"}, TextTunable{"Scenario04.ScenarioCommentary"},
    TextTunable{"Scenario05.ScenarioCommentary"}, TextTunable{"Scenario06.ScenarioCommentary"}};

}  // namespace ostrel_game::tunables
