// The asset registry: the manifest covers every content asset of the module asset table, each
// made in its package with its stand-in values; used-asset records resolve through it; bad entries
// are reported and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/audio/SoundBase.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/object/Class.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Assets.h"
#include "game/module/AssetTableSource.h"
#include "TestFolder.h"

namespace veska {
namespace {

// Gives each test a registry of its own, so the errors and assets counted in one test do not
// include those of another.
class AssetRegistryTest : public ::testing::Test {
protected:
    // Pending class registrations run before any manifest is loaded, because each entry names its
    // class by path and an unregistered class is reported as unknown.
    void SetUp() override { ProcessDeferredRegistrations(); }
    AssetRegistry registry;
};

TEST_F(AssetRegistryTest, ManifestHasEveryContentAssetOfTheTable) {
    ASSERT_TRUE(registry.Load(ContentDir() + "/assets.json"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(registry.Errors().empty()) << registry.Errors().front();
    // Rows of these classes describe types rather than content, so they are neither looked up nor
    // counted.
    const std::set<std::string_view> types{"Class", "DynamicClass", "ScriptStruct", "Enum", "DelegateFunction"};
    size_t content = 0;
    for (const game::AssetTableRow& row : game::AssetTableRows()) {
        if (types.contains(row.ClassName)) continue;
        ++content;
        // Builds the object path from three columns: folder "/Game/UI/Images" with package and
        // object both "T_MenuHeader" gives "/Game/UI/Images/T_MenuHeader.T_MenuHeader".
        const std::string path = std::string(row.Folder) + "/" + std::string(row.ShortPackage) + "." + std::string(row.ObjectName);
        const AssetInfo* info = registry.Find(path);
        ASSERT_NE(info, nullptr) << path;
        ASSERT_TRUE(info->object) << path;
        EXPECT_EQ(info->object->GetClass()->GetName(), row.ClassName) << path;
        EXPECT_EQ(info->object->GetPathName(), path);
        if (row.ClassName == "Texture2D") {
            EXPECT_GT(info->sizeX * info->sizeY, 0) << path;
        }
        if (row.ClassName == "SoundCue" || row.ClassName == "SoundWave") {
            EXPECT_GT(info->duration, 0.f) << path;
        }
    }
    // Each content row was found above, so with distinct table paths an equal count also shows
    // that the manifest lists nothing beyond the table.
    EXPECT_EQ(registry.Assets().size(), content);

    // Stand-in values reach the objects.
    const AssetInfo* background = registry.Find("/Game/UI/Images/T_MenuBackground.T_MenuBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->sizeX, 1920);
    EXPECT_EQ(background->sizeY, 1080);
    EXPECT_GT(Cast<Texture2D>(background->object.Get())->Pixels().size(), 0u);
    auto* click = Cast<SoundBase>(registry.Find("/Game/Assets/Audio/SFX/VE_SFX_ButtonPress_Cue.VE_SFX_ButtonPress_Cue")->object.Get());
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->GetDuration(), 0.25f);
    auto* arms = Cast<SkeletalMesh>(registry.Find("/Game/Assets/Characters/FirstPerson/Character/Mesh/SK_Mannequin_Arms.SK_Mannequin_Arms")->object.Get());
    ASSERT_NE(arms, nullptr);
    EXPECT_FLOAT_EQ(arms->BoundsExtent.Z, 60.f);
    // The mesh names its skeleton by path in the manifest; the reference must end up at the same
    // object that a lookup by path gives, not at a copy.
    EXPECT_EQ(arms->SkeletonAsset.Get(), FindObjectByPath("/Game/Assets/Characters/FirstPerson/Character/Mesh/SK_Mannequin_Arms_Skeleton.SK_Mannequin_Arms_Skeleton"));

    // Installed, it is what used-asset records resolve against.
    registry.Install();
    // The four names are the package, the object, the package of its class and the class itself.
    // The lookup has to join the first two into the path that Find takes.
    AssetReference ref{Name("/Game/UI/Images/T_MenuHeader"), Name("T_MenuHeader"), Name("/Script/Engine"), Name("Texture2D")};
    EXPECT_EQ(GetAssetLookup().FindAsset(ref), registry.Find("/Game/UI/Images/T_MenuHeader.T_MenuHeader")->object.Get());
}

TEST_F(AssetRegistryTest, EveryUsedAssetOfEveryGameClassResolves) {
    ASSERT_TRUE(registry.Load(ContentDir() + "/assets.json"));
    size_t checked = 0;
    // Walks all registered classes, so a newly added game class is covered here without a change
    // to the test.
    for (const ClassInfo* info : RegisteredClasses()) {
        // Test classes (in /Game/Tests) refer to assets of their own on purpose.
        if (!info->usedAssetList || info->packageName.starts_with("/Game/Tests/")) continue;
        std::vector<DependencyRecord> records;
        info->usedAssetList(records);
        for (const DependencyRecord& record : records) {
            ++checked;
            Object* asset = registry.FindAsset(record.Object);
            ASSERT_NE(asset, nullptr) << info->ObjectPath() << " uses " << record.Object.ObjectPath();
            // Finding an object at the path is not enough: it must also have the class that the
            // record names, or code that casts it would get nothing.
            EXPECT_EQ(asset->GetClass()->GetName(), record.Object.ClassName.str()) << record.Object.ObjectPath();
        }
    }
    // Keeps the test from passing on an empty loop, when no class has brought a used-asset list.
    EXPECT_GT(checked, 0u);
}

TEST_F(AssetRegistryTest, BadEntriesAreReportedAndSkipped) {
    const std::string path = (veska::test::TestFolder("asset-registry") / "assets.json").string();
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before Load reads it. The entries mix good textures with one fault after another, which
    // shows that loading goes on past a bad entry.
    std::ofstream(path) << R"({"assets": [
        {"path": "/Game/T/Good.Good", "class": "/Script/Engine.Texture2D", "size": [4, 2], "look": {"pattern": "checker", "colour": [1, 0, 0], "colour2": [0, 0, 1]}},
        {"path": "/Game/T/Band.Band", "class": "/Script/Engine.Texture2D", "size": [2, 10], "look": {"pattern": "band", "colour": [0, 0, 0], "colour2": [1, 1, 1], "band": [0.2, 0.5]}},
        {"path": "/Game/T/Alien.Alien", "class": "/Script/Engine.Spaceship"},
        {"path": "NoPackage", "class": "/Script/Engine.Texture2D"},
        {"path": "/Game/T/Huge.Huge", "class": "/Script/Engine.Texture2D", "size": [0, 5]},
        {"path": "/Game/T/Good.Good", "class": "/Script/Engine.Texture2D"},
        {"path": "/Game/T/Cue.Cue", "class": "/Script/Engine.SoundCue", "duration": -1},
        {"path": "/Game/T/Mesh.Mesh", "class": "/Script/Engine.SkeletalMesh", "values": {"Skeleton": "/Game/T/None.None", "Colour": 1}}
    ]})";
    // Load succeeds although entries are bad: their faults go to Errors(), while a file that
    // cannot be parsed makes it return false, as the end of this test shows.
    ASSERT_TRUE(registry.Load(path));
    // The comparison is exact, order included. Errors follow the entries of the manifest, but
    // within Mesh "Colour" comes before "Skeleton" although the file lists them the other way
    // round.
    const std::vector<std::string> expected{
        path + R"(: asset "/Game/T/Alien.Alien": unknown class "/Script/Engine.Spaceship")",
        path + R"(: an entry without a "path" of the form "/Package/Name.Name": an object)",
        path + R"(: asset "/Game/T/Huge.Huge": "size": expected [width, height] in pixels, got an array)",
        path + R"(: asset "/Game/T/Good.Good": listed twice)",
        path + R"(: asset "/Game/T/Cue.Cue": "duration": expected seconds, got -1)",
        path + R"(: asset "/Game/T/Mesh.Mesh": member "Colour": SkeletalMesh has no such member)",
        path + R"(: asset "/Game/T/Mesh.Mesh": member "Skeleton": no asset "/Game/T/None.None")",
    };
    EXPECT_EQ(registry.Errors(), expected);
    auto* good = Cast<Texture2D>(FindObjectByPath("/Game/T/Good.Good"));
    ASSERT_NE(good, nullptr);
    // Eight pixels are the 4 by 2 of the first Good entry, so the second listing, which has no
    // size, did not replace it.
    ASSERT_EQ(good->Pixels().size(), 8u);
    EXPECT_NE(good->Pixels()[0], good->Pixels()[1]);  // two colours in a checker
    auto* band = Cast<Texture2D>(FindObjectByPath("/Game/T/Band.Band"));
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->Pixels().size(), 20u);
    // The band runs from 0.2 to 0.5 of the height, so over ten rows it starts at row 2 and ends
    // before row 5. The picture is two pixels wide, so row * 2 is the first pixel of a row. Its
    // red is 255 inside the band, from colour2, and 0 outside, from colour.
    for (int row = 0; row < 10; ++row)  // rows 2 to 4 of ten are the band
        EXPECT_EQ(band->Pixels()[size_t(row) * 2].R, row >= 2 && row < 5 ? 255 : 0) << "row " << row;
    // A bad member value costs only that member: the mesh is still made. An unknown class leaves
    // nothing to make.
    EXPECT_NE(FindObjectByPath("/Game/T/Mesh.Mesh"), nullptr);
    EXPECT_EQ(FindObjectByPath("/Game/T/Alien.Alien"), nullptr);

