/*
 * Fills the results layout from the reply it was built with, and holds the music back while the
 * results sound plays.
 */
#include "app/minigames/fisherman/VorlaMsgBoxFishermanResults.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds RESULTS_SOUND = 7;
constexpr float COUNT_GAP = 4;

}  // namespace

void VorlaMsgBoxFishermanResults::OnCreate() {
  const auto layout = AddLayout("csb_vl_fisherman_results.csb");
  for (std::size_t row = 0; row < _reply.fish_configs.size(); ++row) {
    layout->find<Label>(fmt::format("Text_fish{}_ticket", row + 1))
        ->setText(fmt::format("{}奖券*", _reply.fish_configs[row]));
  }
  // Rows beyond the end of a short list keep the text of the layout.
  for (std::size_t row = 0; row < _reply.caught.size(); ++row) {
    const auto ticket = layout->find<Label>(fmt::format("Text_fish{}_ticket", row + 1));
    const auto count = layout->find<Label>(fmt::format("Text_fish{}_nums", row + 1));
    count->setText(std::to_string(_reply.caught[row]));
    count->setAnchor({0, 0.5F});
    // The count starts 4 pixels right of the ticket text, whose width depends on the number set
    // above; that loop must therefore run first.
    count->setPosition({ticket->boundingBox().right() + COUNT_GAP, ticket->position().y});
  }
  layout->find<Label>("Text_total_ticket")->setText(std::to_string(_reply.reward_ticket));
  AddButton(*layout, "Button_ok", [this] { Close(); });
  BindCloseButton(*layout);
}

void VorlaMsgBoxFishermanResults::OnShow() {
  G_Audio->pauseMusic();
  G_Audio->playEffect("fisherman_results.mp3");
  // The music returns after 7 seconds, or sooner through OnClose() if the player leaves early.
  after(RESULTS_SOUND, [] { G_Audio->resumeMusic(); });
}

void VorlaMsgBoxFishermanResults::OnClose() {
  G_Audio->resumeMusic();
}

}  // namespace vorla
