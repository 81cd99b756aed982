#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace vorla {

class ColorLayer;
class Label;

enum class EditEvent { Began, Changed, Return, Ended };

/// One line of text that the player types. A tap, `click` or `beginEditing` opens it. While open it
/// takes every key and touch, whatever is shown over it: OK, Back or a touch elsewhere ends the
/// edit. Leaving the scene drops the edit without an event.
class EditField : public Widget {
public:
  struct Look {
    float fontSize = 36;
    Color textColor = WHITE;
    Color placeholderColor = Color::hex(0x9FB0DC);
    Align align = Align::Left;
    float padding = 20;  ///< at the left and the right
  };

  EditField() : EditField(Look{}) {}
  explicit EditField(Look look);

  const std::string& text() const { return _text; }

  /// The limits below bind the player, not this call. It raises no event.
  void setText(std::string_view text);
  void setPlaceholder(std::string_view placeholder);
  void setTextColor(Color color);

  /// In characters; 0 is no limit.
  void setMaxLength(std::size_t length) { _maxLength = length; }
  void setNumeric(bool numeric) { _numeric = numeric; }

  /// The OK key raises `Return` and then `Ended`.
  void onEdit(std::function<void(EditEvent)> handler) { _onEdit = std::move(handler); }

  void beginEditing();
  void endEditing();
  bool isEditing() const { return !_editing.empty(); }

protected:
  void onActivate() override { beginEditing(); }
  void onOwnTouch(TouchPhase phase, const Touch& touch) override;
  void onStateChange() override;
  void onResize() override { refresh(); }
  void onExit() override { close(); }

private:
  void captureInput();
  void close();
  bool handleKey(KeyCode key);
  bool accepts(char32_t character) const;
  void type(std::string_view typed);
  void compose(std::string_view unfinished);
  void erase();
  void raise(EditEvent event);
  void refresh();

  Look _look;
  std::string _text;
  std::string _composition;
  std::string _placeholder;
  std::size_t _maxLength = 0;
  bool _numeric = false;
  std::function<void(EditEvent)> _onEdit;
  std::vector<Subscription> _editing;

  Handle<Node> _window;
  Handle<Label> _label;
  Handle<ColorLayer> _caret;
};

}  // namespace vorla
