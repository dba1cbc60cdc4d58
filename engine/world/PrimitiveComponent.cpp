/*
 * Holds a component's collision settings, its answers about current overlaps, its received
 * impulses and the making of dynamic material instances. A profile name is looked up in a constant
 * table and its values are copied into the component, after which the single setters can change
 * them one by one. The overlap queries only read OverlappingComponents; nothing here adds to that
 * list or removes from it. Both impulse calls end in ReceiveImpulse, which alone changes the
 * velocity and writes the record. The reflection block at the end publishes the fields and calls
 * by name.
 */
#include "engine/world/PrimitiveComponent.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/EventLog.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/world/Actor.h"
#include "engine/object/ValueText.h"
#include "engine/render/Material.h"

namespace veska {

// The unnamed parameter only picks the overload by its type. The numbers must equal those of the
// C++ enum in the header; ECB_MAX has no C++ counterpart and stands one past the last real value.
Enum* StaticEnumOf(ECanBeCharacterBase) {
    return FindOrCreateEnum("/Script/Engine", "ECanBeCharacterBase", [](Enum& e) {
        e.SetEnums({{"ECB_No", 0}, {"ECB_Yes", 1}, {"ECB_Owner", 2}, {"ECB_MAX", 3}});
    });
}

namespace {
constexpr size_t kChannels = static_cast<size_t>(ECollisionChannel::Count);
using C = ECollisionChannel;
using R = ECollisionResponse;

// Builds a profile from one response for all channels plus exceptions. The fill has to come first,
// or it would wipe out the exceptions. With "Spectator", every channel starts as Ignore and then
// WorldStatic alone becomes Block. If a channel is listed twice, the later entry wins. The channel
// is used as an index without a range check, so Count itself must not be passed.
CollisionProfile Make(ECollisionEnabled enabled, C type, R all, std::initializer_list<std::pair<C, R>> overrides = {}) {
    CollisionProfile p{enabled, type, {}};
    p.responses.fill(all);
    for (auto [channel, response] : overrides) p.responses[static_cast<size_t>(channel)] = response;
    return p;
}

// The table is built on the first call and is const from then on, so pointers to its entries stay
// valid until the program shuts down.
const std::unordered_map<Name, CollisionProfile>& Profiles() {
    using E = ECollisionEnabled;
    static const std::unordered_map<Name, CollisionProfile> profiles = {
        {"NoCollision", Make(E::NoCollision, C::WorldStatic, R::Ignore)},
        {"BlockAll", Make(E::QueryAndPhysics, C::WorldStatic, R::Block)},
        {"OverlapAll", Make(E::QueryOnly, C::WorldStatic, R::Overlap)},
        {"BlockAllDynamic", Make(E::QueryAndPhysics, C::WorldDynamic, R::Block)},
        {"OverlapAllDynamic", Make(E::QueryOnly, C::WorldDynamic, R::Overlap)},
        {"IgnoreOnlyPawn", Make(E::QueryOnly, C::WorldDynamic, R::Block, {{C::Pawn, R::Ignore}, {C::Vehicle, R::Ignore}})},
        {"OverlapOnlyPawn", Make(E::QueryOnly, C::WorldDynamic, R::Ignore, {{C::Pawn, R::Overlap}, {C::Vehicle, R::Overlap}})},
        {"Pawn", Make(E::QueryAndPhysics, C::Pawn, R::Block, {{C::Visibility, R::Ignore}})},
        {"Spectator", Make(E::QueryOnly, C::Pawn, R::Ignore, {{C::WorldStatic, R::Block}})},
        {"CharacterMesh", Make(E::QueryOnly, C::Pawn, R::Block, {{C::Pawn, R::Ignore}, {C::Vehicle, R::Ignore}})},
        {"PhysicsActor", Make(E::QueryAndPhysics, C::PhysicsBody, R::Block)},
        {"Destructible", Make(E::QueryAndPhysics, C::Destructible, R::Block)},
        {"InvisibleWall", Make(E::QueryAndPhysics, C::WorldStatic, R::Block, {{C::Visibility, R::Ignore}})},
        {"InvisibleWallDynamic", Make(E::QueryAndPhysics, C::WorldDynamic, R::Block, {{C::Visibility, R::Ignore}})},
        {"Trigger", Make(E::QueryOnly, C::WorldDynamic, R::Overlap, {{C::Visibility, R::Ignore}})},
        {"UI", Make(E::QueryOnly, C::WorldDynamic, R::Overlap, {{C::Visibility, R::Block}})},
        {"Projectile", Make(E::QueryAndPhysics, C::GameTraceChannel1, R::Block)},
    };
    return profiles;
}
}  // namespace

namespace {
// Indexed by channel; the game channels the project does not name stay unnamed.
constexpr const char* kChannelNames[kChannels] = {"WorldStatic", "WorldDynamic", "Pawn",       "Visibility", "Camera", "PhysicsBody",
                                                  "Vehicle",     "Destructible", "Projectile", "",           "",       ""};
}  // namespace

bool FindCollisionChannel(Name name, ECollisionChannel& channel) {
    // A linear search, where the index found is the channel's value: "Pawn" stands at index 2 and
    // gives channel 2. The test on the first character passes over channels without a name, so no
    // lookup can end on one. It also reads through the pointer, so each slot of the table needs a
    // string; a new channel without an entry would leave a null there.
    for (size_t i = 0; i < kChannels; ++i)
        if (*kChannelNames[i] && name == Name(kChannelNames[i])) {
            channel = static_cast<ECollisionChannel>(i);
            return true;
        }
    // The output channel is left untouched here, so callers must look at the return value before
    // using it.
    return false;
}

Name CollisionChannelName(ECollisionChannel channel) {
    const size_t i = static_cast<size_t>(channel);
    // Count and anything above it fall outside the table and give a default Name instead of
    // reading past the end.
    return i < kChannels ? Name(kChannelNames[i]) : Name();
}

// Returns null for a name not in the table. "Custom" is not in it either, which is why
// SetCollisionProfileName deals with that name before it looks here.
const CollisionProfile* FindCollisionProfile(Name name) {
    auto it = Profiles().find(name);
    return it == Profiles().end() ? nullptr : &it->second;
}

// The profile replaces the defaults given in the header: ObjectType starts as WorldStatic there
// and is WorldDynamic once this constructor is done. Filling Responses first gives the list its
// full length even before the profile is applied.
PrimitiveComponent::PrimitiveComponent() : Responses(kChannels, R::Block) { SetCollisionProfileName("BlockAllDynamic"); }

// Either the whole profile is applied or nothing changes: the lookup is done before the first
// field is written. Calling it again with the same name discards any changes made since through
// the single setters.
void PrimitiveComponent::SetCollisionProfileName(Name InCollisionProfileName) {
    // "Custom" stores only the name, so the enabled state, object type and responses keep what
    // they held before.
    if (InCollisionProfileName == Name("Custom")) {
        CollisionProfileName = InCollisionProfileName;
        return;
    }
    const CollisionProfile* profile = FindCollisionProfile(InCollisionProfileName);
    if (!profile) {
        log::Write(log::Level::Warning, "LogCollision",
                   Printf("Unknown collision profile '%s' on %s; the settings stay as they were", InCollisionProfileName.str().c_str(),
                          GetPathName().c_str()));
        return;
    }
    CollisionProfileName = InCollisionProfileName;
    CollisionEnabled = profile->enabled;
    ObjectType = profile->objectType;
    // Copies the values, so later changes to one component's responses reach neither the shared
    // table nor other components.
    Responses.assign(profile->responses.begin(), profile->responses.end());
}

// This setter and the ones below leave CollisionProfileName alone, so after a direct change the
// name tells which profile was last chosen, not what the settings now are.
void PrimitiveComponent::SetCollisionEnabled(ECollisionEnabled NewType) { CollisionEnabled = NewType; }
void PrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel) { ObjectType = Channel; }

void PrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse) {
    const size_t i = static_cast<size_t>(Channel);
    // Responses is an editable property and may be shorter than the channel list. Missing slots
    // are filled with Block, while GetCollisionResponseToChannel reads a missing slot as Ignore.
    // With three entries, setting channel 5 therefore also turns channels 3 and 4 from Ignore to
    // Block.
    if (Responses.size() < kChannels) Responses.resize(kChannels, R::Block);
    // A channel out of range is dropped silently, though the list may already have been grown
    // above.
    if (i < kChannels) Responses[i] = NewResponse;
}

// Sets the length as well as the values, so a short list is whole again afterwards.
void PrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse) { Responses.assign(kChannels, NewResponse); }

ECollisionResponse PrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const {
    const size_t i = static_cast<size_t>(Channel);
    // Compares with the actual length of the list rather than kChannels, so a short list is never
    // read past its end.
    return i < Responses.size() ? Responses[i] : R::Ignore;
}

bool PrimitiveComponent::IsQueryEnabled() const {
    return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

bool PrimitiveComponent::IsOverlappingComponent(ObjectRef<PrimitiveComponent> OtherComp) const {
    // The test for null comes first, so a null argument gives false even if the list holds an
    // empty reference.
    return OtherComp && std::find(OverlappingComponents.begin(), OverlappingComponents.end(), OtherComp) != OverlappingComponents.end();
}

// True as soon as one overlapping component belongs to the actor. A null actor gives false, so it
// cannot match components that have no owner.
bool PrimitiveComponent::IsOverlappingActor(ObjectRef<Actor> Other) const {
    for (const auto& c : OverlappingComponents)
        if (c && Other && c->GetOwner() == Other.Get()) return true;
    return false;
}

// Turns the component list into a list of actors, in the order in which each first appears. An
// actor with two overlapping components is listed once.
void PrimitiveComponent::GetOverlappingActors(std::vector<ObjectRef<Actor>>& OverlappingActors, ClassRef<Actor> ClassFilter) const {
    // Whatever the caller had in the vector is thrown away, even when nothing overlaps.
    OverlappingActors.clear();
    for (const auto& c : OverlappingComponents) {
        Actor* owner = c ? c->GetOwner() : nullptr;
        // An empty class filter lets every actor through; components without an owner are skipped
        // in either case.
        if (!owner || (ClassFilter && !owner->IsA(ClassFilter.Get()))) continue;
        if (std::find(OverlappingActors.begin(), OverlappingActors.end(), ObjectRef<Actor>(owner)) == OverlappingActors.end())
            OverlappingActors.push_back(owner);
    }
}

// Passing false means the impulse is divided by the mass. The location is recorded but has no
// effect on the velocity, and the bone name is ignored.
void PrimitiveComponent::AddImpulseAtLocation(Vector Impulse, Vector Location, Name) { ReceiveImpulse(Impulse, Location, false); }

void PrimitiveComponent::AddImpulse(Vector Impulse, Name, bool bVelChange) { ReceiveImpulse(Impulse, K2_GetComponentLocation(), bVelChange); }

void PrimitiveComponent::ReceiveImpulse(const Vector& impulse, const Vector& location, bool velocityChange) {
    // The simulation flag is read at the moment of the impulse; turning simulation on later does
    // not apply earlier impulses.
    ReceivedImpulse received{impulse, location, velocityChange, bSimulatePhysics};
    if (received.applied) {
        // A body without mass takes the impulse as a velocity change rather than dividing by zero.
        const bool asVelocity = velocityChange || MassInKg <= 0.f;
        // With the default mass of 100, an impulse of 500 along X adds 5 to the X velocity; as a
        // velocity change it adds the full 500.
        PhysicsLinearVelocity += asVelocity ? impulse : impulse * (1.f / MassInKg);
    }
    // Nothing in this class empties the list, so it grows by one entry with each impulse until its
    // user clears it.
    ReceivedImpulses.push_back(received);
    const Actor* owner = GetOwner();
    events::Record("impulse", (owner ? owner->GetName() + "." : std::string()) + GetName() + " " + ValueToText(TypeOf<Vector>(), &impulse) +
                                  " at " + ValueToText(TypeOf<Vector>(), &location) + (received.applied ? "" : " (not simulating)"));
}

// The base class has no material slots, so it returns null for any index and SetMaterial drops
// what it is given. A subclass with materials must override both, together with GetNumMaterials,
// for CreateDynamicMaterialInstance to have a lasting effect.
MaterialInterface* PrimitiveComponent::GetMaterial(int32_t) const { return nullptr; }
void PrimitiveComponent::SetMaterial(int32_t, ObjectRef<MaterialInterface>) {}

MaterialInstanceDynamic* PrimitiveComponent::CreateDynamicMaterialInstance(int32_t ElementIndex, ObjectRef<MaterialInterface> SourceMaterial,
                                                                           Name OptionalName) {
    // An explicit source takes precedence over the material now on the element. Without either
    // there is nothing to make an instance of, and the result is null.
    MaterialInterface* source = SourceMaterial ? SourceMaterial.Get() : GetMaterial(ElementIndex);
    if (!source) return nullptr;
    // Asking again without a source returns the instance this component already owns, so
    // parameters set on it are kept. An instance with another outer is not reused but serves as
    // the source of a new one, and an explicit source always makes a new one.
    if (auto* existing = Cast<MaterialInstanceDynamic>(source); existing && !SourceMaterial && existing->GetOuter() == this) return existing;
    (void)OptionalName;  // instances are named by the object table
    MaterialInstanceDynamic* mid = MaterialInstanceDynamic::Create(source, this);
    SetMaterial(ElementIndex, mid);
    return mid;
}

// The form that reflection publishes as "CreateDynamicMaterialInstance"; it differs only in
// returning an ObjectRef instead of a raw pointer.
ObjectRef<MaterialInstanceDynamic> PrimitiveComponent::CreateDynamicMaterialInstanceRef(int32_t ElementIndex, ObjectRef<MaterialInterface> SourceMaterial,
                                                                                    Name OptionalName) {
    return CreateDynamicMaterialInstance(ElementIndex, SourceMaterial, OptionalName);
}

// Published as "GetMaterial". It goes through the virtual GetMaterial, so a subclass needs to
// override only that one.
ObjectRef<MaterialInterface> PrimitiveComponent::K2_GetMaterial(int32_t ElementIndex) { return GetMaterial(ElementIndex); }

VESKA_IMPLEMENT_CLASS(PrimitiveComponent, "/Script/Engine", "PrimitiveComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void PrimitiveComponent::RegisterReflection(ClassBuilder<PrimitiveComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    const uint64_t assignable = PropertyFlags::BlueprintAssignable | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
    // The strings are the names by which reflection finds the fields, so they must be kept apart
    // from any renaming in C++. OverlappingComponents, ReceivedImpulses and the walkable slope and
    // weld settings are not registered and cannot be reached this way.
    b.Property("CollisionProfileName", &PrimitiveComponent::CollisionProfileName, edit)
        .Property("CollisionEnabled", &PrimitiveComponent::CollisionEnabled, edit)
        .Property("ObjectType", &PrimitiveComponent::ObjectType, edit)
        .Property("Responses", &PrimitiveComponent::Responses, edit)
        .Property("bGenerateOverlapEvents", &PrimitiveComponent::bGenerateOverlapEvents, edit)
        .Property("bSimulatePhysics", &PrimitiveComponent::bSimulatePhysics, edit)
        .Property("CastShadow", &PrimitiveComponent::CastShadow, edit)
        .Property("bReceivesDecals", &PrimitiveComponent::bReceivesDecals, edit)
        .Property("bOnlyOwnerSee", &PrimitiveComponent::bOnlyOwnerSee, edit)
        .Property("bOwnerNoSee", &PrimitiveComponent::bOwnerNoSee, edit)
        .Property("CanCharacterStepUpOn", &PrimitiveComponent::CanCharacterStepUpOn, edit)
        .Property("OnComponentBeginOverlap", &PrimitiveComponent::OnComponentBeginOverlap, assignable)
        .Property("OnComponentEndOverlap", &PrimitiveComponent::OnComponentEndOverlap, assignable)
        .Property("OnComponentHit", &PrimitiveComponent::OnComponentHit, assignable)
        .Property("MassInKg", &PrimitiveComponent::MassInKg, edit)
        .Property("PhysicsLinearVelocity", &PrimitiveComponent::PhysicsLinearVelocity, PropertyFlags::BlueprintVisible | PropertyFlags::Transient);
    const uint32_t call = FunctionFlags::Callable;
    // The parameter names must follow the order of the C++ parameters and include those the C++
    // leaves unnamed, such as BoneName. GetOverlappingActors is const but not marked pure, unlike
    // the other getters here.
    b.Function<&PrimitiveComponent::AddImpulse>("AddImpulse", {"Impulse", "BoneName", "bVelChange"}, call)
        .Function<&PrimitiveComponent::AddImpulseAtLocation>("AddImpulseAtLocation", {"Impulse", "Location", "BoneName"}, call)
        .Function<&PrimitiveComponent::CreateDynamicMaterialInstanceRef>("CreateDynamicMaterialInstance", {"ElementIndex", "SourceMaterial", "OptionalName"}, call)
        .Function<&PrimitiveComponent::GetCollisionProfileName>("GetCollisionProfileName", {}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::K2_GetMaterial>("GetMaterial", {"ElementIndex"}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::GetPhysicsLinearVelocity>("GetPhysicsLinearVelocity", {"BoneName"}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::GetOverlappingActors>("GetOverlappingActors", {"OverlappingActors", "ClassFilter"}, call)
        .Function<&PrimitiveComponent::IsOverlappingActor>("IsOverlappingActor", {"Other"}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::IsOverlappingComponent>("IsOverlappingComponent", {"OtherComp"}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::IsSimulatingPhysics>("IsSimulatingPhysics", {"BoneName"}, call | FunctionFlags::BlueprintPure)
        .Function<&PrimitiveComponent::SetCollisionEnabled>("SetCollisionEnabled", {"NewType"}, call)
        .Function<&PrimitiveComponent::SetCollisionObjectType>("SetCollisionObjectType", {"Channel"}, call)
        .Function<&PrimitiveComponent::SetCollisionProfileName>("SetCollisionProfileName", {"InCollisionProfileName"}, call)
        .Function<&PrimitiveComponent::SetCollisionResponseToAllChannels>("SetCollisionResponseToAllChannels", {"NewResponse"}, call)
        .Function<&PrimitiveComponent::SetCollisionResponseToChannel>("SetCollisionResponseToChannel", {"Channel", "NewResponse"}, call)
        .Function<&PrimitiveComponent::SetGenerateOverlapEvents>("SetGenerateOverlapEvents", {"bInGenerateOverlapEvents"}, call)
        .Function<&PrimitiveComponent::SetMaterial>("SetMaterial", {"ElementIndex", "Material"}, call)
        .Function<&PrimitiveComponent::SetSimulatePhysics>("SetSimulatePhysics", {"bSimulate"}, call);
}

}  // namespace veska