    // Opening the file again empties it, so only this cut-off JSON is left.
    std::ofstream(path) << "{\"assets\": [";
    AssetRegistry broken;
    EXPECT_FALSE(broken.Load(path));
    ASSERT_EQ(broken.Errors().size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the message is the parser's own
    // wording and is left unchecked.
    EXPECT_EQ(broken.Errors()[0].rfind(path + ": not valid JSON: ", 0), 0u);
}

TEST_F(AssetRegistryTest, SkeletonsTakeTheirBonesParentsFirstAndBadBonesAreReported) {
    ASSERT_TRUE(registry.Load(ContentDir() + "/assets.json"));
    const auto* head = Cast<Skeleton>(FindObjectByPath("/Game/Assets/Base/Environment/SK_Veska_Skeleton.SK_Veska_Skeleton"));
    ASSERT_NE(head, nullptr);
    ASSERT_GE(head->GetNumBones(), 2);
    EXPECT_EQ(head->BoneNames.front(), Name("veska_root_jnt"));
    const int32_t headJoint = head->FindBoneIndex(Name("veska_head_jnt"));
    // Index 0 is the root, so a result above 0 means that the bone was found and is not the root
    // itself.
    ASSERT_GT(headJoint, 0);
    // The head hangs below the root through the neck.
    int32_t up = headJoint, steps = 0;
    while (head->GetParentIndex(up) >= 0) up = head->GetParentIndex(up), ++steps;
    EXPECT_EQ(up, 0);
    // Two steps or more mean that at least one bone lies between the head and the root.
    EXPECT_GE(steps, 2);

    const std::string path = (veska::test::TestFolder("asset-registry-bones") / "bones_assets.json").string();
    std::ofstream(path) << R"({"assets": [
        {"path": "/Game/T/Chain.Chain", "class": "/Script/Engine.Skeleton",
         "bones": [{"name": "a"}, {"name": "b", "parent": "a", "location": [0, 0, 10], "rotation": [0, 90, 0]}, {"name": "c", "parent": "b"}]},
        {"path": "/Game/T/Loop.Loop", "class": "/Script/Engine.Skeleton", "bones": [{"name": "a"}, {"name": "b", "parent": "c"}, {"name": "c", "parent": "a"}]},
        {"path": "/Game/T/Twin.Twin", "class": "/Script/Engine.Skeleton", "bones": [{"name": "a"}, {"name": "a", "parent": "a"}]},
        {"path": "/Game/T/Roots.Roots", "class": "/Script/Engine.Skeleton", "bones": [{"name": "a"}, {"name": "b"}]},
        {"path": "/Game/T/Odd.Odd", "class": "/Script/Engine.Skeleton", "bones": [{"name": "a", "length": 3}]},
        {"path": "/Game/T/Boned.Boned", "class": "/Script/Engine.StaticMesh", "bones": [{"name": "a"}]}
    ]})";
    // A second registry keeps these errors apart from those of the content manifest loaded above.
    AssetRegistry bones;
    ASSERT_TRUE(bones.Load(path));
    // Indices in the messages count from 0. In Loop, "b" names "c", which exists but comes later;
    // since a parent must be an earlier bone, the list can be read in one pass and no cycle can
    // form. Each faulty entry here yields a single error.
    const std::vector<std::string> expected{
        path + R"(: asset "/Game/T/Loop.Loop": "bones"[1]: "parent": no earlier bone "c")",
        path + R"(: asset "/Game/T/Twin.Twin": "bones"[1]: "name": "a" is listed twice)",
        path + R"(: asset "/Game/T/Roots.Roots": "bones"[1]: "parent": missing (only the first bone is the root))",
        path + R"(: asset "/Game/T/Odd.Odd": "bones"[0]: unknown field "length")",
        path + R"(: asset "/Game/T/Boned.Boned": "bones": class StaticMesh is not a skeleton)",
    };
    EXPECT_EQ(bones.Errors(), expected);
    const auto* chain = Cast<Skeleton>(FindObjectByPath("/Game/T/Chain.Chain"));
    ASSERT_NE(chain, nullptr);
    // "a" is the root with -1, "b" hangs from index 0 and "c" from index 1. Each parent index is
    // smaller than the bone's own.
    EXPECT_EQ(chain->ParentIndices, (std::vector<int32_t>{-1, 0, 1}));
    // There is one pose for each bone, including "a" and "c", for which the manifest gives no
    // location or rotation.
    ASSERT_EQ(chain->RefBonePose.size(), 3u);
    EXPECT_EQ(chain->RefBonePose[1].Location, Vector(0, 0, 10));
    EXPECT_EQ(chain->RefBonePose[1].Rotation, Rotator(0, 90, 0));
}

}  // namespace
}  // namespace veska
