// What each entry is made of: Bullet shapes built from the collider components, the attachment
// of colliders to bodies, and the collision objects and bodies rebuilt from them.
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationEntries.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace fp::detail {

namespace {

float Volume(const ColliderEntry& e) {
    btVector3 min, max;
    e.shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

// Hands on only the triangles whose bounds meet the asked-for box. The grid walk picks whole
// cells, and most of a walker's triangles miss its box; each costs the receiver a full call.
class HeightfieldShape final : public btHeightfieldTerrainShape {
public:
    using btHeightfieldTerrainShape::btHeightfieldTerrainShape;

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        struct InBox final : btTriangleCallback {
            InBox(btTriangleCallback& next, const btVector3& min, const btVector3& max)
                : next(next), min(min), max(max) {}
            void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
                // Bounds that merely touch the box still count as meeting it, so a triangle flush
                // with the box is passed on.
                if (!TestTriangleAgainstAabb2(triangle, min, max)) return;
                next.processTriangle(triangle, partId, triangleIndex);
            }
            // References are enough here: the filter lives on the stack and is gone before the
            // caller's callback and box are.
            btTriangleCallback& next;
            const btVector3& min;
            const btVector3& max;
        } inBox(*callback, aabbMin, aabbMax);
        btHeightfieldTerrainShape::processAllTriangles(&inBox, aabbMin, aabbMax);
    }
};

}  // namespace

