// The table as state: every picture, panel, line and printed text of the window,
// with its place, visibility, frame, tag and stacking rank. The shell paints this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

namespace zelora {

// The two layers above the drawing surface; a higher layer always covers a lower one.
enum class Layer { Images, Controls };

struct Pic {
  bool shown = false;
  double left = 0;
  double top = 0;
  int width = 0;
  int height = 0;
  int z = 0;  // stacking rank within the layer, higher is nearer the front
  bool contains(double x, double y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// A card face. Its box grows by the frame on every side while the frame is on;
// the top-left corner stays, the face lies kFrame further right and down.
struct CardPic : Pic {
  bool frame = false;
  std::string tag;  // kInStock or kRemoved for a stock card, else empty
};

// A stock card's tag: "i" while it is in the stock, "o" once it is removed.
// (Named strings, not literals: copying one also keeps GCC 12 from a false
// -Wrestrict warning on assigning a literal, with Debian's hardening flags.)
inline const std::string kInStock = "i";
inline const std::string kRemoved = "o";

struct BackPic : Pic {
  std::string tag;
};

// System colours of the OK button's edges.
enum class SysColour { WindowFrame, WindowBackground };

struct Line {
  bool shown = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  SysColour colour = SysColour::WindowFrame;
  int z = 0;
};

// Text printed on the drawing surface; it stays until the surface is cleared.
struct Printed {
  double x = 0;
  double y = 0;  // top of the text line
  std::string text;
  std::uint32_t rgb = 0;
  double points = 12;
};

enum class Panel { TxtItaliano, TxtEnglish, Text4 };

struct Table {
  Table();

  std::array<CardPic, kCards + 1> carta{};  // index = card id 1..40; [0] unused
  std::array<BackPic, kBacks> dorso{};
  Pic picture1;  // the logo
  Pic spot;
  Pic mask;                     // the splash
  Pic sfondo;                   // background holder; never shown
  std::array<Pic, 3> panels{};  // by Panel
  std::array<Line, 5> line{};   // Line1..Line4; [0] unused

  // Drawing surface.
  std::vector<Printed> printed;
  double printX = 0;
  double printY = 0;
  std::uint32_t foreColour = 0x000000;
  double fontPoints = 13.8;

  // The check mark of the menu item "Suoni".
  bool suoni = false;

  // Stacking.
  void toFront(CardPic& c) { c.z = ++topControl_; }
  void toFront(Pic& p, Layer layer) { p.z = layer == Layer::Controls ? ++topControl_ : ++topImage_; }

  // Framing changes the box.
  static void setFrame(CardPic& c, bool on) {
    c.frame = on;
    c.width = on ? kFramedW : kCardW;
    c.height = on ? kFramedH : kCardH;
  }
  static void park(Pic& p) {
    p.left = kParkX;
    p.top = kParkY;
  }
  static bool parked(const Pic& p) { return p.left == kParkX && p.top == kParkY; }

  Pic& panel(Panel p) { return panels[static_cast<int>(p)]; }
  const Pic& panel(Panel p) const { return panels[static_cast<int>(p)]; }

  // One picture, as the stacking order names it.
  struct Shown {
    enum Kind { Card, Back, Logo, PanelBox, Splash, Spot, Line } kind;
    int index = 0;  // card id, back index, Panel, or line number 1..4
  };
  // Every picture that shows, bottom to top: the image layer (backs, splash,
  // spot, the OK button's lines), then the control layer (cards, logo,
  // panels), each by its rank. Painting walks it upwards; a press reaches
  // its topmost picture under the point (pick).
  std::vector<Shown> stack() const;
  // The box of a picture of the stack (not of a line).
  const Pic& box(Shown s) const;

  // Printing: at the print position, then down one line to the left edge.
  void print(const std::string& text);
  void printNumber(int n) { print(' ' + std::to_string(n)); }
  void clearText();

 private:
  int topControl_ = 0;
  int topImage_ = 0;
};

// What a press at a table point reaches: the front-most shown picture under
// it in the stacking order, else the bare table. Hidden pictures take
// nothing; the splash swallows the press; lines let it through.
struct Target {
  enum Kind { Nothing, Card, Back, Logo, Spot, PanelHit, Bare } kind = Nothing;
  int index = 0;  // card id, back index or Panel
  bool operator==(const Target&) const = default;
};
Target pick(const Table& t, double x, double y);

}  // namespace zelora
