#include <algorithm>
#include <cmath>

#include "engine/world/MovementComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/World.h"

namespace veska {

namespace {
// Longest move between two push-outs: well under any capsule radius, so that a capsule cannot pass
// through a thin wall within one step.
constexpr float kMaxSubstep = 10.f;
// Left between the capsule and a shape it was pushed out of, and kept between a walking capsule
// and its floor, so that walking along a floor touches nothing.
constexpr float kSkin = 0.1f;
constexpr float kFloorGap = 1.f;
constexpr int kPushPasses = 4;
constexpr int kFloorSearchSteps = 16;
// The fastest fall, as the engine's default physics volume has it.
constexpr float kTerminalVelocity = 4000.f;

float HorizontalProgress(const Vector& from, const Vector& to, const Vector& direction) {
    return (to.X - from.X) * direction.X + (to.Y - from.Y) * direction.Y;
}
}  // namespace

Enum* StaticEnumOf(EMovementMode) {
    return FindOrCreateEnum("/Script/Engine", "EMovementMode", [](Enum& e) {
        e.SetEnums({{"MOVE_None", 0}, {"MOVE_Walking", 1}, {"MOVE_NavWalking", 2}, {"MOVE_Falling", 3}, {"MOVE_Swimming", 4}, {"MOVE_Flying", 5},
                    {"MOVE_Custom", 6}, {"MOVE_MAX", 7}});
    });
}

void CharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode) {
    MovementMode = NewMovementMode;
    if (NewMovementMode == EMovementMode::MOVE_Walking) Velocity.Z = 0.f;
}

Vector CharacterMovementComponent::PushOut(Vector center, std::vector<Vector>* contacts) const {
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool moved = false;
        for (const BlockingShape& blocking : *shapes_) {
            ShapeContact contact;
            if (!UprightCapsuleContact(center, radius_, halfHeight_, blocking.shape, contact)) continue;
            Vector away = contact.normal;
            float distance = contact.depth + kSkin;
            if (IsMovingOnGround() && away.Z > 0.f && away.Z < WalkableFloorZ) {
                // A walking capsule is not lifted by what it cannot stand on: pushed out along such a
                // slope or edge it would ride up any edge below its middle, higher than a step.
                const Vector flat(away.X, away.Y, 0.f);
                const float horizontal = flat.Size();  // above 0.7, as Z is below WalkableFloorZ
                away = flat / horizontal;
                distance = contact.depth / horizontal + kSkin;
            }
            center += away * distance;
            if (contacts) contacts->push_back(away);
            moved = true;
        }
        if (!moved) break;
    }
    return center;
}

Vector CharacterMovementComponent::SlideMove(const Vector& start, const Vector& delta, std::vector<Vector>* contacts) const {
    const int steps = std::max(1, static_cast<int>(std::ceil(delta.Size() / kMaxSubstep)));
    const Vector step = delta / static_cast<float>(steps);
    Vector center = start;
    for (int i = 0; i < steps; ++i) center = PushOut(center + step, contacts);
    return center;
}

bool CharacterMovementComponent::IsWalkableEdge(const BlockingShape& blocking, const Vector& center, const ShapeContact& contact) const {
    if (contact.normal.Z <= 0.f) return false;  // touches above the bottom of the capsule
    const Vector bottom = center - Vector(0.f, 0.f, halfHeight_ - radius_);
    const Vector point = bottom - contact.normal * radius_;
    Vector outward(point.X - center.X, point.Y - center.Y, 0.f);
    outward = outward.GetSafeNormal();
    // The face just beyond the touching point, straight down.
    const Vector probe = point + outward * 0.5f;
    float time;
    Vector normal;
    bool inside;
    return SegmentHitsShape(probe + Vector(0.f, 0.f, 1.f), probe - Vector(0.f, 0.f, 1.f), blocking.shape, time, normal, inside) && !inside &&
           normal.Z >= WalkableFloorZ;
}

