// The rules panels and the about box: text boxes over the table that report a
// click in their text (a click on the scroll bar only scrolls).
#pragma once

#include <QPlainTextEdit>

namespace zelora::ui {

class PanelEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  enum class Style {
    Rules,  // vertical scroll bar, sunken border, editable
    About,  // no border, white, every line centred, read-only
  };
  PanelEdit(Style style, const QString& text, QWidget* parent = nullptr);

  // Draws the text at `percent` hundredths of its size, as the table it lies on.
  void setPercent(int percent);

 signals:
  // A press and release of the left button inside the text.
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool pressedInside_ = false;
  int percent_ = 100;
};

// The finished texts, compiled into the program.
QString panelText(const QString& name);

}  // namespace zelora::ui
