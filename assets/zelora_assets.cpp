#include "zelora_assets.h"

#include <QFile>
#include <QtGlobal>

// Q_INIT_RESOURCE may not be used inside a namespace.
static void registerArt()
{
    Q_INIT_RESOURCE(art);
}

namespace zelora::assets {

void init()
{
    registerArt();
}

QString cardPath(int id)
{
    Q_ASSERT(id >= 1 && id <= 40);
    return QStringLiteral(":/assets/cards/card%1.svg").arg(id, 2, 10, QLatin1Char('0'));
}

QByteArray spotSvg(const QString &sito)
{
    QFile f(QStringLiteral(":/assets/spot.svg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = f.readAll();
    svg.replace("{{SITO}}", sito.toHtmlEscaped().toUtf8());
    return svg;
}

} // namespace zelora::assets
