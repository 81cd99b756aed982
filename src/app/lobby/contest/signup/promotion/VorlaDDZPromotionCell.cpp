/*
 * Draws one stage from its record and can then give it the look of the finals. OnCreate fills in
 * the texts and puts an arrow in the marker node of the selected stage. ReplaceFinalsBG reworks
 * that finished cell, so it needs OnCreate to have set _marker.
 */
#include "app/lobby/contest/signup/promotion/VorlaDDZPromotionCell.h"

#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaDDZPromotionCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_ddz_promotion_cell.csb"));
  find<DigitLabel>("AtlasLabel_stage")->setText(_stage.title);
  find<Label>("Text_players")->setText(_stage.player_num);
  find<Label>("Text_desc")->setText(_stage.desc);
  find("Sprite_promotion")->setVisible(_stage.is_jinji);
  find("Image_line")->setVisible(_stage.is_jinji);
  _marker = find("Node_marker");
  if (_stage.select)
    _marker->addChild(CreateCSBNodeWithAnimation("csb_vl_ddz_arrow.csb", Playback::Loop));
}

void VorlaDDZPromotionCell::ReplaceFinalsBG() {
  find<Sprite>("Sprite_back")->setPicture("signUpDDZ/waiting_ranking_finals_ddz.png");
  find("AtlasLabel_stage")->setVisible(false);
  find("Text_finals")->setVisible(true);
  // Takes away the arrow that OnCreate adds to a selected stage, so that the finals carry a crown
  // alone: animated when selected, a still picture otherwise.
  _marker->removeAllChildren();
  if (_stage.select) {
    _marker->addChild(CreateCSBNodeWithAnimation("csb_vl_ddz_crown.csb", Playback::Loop));
  } else {
    _marker->add<Sprite>("signUpDDZ/waiting_tavlo_crown.png");
  }
}

}  // namespace vorla
