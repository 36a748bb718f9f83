/*
 * Fills the caller's component registry with one typed add per class: engine classes first, then
 * effects, game flow, room mechanics, the drags the rooms share, the rooms' own classes and
 * advertising. Each class added here is a template argument, so its header has to be included; a
 * new class needs both its include and its add. The rooms' own classes are the exception and go in
 * through registerRoomComponents.
 */
#include "app/components.h"

#include "ads/ads_calling_script.h"
#include "ads/mob_ads_network.h"
#include "app/room_components.h"
#include "effects/arrow_effect.h"
#include "effects/blink_effect.h"
#include "effects/button_effect.h"
#include "effects/down_arrow_effect.h"
#include "effects/left_arrow_effect.h"
#include "effects/loop_rotate.h"
#include "effects/pulse_effect.h"
#include "effects/rotation.h"
#include "effects/scrolling_background.h"
#include "effects/slide_effect.h"
#include "effects/steady_scroll.h"
#include "flow/bg_sound_controller.h"
#include "flow/clean_room_cards.h"
#include "flow/consent_and_policy.h"
#include "flow/exit_dialog.h"
#include "flow/loading_screen.h"
#include "flow/main_menu.h"
#include "flow/parental_gate.h"
#include "flow/parents_area.h"
#include "flow/room_selection.h"
#include "flow/settings_panel.h"
#include "mechanics/crack_scrubber.h"
#include "mechanics/drag.h"
#include "mechanics/dustbin_trigger.h"
#include "mechanics/hint_hand.h"
#include "mechanics/sprite_button.h"
#include "mechanics/use_spot.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/camera.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"
#include "platform/sprites/sprite.h"
#include "rooms/common/item_drag.h"
#include "rooms/common/silhouette_drag.h"
#include "rooms/common/tool_drag.h"

namespace app {

// The adds run unconditionally, whatever a run later uses. The ad classes are registered with ads
// off as well, because adsOn is asked inside MobAdsNetwork when a call comes, not here.
void registerAllComponents(sh::ComponentRegistry& registry) {
    // Engine layer
    registry.add<sh::Camera>();
    registry.add<sh::SpriteRenderer>();
    registry.add<sh::BoxCollider>();
    registry.add<sh::BoxCollider2D>();
    registry.add<sh::AudioSource>();
    registry.add<sh::ParticleSystem>();
    registry.add<sh::Animator>();
    registry.add<sh::TextLabel>();
    registry.add<sh::Sprite>();
    // Each game layer adds its classes below as it is built.
    // Effects
    registry.add<game::BlinkEffect>();
    registry.add<game::ButtonEffect>();
    registry.add<game::DownArrowEffect>();
    registry.add<game::LeftArrowEffect>();
    registry.add<game::ArrowEffect>();
    registry.add<game::LoopRotate>();
    registry.add<game::Rotation>();
    registry.add<game::PulseEffect>();
    registry.add<game::SlideEffect>();
    registry.add<game::ScrollingBackground>();
    registry.add<game::SteadyScroll>();
    // Game flow
    registry.add<game::MainMenu>();
    registry.add<game::RoomSelection>();
    registry.add<game::CleanRoomCards>();
    registry.add<game::LoadingScreen>();
    registry.add<game::SettingsPanel>();
    registry.add<game::BgSoundController>();
    registry.add<game::ExitDialog>();
    registry.add<game::ConsentAndPolicy>();
    registry.add<game::ParentalGate>();
    registry.add<game::ParentsArea>();
    // Room mechanics
    registry.add<game::SpriteButton>();
    registry.add<game::Drag>();
    registry.add<game::CrackScrubber>();
    // Dustbin
    registry.add<game::DustbinTrigger>();
    registry.add<game::HintHand>();
    registry.add<game::UseSpot>();
    // What the rooms share, then each room's own
    registry.add<game::ItemDrag>();
    registry.add<game::SilhouetteDrag>();
    registry.add<game::ToolDrag>();
    // The rooms' classes are listed in a function of their own, which adds to this same registry,
    // so a new class for one room leaves this list alone.
    registerRoomComponents(registry);
    // Advertising
    registry.add<game::MobAdsNetwork>();
    // The test panel looks up MobAdsNetwork through instance() when one of its methods runs, not
    // at registration, so it does not rely on the service's class having been added first.
    registry.add<game::AdsCallingScript>();
}

}  // namespace app
