/*
 * Converts vectors, quaternions and poses between GLM and Bullet component by component, and
 * deletes Bullet objects here, where their full classes are included and the virtual destructors
 * can run.
 */
#include "engine/physics3d/bullet_math.h"

#include <btBulletCollisionCommon.h>

namespace engine {

static_assert(sizeof(btScalar) == sizeof(float), "the physics expects Bullet in single precision");

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
glm::quat ToGlm(const btQuaternion& q) {
    // GLM's constructor takes w first and Bullet's takes it last, so the order changes in both
    // directions.
    return {q.w(), q.x(), q.y(), q.z()};
}
Pose ToPose(const btTransform& transform) {
    return {ToGlm(transform.getOrigin()), ToGlm(transform.getRotation())};
}

void BulletDelete::operator()(btCollisionObject* object) const {
    delete object;
}
void BulletDelete::operator()(btCollisionShape* shape) const {
    delete shape;
}
void BulletDelete::operator()(btStridingMeshInterface* mesh) const {
    delete mesh;
}

}  // namespace engine