CharacterMovementComponent::Floor CharacterMovementComponent::FindFloor(const Vector& center, float maxDistance) const {
    // Each shape on its own: what the capsule would first touch going down may be something it
    // cannot stand on (a steep slope, the side of a ball) with the floor only just below, and
    // taking that for no floor would make a capsule walking into it fall. A floor counts when
    // nothing lies more than the gap above it, so settling onto it never sinks into anything.
    constexpr float kSameHeight = 1e-3f;
    Floor floor;
    float nearestTouch = maxDistance;
    for (const BlockingShape& blocking : *shapes_) {
        ShapeContact contact;
        const auto touching = [&](float down) {
            return UprightCapsuleContact(center - Vector(0.f, 0.f, down), radius_, halfHeight_, blocking.shape, contact);
        };
        if (!touching(maxDistance)) continue;
        // The first touch lies between a free and a touching position: halve the gap a fixed number of times.
        float free = 0.f, touch = maxDistance;
        if (touching(0.f)) touch = 0.f;
        for (int i = 0; i < kFloorSearchSteps && touch > 0.f; ++i) {
            const float mid = 0.5f * (free + touch);
            if (touching(mid)) touch = mid;
            else free = mid;
        }
        const Vector at = center - Vector(0.f, 0.f, touch);
        touching(touch);
        floor.found = true;
        nearestTouch = std::min(nearestTouch, touch);
        // A walkable face, or the edge of one that the rounded bottom rests on; of two at one height
        // the more level.
        if (!(contact.normal.Z >= WalkableFloorZ || IsWalkableEdge(blocking, at, contact))) continue;
        const bool nearer = !floor.walkable || touch < floor.distance - kSameHeight;
        const bool asNearAndMoreLevel = floor.walkable && touch <= floor.distance + kSameHeight && contact.normal.Z > floor.normalZ;
        if (!nearer && !asNearAndMoreLevel) continue;
        floor.walkable = true;
        floor.distance = touch;
        floor.normalZ = contact.normal.Z;
        floor.component = blocking.component;
        floor.contactZ = at.Z - (halfHeight_ - radius_) - contact.normal.Z * radius_;
    }
    if (floor.walkable && floor.distance > nearestTouch + kFloorGap) floor = Floor{true, false, nearestTouch};
    else if (!floor.walkable) floor.distance = nearestTouch;
    return floor;
}

bool CharacterMovementComponent::TryStepUp(const Vector& start, const Vector& delta, Vector& result) const {
    const Vector raised = SlideMove(start, Vector(0.f, 0.f, MaxStepHeight), nullptr);
    const float lift = raised.Z - start.Z;
    if (lift <= kFloorGap) return false;  // a ceiling right above
    const Vector moved = SlideMove(raised, delta, nullptr);
    const Floor floor = FindFloor(moved, lift + 2.f * kFloorGap);
    if (!floor.walkable || (floor.component && floor.component->CanCharacterStepUpOn == ECanBeCharacterBase::ECB_No)) return false;
    // The height of the step is where the capsule rests on it, above the bottom it started from.
    if (floor.contactZ - (start.Z - halfHeight_ - kFloorGap) > MaxStepHeight) return false;
    result = moved - Vector(0.f, 0.f, floor.distance - kFloorGap);
    return true;
}

Vector CharacterMovementComponent::WalkVelocityFromInput() {
    Vector input = ConsumeInputVector();
    input.Z = 0.f;  // walking is along the floor
    if (input.SizeSquared() > 1.f) input = input.GetSafeNormal();
    return input * MaxWalkSpeed;
}

void CharacterMovementComponent::PhysWalking(float deltaTime) {
    const Vector start = UpdatedComponent->K2_GetComponentLocation();
    const Vector delta = WalkVelocityFromInput() * deltaTime;

    std::vector<Vector> contacts;
    Vector end = SlideMove(start, delta, &contacts);
    const bool blockedByWall = std::any_of(contacts.begin(), contacts.end(), [&](const Vector& n) {
        return n.Z < WalkableFloorZ && Vector::DotProduct(n, delta) < 0.f;
    });
    if (blockedByWall) {
        const Vector direction = delta.GetSafeNormal();
        Vector stepped;
        if (TryStepUp(start, delta, stepped) && HorizontalProgress(start, stepped, direction) > HorizontalProgress(start, end, direction) + kSkin)
            end = stepped;
    }

    const Floor floor = FindFloor(end, MaxStepHeight + kFloorGap);
    if (floor.walkable) {
        // Keeps the gap to the floor, but is not lifted towards a support higher than a step above
        // where it stood (the edge of a tall step beside it): frame by frame it would creep up there.
        const bool beyondStep = floor.contactZ - (start.Z - halfHeight_ - kFloorGap) > MaxStepHeight;
        if (floor.distance >= kFloorGap || !beyondStep) end.Z -= floor.distance - kFloorGap;
    } else {
        MovementMode = EMovementMode::MOVE_Falling;
    }
    UpdatedComponent->SetWorldLocation(end);
    Velocity = Vector(end.X - start.X, end.Y - start.Y, 0.f) / deltaTime;
}

