#pragma once

#include <cstdint>

namespace tablaris {

// The control's event interface (__Varoctrl, id kEventInterfaceId): what a container may
// listen for, every argument by reference. The control raises none of these, so a container
// that implements it is never called.
class ControlEvents {
 public:
  virtual ~ControlEvents() = default;
  virtual void Click() = 0;
  virtual void DblClick() = 0;
  virtual void KeyDown(std::int16_t& Keycode, std::int16_t& Shift) = 0;
  virtual void KeyPress(std::int16_t& KeyAscii) = 0;
  virtual void KeyUp(std::int16_t& Keycode, std::int16_t& Shift) = 0;
  virtual void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
  virtual void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
  virtual void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
};

}  // namespace tablaris
