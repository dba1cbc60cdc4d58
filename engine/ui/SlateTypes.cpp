/*
 * Gives the widget layer's C++ enums their reflected counterparts and builds the default button
 * and progress bar styles. Each StaticEnumOf overload is chosen by the type of its unnamed
 * argument, whose value is ignored, and passes a package, a name and a fill function to
 * FindOrCreateEnum. The default styles are returned by value, so a caller can change its own copy
 * freely.
 */
#include "engine/ui/SlateTypes.h"

#include "engine/object/Enum.h"

namespace veska {

namespace {

Enum* UmgEnum(const char* name, void (*fill)(Enum&)) {
    return FindOrCreateEnum("/Script/UMG", name, fill);
}
}  // namespace

// The numbers are written by hand and must follow the enumerator order in the header: Hidden is
// third there, so it is 2 here. Inserting an enumerator means renumbering this table as well. The
// _MAX entry is one past the last real value and has no C++ enumerator. The same holds for the
// tables below.
Enum* StaticEnumOf(ESlateVisibility) {
    return UmgEnum("ESlateVisibility", [](Enum& e) {
        e.SetEnums({{"ESlateVisibility::Visible", 0}, {"ESlateVisibility::Collapsed", 1}, {"ESlateVisibility::Hidden", 2},
                    {"ESlateVisibility::HitTestInvisible", 3}, {"ESlateVisibility::SelfHitTestInvisible", 4},
                    {"ESlateVisibility::ESlateVisibility_MAX", 5}});
    });
}
// The alignment entries carry no "EHorizontalAlignment::" prefix, unlike most tables here, so a
// lookup by name has to use the bare form; the vertical table does the same.
Enum* StaticEnumOf(EHorizontalAlignment) {
    return FindOrCreateEnum("/Script/SlateCore", "EHorizontalAlignment", [](Enum& e) {
        e.SetEnums({{"HAlign_Fill", 0}, {"HAlign_Left", 1}, {"HAlign_Center", 2}, {"HAlign_Right", 3}, {"HAlign_MAX", 4}});
    });
}
Enum* StaticEnumOf(EVerticalAlignment) {
    return FindOrCreateEnum("/Script/SlateCore", "EVerticalAlignment", [](Enum& e) {
        e.SetEnums({{"VAlign_Fill", 0}, {"VAlign_Top", 1}, {"VAlign_Center", 2}, {"VAlign_Bottom", 3}, {"VAlign_MAX", 4}});
    });
}
Enum* StaticEnumOf(ETextJustify) {
    return FindOrCreateEnum("/Script/Slate", "ETextJustify", [](Enum& e) {
        e.SetEnums({{"ETextJustify::Left", 0}, {"ETextJustify::Center", 1}, {"ETextJustify::Right", 2}, {"ETextJustify::ETextJustify_MAX", 3}});
    });
}
Enum* StaticEnumOf(ESlateSizeRule) {
    return FindOrCreateEnum("/Script/SlateCore", "ESlateSizeRule", [](Enum& e) {
        e.SetEnums({{"ESlateSizeRule::Automatic", 0}, {"ESlateSizeRule::Fill", 1}, {"ESlateSizeRule::ESlateSizeRule_MAX", 2}});
    });
}
// ScaleBox switches on these values when it arranges its child.
Enum* StaticEnumOf(EStretch) {
    return FindOrCreateEnum("/Script/Slate", "EStretch", [](Enum& e) {
        e.SetEnums({{"EStretch::None", 0}, {"EStretch::Fill", 1}, {"EStretch::ScaleToFit", 2}, {"EStretch::ScaleToFitX", 3},
                    {"EStretch::ScaleToFitY", 4}, {"EStretch::ScaleToFill", 5}, {"EStretch::UserSpecified", 6}, {"EStretch::EStretch_MAX", 7}});
    });
}
Enum* StaticEnumOf(EStretchDirection) {
    return FindOrCreateEnum("/Script/Slate", "EStretchDirection", [](Enum& e) {
        e.SetEnums({{"EStretchDirection::Both", 0}, {"EStretchDirection::DownOnly", 1}, {"EStretchDirection::UpOnly", 2},
                    {"EStretchDirection::EStretchDirection_MAX", 3}});
    });
}
// ProgressBar::OnPaint has one case for each entry except _MAX.
Enum* StaticEnumOf(EProgressBarFillType) {
    return FindOrCreateEnum("/Script/UMG", "EProgressBarFillType", [](Enum& e) {
        e.SetEnums({{"EProgressBarFillType::LeftToRight", 0}, {"EProgressBarFillType::RightToLeft", 1},
                    {"EProgressBarFillType::FillFromCenter", 2}, {"EProgressBarFillType::TopToBottom", 3},
                    {"EProgressBarFillType::BottomToTop", 4}, {"EProgressBarFillType::EProgressBarFillType_MAX", 5}});
    });
}
Enum* StaticEnumOf(ESlateBrushDrawType) {
    return FindOrCreateEnum("/Script/SlateCore", "ESlateBrushDrawType", [](Enum& e) {
        e.SetEnums({{"ESlateBrushDrawType::NoDrawType", 0}, {"ESlateBrushDrawType::Box", 1}, {"ESlateBrushDrawType::Border", 2},
                    {"ESlateBrushDrawType::Image", 3}, {"ESlateBrushDrawType::ESlateBrushDrawType_MAX", 4}});
    });
}
Enum* StaticEnumOf(EUMGSequencePlayMode) {
    return FindOrCreateEnum("/Script/UMG", "EUMGSequencePlayMode", [](Enum& e) {
        e.SetEnums({{"EUMGSequencePlayMode::Forward", 0}, {"EUMGSequencePlayMode::Reverse", 1}, {"EUMGSequencePlayMode::PingPong", 2},
                    {"EUMGSequencePlayMode::EUMGSequencePlayMode_MAX", 3}});
    });
}

ButtonStyle ButtonStyle::Default() {
    // Boxes tinted white, as the engine's: a screen that sets only a state's texture and size (a
    // locked job button's disabled brush) shows that texture untinted, drawn as a box.
    ButtonStyle s;
    SlateBrush box;
    box.DrawAs = ESlateBrushDrawType::Box;
    // Margins are fractions of the image, so 4/18 keeps about 0.22 of it at each edge: roughly 7
    // units of the default 32 unit image size.
    box.Margin = veska::Margin(4.f / 18.f);
    // The four states get separate copies, so changing one state's brush later leaves the others
    // alone.
    s.Normal = s.Hovered = s.Pressed = s.Disabled = box;
    return s;
}

ProgressBarStyle ProgressBarStyle::Default() {
    ProgressBarStyle s;
    s.BackgroundImage.DrawAs = ESlateBrushDrawType::Image;
    // The dark tint sets the track apart from the white fill when neither brush has a texture.
    s.BackgroundImage.TintColor = {0.1f, 0.1f, 0.1f, 1.f};
    s.FillImage.DrawAs = ESlateBrushDrawType::Image;
    s.FillImage.TintColor = kWhite;
    // Copied last, so that it takes over the draw type and tint just set on the fill.
    s.MarqueeImage = s.FillImage;
    return s;
}

}  // namespace veska
