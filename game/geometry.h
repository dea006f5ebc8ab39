// Every size and place of the table, in table pixels: the one home of the
// window's geometry, for the rules, the window and the artwork alike.
#pragma once

namespace zelora {

// The table under the menu bar.
inline constexpr int kTableW = 500;
inline constexpr int kTableH = 400;

// Text sizes are in points, counted as at 120 dots per inch: table pixels to
// the point.
inline constexpr double kPixelsPerPoint = 5.0 / 3.0;

// Pictures that are not in play wait here, far off the table.
inline constexpr double kParkX = 1500;
inline constexpr double kParkY = 1500;

// A card face, and the sunken selection frame around it on every side.
inline constexpr int kCardW = 62;
inline constexpr int kCardH = 100;
inline constexpr int kFrame = 2;
inline constexpr int kFramedW = kCardW + 2 * kFrame;
inline constexpr int kFramedH = kCardH + 2 * kFrame;

// A card back.
inline constexpr int kBackW = 64;
inline constexpr int kBackH = 102;

// The logo in the top-left corner, the splash as it shows over the table, and
// the spot after a win or on New Game.
inline constexpr int kLogoW = 97;
inline constexpr int kLogoH = 31;
inline constexpr int kSplashW = 230;
inline constexpr int kSplashH = 214;
inline constexpr int kSpotW = 498;
inline constexpr int kSpotH = 399;

// The rules panels and the about box.
inline constexpr int kRulesW = 301;
inline constexpr int kRulesH = 231;
inline constexpr int kAboutW = 226;
inline constexpr int kAboutH = 81;

// The stock back's place, and the place beneath it that a press empties the
// waste on (bounds exclusive).
inline constexpr double kStockX = 380;
inline constexpr double kStockY = 9;
inline constexpr double kStockPlaceLeft = 385;
inline constexpr double kStockPlaceRight = 442;
inline constexpr double kStockPlaceTop = 13;
inline constexpr double kStockPlaceBottom = 115;

// The OK button of the win screen: its four edges (bounds exclusive for presses).
inline constexpr double kOkLeft = 170;
inline constexpr double kOkRight = 320;
inline constexpr double kOkTop = 310;
inline constexpr double kOkBottom = 360;

// Counts of the pictures.
inline constexpr int kCards = 40;
inline constexpr int kBacks = 22;  // dorso(0) is the stock, 1..21 the triangle

}  // namespace zelora
