#pragma once
// A widget's geometry: its local size and the transform from its local units to window pixels.
// Layout hands each child a geometry; render transforms change the drawing transform only.
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace veska {

class ScriptStruct;

struct Geometry {
    Vector2D Size;         // local size in layout units
    Affine2D Transform;    // local units -> window pixels

    static ScriptStruct* StaticStruct();

    Geometry MakeChild(Vector2D offset, Vector2D size) const { return {size, Transform * Affine2D::Translation(offset)}; }
    // A child placed with its own scale (a scale box's layout transform).
    Geometry MakeScaledChild(Vector2D offset, Vector2D localSize, float scale) const {
        return {localSize, Transform * Affine2D::Translation(offset) * Affine2D::Scale({scale, scale})};
    }
    const Vector2D& GetLocalSize() const { return Size; }
    Vector2D LocalToAbsolute(Vector2D local) const { return Transform.Apply(local); }
    Vector2D AbsoluteToLocal(Vector2D absolute) const { return Transform.Inverse().Apply(absolute); }
    bool IsUnderLocation(Vector2D absolute) const {
        const Vector2D l = AbsoluteToLocal(absolute);
        return l.X >= 0.f && l.Y >= 0.f && l.X < Size.X && l.Y < Size.Y;
    }
    bool operator==(const Geometry& o) const {
        return Size == o.Size && Transform.A == o.Transform.A && Transform.B == o.Transform.B && Transform.C == o.Transform.C &&
               Transform.D == o.Transform.D && Transform.TX == o.Transform.TX && Transform.TY == o.Transform.TY;
    }
};

}  // namespace veska
