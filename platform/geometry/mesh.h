#pragma once
// A triangle mesh: vertices and triangles as index triples. A ground triangle faces up when
// (b - a) x (c - a) points along +y.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace adv {

struct Mesh {
  static constexpr std::string_view kRecordName = "Mesh";
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  // "" for a well-formed mesh, else what is wrong with it.
  std::string problem() const;
  // Adds another mesh, its vertices mapped through `m`.
  void append(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
              const Matrix4x4& m);

  template <class B>
  static void reflect(B& b) {
    b.field("vertices", &Mesh::vertices).field("triangles", &Mesh::triangles);
  }
};

}  // namespace adv
