#include "panel_edit.h"

#include <QFile>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace zelora::ui {

QString panelText(const QString& name) {
  QFile file(QStringLiteral(":/text/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

PanelEdit::PanelEdit(Style style, const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);  // 7.8 points at 5/3 table pixels to the point
  // The texts break their lines at about 45 characters, which at full width run
  // past the 301-pixel panel; the semi-condensed face (DejaVu Sans Condensed
  // where installed, else the same face narrowed) keeps every line whole.
  font.setStretch(QFont::SemiCondensed);
  setFont(font);
  setPlainText(text);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);

  if (style == Style::Rules) {
    setFixedSize(301, 231);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
  } else {
    setFixedSize(226, 81);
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
