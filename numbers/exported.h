#pragma once

// What the control's shared library offers the program, the plugins and the tests that link
// it. The library and its layers are built with hidden visibility, so everything else in them
// stays inside it and the dynamic loader has only this to bind.
#define TABLARIS_EXPORT __attribute__((visibility("default")))
