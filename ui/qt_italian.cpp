/*
 * Loads Qt's Italian translation from Qt's own translations folder into a translator the
 * application owns, once per process; a failed attempt is tried again next call.
 */
#include "qt_italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelora::ui {

bool useQtItalian(QCoreApplication& app) {
  // Set only by a successful install, so a failed load or install leaves it false.
  static bool loaded = false;
  if (loaded) return true;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  loaded = QCoreApplication::installTranslator(translator);
  return loaded;
}

}  // namespace zelora::ui
