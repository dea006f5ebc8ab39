/*
 * Builds resource paths for card and icon pictures and reads SVG text from the compiled-in
 * resources, filling in the site placeholder.
 */
#include "zelora_assets.h"

#include <QFile>
#include <QtGlobal>

// Q_INIT_RESOURCE may not be used inside a namespace.
static void registerArt() { Q_INIT_RESOURCE(art); }

namespace zelora::assets {

void init() { registerArt(); }

QString cardPath(int id) {
  Q_ASSERT(id >= 1 && id <= 40);
  // The id is padded to two digits, so id 7 gives card07.svg.
  return QStringLiteral(":/assets/cards/card%1.svg").arg(id, 2, 10, QLatin1Char('0'));
}

QString iconPath(int side) {
  // The first own size at least `side` wins: 20 gives icon24.svg, while 40 falls through to the
  // scalable icon.
  for (int own : kIconSides)
    if (side <= own) return QStringLiteral(":/assets/icon%1.svg").arg(own);
  return kIcon;
}

QByteArray svg(const QString& path, const QString& sito) {
  QFile f(path);
  // A path that cannot be opened yields an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray text = f.readAll();
  text.replace("{{SITO}}", sito.toHtmlEscaped().toUtf8());
  return text;
}

}  // namespace zelora::assets
