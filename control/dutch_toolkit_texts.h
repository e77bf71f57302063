#pragma once

namespace tablaris {

// Qt's own windows that the control shows (the file dialog and its questions) speak Dutch,
// as the rest of the control does. Loads the toolkit's Dutch texts once per application;
// without them installed the toolkit's English stays.
void UseDutchToolkitTexts();

}  // namespace tablaris
