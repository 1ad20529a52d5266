#pragma once

// A tunable is bound, and checked by the data test, only if its header is compiled in.
#include "actors/bullets/bullet_tunables.h"
#include "actors/characters/character_tunables.h"
#include "actors/enemies/boss_tunables.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/items/item_tunables.h"
#include "frontend/frontend_tunables.h"
