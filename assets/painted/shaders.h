#pragma once

#include "tools/canvas.h"

// One shader per picture; `tools::Shader` explains the arguments. The game tints the white ones.
namespace painted {

using tools::Paint;

Paint Explosion(float x, float y, float t);
Paint TrailPuff(float x, float y, float t);
Paint WallMist(float x, float y, float t);
Paint DodgeDust(float x, float y, float t);
Paint MuzzleFlash(float x, float y, float t);

Paint WaterFlash(float x, float y, float t);
Paint BossFlash(float x, float y, float t);
Paint HitSpark(float x, float y, float t);
Paint BreakBurst(float x, float y, float t);
Paint DodgeStreak(float x, float y, float t);
Paint BulletGlow(float x, float y, float t);
Paint KappaSlash(float x, float y, float t);

}  // namespace painted
