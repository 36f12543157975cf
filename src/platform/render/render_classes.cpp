/*
 * Registers the render components under their C++ class names without namespaces, so renaming one
 * of these classes also changes the name that content must write.
 */
#include "platform/render/render_classes.h"

#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/ground_marks.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/resource/classes.h"
#include "platform/resource/template.h"

namespace Marrowvale {

void RegisterRenderClasses() {
    Classes::Register<Atmosphere>();
    Classes::Register<Billboard>();
    Classes::Register<Camera>();
    Classes::Register<GroundRect>();
    Classes::Register<GroundRing>();
    Classes::Register<Light>();
    Classes::Register<ModelRenderer>();
    Classes::Register<Outline>();
    Classes::Register<ParticleEmitter>();
    Template::AddShorthand("model", "ModelRenderer", "model");
}

}  // namespace Marrowvale
