/*
 * Declares the hall scene, with one handler for each kind of reply and handles to the pages that
 * pushed news has to refresh. The handlers are reached through the subscriptions in _hub, so they
 * run only while the scene is entered.
 */
#pragma once

#include "app/doudizhu/services/ContestMessages.h"
#include "app/doudizhu/standalone/controllers/HallLayerController.h"
#include "app/doudizhu/standalone/controllers/ShellPopups.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"

namespace vorla::ddz {

struct ReplyEvent;

/// The shell's home: its menu opens the pages over it, three of them fetched from the server
/// first, and it keeps the mail, activity and announcement lists up to date.
class HallScene : public BaseScene {
public:
  HallLayerController& hallController() const { return *_hallController; }
  // Empty until the page has been opened, so test the handle before use.
  Handle<InfoAndMailController> infoAndMailController() const { return infoAndMailController_; }
  Handle<ActivityBarController> activityBarController() const { return activityBarController_; }

protected:
  void OnCreate() override;
  void onEnter() override;
  void onExit() override;
  bool onVoiceInput(std::string_view word) override;

private:
  void handleMenu(HallMenuEvent event);
  void handleMenuClicked();
  void handleDisplayRoom();
  void handleDisplayInfoAndMail(std::string_view kind);
  void handleActivityBar();

  void handleLuckyDrawViewResult(const ReplyEvent& event);
  void handleLoginRewardViewResult(const ReplyEvent& event);
  void handleActivityResult(const ReplyEvent& event);
  void handleActivityBarResult(const ReplyEvent& event);
  void handleGetNewMailResult(const ReplyEvent& event);
  void handleGetNewActivityResult(const ReplyEvent& event);
  void handleGetNewAnnouncementResult(const ReplyEvent& event);

  void openActivityBar();
  void alertRefusal(const ReplyEvent& event);

  template <class T, class... Args>
  Handle<T> open(Args&&... args);

  // Set in OnCreate; hallController() dereferences it without a test and must not be called
  // earlier.
  Handle<HallLayerController> _hallController;
  Handle<InfoAndMailController> infoAndMailController_;
  // Set by openActivityBar alone; a page opened from an ActivityBarResult is not recorded here.
  Handle<ActivityBarController> activityBarController_;
  // Holds the hub listeners; clearing it is how onExit ends them.
  std::vector<Subscription> _hub;
};

}  // namespace vorla::ddz
