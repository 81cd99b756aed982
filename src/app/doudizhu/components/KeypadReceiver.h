#pragma once

namespace vorla::ddz {

/// Something that holds the table's keypad. A key that it does not handle is dropped.
class KeypadReceiver {
public:
  virtual ~KeypadReceiver() = default;

  virtual void onKeypadBack() {}
  virtual void onKeypadMenu() {}
  virtual void onKeypadUp() {}
  virtual void onKeypadDown() {}
  virtual void onKeypadLeft() {}
  virtual void onKeypadRight() {}
  virtual void onKeypadConfirm() {}
};

}  // namespace vorla::ddz
