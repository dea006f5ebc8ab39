// A picture without transparency kept as runs of one colour along each of its
// lines. The table's background (a sky shaded from top to bottom, flat clouds,
// a pyramid of shaded bricks) runs 11 pixels to a run at 1x and 25 at 2x: 108
// instead of 586 KiB at 1x, 192 instead of 2,344 KiB at 2x. Painting decodes
// only the lines and columns asked for, a few lines at a time.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

class QPainter;

namespace zelora::ui {

class RunPicture {
 public:
  RunPicture() = default;
  // The colours of `image`, any format, read as opaque; its device pixel ratio
  // is kept. At most 65,535 pixels wide.
  explicit RunPicture(const QImage& image);

  bool isNull() const { return width_ == 0 || height_ == 0; }
  QSize size() const { return {width_, height_}; }
  qreal devicePixelRatio() const { return dpr_; }
  // The memory the runs take, in bytes.
  std::size_t bytes() const;

  // Paints the picture's pixels inside `area` (its own device pixels), with
  // the picture's corner on the device pixel `corner` of `p`'s device: pixel
  // for pixel, never resampled.
  void draw(QPainter& p, QPoint corner, QRect area) const;
  // The whole picture, as one image (RGB32).
  QImage toImage() const;

 private:
  // Writes the pixels x0 .. x1 - 1 of line y to `out`.
  void decode(int y, int x0, int x1, QRgb* out) const;

  int width_ = 0;
  int height_ = 0;
  qreal dpr_ = 1;
  std::vector<std::uint32_t> lineStart_;  // each line's first run, then the end of the last
  std::vector<std::uint16_t> runEnd_;     // one past each run's last pixel, along its line
  std::vector<QRgb> colour_;              // each run's colour
};

}  // namespace zelora::ui
