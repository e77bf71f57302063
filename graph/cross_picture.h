#pragma once

#include <QImage>

namespace tablaris {

// The 15 x 15 pixel red cross-hair on white that marks a solution.
const QImage& CrossPicture();

}  // namespace tablaris
