#include "panel_edit.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "art_cache.h"
#include "geometry.h"
#include "qt_italian.h"

namespace zelora::ui {

namespace {

// The panels' text: 7.8 points, 13 table pixels.
const int kTextPixels = qRound(7.8 * kPixelsPerPoint);

}  // namespace

QString panelText(const QString& name) {
  QFile file(QStringLiteral(":/text/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

PanelEdit::PanelEdit(Style style, const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
  // Its edit menu is Qt's own, in Italian as the rest of the game.
  useQtItalian(*QCoreApplication::instance());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kTextPixels);
  // The texts break their lines at about 45 characters, which at full width run
  // past the 301-pixel panel; the semi-condensed face (DejaVu Sans Condensed
  // where installed, else the same face narrowed) keeps every line whole.
  font.setStretch(QFont::SemiCondensed);
  setFont(font);
  setPlainText(text);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);

  if (style == Style::Rules) {
    setFixedSize(kRulesW, kRulesH);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The sunken 2-pixel border of a card's selection frame: dark on top and
    // left, light on bottom and right, in the frame's own colours.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette pal = palette();
    pal.setColor(QPalette::Dark, QColor::fromRgba(ArtCache::kFrameOuterDark));
    pal.setColor(QPalette::Shadow, QColor::fromRgba(ArtCache::kFrameInnerDark));
    pal.setColor(QPalette::Light, QColor::fromRgba(ArtCache::kFrameOuterLight));
    pal.setColor(QPalette::Midlight, QColor::fromRgba(ArtCache::kFrameInnerLight));
    setPalette(pal);
    // The 2-pixel border takes one pixel more than a flat one: the text's
    // margin gives it back, so that every 45-character line stays whole.
    document()->setDocumentMargin(3);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
  } else {
    setFixedSize(kAboutW, kAboutH);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    document()->setDocumentMargin(2);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
    // The plain-text layout takes its alignment from the document's option.
    QTextOption centred = document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(centred);
  }
  moveCursor(QTextCursor::Start);
  viewport()->installEventFilter(this);
}

void PanelEdit::setPercent(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  QFont scaled = font();
  scaled.setPixelSize(std::max(1, (kTextPixels * percent + 50) / 100));
  setFont(scaled);
}

bool PanelEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) pressedInside_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = mouse->button() == Qt::LeftButton && pressedInside_ &&
                         viewport()->rect().contains(mouse->position().toPoint());
      if (mouse->button() == Qt::LeftButton) pressedInside_ = false;
      if (click) emit clicked();
    }
  }
  return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace zelora::ui