void CharacterMovementComponent::PhysFalling(float deltaTime) {
    ConsumeInputVector();  // no control in the air
    const Vector start = UpdatedComponent->K2_GetComponentLocation();
    const Vector oldVelocity = Velocity;
    Velocity.Z += kDefaultGravityZ * GravityScale * deltaTime;
    if (Velocity.Size() > kTerminalVelocity) Velocity = Velocity.GetSafeNormal() * kTerminalVelocity;
    // The mean of the old and new velocity, so that a fall under gravity is exact.
    const Vector delta = (oldVelocity + Velocity) * (0.5f * deltaTime);
    std::vector<Vector> contacts;
    Vector end = SlideMove(start, delta, &contacts);
    for (const Vector& n : contacts) {
        const float into = Vector::DotProduct(Velocity, n);
        if (into < 0.f) Velocity -= n * into;
    }
    if (Velocity.Z <= 0.f) {
        const Floor floor = FindFloor(end, 2.f * kFloorGap);
        if (floor.walkable) {
            end.Z -= floor.distance - kFloorGap;
            SetMovementMode(EMovementMode::MOVE_Walking);
        }
    }
    UpdatedComponent->SetWorldLocation(end);
}

void CharacterMovementComponent::TickComponent(float DeltaTime) {
    SceneComponent* moved = UpdatedComponent.Get();
    World* world = GetWorld();
    if (!moved || DeltaTime <= 0.f) return;
    capsule_ = Cast<CapsuleComponent>(moved);
    if (!capsule_ || !world || MovementMode == EMovementMode::MOVE_None) {
        // Nothing to collide with: walk flat.
        Velocity = WalkVelocityFromInput();
        if (!Velocity.IsNearlyZero(0.f)) moved->SetWorldLocation(moved->K2_GetComponentLocation() + Velocity * DeltaTime);
        return;
    }
    radius_ = capsule_->GetScaledCapsuleRadius();
    halfHeight_ = std::max(capsule_->GetScaledCapsuleHalfHeight(), radius_);
    std::vector<BlockingShape> shapes;
    const float reach = halfHeight_ + MaxStepHeight + (Velocity.Size() + MaxWalkSpeed) * DeltaTime + 2.f * kMaxSubstep;
    world->GatherBlockingShapes(*capsule_, moved->K2_GetComponentLocation(), reach, shapes);
    shapes_ = &shapes;
    if (MovementMode == EMovementMode::MOVE_Falling) PhysFalling(DeltaTime);
    else PhysWalking(DeltaTime);
    shapes_ = nullptr;
    capsule_ = nullptr;
}

VESKA_IMPLEMENT_CLASS(CharacterMovementComponent, "/Script/Engine", "CharacterMovementComponent", "Engine", ClassFlags::HasInstancedReference)
void CharacterMovementComponent::RegisterReflection(ClassBuilder<CharacterMovementComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("MaxWalkSpeed", &CharacterMovementComponent::MaxWalkSpeed, edit)
        .Property("MaxWalkSpeedCrouched", &CharacterMovementComponent::MaxWalkSpeedCrouched, edit)
        .Property("GravityScale", &CharacterMovementComponent::GravityScale, edit)
        .Property("JumpZVelocity", &CharacterMovementComponent::JumpZVelocity, edit)
        .Property("MaxStepHeight", &CharacterMovementComponent::MaxStepHeight, edit)
        .Property("WalkableFloorZ", &CharacterMovementComponent::WalkableFloorZ, edit)
        .Property("bUseAccelerationForPaths", &CharacterMovementComponent::bUseAccelerationForPaths, edit)
        .Property("bOrientRotationToMovement", &CharacterMovementComponent::bOrientRotationToMovement, edit)
        .Property("NavAgentProps", &CharacterMovementComponent::NavAgentProps, edit)
        .Property("MovementMode", &CharacterMovementComponent::MovementMode, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly);
    b.Function<&CharacterMovementComponent::IsMovingOnGround>("IsMovingOnGround", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&CharacterMovementComponent::SetMovementMode>("SetMovementMode", {"NewMovementMode"}, FunctionFlags::Callable);
}

}  // namespace veska
