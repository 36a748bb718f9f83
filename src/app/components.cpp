#include "app/components.h"

#include "ads/ads_calling_script.h"
#include "ads/mob_ads_network.h"

#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/text_label.h"
#include "platform/sprites/sprite.h"

namespace app {

void registerAllComponents(sh::ComponentRegistry& registry) {
    // Engine layer
    registry.add<sh::Camera>();
    registry.add<sh::SpriteRenderer>();
    registry.add<sh::AudioSource>();
    registry.add<sh::ParticleSystem>();
    registry.add<sh::Animator>();
    registry.add<sh::TextLabel>();
    registry.add<sh::Sprite>();
    registry.add<sh::BoxCollider>();
    registry.add<sh::BoxCollider2D>();
    // Each game layer adds its classes below as it is built.
    // Advertising
    registry.add<game::MobAdsNetwork>();
    registry.add<game::AdsCallingScript>();
}

}  // namespace app
