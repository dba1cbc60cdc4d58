/*
 * Paints one brush over the widget's whole box, tinted by ColorAndOpacity, and lets callers swap
 * the brush's texture or make its material adjustable at run time.
 */
#include "engine/ui/Image.h"

#include "engine/object/MathStructs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(Image, "/Script/UMG", "Image", "Engine", 0)
void Image::RegisterReflection(ClassBuilder<Image>& b) {
    b.Property("ColorAndOpacity", &Image::ColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Function<&Image::SetColorAndOpacity>("SetColorAndOpacity", {"InColorAndOpacity"}, FunctionFlags::Callable);
    b.Function<&Image::SetOpacity>("SetOpacity", {"InOpacity"}, FunctionFlags::Callable);
}

// A null texture clears the resource but keeps the old ImageSize, and with it the desired size.
// The size also stays when matchSize is false.
void Image::SetBrushFromTexture(Texture2D* texture, bool matchSize) {
    Brush.ResourceObject = texture;
    if (texture && matchSize)
        Brush.ImageSize = {static_cast<float>(texture->GetSizeX()), static_cast<float>(texture->GetSizeY())};
}

MaterialInstanceDynamic* Image::GetDynamicMaterial() {
    Object* resource = Brush.ResourceObject.Get();
    // Tested first, so a dynamic instance already in the brush is returned and not wrapped in
    // another.
    if (auto* mid = Cast<MaterialInstanceDynamic>(resource)) return mid;
    auto* material = Cast<MaterialInterface>(resource);
    if (!material) return nullptr;
    MaterialInstanceDynamic* mid = MaterialInstanceDynamic::Create(material, this);
    // Stored so that painting uses the instance the caller is about to change, and so that the
    // next call finds it.
    Brush.ResourceObject = mid;
    return mid;
}

void Image::CopyFrom(const Widget& other) {
    Widget::CopyFrom(other);
    const auto& o = static_cast<const Image&>(other);
    Brush = o.Brush;
    ColorAndOpacity = o.ColorAndOpacity;
}

void Image::OnPaint(const Geometry& g, PaintContext& ctx) const { DrawBrush(ctx, g, {0.f, 0.f}, g.Size, Brush, ColorAndOpacity); }

bool Image::GetColorProperty(Name property, LinearColor& out) const {
    // Any other name returns false and leaves out untouched.
    if (property != Name("ColorAndOpacity")) return false;
    out = ColorAndOpacity;
    return true;
}

bool Image::SetColorProperty(Name property, const LinearColor& value) {
    if (property != Name("ColorAndOpacity")) return false;
    ColorAndOpacity = value;
    return true;
}

}  // namespace veska