// Builds the Bullet shape of a collider at the given scale and its frame in the entity.
void BuildShape(ColliderEntry& e, Vector3 lossyScale) {
    // Sizes use the absolute scale, since extents must be positive, while centres and mesh
    // vertices use the signed one so that a mirrored entity mirrors them. A box of size 2 with
    // centre 1 at scale -3 gets half extent 3 and centre -3.
    const Vector3 s = Abs(lossyScale);
    // Bullet's mesh and heightfield shapes point into these buffers instead of copying them, so
    // they must live as long as the shape. The old shape must not be used from here until it is
    // replaced; RebuildCollider takes its users out of the world first.
    e.mesh.reset();
    e.heights.clear();
    e.shapeFrame.setIdentity();
    e.concave = false;
    Collider& c = *e.collider;
    switch (c.shape()) {
        case Collider::Shape::kBox: {
            auto& box = static_cast<BoxCollider&>(c);
            const Vector3 half = Vector3::Max(Vector3::Scale(Abs(box.size()), s) * 0.5f,
                                              Vector3::One() * kMinimumSize);
            e.shape = std::make_unique<btBoxShape>(ToBt(half));
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(box.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kSphere: {
            auto& sphere = static_cast<SphereCollider&>(c);
            // A Bullet sphere has one radius, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 3) becomes 1.5.
            const float r = std::max(std::fabs(sphere.radius()) * std::max({s.x, s.y, s.z}), kMinimumSize);
            e.shape = std::make_unique<btSphereShape>(r);
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(sphere.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kCapsule: {
            auto& capsule = static_cast<CapsuleCollider&>(c);
            const int axis = capsule.direction();
            // The radius follows the larger of the two scales across the capsule's axis; the scale
            // along the axis affects only the height.
            const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
            const float r = std::max(std::fabs(capsule.radius()) * across, kMinimumSize);
            const float full = std::fabs(capsule.height()) * s[axis];
            // Bullet wants the length between the cap centres, not the full height. Height 2 with
            // radius 0.5 leaves 1; a height below the diameter leaves 0, which is a sphere.
            const float cylinder = std::max(full - 2.0f * r, 0.0f);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(capsule.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kTerrain: {
            auto& terrain = static_cast<TerrainCollider&>(c);
            const HeightGrid& grid = terrain.grid();
            // Two samples a side are the least that enclose a cell.
            const int n = std::max(grid.resolution(), 2);
            e.heights.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0f);
            for (int z = 0; z < n; ++z) {
                for (int x = 0; x < n; ++x) {
                    // Rows run along z with x fastest, the order in which Bullet reads the
                    // samples. The height scale is baked in here, which is why the local scaling
                    // below keeps y at 1.
                    e.heights[static_cast<std::size_t>(z * n + x)] = grid.HeightAt(x, z) * lossyScale.y;
                }
            }
            const float lo = *std::min_element(e.heights.begin(), e.heights.end());
            const float hi = *std::max_element(e.heights.begin(), e.heights.end());
            // The shape keeps the raw pointer to the samples, so e.heights must not be resized or
            // refilled while it exists. The 1 makes y the up axis.
            auto shape = std::make_unique<HeightfieldShape>(n, n, e.heights.data(), lo, hi, 1, false);
            // n samples span n - 1 cells. With 5 samples and cells of 2 the field is 8 wide and
            // centred on its origin, so the frame below shifts it by 4 to bring sample (0, 0) back
            // to the entity.
            const float cellX = grid.cellSize() * std::max(s.x, kMinimumSize);
            const float cellZ = grid.cellSize() * std::max(s.z, kMinimumSize);
            shape->setLocalScaling(btVector3(cellX, 1.0f, cellZ));
            // Gathers height ranges for ray casts from the samples as they are now, so it has to
            // follow the fill.
            shape->buildAccelerator();
            // The shape centres itself between its lowest and highest sample.
            e.shapeFrame.setOrigin(btVector3(0.5f * static_cast<float>(n - 1) * cellX, 0.5f * (lo + hi),
                                             0.5f * static_cast<float>(n - 1) * cellZ));
            e.shape = std::move(shape);
            e.concave = true;
            break;
        }
        case Collider::Shape::kMesh: {
            auto& meshCollider = static_cast<MeshCollider&>(c);
            e.mesh = std::make_unique<btTriangleMesh>();
            const auto& v = meshCollider.vertices();
            const auto& idx = meshCollider.indices();
            // An index outside the vertex list yields the origin instead of reading past the end.
            auto vertex = [&](int i) {
                return ToBt(i >= 0 && i < static_cast<int>(v.size()) ? Vector3::Scale(v[static_cast<std::size_t>(i)], lossyScale)
                                                                    : Vector3::Zero());
            };
            // Leftover indices that make no whole triangle are ignored: 7 indices give 2
            // triangles. Adding to i, rather than subtracting from the unsigned size, keeps an
            // empty list from wrapping around.
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                e.mesh->addTriangle(vertex(idx[i]), vertex(idx[i + 1]), vertex(idx[i + 2]));
            }
            // A triangle tree needs at least one triangle. The empty shape keeps e.shape non-null
            // for the code after the switch and for RebuildCollider.
            if (e.mesh->getNumTriangles() == 0) {
                e.shape = std::make_unique<btEmptyShape>();
            } else {
                e.shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
            }
            e.concave = true;
            break;
        }
    }
    // Each rebuild makes a new shape, so the link back is set again here. It holds only while the
    // entry stays at its address.
    e.shape->setUserPointer(&e);
}


// --- Structure --------------------------------------------------------------------------------

void Simulation::ResolveAttachments() {
    // Finds the body each collider belongs to and marks only those whose body changed, so an
    // unrelated change in the hierarchy costs no rebuild.
    attachmentsDirty_ = false;
    for (auto& e : colliders_) {
        Entity& entity = e->collider->entity();
        // Sync compares against this to notice that the entity has been given another parent.
        e->parentSeen = entity.parent();
        BodyEntry* found = nullptr;
        const Collider::Shape kind = e->collider->shape();
        // Bullet moves only convex shapes: terrain and meshes stay static.
        if (kind != Collider::Shape::kTerrain && kind != Collider::Shape::kMesh) {
            // The collider's own entity comes first, then its ancestors, so the nearest body wins.
            // A Rigidbody without an entry is passed over and the search goes on upwards.
            for (Entity* x = &entity; x && !found; x = x->parent()) {
                for (Rigidbody* rb : x->GetComponents<Rigidbody>()) {
                    if (rb->entry_) {
                        found = rb->entry_;
                        break;
                    }
                }
            }
        }
        if (found == e->body) continue;
        if (e->body) {
            // Both the body that loses the collider and the one that gains it leave the world,
            // because the shape of each depends on its solids.
            TakeOutOfWorld(*e->body);
            auto& solids = e->body->solids;
            // Does nothing for a collider that is not in the list, such as a trigger, which Sync
            // never adds.
            solids.erase(std::remove(solids.begin(), solids.end(), e.get()), solids.end());
        }
        if (found) TakeOutOfWorld(*found);
        e->body = found;
        e->structureDirty = true;
    }
}

void Simulation::RebuildCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    // The collider's object and its body must be out of the world before BuildShape frees the
    // shape they use.
    if (e.inWorld) world_->removeCollisionObject(e.object.get());
    e.inWorld = false;
    if (e.body) TakeOutOfWorld(*e.body);
    const Vector3 scale = c.transform().lossyScale();
    // A change of layer or trigger alone keeps the shape, which spares a mesh or terrain from
    // being built again.
    if (!e.hasShape || e.builtVersion != c.shapeVersion() || scale != e.builtScale) {
        BuildShape(e, scale);
        e.hasShape = true;
        e.builtVersion = c.shapeVersion();
        e.builtScale = scale;
    }
    e.trigger = c.isTrigger();
    e.layer = c.entity().layer();
    e.structureDirty = false;
    // Entries without an object of their own end here; RebuildBody puts the shapes of a body's
    // solids into the body itself.
    if (!e.OwnObject()) return;

    if (!e.object) e.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *e.object;
    object.setCollisionShape(e.shape.get());
    // An object attached to a body moves with its transform, hence kinematic; one without a body
    // is static.
    int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found for a trigger, but the solver does not push anything because of
    // them.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // The object stays active for good, so RefreshBox can leave its bounding box to the step.
    object.forceActivationState(DISABLE_DEACTIVATION);
    object.setFriction(c.material().friction);
    object.setRestitution(c.material().bounciness);
    e.info = ObjectInfo{};
    e.info.body = e.body;
    e.info.collider = &e;
    // RebuildBody stores the same pointer for the body's own object, so all objects of one body
    // share an owner.
    e.info.owner = e.body ? static_cast<const void*>(e.body) : static_cast<const void*>(&e);
    e.info.layers = Layers::MaskOf(e.layer);
    e.info.trigger = e.trigger;
    e.info.onBody = e.body != nullptr;
    e.info.concave = e.concave;
    object.setUserPointer(&e.info);
    const Transform& t = c.transform();
    // Remembering the pose lets SyncObjectPose see that the object is already in place later in
    // the same Sync.
    e.lastPosition = t.position();
    e.lastRotation = t.rotation();
    object.setWorldTransform(ToBt(e.lastPosition, e.lastRotation) * e.shapeFrame);
    world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    e.inWorld = true;
}

void Simulation::RebuildBody(BodyEntry& b) {
    TakeOutOfWorld(b);
    // A body at rest stays at rest through a rebuild, as does one asked to sleep before it.
    const bool asleep = b.sleepRequested;
    // The request is used up here; the copy above decides further down whether the body goes back
    // to sleep.
    b.sleepRequested = false;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const Transform& t = rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const btTransform pose = ToBt(position, rotation);
    const btTransform poseInverse = pose.inverse();

    b.kinematic = rb.isKinematic();
    // Bullet takes zero mass to mean an immovable body, so a dynamic one keeps a small positive
    // mass.
    const float mass = std::max(rb.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    b.compound.reset();
    LayerMask layers = 0;
    for (ColliderEntry* s : b.solids) {
        const Transform& st = s->collider->transform();
        // The shape's frame as seen from the body's entity. With the body at x = 10, the
        // collider's entity at 12 and a box centre of 1, unrotated, it lies at 3. Sync computes
        // the same product to detect a solid that moved within its body.
        s->bodyFrame = poseInverse * ToBt(st.position(), st.rotation()) * s->shapeFrame;
        layers |= Layers::MaskOf(s->layer);
    }
    btCollisionShape* shape = nullptr;
    if (b.solids.empty()) {
        shape = b.empty.get();
        b.centerFrame.setIdentity();
        // Two fifths of the mass times the radius squared: 0.4 * 0.5 * 0.5 = 0.1.
        inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid ball of half a unit
    } else if (b.solids.size() == 1) {
        ColliderEntry& s = *b.solids.front();
        shape = s.shape.get();
        s.childIndex = 0;
        // Bullet takes a body's origin as its centre of mass, so the body sits at the shape's
        // frame rather than at the entity.
        b.centerFrame = s.bodyFrame;
        shape->calculateLocalInertia(mass, inertia);
    } else {
        b.compound = std::make_unique<btCompoundShape>();
        std::vector<btScalar> masses;
        float totalVolume = 0;
        for (ColliderEntry* s : b.solids) totalVolume += Volume(*s);
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderEntry& s = *b.solids[i];
            b.compound->addChildShape(s.bodyFrame, s.shape.get());
            s.childIndex = static_cast<int>(i);
            // Mass is shared out by bounding volume: with volumes 1 and 3, a mass of 8 splits into
            // 2 and 6.
            masses.push_back(mass * Volume(s) / totalVolume);
        }
        btTransform principal;
        // Reads the children in the entity's frame and returns the centre of mass with the axes in
        // which the inertia is diagonal, the only form Bullet stores.
        b.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        const btTransform principalInverse = principal.inverse();
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            // The children move the opposite way, so they stay put in the world once the body's
            // origin is at the centre of mass. The false defers the bounds to the single
            // recalculation after the loop.
            b.compound->updateChildTransform(static_cast<int>(i), principalInverse * b.solids[i]->bodyFrame, false);
        }
        b.compound->recalculateLocalAabb();
        b.centerFrame = principal;
        shape = b.compound.get();
    }
    // Leads from the centre of mass back to the entity; WriteBack applies it after each step.
    b.centerInverse = b.centerFrame.inverse();
    body.setCollisionShape(shape);
    // A body has a single material: that of its first solid, or the defaults when it has none.
    const PhysicsMaterial material = b.solids.empty() ? PhysicsMaterial{} : b.solids.front()->collider->material();
    body.setFriction(material.friction);
    body.setRestitution(material.bounciness);

    if (b.kinematic) {
        // Setting zero mass raises Bullet's static flag, so the flags have to be corrected after
        // this call, not before.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(mass, inertia);
        // A body that was kinematic still carries this state and would never fall asleep. It has
        // to be forced, because the ordinary setter leaves this state alone.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        if (asleep) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ISLAND_SLEEPING);
        } else {
            body.activate(true);
        }
    }
    body.updateInertiaTensor();
    const btTransform world = pose * b.centerFrame;
    body.setWorldTransform(world);
    // With both poses equal a rebuild does not look like motion, from which Bullet would derive a
    // velocity for a kinematic body.
    body.setInterpolationWorldTransform(world);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());

    b.info = ObjectInfo{};
    b.info.body = &b;
    // With no solids or several there is no single collider to name; childIndex tells the parts of
    // a compound apart.
    b.info.collider = b.solids.size() == 1 ? b.solids.front() : nullptr;
    b.info.owner = &b;
    b.info.layers = layers;
    b.info.dynamic = !b.kinematic;
    b.info.onBody = true;
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplySettings(b);  // after adding: adding sets the world's gravity
    // SyncBodyPose runs right after the rebuilds and would take the pose for a new move without
    // these records.
    b.lastPosition = position;
    b.lastRotation = rotation;
    b.pose.Take(t);
    b.inWorld = true;
    b.dirty = false;
}

}  // namespace fp::detail
