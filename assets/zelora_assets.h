// The game's pictures, compiled in as Qt resources under ":/assets/".
#pragma once

#include <QByteArray>
#include <QString>

namespace zelora::assets {

// Registers the picture resources. Linking zelora_assets already does this at
// start-up; calling it again is harmless and makes the dependency explicit.
void init();

// ":/assets/cards/cardNN.svg" for card id 1..40 (10 * suit + rank).
QString cardPath(int id);

// The advertising panel with its {{SITO}} placeholder replaced by `sito`
// (escaped for XML), ready for QSvgRenderer::load(QByteArray).
QByteArray spotSvg(const QString &sito);

} // namespace zelora::assets
