// The yardsticks of the container's start: a bare Qt Widgets program that shows one window of
// the given size and saves it as varo --screenshot saves its window. Empty, or with one line of
// text in the face's font, the toolkit's floor for a program that draws text, fonts included.
//
//   bare_window OUT.png WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "view/face_style.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return EXIT_FAILURE;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(std::stoi(argv[2]), std::stoi(argv[3]));
  if (argc == 5) {
    QFont font(tablaris::kFaceFontFamily);
    font.setPointSizeF(tablaris::kFaceFontPoints);
    auto* line = new QLabel(QString::fromLocal8Bit(argv[4]), &window);
    line->setFont(font);
    line->move(8, 8);
  }
  window.show();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
}
