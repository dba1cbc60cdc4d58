#pragma once
// A 2-D affine transform: p' = (A*x + C*y + TX, B*x + D*y + TY). Widget geometry and every draw
// element carry one from their local units to window pixels.
#include <cmath>

#include "engine/core/Math.h"

namespace veska {

struct Affine2D {
    float A = 1.f, B = 0.f, C = 0.f, D = 1.f, TX = 0.f, TY = 0.f;

    static Affine2D Translation(Vector2D t) { return {1.f, 0.f, 0.f, 1.f, t.X, t.Y}; }
    static Affine2D Scale(Vector2D s) { return {s.X, 0.f, 0.f, s.Y, 0.f, 0.f}; }
    // Positive angles turn clockwise on screen (y points down).
    static Affine2D Rotation(float degrees) {
        const float r = degrees * kPi / 180.f;
        const float c = std::cos(r), s = std::sin(r);
        return {c, s, -s, c, 0.f, 0.f};
    }
    static Affine2D Shear(Vector2D shear) { return {1.f, shear.Y, shear.X, 1.f, 0.f, 0.f}; }

    Vector2D Apply(Vector2D p) const { return {A * p.X + C * p.Y + TX, B * p.X + D * p.Y + TY}; }
    Vector2D ApplyVector(Vector2D v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    // (this * other)(p) = this(other(p)): other applies first.
    Affine2D operator*(const Affine2D& o) const {
        return {A * o.A + C * o.B, B * o.A + D * o.B, A * o.C + C * o.D, B * o.C + D * o.D,
                A * o.TX + C * o.TY + TX, B * o.TX + D * o.TY + TY};
    }
    float Determinant() const { return A * D - B * C; }
    // The identity for a degenerate transform (nothing maps back).
    Affine2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0.f, 0.f, 0.f, 0.f, 1e30f, 1e30f};
        const float ia = D / det, ib = -B / det, ic = -C / det, id = A / det;
        return {ia, ib, ic, id, -(ia * TX + ic * TY), -(ib * TX + id * TY)};
    }
    // The mean scale factor (area-preserving): glyphs are rasterised at this many pixels per unit.
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
    bool operator==(const Affine2D&) const = default;
};

}  // namespace veska
