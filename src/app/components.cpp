#include "app/components.h"

#include "ads/ads_calling_script.h"
#include "ads/mob_ads_network.h"

#include "effects/arrow_effect.h"
#include "effects/bg_scrollling.h"
#include "effects/blink_effect.h"
#include "effects/button_effect.h"
#include "effects/down_arrow_effect.h"
#include "effects/left_arrow_effect.h"
#include "effects/loop_rotate.h"
#include "effects/rotation.h"
#include "effects/scale_btn_effect.h"
#include "effects/scroll_script.h"
#include "effects/slide_effect.h"
#include "effects/time_handler.h"

#include "mechanics/collision_script.h"
#include "mechanics/drag.h"
#include "mechanics/sprite_button.h"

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
    // Effects
    registry.add<game::BlinkEffect>();
    registry.add<game::ButtonEffect>();
    registry.add<game::DownArrowEffect>();
    registry.add<game::LeftArrowEffect>();
    registry.add<game::ArrowEffect>();
    registry.add<game::LoopRotate>();
    registry.add<game::Rotation>();
    registry.add<game::ScaleBtnEffect>();
    registry.add<game::SlideEffect>();
    registry.add<game::bgScrollling>();
    registry.add<game::ScrollScript>();
    registry.add<game::TimeHandler>();
    // Room mechanics
    registry.add<game::SpriteButton>();
    registry.add<game::Drag>();
    registry.add<game::CollisionScript>();
    // Advertising
    registry.add<game::MobAdsNetwork>();
    registry.add<game::AdsCallingScript>();
}

}  // namespace app
