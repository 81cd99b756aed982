/*
 * Edits one line of text through an input capture that exists only while the field is open. The
 * subscriptions in _editing are themselves the editing state: captureInput fills the list, close
 * clears it, and isEditing merely asks whether it is empty. Typed, composed and erased input
 * changes _text or _composition, and refresh then derives the label, its colour, the scroll shift
 * and the caret from those fields. The Changed event follows the redraw, so a handler reads the
 * new text.
 */
#include "engine/widget/EditField.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/text/Label.h"
#include "engine/widget/WidgetEvents.h"

namespace vorla {
namespace {

/// Ahead of every box and input block, as a system keyboard would be.
constexpr int EDITING_PRIORITY = -1000;

/// Above a background that the layout puts inside the field.
constexpr int TEXT_Z_ORDER = 1;
constexpr float CARET_WIDTH = 3;
constexpr Seconds BLINK_TIME = 0.5;
constexpr char32_t DELETE_CHARACTER = 0x7F;

float shareLeftOf(Align align) {
  if (align == Align::Left) return 0;
  return align == Align::Center ? 0.5F : 1;
}

}  // namespace

EditField::EditField(Look look) : _look(look) {
  _window = addChild(create<Node>(), TEXT_Z_ORDER);
  _window->setClipsChildren(true);
  _window->setCascades(true);
  _label = _window->add<Label>("", TextStyle{.size = look.fontSize});
  _caret = _window->add<ColorLayer>(look.textColor, OPAQUE, Size{CARET_WIDTH, look.fontSize});
  // With both anchors at the left middle, refresh can treat the positions as left edges.
  _label->setAnchor({0, 0.5F});
  _caret->setAnchor({0, 0.5F});
  refresh();
}

void EditField::setText(std::string_view text) {
  _text = text;
  refresh();
}

void EditField::setPlaceholder(std::string_view placeholder) {
  _placeholder = placeholder;
  refresh();
}

void EditField::setTextColor(Color color) {
  _look.textColor = color;
  refresh();
}

void EditField::beginEditing() {
  // A second capture would double every listener and the blink timer. Outside a running scene
  // there would be no onExit to close it.
  if (isEditing() || !isRunning() || !isEnabled()) return;
  captureInput();
  refresh();
  raise(EditEvent::Began);
}

void EditField::endEditing() {
  if (!isEditing()) return;
  close();
  raise(EditEvent::Ended);
}

void EditField::onOwnTouch(TouchPhase phase, const Touch& /*touch*/) {
  // This only announces the tap. The field opens in onActivate, which click() calls after this
  // phase was reported.
  if (phase == TouchPhase::Ended) G_Events->dispatch(CONTROL_TAPPED_EVENT);
}

void EditField::onStateChange() {
  if (!isEnabled()) endEditing();
}

void EditField::captureInput() {
  const Binding ahead{.owner = *this, .priority = EDITING_PRIORITY};
  const KeyListener keys{.pressed = [this](KeyCode key) { return handleKey(key); }};
  const TouchListener touches{.began = [this](const Touch& touch) {
    if (!hitTest(touch.location)) endEditing();
    return true;
  }};
  const TextListener text{.typed = [this](std::string_view typed) { type(typed); },
                          .composing = [this](std::string_view part) { compose(part); },
                          .erased = [this] { erase(); }};
  const auto blink = [this] { _caret->setVisible(!_caret->isVisible()); };

  _editing.push_back(G_Input->listen(keys, ahead));
  _editing.push_back(G_Input->listen(touches, ahead));
  _editing.push_back(G_Input->captureText(text));
  _editing.push_back(G_Scheduler->every(BLINK_TIME, blink));
}

void EditField::close() {
  // The list goes first, because refresh asks isEditing for the placeholder, the shift and the
  // caret. Unfinished text is dropped, not added to _text. No event is raised here, which keeps
  // onExit silent; endEditing adds Ended.
  _editing.clear();
  _composition.clear();
  refresh();
}

bool EditField::handleKey(KeyCode key) {
  // Keys that work the input method are not meant for the field. A remote control's Back may never
  // reach that method, so the field gives the unfinished text up itself.
  if (!_composition.empty()) {
    if (key == KeyCode::Back) compose("");
    return true;
  }
  const bool ok = key == KeyCode::Enter || key == KeyCode::RemoteOk || key == KeyCode::RemoteEnter;
  // The field is still open during Return. If the handler calls endEditing itself, the call below
  // finds it closed and Ended is not raised twice.
  if (ok) raise(EditEvent::Return);
  if (ok || key == KeyCode::Back) endEditing();
  return true;
}

bool EditField::accepts(char32_t character) const {
  if (_numeric) return character >= U'0' && character <= U'9';
  return character >= U' ' && character != DELETE_CHARACTER;
}

void EditField::type(std::string_view typed) {
  auto characters = decodeUtf8(_text);
  const auto before = characters.size();
  for (const char32_t character : decodeUtf8(typed)) {
    // Room is counted in decoded characters, not bytes. With a limit of 5 and "abc" in the field,
    // typing "déf" adds "d" and "é" and drops "f". A refused character does not stop the ones
    // after it.
    const bool hasRoom = _maxLength == 0 || characters.size() < _maxLength;
    if (hasRoom && accepts(character)) characters += character;
  }
  // The finished text replaces the composition, so that must be gone before setText redraws, or
  // both would show.
  _composition.clear();
  setText(encodeUtf8(characters));
  if (characters.size() != before) raise(EditEvent::Changed);
}

void EditField::compose(std::string_view unfinished) {
  // Neither limit nor filter applies yet; type checks the characters once they are final.
  _composition = unfinished;
  refresh();
}

void EditField::erase() {
  if (_text.empty() || !_composition.empty()) return;
  setText(firstCharacters(_text, characterCount(_text) - 1));
  raise(EditEvent::Changed);
}

void EditField::raise(EditEvent event) {
  if (const auto handler = _onEdit) guarded([&] { handler(event); });
}

void EditField::refresh() {
  const auto typed = _text + _composition;
  const bool prompts = typed.empty() && !isEditing();
  _label->setText(prompts ? _placeholder : typed);
  _label->setTextColor(prompts ? _look.placeholderColor : _look.textColor);

  const Size room{std::max(0.0F, size().width - 2 * _look.padding), size().height};
  _window->setPosition({_look.padding, 0});
  _window->setSize(room);

  // A text that is too long shows its end while it is typed, and its start otherwise.
  const float spare = room.width - _label->size().width - CARET_WIDTH;
  // In a room of 200, a label of 250 and the caret of 3 leave -53. While editing, the label starts
  // at -53 and the caret fills 197 to 200; otherwise the label starts at 0 and its end is clipped.
  // With 100 to spare, a centred text starts at 50.
  const float overflowShift = isEditing() ? spare : 0;
  const float left = spare >= 0 ? spare * shareLeftOf(_look.align) : overflowShift;
  _label->setPosition({left, room.center().y});
  _caret->setPosition({left + _label->size().width, room.center().y});
  _caret->setColor(_look.textColor);
  _caret->setVisible(isEditing());
}

}  // namespace vorla
