// The game's pictures, compiled in as Qt resources under ":/assets/": the one
// place that names them.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

namespace zelora::assets {

// Registers the picture resources. Linking zelora_assets already does this at
// start-up; calling it again is harmless and makes the dependency explicit.
void init();

inline const QString kTable = QStringLiteral(":/assets/table.svg");
inline const QString kBack = QStringLiteral(":/assets/back.svg");
inline const QString kSplash = QStringLiteral(":/assets/splash.svg");
inline const QString kSpot = QStringLiteral(":/assets/spot.svg");
inline const QString kLogo = QStringLiteral(":/assets/logo.svg");
inline const QString kHand = QStringLiteral(":/assets/hand.svg");
inline const QString kIcon = QStringLiteral(":/assets/icon.svg");

// The splash as drawn; the table shows it squeezed into its own box.
inline constexpr QSize kSplashDrawn{300, 221};
// The hand cursor, with the fingertip that is its hot spot; the icon's own
// drawings for small sizes.
inline constexpr QSize kHandSize{32, 32};
inline constexpr QPoint kHandHotSpot{12, 1};
inline constexpr int kIconSides[] = {16, 24, 32};

// ":/assets/cards/cardNN.svg" for card id 1..40 (10 * suit + rank).
QString cardPath(int id);
// The icon drawn for `side` pixels: the smallest own drawing that is at least
// as large, else the scalable one.
QString iconPath(int side);

// The SVG text of the picture at `path`, with the maker's address `sito` put
// in where the spot has its placeholder (escaped for XML).
QByteArray svg(const QString& path, const QString& sito);

}  // namespace zelora::assets
