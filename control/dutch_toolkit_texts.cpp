/*
 * Installs Qt's own Dutch translation in the running application, or discards the translator when
 * it cannot be loaded.
 */
#include "control/dutch_toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tablaris {

void UseDutchToolkitTexts() {
  static bool loaded = false;
  if (loaded || QCoreApplication::instance() == nullptr) return;
  // Set before the load, so a missing translation is not looked for again.
  loaded = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_nl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace tablaris
