/*
 * Registers the engine-level classes and runs first in RegisterClasses. Two groups are delegated:
 * rendering at the start and the user interface at the end.
 */
#include "app/registration.h"
#include "platform/anim/animator.h"
#include "platform/anim/bone_attachment.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/net/network_runner.h"
#include "platform/physics/collider.h"
#include "platform/render/render_classes.h"
#include "platform/resource/classes.h"
#include "platform/resource/template.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/ui.h"
#include "platform/video/video_player.h"

namespace Marrowvale {

void RegisterPlatformClasses() {
    // Not declared in registration.h, so RegisterClasses reaches it only by way of this function.
    RegisterRenderClasses();
    Classes::Register<Animator>();
    Classes::Register<BoneAttachment>();
    Classes::Register<AudioListener>();
    Classes::Register<AudioSource>();
    Classes::Register<VideoPlayer>();
    Classes::Register<Terrain>();
    // The box, sphere and capsule shapes are named as types of their own beside Collider.
    Classes::Register<Collider>();
    Classes::Register<BoxCollider>();
    Classes::Register<SphereCollider>();
    Classes::Register<CapsuleCollider>();
    Classes::Register<NavMesh>();
    Classes::Register<NavObstacle>();
    Classes::Register<NetworkObject>();
    Classes::Register<NetworkRunner>();
    // A static or namespace-level call into Ui, so new widget classes of the platform are not
    // added to this list.
    Ui::RegisterClasses();
}

}  // namespace Marrowvale
