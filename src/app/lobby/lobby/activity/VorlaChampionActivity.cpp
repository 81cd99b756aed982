/*
 * Shows the activities as a list and a stack of pictures, built in the same order so that one
 * index serves both. Highlighting a row shows its picture; clicking it opens the box its tag leads
 * to and then closes the panel. Opening and closing are clips of one timeline, whose end handler
 * looks at _closing to tell whether to start the sparkles or close the box.
 */
#include "app/lobby/lobby/activity/VorlaChampionActivity.h"

#include <algorithm>

#include "app/lobby/lobby/activity/VorlaChampionActivityCell.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/action/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds CLOSE_DELAY = 0.5;
constexpr Seconds BACKGROUND_FADE_TIME = 0.23;

struct Route {
  std::string_view tag;
  BoxKey<> box;
};

constexpr Route ROUTES[] = {
    {"userInfo", BOX_TYPE::MB_USERINFO}, {"shop", BOX_TYPE::MB_SHOP},
    {"reward", BOX_TYPE::MB_PODIUM},     {"mail", BOX_TYPE::MB_MAIL},
    {"customer", BOX_TYPE::MB_HELP},     {"setting", BOX_TYPE::MB_SET},
};

}  // namespace

void VorlaChampionActivity::OnCreate() {
  expect(!_activities.empty(), "the activity panel needs an activity");
  _background = AddLayout("csb_vl_hall_fuzzy_bg.csb");
  _panel = AddLayout("csb_vl_activity.csb");
  BindCloseButton(*_panel, "Button_back");
  // The pictures come before the list, because highlighting a row looks its index up in _pictures.
  for (const ActivityEntry& activity : _activities) {
    AddPicture(activity);
  }

  _listView = VorlaMyListView::Replace(_panel->find<ListView>("List_activity"));
  _listView->SetCellClickCallBack([this](int index) { OnActivityCellClick(index); });
  AddButton(_listView);
  ReloadActivityListView();

  Timeline& timeline = *timelineOf(*_panel);
  timeline.playClip("open");
  timeline.onEnd([this] { _closing ? Close() : StartSparkles(); });
}

void VorlaChampionActivity::AddPicture(const ActivityEntry& activity) {
  const auto page =
      _panel->find("Node_pictures")->addCentered(CreateCSBNodeWithAnimation("activity/picture"));
  // The title belongs to the placeholder: the real picture has lettering of its own.
  const auto title = page->find<Label>("Text_title");
  title->setText(activity.button_title);
  page->find<Sprite>("Sprite_picture")->setWebPicture(activity.image, [title] {
    title->setVisible(false);
  });
  _pictures.push_back(page);
}

void VorlaChampionActivity::ReloadActivityListView() {
  _listView->removeAllItems();
  for (const ActivityEntry& activity : _activities) {
    // The count is read before the row is added, so it is that row's own index, 0 for the first.
    const auto onHighlight = [this, index = _listView->itemCount()] {
      OnActivitCellHighlight(index);
    };
    _listView->addItem(create<VorlaChampionActivityCell>(activity.button_title, onHighlight));
  }
  _listView->setHighlighted(true);
}

void VorlaChampionActivity::StartSparkles() const {
  for (const char* place : {"Node_sparkles_left", "Node_sparkles_right"}) {
    _panel->find(place)->add<ParticleEmitter>("activity/l_activity_tavlo.plist");
  }
}

void VorlaChampionActivity::OnActivitCellHighlight(int index) const {
  for (const auto& picture : _pictures) {
    picture->setVisible(picture == _pictures.at(index));
  }
}

void VorlaChampionActivity::OnActivityCellClick(int index) {
  _listView->setHighlighted(true);
  const auto* route = std::ranges::find(ROUTES, _activities.at(index).tag, &Route::tag);
  // An activity whose tag has no route is only a picture: the click opens nothing and the panel
  // stays.
  if (route == std::end(ROUTES)) return;
  OpenBox(route->box);
  after(CLOSE_DELAY, [this] { OnCloseClick(); });
}

void VorlaChampionActivity::OnCloseClick() {
  // Only the first call gets past this. If the player presses back within the half second after a
  // click, the delayed call finds _closing set and does not start the clip again.
  if (std::exchange(_closing, true)) return;
  _background->runAction(act::fadeOut(BACKGROUND_FADE_TIME));
  // It is the end of this clip, not of the fade, that closes the box.
  timelineOf(*_panel)->playClip("close");
}

}  // namespace vorla
