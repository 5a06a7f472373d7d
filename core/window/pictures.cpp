// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace heron {
namespace {

using design::Colour;

struct Vec {
  double x, y;
};

// The outlines a motif is made of, in the motif's own units. Each gives the
// signed distance of a point from its edge (negative inside; an open line
// has no inside).
enum class Kind { kLine, kPolygon, kBox, kRoundedBox, kCircle };

struct Shape {
  Kind kind;
  std::vector<Vec> points;  // line, polygon: the corners; box: two opposite corners; circle: centre
  double radius = 0;        // rounded box: its corners; circle
  std::optional<Colour> fill;
  std::optional<Colour> stroke;
  double width = 0;  // of the stroke, centred on the edge
};

double SegmentDistance(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t =
      length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double SignedDistance(const Shape& shape, Vec p) {
  switch (shape.kind) {
    case Kind::kLine: {
      double distance = INFINITY;
      for (std::size_t i = 1; i < shape.points.size(); ++i) {
        distance = std::min(distance, SegmentDistance(p, shape.points[i - 1], shape.points[i]));
      }
      return distance;
    }
    case Kind::kPolygon: {
      double distance = INFINITY;
      bool inside = false;
      const std::size_t n = shape.points.size();
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec a = shape.points[j], b = shape.points[i];
        distance = std::min(distance, SegmentDistance(p, a, b));
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
          inside = !inside;
        }
      }
      return inside ? -distance : distance;
    }
    case Kind::kBox:
    case Kind::kRoundedBox: {
      const Vec low = shape.points[0], high = shape.points[1];
      const double r = shape.kind == Kind::kBox ? 0 : shape.radius;
      const double qx = std::fabs(p.x - (low.x + high.x) / 2) - ((high.x - low.x) / 2 - r);
      const double qy = std::fabs(p.y - (low.y + high.y) / 2) - ((high.y - low.y) / 2 - r);
      // Square corners for a box, so that its outline meets at a mitre.
      if (shape.kind == Kind::kBox) return std::max(qx, qy);
      return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    }
    case Kind::kCircle:
      return std::hypot(p.x - shape.points[0].x, p.y - shape.points[0].y) - shape.radius;
  }
  return INFINITY;
}

// Each pixel is the mean of kSamples by kSamples points, each of which takes
// the colour of the last shape that covers it.
constexpr int kSamples = 8;

Picture Draw(std::span<const Shape> shapes, double units, int size) {
  Picture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const double scale = units / size / kSamples;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      int covered = 0;
      int red = 0, green = 0, blue = 0;
      for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
          const Vec p{(column * kSamples + j + 0.5) * scale, (row * kSamples + i + 0.5) * scale};
          std::optional<Colour> colour;
          for (const Shape& shape : shapes) {
            const double distance = SignedDistance(shape, p);
            if (shape.fill && distance <= 0) colour = shape.fill;
            if (shape.stroke && std::fabs(distance) <= shape.width / 2) colour = shape.stroke;
          }
          if (!colour) continue;
          ++covered;
          red += colour->red;
          green += colour->green;
          blue += colour->blue;
        }
      }
      std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(row) * size + column) * 4];
      if (covered == 0) continue;
      pixel[0] = static_cast<std::uint8_t>((red + covered / 2) / covered);
      pixel[1] = static_cast<std::uint8_t>((green + covered / 2) / covered);
      pixel[2] = static_cast<std::uint8_t>((blue + covered / 2) / covered);
      pixel[3] = static_cast<std::uint8_t>((covered * 255 + kSamples * kSamples / 2) /
                                           (kSamples * kSamples));
    }
  }
  return picture;
}

constexpr Colour kGrey{128, 128, 128};

}  // namespace

Picture GlyphPicture(design::Glyph glyph, bool enabled, int size) {
  // Enabled: the motif in colour; disabled: the same motif as a grey outline.
  const auto ink = [enabled](Colour colour) { return enabled ? colour : kGrey; };
  const double line = enabled ? 3 : 1.2;
  std::vector<Shape> shapes;
  switch (glyph) {
    case design::Glyph::kTick:
      shapes.push_back({Kind::kLine,
                        {{2.5, 9.5}, {7, 14.5}, {15.5, 3.5}},
                        0,
                        std::nullopt,
                        ink({0, 128, 0}),
                        line});
      break;
    case design::Glyph::kCross:
      for (const auto& [from, to] : {std::pair<Vec, Vec>{{4, 4}, {14, 14}}, {{14, 4}, {4, 14}}}) {
        shapes.push_back({Kind::kLine, {from, to}, 0, std::nullopt, ink({200, 0, 0}), line});
      }
      break;
    case design::Glyph::kDoor: {
      // The frame's dark opening, the door swung open toward the viewer, its knob.
      const auto fill = [enabled](Colour colour) {
        return enabled ? std::optional<Colour>(colour) : std::nullopt;
      };
      shapes.push_back(
          {Kind::kBox, {{5.5, 1.5}, {15.5, 16.5}}, 0, fill({0, 0, 0}), ink({64, 64, 64}), 1});
      shapes.push_back({Kind::kPolygon,
                        {{5.5, 1.5}, {11.5, 3.5}, {11.5, 17.5}, {5.5, 16.5}},
                        0,
                        fill({176, 112, 48}),
                        ink({96, 56, 16}),
                        1});
      shapes.push_back({Kind::kCircle, {{10, 10}}, 1, ink({255, 215, 0}), std::nullopt, 0});
      break;
    }
  }
  return Draw(shapes, design::kGlyphSize, size);
}

Picture ApplicationIconPicture(int size) {
  // The same drawing as packaging/heron.svg, in its 32 units.
  const Shape shapes[] = {
      {Kind::kRoundedBox,
       {{0.5, 0.5}, {31.5, 31.5}},
       4,
       Colour{192, 220, 192},
       Colour{32, 96, 32},
       1},
      {Kind::kLine,
       {{4, 18}, {8, 16}, {13, 27}, {18, 6}, {29, 6}},
       0,
       std::nullopt,
       Colour{0, 0, 0},
       2.5},
      {Kind::kBox, {{19.5, 11.5}, {27.5, 23.5}}, 0, Colour{255, 255, 255}, Colour{0, 96, 0}, 1.5},
  };
  return Draw(shapes, 32, size);
}

}  // namespace heron
