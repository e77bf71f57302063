#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include "tests/support/run_process.h"

namespace tablaris {

// varo run to its end with these arguments.
inline Outcome Varo(const QStringList& arguments, const QProcessEnvironment& environment =
                                                      QProcessEnvironment::systemEnvironment()) {
  return RunProcess(VARO_PATH, arguments, environment);
}

}  // namespace tablaris
