/*
 * Checks how stacked table popups share drawing order, keys and touches. Probes write a letter to
 * a common log when Back reaches them, so the log's order tells who had the keys. The loading
 * cover is tested on top of such a probe.
 */
#include "app/doudizhu/views/LoadingView.h"
#include "engine/input/Input.h"
#include "support/BareTable.h"

namespace vorla::test {
namespace {

using namespace ddz;

/// Writes its letter down when it gets Back.
class Probe : public Popup {
public:
  Probe(std::string& log, char letter) : Popup("ccb/NoticeBox"), _log(log), _letter(letter) {}
  bool onKeypadBack() override {
    _log += _letter;
    return true;
  }

private:
  // Refers to the fixture's log, which must outlive the popup.
  std::string& _log;
  char _letter;
};

class TablePopups : public HallTest {
protected:
  TablePopups() {
    enterLobbyOffline();
    table = enterBareTable(*this);
  }

  Handle<Node> table;
  std::string log;
};

TEST_F(TablePopups, TopmostOnesStayAboveLaterOnesAndKeepTheKeys) {
  const auto first = openPopup<Probe>({}, log, 'a');
  const auto topmost = openPopup<Probe>({.topmost = true}, log, 'T');
  const auto later = openPopup<Probe>({.name = "later"}, log, 'b');
  EXPECT_TRUE(topmost->isDrawnAfter(*later));
  EXPECT_TRUE(later->isDrawnAfter(*first));

  // Back goes to T although b opened later. With T closed Backspace counts as Back and reaches b,
  // then a is next, and the last press finds nobody.
  press(KeyName::Back);
  topmost->close();
  G_Input->pressKey(KeyCode::Backspace);
  scenePopups().dismissPopupByName("later");
  press(KeyName::Back);
  scenePopups().dismissAllPopup();
  press(KeyName::Back);
  EXPECT_EQ(log, "Tba");
  EXPECT_FALSE(first);
}

TEST_F(TablePopups, TouchesReachTheTableOnlyThroughPopupsThatLetThem) {
  table->onTouch({.began = [this](const Touch&) {
    log += '.';
    return true;
  }});
  // `swallow` lets the tap through here: this popup is still open at the second tap, which b stops
  // even without an overlay.
  openPopup<Probe>({.swallow = true}, log, 'a');
  tapAt({100, 100});
  openPopup<Probe>({.nooverlay = true}, log, 'b');
  tapAt({100, 100});
  EXPECT_EQ(log, ".");
}

TEST_F(TablePopups, ANewTableIgnoresKeysForAMoment) {
  attachSceneComponents();
  openPopup<Probe>({}, log, 'a');
  press(KeyName::Back, 0.25);
  press(KeyName::Back);
  EXPECT_EQ(log, "a");
}

TEST_F(TablePopups, TheLoadingCoverTakesAllInputAndOffersAWayOutInTheEnd) {
  openPopup<Probe>({}, log, 'a');
  LoadingView::show([this] { log += '!'; });
  // A second show() keeps the first callback, and a single hide() ends both.
  LoadingView::show();
  press(KeyName::Back);
  tapAt({100, 100});
  advance(LoadingView::PATIENCE);
  picture("ddz_loading_cover");
  press(KeyName::Back);
  tapAt({100, 100});
  LoadingView::hide();
  press(KeyName::Back);
  EXPECT_EQ(log, "!!a");
}

}  // namespace
}  // namespace vorla::test
