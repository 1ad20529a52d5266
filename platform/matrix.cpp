/*
 * Builds and combines 4x4 transforms for row vectors, so translation sits in the bottom row and a
 * product applies its left factor first.
 */
#include "platform/matrix.h"

#include <cmath>

namespace platform {

Matrix MatrixScaling(float x, float y, float z) {
  return {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}};
}

Matrix MatrixRotationZ(float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

Matrix MatrixTranslation(float x, float y, float z) {
  return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}}};
}

// Scaling by 2 times translation by 10 takes x = 3 to 16; the other order gives 26.
Matrix operator*(const Matrix& first, const Matrix& second) {
  Matrix product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += first.m[row][k] * second.m[k][column];
      product.m[row][column] = sum;
    }
  }
  return product;
}

// Takes the point's w as 1 and ignores the resulting one, so it suits affine matrices only.
Vec3 TransformPoint(const Vec3& point, const Matrix& matrix) {
  const auto& m = matrix.m;
  const auto along = [&](int axis) {
    return point.x * m[0][axis] + point.y * m[1][axis] + point.z * m[2][axis] + m[3][axis];
  };
  return {along(0), along(1), along(2)};
}

Vec2 Vec2Normalize(const Vec2& vector) {
  const float length = std::hypot(vector.x, vector.y);
  // Dividing by a zero length would give NaN.
  if (length == 0) return {};
  return {vector.x / length, vector.y / length};
}

}  // namespace platform
