#include "qt_host.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelora::ui {

QtHost::QtHost(QString folder) : sound_(std::move(folder)) {}

void QtHost::openUrl(const std::string& address) {
  QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

}  // namespace zelora::ui
