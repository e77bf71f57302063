// The yardstick of the container's start: a bare Qt Widgets program that shows one empty
// window of the given size and saves it as varo --screenshot saves its window.
#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) return EXIT_FAILURE;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(std::stoi(argv[2]), std::stoi(argv[3]));
  window.show();
  QApplication::processEvents();
  return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? EXIT_SUCCESS : EXIT_FAILURE;
}
