#include "qt_host.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelora::ui {

QtHost::QtHost(QString folder) : sound_(std::move(folder)) {}

void QtHost::openUrl(const std::string& address) {
  // The game prints the address bare; the maker's site is served over https
  // only, where a bare address would be taken as http.
  QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
  if (url.scheme() == QLatin1String("http")) url.setScheme(QStringLiteral("https"));
  QDesktopServices::openUrl(url);
}

}  // namespace zelora::ui
