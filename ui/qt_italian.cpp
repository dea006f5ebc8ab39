#include "qt_italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelora::ui {

bool useQtItalian(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zelora::ui
