#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "control/varoctrl.h"
#include "engine/commands/control_lifecycle.h"

namespace tablaris {

// One control in a window of its own on a fresh model of these counts, initialised and shown.
struct ShownControl {
  ShownControl(int beslis, int le, int ge = 0, int eq = 0) {
    SharedTableau() = Tableau{};
    window = std::make_unique<QWidget>();
    control = new Varoctrl(window.get());
    Tableau& t = control->Model();
    t.NrBeslisVar = static_cast<std::int16_t>(beslis);
    t.NrKleinerGelijkVglen = static_cast<std::int16_t>(le);
    t.NrGroterGelijkVglen = static_cast<std::int16_t>(ge);
    t.NrGelijkVglen = static_cast<std::int16_t>(eq);
    InitialiseControl(control->Context());
    window->show();
    QApplication::processEvents();
  }
  std::unique_ptr<QWidget> window;
  Varoctrl* control = nullptr;
};

}  // namespace tablaris
