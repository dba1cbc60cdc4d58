#pragma once
#include <array>
#include <string_view>
namespace veska::game {
// One row of the module's dependency table, as five strings.
struct AssetTableRow {
    std::string_view Folder;        // e.g. "/Game/UI/Images/User"
    std::string_view ShortPackage;  // e.g. "citizen_points_frame"
    std::string_view ObjectName;    // e.g. "citizen_points_frame"
    std::string_view ClassPackage;  // e.g. "/Script/Engine"
    std::string_view ClassName;     // e.g. "Texture2D"
};
inline constexpr int AssetTableSize = 220;
const std::array<AssetTableRow, AssetTableSize>& AssetTableRows();
}
