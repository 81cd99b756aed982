/*
 * The picture is drawn by a child, the face, which `onResize` keeps as large as the button. The
 * picture setters store names and call `showPicture`, which hands the face the one for the current
 * state. The caption is a label made on demand, when a call finds none.
 */
#include "engine/widget/Button.h"

#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr const char* CAPTION_NAME = "caption";
constexpr float CAPTION_SIZE = 36;

/// Behind the button's ordinary children, and before those that ask to be behind it.
constexpr int FACE_Z_ORDER = 0;

std::optional<std::string> unlessEmpty(std::string_view picture) {
  return picture.empty() ? std::nullopt : std::optional<std::string>(picture);
}

}  // namespace

Button::Button(std::string_view picture) {
  _face = addChild(create<NineSlice>("", Insets{}), FACE_Z_ORDER);
  _face->setAnchor({});
  setPicture(picture);
}

void Button::setPicture(std::string_view picture) {
  _pictures.normal = picture;
  showPicture();
}

void Button::setPictures(Pictures pictures) {
  _pictures = std::move(pictures);
  showPicture();
}

void Button::setPictures(std::string_view normal, std::string_view highlighted,
                         std::string_view disabled) {
  setPictures({.normal = std::string(normal),
               .focused = unlessEmpty(highlighted),
               .pressed = unlessEmpty(highlighted),
               .disabled = unlessEmpty(disabled)});
}

Handle<Label> Button::caption() {
  if (const auto label = tryFind<Label>(CAPTION_NAME)) return label;
  _plainCaption =
      addCentered(create<Label>("", TextStyle{.size = CAPTION_SIZE, .face = Face::Bold}));
  // Under this name the next call finds the label instead of making another.
  _plainCaption->setName(CAPTION_NAME);
  return _plainCaption;
}

void Button::setCaption(std::string_view text) {
  caption()->setText(text);
}

void Button::onResize() {
  if (_face) _face->setSize(size());
  // Centring happened once, on adding, so a new size needs it again; a caption that the button did
  // not make keeps its own place.
  if (_plainCaption) _plainCaption->setPosition(size().center());
}

void Button::showPicture() {
  if (!_face) return;
  _face->setPicture(picture());
  // A button still without a size takes that of the face; once it has one, later pictures leave it
  // alone.
  if (size() == Size{}) setSize(_face->size());
}

}  // namespace vorla
