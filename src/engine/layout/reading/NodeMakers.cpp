/*
 * Turns one layout element into the node that its tag stands for. makeNode() looks the tag up in
 * the MAKERS table and calls the function found there, which reads the attributes of its own kind,
 * creates the node and hands over its ownership. Widget kinds end in asWidget(), which adds what
 * widgets share, and many kinds finish through sized(). Children, placement and the look by state
 * are not handled here: TreeBuilder adds them to the node that comes back, so a node's size has to
 * be settled here for children to take percentages of it.
 */
#include "engine/layout/reading/NodeMakers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/layout/reading/Placement.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditField.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Slider.h"

namespace vorla {
namespace {

// What several kinds share

Owned<Node> sized(Owned<Node> node, Attributes& attributes, Size room) {
  // Without the attribute the node keeps the size that it was created with. Percentages are shares
  // of the parent's size.
  if (const auto size = attributes.get("size")) node->setSize(size->size(room));
  return node;
}

// One number serves for four sides and two are given to opposite sides: "10" gives 10 10 10 10,
// and "10 20" gives 10 20 10 20. Three words, or more than four, are rejected by words(4). An
// absent attribute comes out as nullopt, so that the caller can tell it from insets of zero.
std::optional<Insets> readInsets(Attributes& attributes) {
  const auto insets = attributes.get("insets");
  if (!insets) return std::nullopt;
  // An empty value takes this branch too, and pair() rejects it.
  if (insets->words().size() <= 2) {
    const auto [x, y] = insets->pair();
    return Insets{x, y, x, y};
  }
  const auto sides = insets->words(4, "one, two or four numbers");
  return Insets{sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
}

Align readAlign(const Value& align) {
  return align.choice<Align>(
      {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
}

// Containers

Owned<Node> makePlainNode(Attributes& attributes, Size room) {
  return sized(create<Node>(), attributes, room);
}

// The flow is a template argument so that each instance has the plain signature that the MAKERS
// table holds.
template <Stack::Flow FLOW>
Owned<Node> makeLine(Attributes& attributes, Size room) {
  const auto align = attributes.get("align", "center");
  // The gap is a pair, so one number serves for both axes and a percentage is a share of the
  // parent's width or height. The alignment becomes a fraction, from 0 at the start to 1 at the
  // end.
  return create<Stack>(Stack::Arrangement{
      .flow = FLOW,
      .gap = attributes.get("gap", "0").pair(room),
      .align = align.choice<float>({{"start", 0.0F}, {"center", 0.5F}, {"end", 1.0F}})});
}

Owned<Node> makeGrid(Attributes& attributes, Size room) {
  const auto columns = attributes.required("columns");
  // Must come before the cast below, which would turn a negative number into a huge unsigned one.
  // The number is rounded first: "0.4" becomes 0 and is rejected, "1.6" becomes 2.
  if (columns.integer() < 1) columns.reject("1 or more");
  return create<Stack>(Stack::Arrangement{.flow = Stack::Flow::Grid,
                                          .gap = attributes.get("gap", "0").pair(room),
                                          .columns = static_cast<std::size_t>(columns.integer())});
}

// Things to draw

Owned<Node> makeSprite(Attributes& attributes, Size room) {
  using Fit = Sprite::Fit;
  auto sprite = create<Sprite>(attributes.get("image", "").text());
  // A sprite takes its size through fitTo() and not through sized(). As with the mask, fit and
  // blend below, an absent attribute leaves the sprite as it was created.
  if (const auto size = attributes.get("size")) sprite->fitTo(size->size(room));
  if (const auto mask = attributes.get("mask")) sprite->setMask(mask->text());
  if (const auto fit = attributes.get("fit")) {
    sprite->setFit(fit->choice<Fit>({{"stretch", Fit::Stretch},
                                     {"contain", Fit::Contain},
                                     {"cover", Fit::Cover},
                                     {"backdrop", Fit::Backdrop}}));
  }
  if (const auto blend = attributes.get("blend")) {
    sprite->setBlend(blend->choice<Blend>({{"normal", Blend::Normal}, {"add", Blend::Additive}}));
  }
  return sprite;
}

Owned<Node> makeSlice(Attributes& attributes, Size room) {
  // The insets are passed on as an optional, so that the slice itself settles what to do when none
  // are given.
  auto slice = create<NineSlice>(attributes.get("image", "").text(), readInsets(attributes));
  return sized(std::move(slice), attributes, room);
}

Owned<Node> makeFill(Attributes& attributes, Size room) {
  // Fills the parent unless a size is given. White and opaque are only a start: TreeBuilder calls
  // readStateLook() on the finished node, which sets the opacity, and the colour if the element
  // has one.
  auto fill = create<ColorLayer>(WHITE, OPAQUE, attributes.get("size", "100%").size(room));
  fill->setCoversWindow(attributes.get("covers-window", "false").flag());
  return fill;
}

// Reads how the letters look, while readParagraph() reads how the lines are set. Size, spacing and
// outline keep the defaults of TextStyle when absent.
void readLettering(TextStyle& style, Attributes& attributes) {
  style.face =
      attributes.get("font", "text")
          .choice<Face>({{"text", Face::Text}, {"bold", Face::Bold}, {"title", Face::Title}});
  if (const auto size = attributes.get("font-size")) style.size = size->number();
  if (const auto spacing = attributes.get("letter-spacing"))
    style.letterSpacing = spacing->number();
  // An absent gradient has no words, so the loop adds no stop. Otherwise the stops keep the order
  // in which they are written.
  for (const auto& stop : attributes.get("gradient", "").words()) {
    style.gradient.push_back(stop.color());
  }
  if (const auto outline = attributes.get("outline")) {
    // Both parts are needed, the colour first, as in "#000000 2".
    const auto parts = outline->words(2, "a colour and a width");
    style.outlineColor = parts[0].color();
    style.outline = parts[1].number();
  }
  style.outlineOpacity = attributes.get("outline-opacity", "255").integer();
}

// Gives the text the side on which its node is anchored. The comparison is exact: an anchor x of 0
// gives left and 1 gives right, while 0.25 or 0.9 gives center.
Align alignLike(Vec2 anchor) {
  if (anchor.x == 0) return Align::Left;
  return anchor.x == 1 ? Align::Right : Align::Center;
}

void readParagraph(TextStyle& style, Attributes& attributes) {
  const auto align = attributes.get("align");
  // An explicit "align" wins. Otherwise a label with the anchor "top-right", whose x is 1, has its
  // lines set to the right. readPlacement() reads the same anchor again to place the node.
  style.align = align ? readAlign(*align) : alignLike(readAnchor(attributes));
  if (const auto height = attributes.get("line-height")) style.lineHeight = height->number();
  if (const auto vertical = attributes.get("valign")) {
    style.verticalAlign = vertical->choice<VerticalAlign>({{"top", VerticalAlign::Top},
                                                           {"center", VerticalAlign::Center},
                                                           {"bottom", VerticalAlign::Bottom}});
  }
  if (const auto overflow = attributes.get("overflow")) {
    style.overflow = overflow->choice<Overflow>(
        {{"wrap", Overflow::Wrap}, {"shrink", Overflow::Shrink}, {"ellipsis", Overflow::Ellipsis}});
  }
}

// Style, box and width limit are in place before the text goes in.
Owned<Node> makeLabel(Attributes& attributes, Size room) {
  TextStyle style;
  readLettering(style, attributes);
  readParagraph(style, attributes);
  auto label = create<Label>("", std::move(style));
  if (const auto size = attributes.get("size")) label->setBox(size->size(room));
  // A percentage is a share of the parent's width: "80%" in a room 500 wide allows 400.
  if (const auto width = attributes.get("max-width")) label->setMaxWidth(width->number(room.width));
  label->setText(attributes.get("text", "").lines());
  return label;
}

Owned<Node> makeDigits(Attributes& attributes, Size /*room*/) {
  // The text is taken as written: unlike a label's, it does not pass through lines(), so a written
  // "\n" stays two characters.
  return create<DigitLabel>(attributes.required("image").text(), attributes.get("text", "").text());
}

Owned<Node> makeProgress(Attributes& attributes, Size room) {
  using Shape = ProgressBar::Shape;
  const auto shape = attributes.get("shape", "linear")
                         .choice<Shape>({{"linear", Shape::Linear}, {"radial", Shape::Radial}});
  auto bar = create<ProgressBar>(attributes.required("image").text(), shape);
  // A plain number is expected, "50" for half. With a percent sign the value would be a share of
  // 1, so "50%" would come out as 0.5.
  bar->setPercent(attributes.get("percent", "0").number());
  return sized(std::move(bar), attributes, room);
}

Owned<Node> makeParticles(Attributes& attributes, Size /*room*/) {
  return create<ParticleEmitter>(attributes.required("file").text());
}

// Widgets

Owned<Node> asWidget(Owned<Widget> widget, Attributes& attributes, Size room) {
  // Makers call this last, after their own settings, with the widget already created. Flags have
  // defaults and so are set on every widget, while the touch margin is set only when given.
  widget->setEnabled(attributes.get("enabled", "true").flag());
  widget->setSelected(attributes.get("selected", "false").flag());
  widget->setTouchEnabled(attributes.get("touchable", "true").flag());
  if (const auto margin = attributes.get("touch-margin")) widget->setTouchMargin(margin->number());
  return sized(std::move(widget), attributes, room);
}

Owned<Node> makePanel(Attributes& attributes, Size room) {
  return asWidget(create<Widget>(), attributes, room);
}

Owned<Node> makeButton(Attributes& attributes, Size room) {
  auto button = create<Button>();
  // One picture for each state. The caption is not read here, but by TreeBuilder once the children
  // are built.
  button->setPictures(attributes.pictures("image"));
  if (const auto insets = readInsets(attributes)) button->setInsets(*insets);
  return asWidget(std::move(button), attributes, room);
}

Owned<Node> makeSlider(Attributes& attributes, Size room) {
  // The names are copied into strings because a Value only views the text of the layout.
  auto slider =
      create<Slider>(Slider::Look{.track = std::string(attributes.get("track", "").text()),
                                  .bar = std::string(attributes.get("bar", "").text()),
                                  .thumb = attributes.pictures("thumb"),
                                  .insets = readInsets(attributes)});
  slider->setValue(attributes.get("value", "0").number());
  return asWidget(std::move(slider), attributes, room);
}

// Serves whatever view is made from a direction and has a gap and a padding. The gap is one number
// here, not a pair as in rows and grids.
template <class View>
Owned<Node> makeScroller(Attributes& attributes, Size room) {
  const Value direction = attributes.get("direction", "vertical");
  auto view = create<View>(direction.choice<ScrollDirection>(
      {{"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal}}));
  view->setGap(attributes.get("gap", "0").number());
  view->setPadding(attributes.get("padding", "0").number());
  return asWidget(std::move(view), attributes, room);
}

// Whatever is absent keeps the default of EditField::Look.
EditField::Look readFieldLook(Attributes& attributes) {
  EditField::Look look;
  if (const auto size = attributes.get("font-size")) look.fontSize = size->number();
  if (const auto color = attributes.get("text-color")) look.textColor = color->color();
  if (const auto color = attributes.get("placeholder-color"))
    look.placeholderColor = color->color();
  if (const auto align = attributes.get("align")) look.align = readAlign(*align);
  if (const auto padding = attributes.get("padding")) look.padding = padding->number();
  return look;
}

Owned<Node> makeEditField(Attributes& attributes, Size room) {
  auto field = create<EditField>(readFieldLook(attributes));
  // The starting text goes in before the length limit and the numeric rule are set.
  field->setText(attributes.get("text", "").text());
  field->setPlaceholder(attributes.get("placeholder", "").text());
  field->setMaxLength(static_cast<std::size_t>(attributes.get("max-length", "0").integer()));
  field->setNumeric(attributes.get("numeric", "false").flag());
  return asWidget(std::move(field), attributes, room);
}

// A tag and the function that makes its node. A plain function pointer is enough, since makers
// keep no state, and lets the table be a constant.
struct Maker {
  std::string_view tag;
  Owned<Node> (*make)(Attributes&, Size);
};

// A new kind of element needs a row here. The search takes the first row that matches, so a tag
// should appear once; several tags may share a maker, as "layout" and "node" do.
constexpr Maker MAKERS[] = {
    {"layout", makePlainNode},
    {"node", makePlainNode},
    {"row", makeLine<Stack::Flow::Row>},
    {"column", makeLine<Stack::Flow::Column>},
    {"grid", makeGrid},
    {"sprite", makeSprite},
    {"slice", makeSlice},
    {"fill", makeFill},
    {"label", makeLabel},
    {"digits", makeDigits},
    {"progress", makeProgress},
    {"particles", makeParticles},
    {"panel", makePanel},
    {"button", makeButton},
    {"slider", makeSlider},
    {"scroll", makeScroller<ScrollView>},
    {"list", makeScroller<ListView>},
    {"edit", makeEditField},
};

}  // namespace

Owned<Node> makeNode(Attributes& attributes, Size room) {
  const auto& element = attributes.element();
  const auto* maker = std::ranges::find(MAKERS, element.tag, &Maker::tag);
  // TreeBuilder takes out each <animate>, and each <clip> directly under a <layout>, before it
  // comes to this. A <clip> anywhere else ends up here and fails as unknown.
  if (maker == std::end(MAKERS)) {
    failAt(element.place, fmt::format("there is no element <{}>", element.tag));
  }
  return maker->make(attributes, room);
}

}  // namespace vorla
