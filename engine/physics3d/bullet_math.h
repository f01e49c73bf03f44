#pragma once
// Conversions between GLM and Bullet values, and ownership of Bullet objects by engine types.
// Bullet's classes are only declared here, so internal headers can hold Bullet objects without
// including Bullet; only the .cpp files of this folder include it, and the calls happen there.
#include <memory>

#include "engine/physics3d/pose.h"

class btCollisionObject;
class btCollisionShape;
class btQuaternion;
class btStridingMeshInterface;
class btTransform;
class btVector3;

namespace engine {

btVector3 ToBullet(const glm::vec3& v);
btQuaternion ToBullet(const glm::quat& q);
btTransform ToBullet(const Pose& pose);
glm::vec3 ToGlm(const btVector3& v);
glm::quat ToGlm(const btQuaternion& q);
Pose ToPose(const btTransform& transform);

// Bullet objects are deleted through their virtual destructors, where Bullet is included.
struct BulletDelete {
    void operator()(btCollisionObject* object) const;
    void operator()(btCollisionShape* shape) const;
    void operator()(btStridingMeshInterface* mesh) const;
};
template <class T>
using BulletPtr = std::unique_ptr<T, BulletDelete>;

}  // namespace engine
