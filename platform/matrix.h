#pragma once

#include "platform/geometry.h"

namespace platform {

/// 4x4 matrix for row vectors: `a * b` applies `a` first. The default is the identity.
struct Matrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

Matrix MatrixScaling(float x, float y, float z);
/// Positive angles turn clockwise on screen, where y points down.
Matrix MatrixRotationZ(float radians);
Matrix MatrixTranslation(float x, float y, float z);
Matrix operator*(const Matrix& first, const Matrix& second);

Vec3 TransformPoint(const Vec3& point, const Matrix& matrix);
/// The zero vector stays zero.
Vec2 Vec2Normalize(const Vec2& vector);

}  // namespace platform
