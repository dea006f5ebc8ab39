#include "run_picture.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace zelora::ui {

namespace {

// Lines decoded at a time: their image stays below 32 KiB, on the heap.
constexpr int kStripBytes = 32 * 1024;

}  // namespace

RunPicture::RunPicture(const QImage& image)
    : width_(std::min(image.width(), 0xffff)), height_(image.height()), dpr_(image.devicePixelRatio()) {
  // Read in place where the image is of four bytes a pixel already, as a
  // picture just drawn is: a copy of the table would double it for a moment.
  const bool fourBytes = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                         image.format() == QImage::Format_ARGB32_Premultiplied;
  const QImage rgb = fourBytes ? image : image.convertToFormat(QImage::Format_RGB32);
  lineStart_.reserve(std::size_t(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    lineStart_.push_back(std::uint32_t(colour_.size()));
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width_;) {
      const QRgb c = line[x] | 0xff000000;
      int end = x + 1;
      while (end < width_ && (line[end] | 0xff000000) == c) ++end;
      runEnd_.push_back(std::uint16_t(end));
      colour_.push_back(c);
      x = end;
    }
  }
  lineStart_.push_back(std::uint32_t(colour_.size()));
  runEnd_.shrink_to_fit();
  colour_.shrink_to_fit();
}

std::size_t RunPicture::bytes() const {
  return lineStart_.capacity() * sizeof(std::uint32_t) + runEnd_.capacity() * sizeof(std::uint16_t) +
         colour_.capacity() * sizeof(QRgb);
}

void RunPicture::decode(int y, int x0, int x1, QRgb* out) const {
  const auto first = runEnd_.begin() + lineStart_[std::size_t(y)];
  const auto last = runEnd_.begin() + lineStart_[std::size_t(y) + 1];
  // The run that holds x0: the first to end after it.
  auto run = std::upper_bound(first, last, std::uint16_t(x0));
  for (int x = x0; x < x1; ++run) {
    const int end = std::min<int>(*run, x1);
    std::fill(out + (x - x0), out + (end - x0), colour_[std::size_t(run - runEnd_.begin())]);
    x = end;
  }
}

void RunPicture::draw(QPainter& p, QPoint corner, QRect area) const {
  area &= QRect(QPoint(0, 0), size());
  if (area.isEmpty()) return;
  const QTransform toTable = p.deviceTransform().inverted();
  const int lines = std::clamp(kStripBytes / int(area.width() * sizeof(QRgb)), 1, area.height());
  QImage strip(area.width(), lines, QImage::Format_RGB32);
  for (int top = area.top(); top <= area.bottom(); top += lines) {
    const int n = std::min(lines, area.bottom() + 1 - top);
    for (int i = 0; i < n; ++i)
      decode(top + i, area.left(), area.right() + 1, reinterpret_cast<QRgb*>(strip.scanLine(i)));
    // Placed as any picture is (see TableView): its device pixels mapped back
    // to the painter's coordinates, so that they land on device pixels whole.
    const QRectF device(corner + QPoint(area.left(), top), QSizeF(area.width(), n));
    p.drawImage(toTable.mapRect(device), strip, QRectF(0, 0, area.width(), n));
  }
}

QImage RunPicture::toImage() const {
  QImage image(size(), QImage::Format_RGB32);
  for (int y = 0; y < height_; ++y) decode(y, 0, width_, reinterpret_cast<QRgb*>(image.scanLine(y)));
  image.setDevicePixelRatio(dpr_);
  return image;
}

}  // namespace zelora::ui
