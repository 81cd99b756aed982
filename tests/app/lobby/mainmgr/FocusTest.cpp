/*
 * Drives the focus with keys through a small shelf of controls and checks what gets chosen.
 * ShelfModule puts up a Shelf once its sheet has loaded, and the shelf notes each click in one
 * vector, so the order of its entries tells where the focus has been. The tests differ in whether
 * the list stops or wraps at its ends. The last one follows the module itself, from its loading
 * layer to the release of its sheet.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "engine/render/picture/PictureCache.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
using testing::ElementsAre;

/// A list of three cells between two buttons, of which the left one is a tab.
class Shelf : public VorlaModuleLayer {
public:
  Shelf(VorlaModuleMgr& module, Wrap wrap) : VorlaModuleLayer(module) {
    list = add<VorlaMyListView>(ScrollDirection::Horizontal, wrap);
    // At most two of the three cells, each 200 wide, fit into 400, so reaching the last one makes
    // the list scroll.
    list->setSize({400, 200});
    list->SetCellClickCallBack([this](int index) { chosen.push_back(std::to_string(index)); });
    for (int index = 0; index < 3; ++index) {
      list->addItem(create<VorlaMyListViewCell>(index))->setSize({200, 200});
    }
    AddButton(list);
    // The order given here is the order that Left and Right follow: tab, list, button.
    LinkRow({addControl("tab", ButtonType::Selected), list,
             addControl("button", ButtonType::Highlight)});
  }

  Handle<VorlaMyListView> list;
  std::vector<std::string> chosen;

private:
  Handle<Widget> addControl(const std::string& name, ButtonType type) {
    auto control = add<Widget>();
    control->onClick([this, name] { chosen.push_back(name); });
    AddButton(control, type);
    return control;
  }
};

class ShelfModule : public VorlaModuleMgr {
public:
  explicit ShelfModule(Wrap wrap) : VorlaModuleMgr({{"ui-cards.plist"}}), _wrap(wrap) {}

private:
  void OnLoadingOver() override { ShowModuleLayer(create<Shelf>(*this, _wrap)); }
  void OnChangeModule() override { G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZJJ); }

  Wrap _wrap;
};

class Focus : public HallTest {
protected:
  Focus() { enterLobbyOffline(); }

  Handle<Shelf> openShelf(Wrap wrap) {
    G_VorlaMainMgr->ChangeManager(create<ShelfModule>(wrap));
    advance();
    return G_VorlaMainMgr->GetTopNode().as<Shelf>();
  }
};

TEST_F(Focus, StepsThroughAListAndLeavesItAtItsEnds) {
  const auto shelf = openShelf(Wrap::Stop);
  // The focus starts on cell 0. Two steps right reach cell 2, and a third leaves the list for the
  // button. Going back, Left enters at cell 2 and passes 1 and 0, Up changes nothing, and the
  // fourth Left reaches the tab.
  press({Right, Right, Ok, Right, Ok, Left, Left, Left, Up, Left, Ok});
  EXPECT_THAT(shelf->chosen, ElementsAre("2", "button", "tab"));
  // However the focus moved, it must leave no second widget highlighted behind it.
  EXPECT_EQ(std::ranges::count_if(allShowing<Widget>(), &Widget::isHighlighted), 1);
}

TEST_F(Focus, ACircularListWrapsAndSurvivesLosingItsCells) {
  const auto shelf = openShelf(Wrap::Around);
  // Left from cell 0 wraps to cell 2 instead of leaving for the tab, and the list scrolls to its
  // far end.
  press({Left, Ok});
  EXPECT_EQ(shelf->list->offset(), shelf->list->maxOffset());
  // The focus is on cell 2 when the cells go. Right and Ok must still work, and report index 0.
  shelf->list->removeAllItems();
  press({Right, Ok});
  EXPECT_THAT(shelf->chosen, ElementsAre("2", "0"));
}

TEST_F(Focus, AModuleLoadsItsSheetsBehindALayerThatIgnoresBackAndReleasesThem) {
  G_VorlaMainMgr->ChangeManager(create<ShelfModule>(Wrap::Stop));
  EXPECT_EQ(textOf("Text_version"), "版本号:2.3.0");
  picture("loading");
  // This Back comes while the loading layer is up, and the shelf still appears after it.
  press(Back);
  EXPECT_TRUE(G_VorlaMainMgr->GetTopNode().as<Shelf>());
  EXPECT_TRUE(G_Pictures->hasSheet("ui-cards.plist"));
  // Now the shelf has the key, and its module goes back to the lobby, which must let go of the
  // sheet.
  press(Back);
  EXPECT_FALSE(G_Pictures->hasSheet("ui-cards.plist"));
}

}  // namespace
}  // namespace vorla::test
